/*
 * Every key event in the program passes through one filter on the application. Mouse clicks and
 * focus loss first deliver any release that is being held back. Key presses and releases go
 * through riconosci, which feeds RiconoscitoreRipetizioni's two steps and then drops, re-marks or
 * holds the event; a held release is kept as a copy with its target widget and a timer. Events
 * that pass reach the listeners, newest first, and then the push buttons' Enter handling. Copies
 * the filter sends itself are recorded so that they pass through it untouched. InvioCasella pairs
 * one box's Enter press with its release.
 */
#include "platform/tasti.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

bool TastoInvio(int tasto) { return tasto == Qt::Key_Return || tasto == Qt::Key_Enter; }

// The flags add up as bits, so Shift+Alt gives 5; Meta is not counted.
int StatoMaiuscole(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

// ---------------------------------------------------------------- RiconoscitoreRipetizioni

RiconoscitoreRipetizioni::Prima RiconoscitoreRipetizioni::Precede(const Tasto &t)
{
    if (!m_trattenuto)
        return Prima::Niente;
    // The held release is settled here whatever the new event is, so it is never judged twice.
    m_trattenuto = false;
    // The gap is taken without sign in unsigned arithmetic. With the release at 1000, a press at
    // 1008 is a gap of 8, within the 10 ms threshold, so the pair is a repeat; a press at 1011
    // delivers the release.
    const unsigned long long distanza = t.tempo >= m_tasto.tempo ? t.tempo - m_tasto.tempo : m_tasto.tempo - t.tempo;
    // The key never went up: the release goes, the press is a repeat.
    if (t.premuto && t.codice == m_tasto.codice && t.tempo != 0 && distanza <= SogliaRipetizioneMs)
        return Prima::Scarta;
    return Prima::Consegna;
}

RiconoscitoreRipetizioni::Azione RiconoscitoreRipetizioni::Segue(const Tasto &t, Prima prima)
{
    // After a dropped release, the press goes on marked as a repeat; if Qt already marked it, it
    // is left as it is.
    if (prima == Prima::Scarta)
        return t.ripetuto ? Azione::Lascia : Azione::SegnaRipetuto;
    // Only an unmarked release that carries a time is held back; presses, marked repeats and
    // untimed events pass at once.
    if (t.premuto || t.ripetuto || t.tempo == 0)
        return Azione::Lascia;
    m_tasto = t;
    m_trattenuto = true;
    return Azione::Trattieni;
}

RiconoscitoreRipetizioni::Esito RiconoscitoreRipetizioni::Arriva(const Tasto &t)
{
    Esito esito;
    esito.prima = Precede(t);
    esito.azione = Segue(t, esito.prima);
    return esito;
}

// ---------------------------------------------------------------- FiltroTasti

namespace {
// The single installed filter; the destroyed connection in Installa sets it back to null.
FiltroTasti *g_filtro = nullptr;

std::unique_ptr<QKeyEvent> Copia(const QKeyEvent &e, bool ripetuto)
{
    auto c = std::make_unique<QKeyEvent>(e.type(), e.key(), e.modifiers(), e.nativeScanCode(), e.nativeVirtualKey(),
                                         e.nativeModifiers(), e.text(), ripetuto, quint16(e.count()), e.device());
    // The constructor takes no time, so it is copied separately; otherwise the copy would never be
    // paired by time.
    c->setTimestamp(e.timestamp());
    return c;
}
} // namespace

FiltroTasti::FiltroTasti(QObject *parent) : QObject(parent)
{
    m_attesa.setSingleShot(true);
    m_attesa.setInterval(AttesaRilascioMs);
    connect(&m_attesa, &QTimer::timeout, this, &FiltroTasti::ConsegnaTrattenuto);
}

FiltroTasti &FiltroTasti::Installa()
{
    if (!g_filtro) {
        g_filtro = new FiltroTasti(qApp);
        // With qApp as parent the filter dies with the application, and clearing the pointer lets
        // a later Installa create a new one.
        QObject::connect(g_filtro, &QObject::destroyed, [] { g_filtro = nullptr; });
        qApp->installEventFilter(g_filtro);
    }
    return *g_filtro;
}

FiltroTasti *FiltroTasti::Istanza() { return g_filtro; }

void FiltroTasti::AggiungiAscoltatore(QObject *proprietario, Ascoltatore ascoltatore)
{
    // Each owner has at most one listener; inserting at the front makes the latest one hear first.
    RimuoviAscoltatore(proprietario);
    m_ascoltatori.insert(m_ascoltatori.begin(), {QPointer<QObject>(proprietario), std::move(ascoltatore)});
}

void FiltroTasti::RimuoviAscoltatore(QObject *proprietario)
{
    // Entries whose owner has been destroyed (null QPointer) are swept out as well.
    std::erase_if(m_ascoltatori, [proprietario](const auto &a) { return !a.first || a.first == proprietario; });
}

void FiltroTasti::ConsegnaTrattenuto()
{
    m_attesa.stop();
    if (!m_trattenuto)
        return;
    // Moving the copy out before sending lets a handler hold back a new release without
    // overwriting this one. A destroyed target means the release is dropped.
    m_riconoscitore.Libera();
    std::unique_ptr<QKeyEvent> evento = std::move(m_trattenuto);
    const QPointer<QObject> destinatario = m_destinatarioTrattenuto;
    m_destinatarioTrattenuto = nullptr;
    if (destinatario)
        invia(destinatario, std::move(evento));
}

void FiltroTasti::invia(QObject *destinatario, std::unique_ptr<QKeyEvent> evento)
{
    // Our own copy passes the filter again as it is.
    m_copieInViaggio.push_back(evento.get());
    QCoreApplication::sendEvent(destinatario, evento.get());
    // The copy is freed when invia returns, so the recorded pointer must be removed first; a later
    // event could reuse its address.
    std::erase(m_copieInViaggio, evento.get());
}

bool FiltroTasti::riconosci(QObject *oggetto, QKeyEvent *k)
{
    // Each event once: the same event reaches the window, then the focused
    // widget, then perhaps its parents.
    const Visto visto{k, k->type(), k->key(), k->timestamp()};
    // The address alone is not enough, because a new event may be allocated where an old one was;
    // type, key and time must match too.
    if (visto.evento == m_visto.evento && visto.tipo == m_visto.tipo && visto.codice == m_visto.codice &&
        visto.tempo == m_visto.tempo)
        return false;
    if (std::find(m_copieInViaggio.begin(), m_copieInViaggio.end(), k) != m_copieInViaggio.end())
        return false;
    m_visto = visto;

    RiconoscitoreRipetizioni::Tasto t;
    t.premuto = k->type() == QEvent::KeyPress;
    t.codice = k->key();
    t.tempo = k->timestamp();
    t.ripetuto = k->isAutoRepeat();
    const RiconoscitoreRipetizioni::Prima prima = m_riconoscitore.Precede(t);
    switch (prima) {
    case RiconoscitoreRipetizioni::Prima::Niente:
        break;
    case RiconoscitoreRipetizioni::Prima::Scarta:
        m_attesa.stop();
        m_trattenuto.reset();
        m_destinatarioTrattenuto = nullptr;
        break;
    case RiconoscitoreRipetizioni::Prima::Consegna:
        // The held release goes first, as it came; and so does one held back
        // meanwhile, in a wait that its handler ran.
        while (m_trattenuto)
            ConsegnaTrattenuto();
        break;
    }
    switch (m_riconoscitore.Segue(t, prima)) {
    case RiconoscitoreRipetizioni::Azione::Lascia:
        return false;
    case RiconoscitoreRipetizioni::Azione::SegnaRipetuto:
        // The original is consumed, and a copy marked as auto-repeat is sent to the same object in
        // its place.
        invia(oggetto, Copia(*k, true));
        return true;
    case RiconoscitoreRipetizioni::Azione::Trattieni:
        m_trattenuto = Copia(*k, k->isAutoRepeat());
        // The widget the window would hand it to now: it gets it later even
        // if the focus moves meanwhile.
        m_destinatarioTrattenuto = oggetto;
        if (auto *finestra = qobject_cast<QWindow *>(oggetto); finestra && finestra->focusObject())
            m_destinatarioTrattenuto = finestra->focusObject();
        // The timer is restarted; if nothing arrives within AttesaRilascioMs, ConsegnaTrattenuto
        // delivers the copy.
        m_attesa.start();
        return true;
    }
    return false;
}

bool FiltroTasti::pulsanteConInvio(QObject *oggetto, QKeyEvent *k)
{
    if (k->type() != QEvent::KeyPress || !TastoInvio(k->key()))
        return false;
    auto *pulsante = qobject_cast<QPushButton *>(oggetto);
    if (!pulsante || !pulsante->isEnabled() || !pulsante->isVisible())
        return false;
    // Ctrl, Alt or Meta with Enter are left to shortcuts and other handlers.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    k->accept();
    // Repeats are accepted and consumed but do not click, so a held Enter clicks only once.
    if (!k->isAutoRepeat())
        pulsante->click();
    return true;
}

bool FiltroTasti::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease ||
        tipo == QEvent::MouseButtonDblClick || tipo == QEvent::FocusOut) {
        // A click, or the focus moving on, after a key's release: the release
        // comes first, while its widget still holds the state of the press.
        if (m_trattenuto)
            ConsegnaTrattenuto();
        return false;
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride)
        return false;
    auto *k = static_cast<QKeyEvent *>(evento);
    // Delivering a held release, or a listener, may destroy the target; the guard tells when that
    // has happened.
    const QPointer<QObject> guardia(oggetto);
    if (tipo != QEvent::ShortcutOverride && riconosci(oggetto, k))
        return true;
    // Non-widget receivers, such as the window, skip the listeners; these hear the event when it
    // reaches the focused widget.
    if (!guardia || !oggetto->isWidgetType())
        return false;
    // Copy the list: a listener may add or remove listeners.
    const auto ascoltatori = m_ascoltatori;
    for (const auto &[proprietario, ascoltatore] : ascoltatori) {
        if (proprietario && ascoltatore(oggetto, k))
            return true;
        if (!guardia)
            return true;
    }
    return pulsanteConInvio(oggetto, k);
}

// ---------------------------------------------------------------- InvioCasella

bool InvioCasella::Premuto(const QKeyEvent *e)
{
    if (!TastoInvio(e->key()))
        return false;
    // A repeat still counts as Enter in the box but does not arm the release.
    if (!e->isAutoRepeat())
        m_premuto = true;
    return true;
}

bool InvioCasella::Rilasciato(const QKeyEvent *e)
{
    if (!TastoInvio(e->key()) || e->isAutoRepeat() || !m_premuto)
        return false;
    m_premuto = false;
    return true;
}
