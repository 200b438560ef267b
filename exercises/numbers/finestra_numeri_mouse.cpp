#include "exercises/numbers/finestra_numeri_mouse.h"

#include "controls/testo_input_numerico.h"
#include "platform/tasti.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

FinestraNumeriMouse::FinestraNumeriMouse(const QString &nome, TipoNumeri tipo, const DisegnoNumeri &disegno,
                                         const DisegnoCasella &casella)
    : FinestraNumeriCasella(nome, tipo, disegno, casella, OpzioniPer(Famiglia::Numeri))
{
    TestoInput()->CasellaOutput()->installEventFilter(this);
    // Tab order: the answer box, then "avanti".
    if (PulsanteAvanti())
        setTabOrder(TestoInput(), PulsanteAvanti());
}

void FinestraNumeriMouse::PreparaNuovoEsercizio() { TestoInput()->setEnabled(true); }

void FinestraNumeriMouse::DopoNuovoEsercizio() { TestoInput()->setFocus(Qt::OtherFocusReason); }

void FinestraNumeriMouse::DopoRispostaGiusta()
{
    TestoInput()->setEnabled(false);
    if (PulsanteAvanti())
        PulsanteAvanti()->setFocus(Qt::OtherFocusReason);
}

void FinestraNumeriMouse::DopoRispostaSbagliata()
{
    // The typing box hid itself on confirming and took the focus with it:
    // the shown value takes it, so the pupil goes on from the keyboard.
    if (TestoInput()->VistaOutput())
        TestoInput()->CasellaOutput()->setFocus(Qt::OtherFocusReason);
}

bool FinestraNumeriMouse::eventFilter(QObject *o, QEvent *e)
{
    if (o == TestoInput()->CasellaOutput() && e->type() == QEvent::KeyPress && !inUscita()) {
        auto *k = static_cast<QKeyEvent *>(e);
        TestoInputNumerico *box = TestoInput();
        // Menu keys and shortcuts go their way; so do Tab and the keys of a
        // disabled box (a solved addition).
        const Qt::KeyboardModifiers comandi = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (!box->Enabled() || !box->VistaOutput() || (k->modifiers() & comandi) || k->key() == Qt::Key_Tab ||
            k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape)
            return FinestraNumeriCasella::eventFilter(o, e);
        const bool invio = TastoInvio(k->key());
        const bool digita = !k->text().isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete ||
                            k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home ||
                            k->key() == Qt::Key_End;
        if (!invio && !digita)
            return FinestraNumeriCasella::eventFilter(o, e);
        // Back to typing, as a click on the value does, with the typed text
        // selected: a digit replaces it, Backspace clears it.
        box->TestoPerInput();
        box->CasellaInput()->selectAll();
        if (!invio && !k->isAutoRepeat()) {
            QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
            QApplication::sendEvent(box->CasellaInput(), &copia);
        }
        return true;
    }
    return FinestraNumeriCasella::eventFilter(o, e);
}
