/*
 * Turns a print size in millimetres into a picture size, draws a window at that size into a white
 * picture and hands the picture to the print engine. The capture runs CatturaOggetto, then
 * DimensioneCattura, then RendiFinestra, which sends a program window with a client area to
 * RendiForm and any other widget to RendiWidget; both get their canvas from Bianca. Bianca reads
 * the byte limit kept by MemoriaMassima, which only ImpostaMemoriaCatturaProva sets. For the
 * dialog, AnteprimaImmagine keeps a scaled and optionally grey copy keyed on the source's
 * cacheKey, and DisegnaDIB draws a picture onto the panel.
 */
#include "printing/cattura_finestra.h"

#include "platform/form.h"
#include "printing/motore_stampa.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

// First pass rounds to nearest: 420 x 297 mm at 300 dpi gives 4961 x 3508, which is 17,403,188
// pixels and is kept. Over PixelMassimi, dpi shrinks by the square root of the excess, but not
// below RisoluzioneMinima. If the floored sizes still pass the limit, dpi shrinks once more
// without that floor.
QSize DimensioneCattura(double larghezzaMm, double altezzaMm)
{
    // Written as !(x > 0) so that NaN is rejected along with zero and negatives.
    if (!(larghezzaMm > 0) || !(altezzaMm > 0))
        return {};
    double dpi = RisoluzioneCattura;
    bool ridotta = false;
    // Rounded at full resolution; rounded down when the budget lowers it.
    auto pixel = [&](double mm) {
        const double p = mm * dpi / 25.4;
        // A side of a fraction of a pixel still gets one pixel.
        return std::max(1.0, ridotta ? std::floor(p) : std::round(p));
    };
    double area = pixel(larghezzaMm) * pixel(altezzaMm);
    if (area > double(PixelMassimi)) {
        ridotta = true;
        dpi = std::max<double>(RisoluzioneMinima, dpi * std::sqrt(double(PixelMassimi) / area));
        area = pixel(larghezzaMm) * pixel(altezzaMm);
        if (area > double(PixelMassimi))
            dpi *= std::sqrt(double(PixelMassimi) / area);
    }
    return QSize(int(pixel(larghezzaMm)), int(pixel(altezzaMm)));
}

namespace {

// Shared by Bianca and ImpostaMemoriaCatturaProva; 0 means no limit.
qint64 &MemoriaMassima()
{
    static qint64 byte = 0;
    return byte;
}

// A white picture of that size; null when its memory cannot be had.
QImage Bianca(QSize pixel)
{
    // Four bytes per RGB32 pixel, multiplied in qint64 so large sizes do not overflow int.
    if (MemoriaMassima() > 0 && qint64(pixel.width()) * pixel.height() * 4 > MemoriaMassima())
        return {};
    QImage img(pixel, QImage::Format_RGB32);
    // A failed allocation leaves the QImage null, and that null is returned unfilled.
    if (!img.isNull())
        img.fill(Qt::white);
    return img;
}

// A window of the program: its client area is moved into an off-screen
// holder, laid out and drawn at the size asked, then put back; meanwhile the
// window shows a still picture of itself.
QImage RendiForm(Form *f, QSize pixel)
{
    QWidget *cliente = f->cliente();
    QImage img = Bianca(pixel);
    if (img.isNull())
        return img;
    const QSize prima = cliente->size();
    // The still picture is taken before the client leaves the form, so the window keeps showing
    // its current look.
    const QPixmap fermo = cliente->grab();
    auto *segnaposto = new QLabel;
    segnaposto->setPixmap(fermo);
    segnaposto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    segnaposto->setStyleSheet(QStringLiteral("background: white"));
    // Detaches the client without deleting it, so it can be moved into the holder.
    f->takeCentralWidget();
    f->setCentralWidget(segnaposto);

    {
        QWidget fuoriSchermo;
        fuoriSchermo.setAttribute(Qt::WA_DontShowOnScreen);
        fuoriSchermo.resize(pixel);
        // Parented to a holder of the target size, the client's layout runs for that size rather
        // than the screen's.
        cliente->setParent(&fuoriSchermo);
        cliente->setGeometry(QRect(QPoint(0, 0), pixel));
        fuoriSchermo.show();
        cliente->show();
        QPainter p(&img);
        cliente->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        fuoriSchermo.hide();
        // The client is detached before the holder goes out of scope; otherwise the holder's
        // destruction would delete it as a child.
        cliente->setParent(nullptr);
    }

    // Takes back and deletes the placeholder label.
    delete f->takeCentralWidget();
    cliente->resize(prima);
    f->setCentralWidget(cliente);
    cliente->show();
    return img;
}

// Any other widget: drawn at that size, then given its size back.
QImage RendiWidget(QWidget *w, QSize pixel)
{
    QImage img = Bianca(pixel);
    if (img.isNull())
        return img;
    const QSize prima = w->size();
    const bool nascosto = w->isHidden();
    const bool fuori = w->testAttribute(Qt::WA_DontShowOnScreen);
    // A hidden top-level window is shown with WA_DontShowOnScreen so it is laid out without
    // appearing; the attribute's earlier value is restored after drawing.
    if (nascosto && w->isWindow()) {
        w->setAttribute(Qt::WA_DontShowOnScreen, true);
        w->show();
    }
    w->resize(pixel);
    QPainter p(&img);
    w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.end();
    w->resize(prima);
    if (nascosto && w->isWindow()) {
        w->hide();
        w->setAttribute(Qt::WA_DontShowOnScreen, fuori);
    }
    return img;
}

} // namespace

void ImpostaMemoriaCatturaProva(qint64 byteMassimi) { MemoriaMassima() = std::max<qint64>(0, byteMassimi); }

QImage RendiFinestra(QWidget *finestra, QSize pixel)
{
    if (!finestra || pixel.isEmpty())
        return {};
    if (auto *f = qobject_cast<Form *>(finestra); f && f->cliente())
        return RendiForm(f, pixel);
    return RendiWidget(finestra, pixel);
}

bool CatturaOggetto(QWidget *finestra, QSizeF dimensioneMm)
{
    PuntatoreAttesa attesa;
    QImage img = RendiFinestra(finestra, DimensioneCattura(dimensioneMm.width(), dimensioneMm.height()));
    if (img.isNull())
        return false;
    // Set only on success; a failed capture leaves the engine's previous picture in place.
    MotoreStampa::istanza().Immagine = std::move(img);
    return true;
}

void ConvertiInGrigi(QImage &immagine)
{
    if (immagine.isNull())
        return;
    // Any other format is converted first, so each scanline can be read as 32-bit QRgb values.
    if (immagine.format() != QImage::Format_RGB32 && immagine.format() != QImage::Format_ARGB32)
        immagine.convertTo(QImage::Format_RGB32);
    for (int y = 0; y < immagine.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            const QRgb c = riga[x];
            // The mean rounded to the nearest whole number (sums of three
            // never end in a half).
            const int v = (qRed(c) + qGreen(c) + qBlue(c) + 1) / 3;
            // Alpha is carried over unchanged.
            riga[x] = qRgba(v, v, v, qAlpha(c));
        }
    }
}

const QImage &AnteprimaImmagine::copia(const QImage &sorgente, bool grigio, int lato)
{
    if (sorgente.isNull()) {
        m_copia = QImage();
        m_chiave = 0;
        return m_copia;
    }
    lato = std::max(1, lato);
    // Rebuilt only when the source picture, the grey flag or the side changes.
    if (m_chiave == sorgente.cacheKey() && m_grigio == grigio && m_lato == lato && !m_copia.isNull())
        return m_copia;
    const QSize s = sorgente.size();
    // Only shrinks, never enlarges: 4961 x 3508 with lato 800 becomes 800 x 565.
    m_copia = (s.width() > lato || s.height() > lato)
                  ? sorgente.scaled(QSize(lato, lato), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  : sorgente.copy();
    if (grigio)
        ConvertiInGrigi(m_copia);
    m_chiave = sorgente.cacheKey();
    m_grigio = grigio;
    m_lato = lato;
    return m_copia;
}

bool DisegnaDIB(QImage &pannello, const QRect &rettangolo, const QImage &immagine)
{
    if (pannello.isNull())
        return false;
    // Cleared before the null check, so an empty picture also wipes what was drawn before.
    pannello.fill(Qt::white);
    if (immagine.isNull())
        return false;
    QPainter p(&pannello);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(rettangolo, immagine);
    return true;
}
