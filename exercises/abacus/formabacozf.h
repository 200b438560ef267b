#pragma once
// FormAbacoZF: the abacus exercise on the Zefirpad. Twelve touch keys put a
// bead from a tray onto a rod (thousands and hundreds only when the total has
// them, else the sound "no"), exchange ten beads of a rod for one of the next
// rod (each exchange by its own key: nothing happens by itself when a rod
// reaches ten), empty the abacus, confirm it and move on; the bin, confirm
// and next buttons can be clicked as well. There is no answer box: the number
// on the abacus is the answer, and after a right one the digits of the total
// appear beside the addition.
//
// While an exchange fades every touch key is dropped (CambioInCorso); the
// three buttons still take clicks. A key that presses a button does so only
// while the button could be clicked (enabled, shown, not behind the log
// panel); the keys of beads and exchanges only while the abacus is in reach
// in the same way.
#include "exercises/abacus/finestra_abaco.h"

class FormAbacoZF : public FinestraAbaco {
    Q_OBJECT
public:
    FormAbacoZF();
    ~FormAbacoZF() override;

    // A touch's key (by the grid of the abacus), as above.
    void InterpretaSegnale(int MessaggioTastiera);

    bool CambioInCorso() const { return cambioInCorso(); }
    // The key-sheet item: its question, Yes shows FormStampaAbaco.
    QAction *mnuStampaZW() const { return VoceFoglioTastiera(); }

protected:
    void DopoAttivazione() override;   // EtichettaEsatti in EtichettaErrati's font

private:
    // A bead for a place the total has, else the sound "no".
    void InserisciSeServe(int riga, int minimo);
};
