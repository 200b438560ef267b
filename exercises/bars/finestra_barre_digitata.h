#pragma once
// The bar windows in which the pupil types the number of the covered bar into
// the answer box TestoInput and confirms it with Enter: FormBarre20 and
// FormBarre10Tastiera (and, with their link added, the Zefirpad windows).
// Each addition moves the box onto the open slot of the number sentence and
// gives it that slot's text colour; a right answer locks it and hands the
// focus to "avanti".
#include "exercises/bars/finestra_barre.h"

class FinestraBarreDigitata : public FinestraBarre {
    Q_OBJECT
public:
    FinestraBarreDigitata(const QString &nome, int numeroMassimo, const DisegnoBarre &disegno,
                          const Opzioni &opzioni);

    // The answer check on the release of Enter (KeyCode 13): nothing while
    // the box is locked or holds only blanks; otherwise the number it begins
    // with is the answer.
    void TestoInput_KeyUp(int KeyCode, int Shift);

protected:
    void PreparaNuovoEsercizio() override; // the box emptied, unlocked, focused
    void OccupaSlot(int slot) override;   // over the open slot, in its colour
    void AllineaRisposta(int slot) override;
    void DopoRispostaGiusta() override;   // the box locked; the focus to "avanti"
};
