/*
 * Draws one key of a scanning keypad. The constructor loads an optional SVG picture, and
 * impostaColore stores the face colour and asks for a repaint only when it changes. paintEvent
 * draws a raised bevel filled with coloreDipinto, then either the picture or the caption. The
 * picture is rendered at 72% of the key's shorter side and cached by size and enabled state, so
 * repaints at an unchanged size reuse it. The caption's font scales from the designed 27-pixel
 * font on a 37-pixel key, then shrinks until the caption fits.
 */
#include "controls/tasto_scansione.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {
// The designed key: 555 twips (37 pixels) square with a bold Arial of
// 20.25 points (27 pixels); the caption keeps that proportion at any size.
constexpr double LatoProgetto = 37.0;
constexpr double CaratterePixelProgetto = 27.0;
} // namespace

TastoScansione::TastoScansione(const QString &didascalia, const QString &percorsoImmagine, QWidget *parent)
    : QWidget(parent), m_didascalia(didascalia)
{
    setFocusPolicy(Qt::NoFocus);
    // Mouse events go through to the parent, so a click on a key never chooses it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture path that does not exist, or an SVG that fails isValid, leaves m_svg null, so
    // haImmagine is false and the caption is drawn instead.
    if (!percorsoImmagine.isEmpty() && QFile::exists(percorsoImmagine)) {
        auto svg = std::make_unique<QSvgRenderer>(percorsoImmagine);
        if (svg->isValid())
            m_svg = std::move(svg);
    }
}

TastoScansione::~TastoScansione() = default;

bool TastoScansione::haImmagine() const { return m_svg != nullptr; }

void TastoScansione::impostaColore(const QColor &colore)
{
    // Skipping an equal colour spares a repaint on every scan step for keys whose colour stayed
    // the same.
    if (colore == m_colore)
        return;
    m_colore = colore;
    update();
}

QColor TastoScansione::coloreDipinto() const
{
    return m_colore.isValid() ? m_colore : palette().color(QPalette::Button);
}

QImage TastoScansione::immagine(const QSize &dimensione, bool abilitato)
{
    if (!m_svg || dimensione.isEmpty())
        return {};
    // A cached image is reused only when both the size and the enabled state match the request.
    if (m_cacheDimensione == dimensione && m_cacheAbilitato == abilitato && !m_cache.isNull())
        return m_cache;
    QImage img(dimensione, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Keep the drawing's proportions inside the square.
        QSizeF vista = m_svg->viewBoxF().size();
        // An empty view box is treated as a square, so the drawing fills the whole image.
        if (vista.isEmpty())
            vista = QSizeF(1, 1);
        const QSizeF adattata = vista.scaled(QSizeF(dimensione), Qt::KeepAspectRatio);
        // Centres the fitted drawing: a 2:1 view box in a 26x26 image scales to 26x13 and starts
        // 6.5 pixels down.
        const QRectF r((dimensione.width() - adattata.width()) / 2.0, (dimensione.height() - adattata.height()) / 2.0,
                       adattata.width(), adattata.height());
        m_svg->render(&p, r);
    }
    if (!abilitato) {
        // A disabled key shows its picture grey and faint.
        img = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = riga[x];
                const int a = qAlpha(c);
                if (a == 0)
                    continue;
                // Unpremultiplied pixels: grey of the colour, alpha lowered.
                const int g = qGray(c);
                // Alpha keeps 2/5 of its value: 255 becomes 102.
                riga[x] = qRgba(g, g, g, a * 2 / 5);
            }
        }
    }
    m_cache = img;
    m_cacheDimensione = dimensione;
    m_cacheAbilitato = abilitato;
    return m_cache;
}

void TastoScansione::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (r.isEmpty())
        return;
    const QBrush fondo(coloreDipinto());
    qDrawWinButton(&p, r, palette(), false, &fondo);

    const int lato = std::min(r.width(), r.height());
    const QRect interno = r.adjusted(2, 2, -2, -2);
    if (m_svg) {
        // A 37-pixel key gives a picture of lround(26.64) = 27 pixels.
        const int latoImmagine = std::max(1, int(std::lround(lato * 0.72)));
        const QImage img = immagine(QSize(latoImmagine, latoImmagine), isEnabled());
        if (!img.isNull()) {
            const QPoint angolo(r.x() + (r.width() - img.width()) / 2, r.y() + (r.height() - img.height()) / 2);
            p.drawImage(angolo, img);
        }
        return;
    }
    if (m_didascalia.isEmpty())
        return;
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The font follows the key: 37 pixels gives 27, and 50 pixels gives lround(36.49) = 36.
    int pixel = std::max(1, int(std::lround(CaratterePixelProgetto * lato / LatoProgetto)));
    f.setPixelSize(pixel);
    // A long caption ("da") shrinks until it fits inside the bevel, with a
    // little of the face showing round it.
    auto sporge = [&] {
        const QFontMetrics fm(f);
        const QRect r = fm.tightBoundingRect(m_didascalia);
        // Fits when the advance leaves 3 pixels each side inside the bevel and the tight height
        // leaves 2 above and below.
        return fm.horizontalAdvance(m_didascalia) > interno.width() - 6 || r.height() > interno.height() - 4;
    };
    // The shrinking stops at 6 pixels, so a caption that never fits is drawn at 6.
    while (pixel > 6 && sporge()) {
        --pixel;
        f.setPixelSize(pixel);
    }
    p.setFont(f);
    p.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(interno, Qt::AlignCenter, m_didascalia);
}
