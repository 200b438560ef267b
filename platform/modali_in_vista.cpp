#include "platform/modali_in_vista.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
QPointer<GuardiaModali> &Istanza()
{
    static QPointer<GuardiaModali> g;
    return g;
}

} // namespace

GuardiaModali::GuardiaModali() : QObject(QCoreApplication::instance())
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &GuardiaModali::cambioFinestraAttiva);
}

GuardiaModali &GuardiaModali::Installa()
{
    if (!Istanza()) {
        Istanza() = new GuardiaModali;
        QCoreApplication::instance()->installEventFilter(Istanza());
    }
    return *Istanza();
}

void GuardiaModali::Rimuovi() { delete Istanza().data(); }

QList<QWidget *> GuardiaModali::CatenaModale()
{
    QList<QWidget *> catena;
    for (QWidget *w = QApplication::activeModalWidget(); w && !catena.contains(w);
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        catena.append(w);
    return catena;
}

bool GuardiaModali::Riporta()
{
    const QList<QWidget *> catena = CatenaModale();
    if (catena.isEmpty())
        return false;
    bool riportata = false;
    // The owners first, so the modal window ends up in front of them.
    for (auto it = catena.crbegin(); it != catena.crend(); ++it) {
        QWidget *w = *it;
        if (w->isMinimized()) {
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            riportata = true;
        }
    }
    if (riportata) {
        catena.first()->raise();
        catena.first()->activateWindow();
    }
    return riportata;
}

bool GuardiaModali::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::WindowStateChange && !m_riportoInCoda) {
        auto *w = qobject_cast<QWidget *>(oggetto);
        if (w && w->isWindow() && w->isMinimized() && CatenaModale().contains(w)) {
            // Not from inside the window system's state change: right after it.
            m_riportoInCoda = true;
            QTimer::singleShot(0, this, [this] {
                m_riportoInCoda = false;
                Riporta();
            });
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

void GuardiaModali::cambioFinestraAttiva(QWindow *finestra)
{
    // A window of the program came to the front: a modal window still hidden
    // comes back over it.
    if (finestra)
        Riporta();
}
