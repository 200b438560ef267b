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

protected:
    // A new addition: the box enabled first (before the pending events
    // run), and last the focus to the box.
    void PreparaNuovoEsercizio() override;
    void DopoNuovoEsercizio() override;
    // Right: the box disabled, the focus to "avanti".
    void DopoRispostaGiusta() override;
    // Wrong: the focus stays on the box's shown value, ready for the keyboard.
    void DopoRispostaSbagliata() override;

    bool eventFilter(QObject *o, QEvent *e) override;
};
