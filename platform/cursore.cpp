#include "platform/cursore.h"

#include "platform/form.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace {
const char *const kCursoreProprio = "cursoreProprio";
const QString kCursore = QStringLiteral(":/immagini/cursore.svg");
const QString kIcona = QStringLiteral(":/immagini/icona.svg");

// A picture drawn from an SVG at a size in pixels; null when it cannot be read.
// Kept as an image: images, unlike pixmaps, may outlive the application object.
QImage disegna(const QString &svg, int lato)
{
    QSvgRenderer r(svg);
    if (!r.isValid())
        return QImage();
    QImage p(lato, lato, QImage::Format_ARGB32_Premultiplied);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    r.render(&painter);
    return p;
}
} // namespace

QCursor CursoreProgramma()
{
    // Drawn once: every button of every window shares it.
    static const QImage immagine = disegna(kCursore, 32);
    if (immagine.isNull())
        return QCursor(Qt::ArrowCursor);
    // The arrow's tip is at (1, 1) of the 32 x 32 picture.
    return QCursor(QPixmap::fromImage(immagine), 1, 1);
}

QIcon IconaProgramma()
{
    return QFile::exists(kIcona) ? QIcon(kIcona) : QIcon();
}

QCursor CursoreIcona()
{
    static const QImage immagine = disegna(kIcona, 32);
    if (immagine.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(immagine), 16, 16);
}

void ImpostaCursoreProprio(QWidget *controllo, const QCursor &cursore)
{
    if (!controllo)
        return;
    controllo->setProperty(kCursoreProprio, QVariant::fromValue(cursore));
    controllo->setCursor(cursore);
}

bool HaCursoreProprio(const QWidget *controllo)
{
    return controllo && controllo->property(kCursoreProprio).isValid();
}

void ApplicaCursori(Form *finestra, bool sistema)
{
    if (!finestra)
        return;
    for (const auto &c : finestra->controlli()) {
        auto w = qobject_cast<QWidget *>(c.data());
        // Menu items have no pointer of their own in this toolkit: skipped.
        if (!w || !HaCursoreProprio(w))
            continue;
        if (sistema)
            w->unsetCursor();
        else
            w->setCursor(w->property(kCursoreProprio).value<QCursor>());
    }
}
