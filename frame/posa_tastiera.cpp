#include "frame/posa_tastiera.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

void PosaTastiera(QWidget *tastiera, const QRect &posto)
{
    if (!tastiera)
        return;
    const QSize prima = tastiera->size();
    tastiera->resize(posto.width(), tastiera->height());
    if (tastiera->testAttribute(Qt::WA_PendingResizeEvent)) {
        // A hidden widget hears of its new size only when it is shown: the
        // keypad lays itself out now, as a shown one does, so that its height
        // is known at once and the highlight set up before the showing stays.
        tastiera->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent e(tastiera->size(), prima);
        QCoreApplication::sendEvent(tastiera, &e);
    }
    tastiera->move(tastiera->x(), posto.y());
    tastiera->move(posto.x(), posto.y());
}

void PosaTastieraSu(QWidget *tastiera, const QWidget *segnaposto)
{
    if (!tastiera || !segnaposto)
        return;
    QRect posto = segnaposto->geometry();
    QWidget *contenitore = tastiera->parentWidget();
    QWidget *suo = segnaposto->parentWidget();
    if (contenitore && suo && suo != contenitore && suo->window() == contenitore->window()) {
        QWidget *finestra = contenitore->window();
        posto.moveTopLeft(contenitore->mapFrom(finestra, suo->mapTo(finestra, posto.topLeft())));
    }
    PosaTastiera(tastiera, posto);
}

ScansioneRichiesta ScansioneDalleImpostazioni()
{
    ScansioneRichiesta s;
    if (ModalitaInput == InputScansioneManuale)
        return s;
    s.automatica = true;
    s.tempo = DurataPassoScansione;
    return s;
}
