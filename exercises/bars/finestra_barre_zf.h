#pragma once
// The bar windows for the Zefirpad touch keyboard: FormBarre20ZF and
// FormBarre10ZF, the typed windows with the link to the device service.
//
// The pupil answers by typing into TestoInput and pressing Enter, or by
// touching the keys of the key sheet laid on the Zefirpad:
//   1 to 10  the digits 0 to 9 into the answer box (two at most)
//   13       the bin: the box emptied
//   14       "aiuto": the help squares
//   15       confirm: the check that Enter runs
//   16       "avanti": the next addition
// Keys 11 and 12 and touches between the zones (key 0) do nothing. A key
// acts only while the pupil could do the same with the mouse and keyboard:
// digits, bin and confirm while the box takes typing, 14 and 16 while their
// button is enabled and in sight; nothing acts behind the log panel.
#include "exercises/bars/finestra_barre_digitata.h"

class FinestraBarreZF : public FinestraBarreDigitata {
    Q_OBJECT
public:
    FinestraBarreZF(const QString &nome, int numeroMassimo, const DisegnoBarre &disegno);
    // The design the two windows share (they differ in n1, the help squares
    // and Label3): FormBarre10Tastiera's, but for the answer box.
    static DisegnoBarre DisegnoZF();
    ~FinestraBarreZF() override;

    // The key table above (a touch's key, by the grid of the bars and numbers).
    void InterpretaSegnaleZF(int MessaggioTastieraZF);

    // The key-sheet item: its question, Yes shows FormStampaFoglioNumeri.
    QAction *mnuStamopaZF() const { return VoceFoglioTastiera(); }

protected:
    void PosaInput() override;  // EtichettaEsatti as large as EtichettaErrati
};
