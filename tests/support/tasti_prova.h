#pragma once
// Keys as a display server sends them, for the tests of held keys: every
// event carries a time, and a held key comes as a press, pairs of a release
// and a press with the same time (as Xvfb sends them, not marked as
// auto-repeat), and the last release.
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
