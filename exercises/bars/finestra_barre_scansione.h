#pragma once
// The bar windows for pupils who work with one or two switches:
// FormBarre20Scansione and FormBarre10Scansione, one design on two boards.
//
// The pupil's only input is the scanning numeric keypad
// TastieraNumericaScansione1, placed at every activation over its hidden
// placeholder LabelDimensioneTastiera: digits 0 to 9 go into the answer box
// (two at most), 10 the bin empties it, 11 shows the help squares, 12
// confirms, 13 draws the next addition. The answer box TestoInput is locked
// and never has the focus: only the window writes it. An empty box confirms
// as the answer 0. After a right answer the keypad freezes on its next key;
// after a wrong one its highlight jumps to the bin and the box keeps its
// digits. Opening the log panel stops the keypad; closing it starts the
// keypad again on a new addition.
#include "exercises/bars/finestra_barre.h"

#include <cstdint>

class TastieraNumericaScansione;

class FinestraBarreScansione : public FinestraBarre {
    Q_OBJECT
public:
    struct DisegnoScansione {
        DisegnoBarre barre;
        QRect LabelDimensioneTastiera;
        QRect TastieraNumericaScansione1;
    };

    FinestraBarreScansione(const QString &nome, int numeroMassimo, const DisegnoScansione &disegno);
    ~FinestraBarreScansione() override;

    // The keypad's chosen key.
    void TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto);
    // The answer check: the box's digits, 0 for an empty box.
    void Conferma();

    TastieraNumericaScansione *TastieraNumericaScansione1() const { return m_tastiera; }
    QLabel *LabelDimensioneTastiera() const { return m_segnaposto; }

protected:
    void PreparaNuovoEsercizio() override;    // keypad's next key off, box emptied
    void OccupaSlot(int slot) override;       // the box over the open slot, in its bar's colour
    void AllineaRisposta(int slot) override;
    void PosaInput() override;                // the keypad over its placeholder
    void DopoAttivazione() override;          // scanning from the settings, keypad started
    void PassoInputRispostaGiusta() override;   // keypad frozen on its next key
    void PassoInputRispostaSbagliata() override; // highlight on the bin
    void PrimaDiAprireStampa() override;      // keypad stopped
    void PrimaDiChiudereStampa() override;    // keypad started
    void DopoChiusuraStampa() override;       // a new addition

private:
    TastieraNumericaScansione *m_tastiera = nullptr;
    QLabel *m_segnaposto = nullptr;
};
