#pragma once
// The number windows of the mouse and keyboard mode (FormNumeriTotale,
// FormNumeriAddendo): the pupil types the number into the entry box and
// confirms it with Enter; "avanti" (a click, Enter or Space) draws the next
// addition.
//
// Per addition two states: answering (box enabled, "avanti" disabled) and
// solved (box disabled showing the confirmed value, "avanti" enabled and
// focused). After a wrong answer the box shows the confirmed value and keeps
// the keyboard focus: a click on it, or any key typed, goes back to typing
// with the typed text selected, so a digit replaces it and Backspace clears
// it; Enter there only goes back to typing.
#include "exercises/numbers/finestra_numeri.h"

class FinestraNumeriMouse : public FinestraNumeriCasella {
    Q_OBJECT
public:
    FinestraNumeriMouse(const QString &nome, TipoNumeri tipo, const DisegnoNumeri &disegno,
                        const DisegnoCasella &casella);

    // Log heading, pending events, the answer box placed and shown, a new addition.
    void Form_Activate() override;

protected:
    // A new addition: box enabled, pending events dispatched, "avanti"
    // disabled, box emptied for typing, the level's generator with the box's
    // MaxLength, the question, the focus to the box.
    void NuovoEsercizio() override;
    // Right: the box disabled, the focus to "avanti".
    void DopoRispostaGiusta() override;
    // Wrong: the focus stays on the box's shown value, ready for the keyboard.
    void DopoRispostaSbagliata() override;

    bool eventFilter(QObject *o, QEvent *e) override;
};
