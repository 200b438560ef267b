#pragma once
// Key events for the tests. As a display server sends them, for the tests of
// held keys: every event carries a time, and a held key comes as a press,
// pairs of a release and a press with the same time (as Xvfb sends them, not
// marked as auto-repeat), and the last release. And presses and releases
// without a time, sent straight to a widget.
#include "platform/tasti.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tasti_prova {

inline QString TestoDi(Qt::Key tasto)
{
    switch (tasto) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    default:
        break;
    }
    return QString();
}

// One key event with a time, sent as the display server's events arrive;
// ripetuto marks it as a held key's auto-repeat, as Qt does where the display
// server tells repeats apart.
inline void Invia(QObject *destinatario, QEvent::Type tipo, Qt::Key tasto, unsigned long long tempo,
                  Qt::KeyboardModifiers modificatori = Qt::NoModifier, bool ripetuto = false)
{
    if (!destinatario)
        return;
    if (tasto == Qt::Key_Enter)
        modificatori |= Qt::KeypadModifier;
    QKeyEvent e(tipo, tasto, modificatori, TestoDi(tasto), ripetuto);
    e.setTimestamp(tempo);
    QApplication::sendEvent(destinatario, &e);
}

// A press or a release without a time, straight to its receiver, as QTest
// sends them; ripetuto marks it as a held key's auto-repeat.
inline void Abbassa(QObject *destinatario, Qt::Key tasto, bool ripetuto = false)
{
    Invia(destinatario, QEvent::KeyPress, tasto, 0, Qt::NoModifier, ripetuto);
}
inline void Alza(QObject *destinatario, Qt::Key tasto, bool ripetuto = false)
{
    Invia(destinatario, QEvent::KeyRelease, tasto, 0, Qt::NoModifier, ripetuto);
}

// A press and its release, without times.
inline void Batti(QObject *destinatario, Qt::Key tasto)
{
    Abbassa(destinatario, tasto);
    Alza(destinatario, tasto);
}

// A held key between its press and its release where the display server
// marks the repeats: `volte` pairs of a release and a press marked as
// auto-repeat, without times.
inline void Ripeti(QObject *destinatario, Qt::Key tasto, int volte)
{
    for (int i = 0; i < volte; ++i) {
        Alza(destinatario, tasto, true);
        Abbassa(destinatario, tasto, true);
    }
}

// Where the display server delivers a key: the window of the focused widget
// (which hands it to that widget), or the widget itself when its window has
// no native window yet.
inline QObject *Ingresso(QWidget *w)
{
    if (!w)
        return nullptr;
    if (QWindow *finestra = w->window()->windowHandle())
        return finestra;
    return w;
}

// A key held down: its press at tempo, ripetizioni pairs of a release and a
// press with the same time 40 ms apart (the first after 500 ms), the last
// release 40 ms after the last pair; then the release the filter held back
// is delivered as its short wait would. Returns the time after the release.
inline unsigned long long TieniPremuto(QObject *destinatario, Qt::Key tasto, int ripetizioni = 20,
                                       unsigned long long tempo = 100000, int scarto = 0)
{
    QPointer<QObject> d(destinatario);
    Invia(d, QEvent::KeyPress, tasto, tempo);
    tempo += 500;
    for (int i = 0; i < ripetizioni && d; ++i, tempo += 40) {
        Invia(d, QEvent::KeyRelease, tasto, tempo);
        Invia(d, QEvent::KeyPress, tasto, tempo + (unsigned long long)scarto);
    }
    Invia(d, QEvent::KeyRelease, tasto, tempo);
    if (FiltroTasti *f = FiltroTasti::Istanza())
        f->ConsegnaTrattenuto();
    return tempo + 40;
}

// One press and its release 80 ms later, as a quick tap.
inline unsigned long long Premi(QObject *destinatario, Qt::Key tasto, unsigned long long tempo = 100000)
{
    QPointer<QObject> d(destinatario);
    Invia(d, QEvent::KeyPress, tasto, tempo);
    Invia(d, QEvent::KeyRelease, tasto, tempo + 80);
    if (FiltroTasti *f = FiltroTasti::Istanza())
        f->ConsegnaTrattenuto();
    return tempo + 160;
}

} // namespace tasti_prova
