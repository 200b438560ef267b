/*
 * Draws the abacus movie on a fixed 780 × 540 stage and maps stage points to the clip names of its
 * beads. Helpers place each rod bead and tray bead from its row and slot. disegna keeps the still
 * parts in one picture, rebuilt when the pixel size, the device pixel ratio or the set of columns
 * in use changes. It also keeps one picture per row, group and bead kind, and copies them at each
 * visible clip's alpha. cliccato looks up the clip under a point and emits comando only for a
 * shown clip. Registration with the player runs during static initialisation and on each call of
 * Registra.
 */
#include "exercises/abacus/filmato_abaco.h"

#include "exercises/abacus/modello_abaco.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>
#include <memory>

namespace {
// The stage (same proportions as the place the windows give the movie).
constexpr double Larghezza = 780;
constexpr double Altezza = 540;
// Four equal columns of 195 stage units, one per row.
constexpr double LarghezzaColonna = Larghezza / 4;

// The frame and the rods.
constexpr double CimaTelaio = 52;       // top bar
constexpr double SpessoreBarra = 14;
constexpr double BaseAste = 352;        // top of the base bar: where beads rest
constexpr double SpessoreBase = 18;
// Beads on a rod.
constexpr double LarghezzaPallina = 106;
constexpr double AltezzaPallina = 26;
constexpr double Stacco = 9;            // the gap between the two groups of five
// Trays.
constexpr double CimaVassoio = 392;
constexpr double AltezzaVassoio = 128;
constexpr double LarghezzaVassoio = 176;
constexpr double DiametroVassoio = 30;
constexpr double PassoVassoio = 33;

// Rows count from 1: row 1 is centred at 97.5, row 4 at 682.5.
double centroColonna(int riga) { return LarghezzaColonna * (riga - 1) + LarghezzaColonna / 2; }

struct Colori {
    QColor base;
    QColor testo;
};
// Thousands yellow, hundreds green, tens red, units blue.
Colori coloriRiga(int riga)
{
    // Any row not matched here, the units included, takes blue.
    switch (riga) {
    case RigaMigliaia:
        return {QColor(0xFF, 0xC8, 0x1E), QColor(0x5A, 0x43, 0x00)};
    case RigaCentinaia:
        return {QColor(0x2F, 0xB3, 0x4F), QColor(0xFF, 0xFF, 0xFF)};
    case RigaDecine:
        return {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xFF, 0xFF)};
    default:
        return {QColor(0x2F, 0x76, 0xE8), QColor(0xFF, 0xFF, 0xFF)};
    }
}

// The second group of five is lighter.
QColor coloreGruppo(int riga, int posizione)
{
    // Slots 0 to 4 take the row's base colour, slots 5 to 9 the same colour lightened by 135 %.
    const QColor c = coloriRiga(riga).base;
    return posizione < 5 ? c : c.lighter(135);
}

QRectF rettangoloAsta(int riga, int posizione)
{
    // Beads stack upward from the base bar. Slot 0 spans 326 to 352 and slot 4 ends at 248. Slot 5
    // ends at 352 − 130 − 9 = 213, so the gap separates the two fives.
    const double fondo = BaseAste - AltezzaPallina * posizione - (posizione >= 5 ? Stacco : 0);
    return QRectF(centroColonna(riga) - LarghezzaPallina / 2, fondo - AltezzaPallina, LarghezzaPallina,
                  AltezzaPallina);
}

QRectF rettangoloVassoio(int riga)
{
    return QRectF(centroColonna(riga) - LarghezzaVassoio / 2, CimaVassoio, LarghezzaVassoio, AltezzaVassoio);
}

QRectF rettangoloPallinaVassoio(int riga, int posizione)
{
    // Slots 0 to 4 form the upper row of the tray, 5 to 9 the lower. Each row runs from 66 left to
    // 66 right of the column centre, in steps of 33. The tray centre is at y 456 and the rows sit
    // 21 above or below it: slot 0 is centred at (cx − 66, 435).
    const double x = centroColonna(riga) + (posizione % 5 - 2) * PassoVassoio;
    const double y = CimaVassoio + AltezzaVassoio / 2 + (posizione < 5 ? -1 : 1) * (DiametroVassoio / 2 + 6);
    return QRectF(x - DiametroVassoio / 2, y - DiametroVassoio / 2, DiametroVassoio, DiametroVassoio);
}

void disegnaPallinaAsta(QPainter &p, const QRectF &r, const QColor &c)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(135));
    p.setPen(QPen(c.darker(190), 1.6));
    p.setBrush(g);
    // A corner radius of half the bead height, less the 1-unit inset, rounds the ends fully.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), AltezzaPallina / 2 - 1, AltezzaPallina / 2 - 1);
    // A soft shine along the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(r.left() + 14, r.top() + 4, r.width() - 28, 6), 3, 3);
}

void disegnaPallinaVassoio(QPainter &p, const QRectF &r, const QColor &c)
{
    // The gradient centre is shifted up and left of the bead centre, so the light side is
    // top-left.
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.18, -r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, c.lighter(165));
    g.setColorAt(0.5, c);
    g.setColorAt(1, c.darker(140));
    p.setPen(QPen(c.darker(190), 1.4));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
}

constexpr double OpacitaColonnaVuota = 0.35;

const QColor Legno(0xB5, 0x7A, 0x45);
const QColor LegnoScuro(0x7E, 0x4E, 0x25);
} // namespace

// Clip names are built once and indexed by row − 1 and slot. The initial visibility is then set
// through impostaVisibile.
FilmatoAbaco::FilmatoAbaco()
{
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i) {
            m_aste[size_t(r - 1)][size_t(i)] = NomeClipAsta(r, i);
            m_vassoi[size_t(r - 1)][size_t(i)] = NomeClipVassoio(r, i);
        }
    // As loaded: empty rods, full trays (the thousands offer nine beads).
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i) {
            impostaVisibile(m_aste[size_t(r - 1)][size_t(i)], false);
            // Slot 0 of the thousands tray starts hidden, so that tray offers nine beads;
            // disegnaSfondo leaves out the same empty place.
            impostaVisibile(m_vassoi[size_t(r - 1)][size_t(i)], !(r == RigaMigliaia && i == 0));
        }
}

FilmatoAbaco::~FilmatoAbaco() = default;

QSizeF FilmatoAbaco::dimensioneScena() const { return QSizeF(Larghezza, Altezza); }

QRectF FilmatoAbaco::rettangoloClip(const QString &nome)
{
    // A name that does not parse as a clip gives an empty rectangle.
    const auto c = AnalizzaNomeClip(nome);
    if (!c)
        return QRectF();
    return c->vassoio ? rettangoloPallinaVassoio(c->riga, c->posizione) : rettangoloAsta(c->riga, c->posizione);
}

QString FilmatoAbaco::clipInPunto(QPointF p)
{
    // Rows and slots are scanned in order, and at each slot the rod bead is tested before the tray
    // bead. The first hit is returned, whether or not the clip is shown.
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i) {
            if (rettangoloAsta(r, i).contains(p))
                return NomeClipAsta(r, i);
            // A tray bead takes clicks a little around it: small hands.
            const QRectF v = rettangoloPallinaVassoio(r, i).adjusted(-1.5, -1.5, 1.5, 1.5);
            const QPointF d = p - v.center();
            if (d.x() * d.x() + d.y() * d.y() <= (v.width() / 2) * (v.width() / 2))
                return NomeClipVassoio(r, i);
        }
    return QString();
}

void FilmatoAbaco::cliccato(QPointF puntoScena)
{
    const QString nome = clipInPunto(puntoScena);
    // A hidden clip at the point swallows the click: no other clip is looked up.
    if (nome.isEmpty() || !visibile(nome))
        return;
    const auto c = AnalizzaNomeClip(nome);
    // The command carries the clip name and the tray or rod text of the clip's row.
    emit comando(nome, c->vassoio ? ArgsVassoio(c->riga) : ArgsAsta(c->riga));
}

bool FilmatoAbaco::colonnaInUso(int riga) const
{
    // A column counts as in use while any of its twenty clips, rod or tray, is visible.
    for (int i = 0; i < PosizioniPerRiga; ++i)
        if (visibile(m_aste[size_t(riga - 1)][size_t(i)]) || visibile(m_vassoi[size_t(riga - 1)][size_t(i)]))
            return true;
    return false;
}

void FilmatoAbaco::disegnaSfondo(QPainter &p, const std::array<bool, 4> &inUso)
{
    // Draws in stage units; disegna scales the painter to the pixel size before calling it.
    p.setRenderHint(QPainter::Antialiasing);
    // The board.
    p.setPen(QPen(QColor(0xD9, 0xC7, 0xA6), 2));
    p.setBrush(QColor(0xFF, 0xFB, 0xF0));
    p.drawRoundedRect(QRectF(1, 1, Larghezza - 2, Altezza - 2), 18, 18);

    // The frame: posts, top bar and base.
    const QRectF telaio(14, CimaTelaio, Larghezza - 28, BaseAste + SpessoreBase - CimaTelaio);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xEE, 0xDD));
    p.drawRect(telaio);
    QLinearGradient legno(0, 0, 0, 1);
    // In ObjectMode the 0 to 1 gradient stretches over each shape drawn, so every bar and post
    // gets the full light-to-dark run.
    legno.setCoordinateMode(QGradient::ObjectMode);
    legno.setColorAt(0, Legno.lighter(115));
    legno.setColorAt(1, LegnoScuro);
    p.setPen(QPen(LegnoScuro.darker(130), 1.5));
    p.setBrush(legno);
    p.drawRoundedRect(QRectF(telaio.left(), CimaTelaio, telaio.width(), SpessoreBarra), 5, 5);
    p.drawRoundedRect(QRectF(telaio.left() - 6, BaseAste, telaio.width() + 12, SpessoreBase), 6, 6);
    p.drawRoundedRect(QRectF(telaio.left(), CimaTelaio, 14, BaseAste - CimaTelaio), 4, 4);
    p.drawRoundedRect(QRectF(telaio.right() - 14, CimaTelaio, 14, BaseAste - CimaTelaio), 4, 4);

    for (int riga = PrimaRiga; riga <= UltimaRiga; ++riga) {
        const double cx = centroColonna(riga);
        const Colori colori = coloriRiga(riga);
        p.save();
        // The faint opacity covers the label disc, the rod and the tray of an unused column. save
        // and restore keep it from reaching the next column.
        p.setOpacity(inUso[size_t(riga - 1)] ? 1.0 : OpacitaColonnaVuota);

        // The place name in a disc of the rod's colour.
        const QRectF disco(cx - 21, 6, 42, 42);
        p.setPen(QPen(colori.base.darker(170), 2));
        p.setBrush(colori.base);
        p.drawEllipse(disco);
        QFont f(QStringLiteral("DejaVu Sans"));
        // The tens label gets 19 px, every other label 22 px.
        f.setPixelSize(riga == RigaDecine ? 19 : 22);
        f.setBold(true);
        p.setFont(f);
        p.setPen(colori.testo);
        p.drawText(disco, Qt::AlignCenter, PrefissoAsta(riga));

        // The rod.
        QLinearGradient metallo(cx - 4, 0, cx + 4, 0);
        metallo.setColorAt(0, QColor(0x8C, 0x93, 0x9B));
        metallo.setColorAt(0.5, QColor(0xE4, 0xE8, 0xEC));
        metallo.setColorAt(1, QColor(0x7A, 0x80, 0x88));
        p.setPen(Qt::NoPen);
        p.setBrush(metallo);
        p.drawRect(QRectF(cx - 4, CimaTelaio + SpessoreBarra, 8, BaseAste - CimaTelaio - SpessoreBarra));

        // The tray, with its empty places, so that a child sees how many
        // beads are missing.
        const QRectF vassoio = rettangoloVassoio(riga);
        p.setPen(QPen(LegnoScuro, 2));
        QLinearGradient fondo(vassoio.topLeft(), vassoio.bottomLeft());
        fondo.setColorAt(0, QColor(0xE8, 0xD5, 0xB5));
        fondo.setColorAt(1, QColor(0xF7, 0xEC, 0xD8));
        p.setBrush(fondo);
        p.drawRoundedRect(vassoio, 16, 16);
        p.setPen(QPen(QColor(0xD2, 0xBC, 0x98), 1.2));
        p.setBrush(QColor(0xEF, 0xE2, 0xCA));
        for (int i = 0; i < PosizioniPerRiga; ++i) {
            if (riga == RigaMigliaia && i == 0)
                continue;   // the thousands tray holds nine
            p.drawEllipse(rettangoloPallinaVassoio(riga, i).adjusted(5, 5, -5, -5));
        }
        p.restore();
    }
}

// One cached picture per row, group (0 for slots 0–4, 1 for 5–9) and kind (rod or tray). It is
// redrawn only when the requested pixel size or ratio differs. The returned reference stays valid
// until that entry is rebuilt.
const QPixmap &FilmatoAbaco::pallina(int riga, int gruppo, bool vassoio, const QSizeF &dimensione, double dpr)
{
    Pallina &c = m_palline[size_t(riga - 1)][size_t(gruppo)][vassoio ? 1 : 0];
    // A 106 × 26 rod bead drawn at scale 1 on a ratio-2 screen needs a 212 × 52 picture.
    const QSize pixel((dimensione * dpr).toSize());
    if (c.immagine.size() != pixel || c.dpr != dpr) {
        // A size that rounds to zero becomes 1 × 1, so the painter always has a device to draw on.
        c.immagine = QPixmap(pixel.expandedTo(QSize(1, 1)));
        c.immagine.fill(Qt::transparent);
        c.dpr = dpr;
        QPainter q(&c.immagine);
        q.setRenderHint(QPainter::Antialiasing);
        // Every bead of a kind has the same size, so slot 0's stage shape is drawn, scaled to fill
        // the picture.
        const QRectF stage = vassoio ? rettangoloPallinaVassoio(riga, 0) : rettangoloAsta(riga, 0);
        q.scale(c.immagine.width() / stage.width(), c.immagine.height() / stage.height());
        const QRectF r(QPointF(0, 0), stage.size());
        // gruppo × 5 picks slot 0 or slot 5, that is the base or the lighter colour.
        const QColor colore = coloreGruppo(riga, gruppo * 5);
        if (vassoio)
            disegnaPallinaVassoio(q, r, colore);
        else
            disegnaPallinaAsta(q, r, colore);
        q.end();
        // With the ratio set, drawPixmap copies the picture at its logical size, one image pixel
        // per device pixel.
        c.immagine.setDevicePixelRatio(dpr);
    }
    return c.immagine;
}

void FilmatoAbaco::disegna(QPainter &p)
{
    // The still parts are drawn once per size into a picture, the beads once
    // per size and colour: a frame of a fade is a few dozen copies.
    const QTransform t = p.transform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    std::array<bool, 4> inUso{};
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        inUso[size_t(r - 1)] = colonnaInUso(r);
    const QRectF destinazione = t.mapRect(QRectF(0, 0, Larghezza, Altezza));
    const QSize pixel((destinazione.size() * dpr).toSize());
    // A target of zero pixels draws nothing.
    if (pixel.isEmpty())
        return;
    // When a column's clips all hide or one shows again, inUso changes and the background is
    // redrawn with the new faint columns.
    if (m_sfondo.size() != pixel || m_sfondoDpr != dpr || m_sfondoInUso != inUso) {
        m_sfondo = QPixmap(pixel);
        m_sfondo.fill(Qt::transparent);
        QPainter q(&m_sfondo);
        q.scale(pixel.width() / Larghezza, pixel.height() / Altezza);
        disegnaSfondo(q, inUso);
        q.end();
        m_sfondo.setDevicePixelRatio(dpr);
        m_sfondoDpr = dpr;
        m_sfondoInUso = inUso;
    }

    p.save();
    // Positions are already mapped through t, so the identity transform lets pictures be copied
    // without resampling.
    p.resetTransform();
    // Whole device pixels: the pictures are copied, not resampled.
    auto allinea = [dpr](QPointF punto) {
        // At ratio 2 a coordinate of 10.3 becomes round(20.6) / 2 = 10.5, which is a whole device
        // pixel.
        return QPointF(std::round(punto.x() * dpr) / dpr, std::round(punto.y() * dpr) / dpr);
    };
    p.drawPixmap(allinea(destinazione.topLeft()), m_sfondo);
    for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
        const double opacita = inUso[size_t(r - 1)] ? 1.0 : OpacitaColonnaVuota;
        for (bool vassoio : {false, true}) {
            const auto &nomi = vassoio ? m_vassoi[size_t(r - 1)] : m_aste[size_t(r - 1)];
            for (int i = 0; i < PosizioniPerRiga; ++i) {
                const QString &nome = nomi[size_t(i)];
                if (!visibile(nome))
                    continue;
                // The clip's alpha is a percentage; at 0 or below nothing is drawn.
                const double a = alfa(nome);
                if (a <= 0)
                    continue;
                const QRectF dove =
                    t.mapRect(vassoio ? rettangoloPallinaVassoio(r, i) : rettangoloAsta(r, i));
                // Column faintness and clip alpha multiply: alpha 50 in an unused column gives
                // 0.35 × 0.5 = 0.175.
                p.setOpacity(opacita * a / 100.0);
                p.drawPixmap(allinea(dove.topLeft()), pallina(r, i < 5 ? 0 : 1, vassoio, dove.size(), dpr));
            }
        }
    }
    p.restore();
}

void FilmatoAbaco::Registra()
{
    // The player gets a factory that makes a new FilmatoAbaco for "abaco.swf".
    ShockwaveFlash::RegistraFilmato(QStringLiteral("abaco.swf"), [] { return std::make_unique<FilmatoAbaco>(); });
}

namespace {
// Registers during static initialisation; the variable exists only to force the call.
[[maybe_unused]] const bool registrato = (FilmatoAbaco::Registra(), true);
} // namespace
