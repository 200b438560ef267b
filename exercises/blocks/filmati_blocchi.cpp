#include "exercises/blocks/filmati_blocchi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

// Stage units: a unit cube is 10 by 10; a long 10 by 100. A flat is drawn as
// ten by ten cubes on a square of side LatoPiatto: nine flats at the scale of
// the units would leave the units too small to count on the stages of the 999
// windows, so there the flats are drawn smaller than ten longs side by side
// (still the largest block, and clearly a square of a hundred).
// Blocks of one row stand 5 apart (a little more after every fifth one), rows
// 8 apart, kinds 20 apart. The 999 movies keep their blocks 13 from the edges
// of the stage: the thick frame the windows draw around the part being
// worked on lies under the stage's edge and must not come through a mat.
namespace {
constexpr double Lato = 10;        // side of a unit cube
constexpr double Passo = 15;       // pitch of cubes and longs in a row
constexpr double PassoStretto = 14;  // pitch of the longs of the 999 movies
constexpr double GruppoCinque = 5; // extra room after every fifth long
constexpr double LatoPiatto = 40;  // side of a flat
constexpr double SpazioPiatti = 6; // room between two flats
constexpr double MargineHdau = 13; // blocks to the edges of the 999 stages

double Morbido(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Part of an animation between two instants of t (0 before, 1 after).
double Tratto(double t, double da, double a) { return Morbido((t - da) / (a - da)); }

QRectF Interpola(const QRectF &a, const QRectF &b, double s)
{
    return QRectF(a.x() + (b.x() - a.x()) * s, a.y() + (b.y() - a.y()) * s, a.width() + (b.width() - a.width()) * s,
                  a.height() + (b.height() - a.height()) * s);
}

// A block that slides from one place to another: straight along a row, or
// first up (or down) to the row of its target and then along it, so that it
// never passes over the blocks of a full row.
QRectF Percorso(const QRectF &da, const QRectF &a, double s)
{
    if (std::abs(da.y() - a.y()) < 0.5)
        return Interpola(da, a, s);
    constexpr double Verticale = 0.4;
    const QRectF angolo(da.x(), a.y(), da.width(), da.height());
    if (s <= Verticale)
        return Interpola(da, angolo, Morbido(s / Verticale));
    return Interpola(angolo, a, Morbido((s - Verticale) / (1 - Verticale)));
}

QColor Bordo(const QColor &c) { return c.darker(230); }

QString Nome(const QString &prefisso, int n) { return prefisso + QString::number(n); }

const char *const ComandoFine = "FSCommand";
} // namespace

namespace FilmatiBlocchi {
QColor ColorePiatto() { return QColor(0, 255, 0); }
QColor ColoreLungo() { return QColor(255, 0, 0); }
QColor ColoreUnita() { return QColor(0, 0, 255); }

void Registra()
{
    using T = FilmatoBlocchi::Tipo;
    for (T t : {T::Dau, T::Hdau, T::Unione, T::UnioneHdau})
        ShockwaveFlash::RegistraFilmato(FilmatoBlocchi::NomeFile(t),
                                        [t] { return std::make_unique<FilmatoBlocchi>(t); });
}
} // namespace FilmatiBlocchi

namespace {
const bool registrati = (FilmatiBlocchi::Registra(), true);
}

// ---------------------------------------------------------------- layout

FilmatoBlocchi::FilmatoBlocchi(Tipo tipo) : m_tipo(tipo)
{
    (void)registrati;
    switch (tipo) {
    case Tipo::Dau:
        disponiDau();
        break;
    case Tipo::Hdau:
        disponiHdau();
        break;
    case Tipo::Unione:
        disponiUnione();
        break;
    case Tipo::UnioneHdau:
        disponiUnioneHdau();
        break;
    }
    for (Area &a : m_aree)
        completaArea(a);
    // Every clip starts hidden: nothing shows until the window shows it.
    for (const QString &n : std::as_const(m_nomi))
        impostaVisibile(n, false);
}

FilmatoBlocchi::~FilmatoBlocchi() = default;

QString FilmatoBlocchi::NomeFile(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Dau:
        return QStringLiteral("dau.swf");
    case Tipo::Hdau:
        return QStringLiteral("hdau.swf");
    case Tipo::Unione:
        return QStringLiteral("unione.swf");
    case Tipo::UnioneHdau:
        break;
    }
    return QStringLiteral("unionehdau.swf");
}

namespace {
// Places of a row of longs standing on the floor, from x: five, a little
// more room, five.
QList<QRectF> RigaLunghi(double x, double pavimento, int quanti, double passo = Passo)
{
    QList<QRectF> r;
    for (int k = 0; k < quanti; ++k)
        r.append(QRectF(x + k * passo + (k >= 5 ? GruppoCinque : 0), pavimento - 10 * Lato, Lato, 10 * Lato));
    return r;
}

// Width of such a row.
double LarghezzaRigaLunghi(int quanti, double passo)
{
    return (quanti - 1) * passo + (quanti > 5 ? GruppoCinque : 0) + Lato;
}

// Places of a frame of ten units: two columns of five, filled from the bottom
// of the first column.
QList<QRectF> CorniceUnita(double x, double pavimento, int quanti)
{
    QList<QRectF> r;
    for (int k = 0; k < quanti; ++k)
        r.append(QRectF(x + (k / 5) * Passo, pavimento - Lato - (k % 5) * Passo, Lato, Lato));
    return r;
}

// Places of nine flats in rows of perRiga, filled from the bottom row, each
// row from the left.
QList<QRectF> GrigliaPiatti(double x, double pavimento, int perRiga)
{
    constexpr double passo = LatoPiatto + SpazioPiatti;
    QList<QRectF> r;
    for (int k = 0; k < 9; ++k)
        r.append(QRectF(x + (k % perRiga) * passo, pavimento - LatoPiatto - (k / perRiga) * passo, LatoPiatto,
                        LatoPiatto));
    return r;
}

double LarghezzaPiatti(int perRiga) { return perRiga * LatoPiatto + (perRiga - 1) * SpazioPiatti; }
double AltezzaPiatti(int perRiga) { return ((9 + perRiga - 1) / perRiga) * (LatoPiatto + SpazioPiatti) - SpazioPiatti; }

QRectF Unione(const QList<QRectF> &rr)
{
    QRectF u;
    for (const QRectF &r : rr)
        u = u.isNull() ? r : u.united(r);
    return u;
}
} // namespace

void FilmatoBlocchi::completaArea(Area &a)
{
    for (int k = 1; k <= a.posti.size(); ++k)
        m_nomi.append(Nome(a.prefisso, k));
    // The mat: a little wider than the places, as high as the tallest block.
    QRectF t = Unione(a.posti);
    const double alto = a.genere == Genere::Unita ? 10 * Lato : t.height();
    t.setTop(t.bottom() - std::max(alto, t.height()));
    a.tappeto = t.adjusted(-5, -5, 5, 5);
}

// An addend up to 99: nine longs in a row, then the units in one frame of
// two columns of five.
void FilmatoBlocchi::disponiDau()
{
    m_scena = QSizeF(208, 150);
    const double pavimento = 125, m = 14;
    m_aree.append(Area{Genere::Lungo, QStringLiteral("da"), RigaLunghi(m, pavimento, 9), {}});
    m_aree.append(Area{Genere::Unita, QStringLiteral("u"), CorniceUnita(m + 155, pavimento, 9), {}});
}

// An addend up to 999: the flats in two rows of five (the lower row first)
// across the top; under them the longs in one row and the units in one
// frame. The stage is about as wide as high, like the place of an addend, so
// that the blocks take all of it.
void FilmatoBlocchi::disponiHdau()
{
    constexpr double m = MargineHdau, spazio = 10;
    const double larghezzaPiatti = LarghezzaPiatti(5);
    const double altezzaPiatti = AltezzaPiatti(5);
    const double pavimento = m + altezzaPiatti + spazio + 10 * Lato;
    m_scena = QSizeF(2 * m + larghezzaPiatti, pavimento + m);
    m_aree.append(Area{Genere::Piatto, QStringLiteral("h"), GrigliaPiatti(m, m + altezzaPiatti, 5), {}});
    // Longs and units centred under the flats.
    const double lunghi = LarghezzaRigaLunghi(9, PassoStretto), unita = Lato + Passo;
    const double x = m + (larghezzaPiatti - (lunghi + 20 + unita)) / 2;
    m_aree.append(Area{Genere::Lungo, QStringLiteral("da"), RigaLunghi(x, pavimento, 9, PassoStretto), {}});
    m_aree.append(Area{Genere::Unita, QStringLiteral("u"), CorniceUnita(x + lunghi + 20, pavimento, 9), {}});
}

// The union up to 99: nine longs in a row; the units in two frames of ten.
void FilmatoBlocchi::disponiUnione()
{
    m_scena = QSizeF(253, 130);
    const double pavimento = 115, m = 14;
    m_aree.append(Area{Genere::Lungo, QStringLiteral("da"), RigaLunghi(m, pavimento, 9), {}});
    QList<QRectF> unita = CorniceUnita(m + 155, pavimento, 10);
    unita += CorniceUnita(m + 200, pavimento, 9);
    m_aree.append(Area{Genere::Unita, QStringLiteral("u"), unita, {}});
}

// The union up to 999: flats three by three on the left; every long on the
// floor, ten in a row and nine more after them; the units in two frames of
// ten. Above the longs the stage stays free, so a flat made of ten longs
// rises there on its way to an upper row of flats without passing over any
// block. The stage is wide and low, like the place of the union.
void FilmatoBlocchi::disponiUnioneHdau()
{
    constexpr double m = MargineHdau, spazio = 15;
    const double pavimento = m + std::max(AltezzaPiatti(3), 10 * Lato);
    double x = m;
    m_aree.append(Area{Genere::Piatto, QStringLiteral("h"), GrigliaPiatti(x, pavimento, 3), {}});
    x += LarghezzaPiatti(3) + spazio;
    QList<QRectF> lunghi = RigaLunghi(x, pavimento, 10, PassoStretto);
    x += LarghezzaRigaLunghi(10, PassoStretto) + 12;
    lunghi += RigaLunghi(x, pavimento, 9, PassoStretto);
    x += LarghezzaRigaLunghi(9, PassoStretto) + spazio;
    m_aree.append(Area{Genere::Lungo, QStringLiteral("da"), lunghi, {}});
    QList<QRectF> unita = CorniceUnita(x, pavimento, 10);
    unita += CorniceUnita(x + 40, pavimento, 9);
    m_aree.append(Area{Genere::Unita, QStringLiteral("u"), unita, {}});
    m_scena = QSizeF(x + 40 + Lato + Passo + m, pavimento + m);
}

QSizeF FilmatoBlocchi::dimensioneScena() const { return m_scena; }

const FilmatoBlocchi::Area *FilmatoBlocchi::area(Genere g) const
{
    for (const Area &a : m_aree)
        if (a.genere == g)
            return &a;
    return nullptr;
}

const FilmatoBlocchi::Area *FilmatoBlocchi::areaDi(const QString &nome, int *indice) const
{
    for (const Area &a : m_aree) {
        if (!nome.startsWith(a.prefisso))
            continue;
        bool ok = false;
        const int i = nome.mid(a.prefisso.size()).toInt(&ok);
        // "da1" is not a flat; "u01" is not a clip.
        if (ok && i >= 1 && i <= a.posti.size() && Nome(a.prefisso, i) == nome) {
            *indice = i;
            return &a;
        }
    }
    return nullptr;
}

QRectF FilmatoBlocchi::posto(Genere genere, int k) const
{
    const Area *a = area(genere);
    if (!a || a->posti.isEmpty())
        return {};
    return a->posti.value(std::clamp(k, 1, int(a->posti.size())) - 1);
}

QRectF FilmatoBlocchi::tappeto(Genere genere) const
{
    const Area *a = area(genere);
    return a ? a->tappeto : QRectF();
}

int FilmatoBlocchi::mostrati(const Area &a, int da, int fino) const
{
    int n = 0;
    for (int i = std::max(1, da); i <= std::min(fino, int(a.posti.size())); ++i)
        if (visibile(Nome(a.prefisso, i)))
            ++n;
    return n;
}

QRectF FilmatoBlocchi::rettangoloCasa(const QString &nome) const
{
    int i = 0;
    const Area *a = areaDi(nome, &i);
    if (!a)
        return {};
    return a->posti.value(mostrati(*a, 1, i - 1));
}

// ---------------------------------------------------------------- frames

int FilmatoBlocchi::animazione() const
{
    const int f = fotogramma();
    if (m_tipo == Tipo::Unione || m_tipo == Tipo::UnioneHdau) {
        if (f >= FilmatiBlocchi::InizioCambioUnita && f < FilmatiBlocchi::FineCambioUnita)
            return 1;
    }
    if (m_tipo == Tipo::UnioneHdau) {
        if (f >= FilmatiBlocchi::InizioCambioLunghi && f < FilmatiBlocchi::FineCambioLunghi)
            return 2;
    }
    return 0;
}

void FilmatoBlocchi::vaiAlFotogramma(int f)
{
    int ultimo = 1;
    if (m_tipo == Tipo::Unione)
        ultimo = FilmatiBlocchi::FineCambioUnita;
    else if (m_tipo == Tipo::UnioneHdau)
        ultimo = FilmatiBlocchi::FineCambioLunghi;
    // A jump stops the movie where it lands; Play goes on from there.
    impostaRiproduzione(false);
    impostaFotogramma(std::clamp(f, 1, ultimo));
    emit cambiato();
}

void FilmatoBlocchi::riproduci()
{
    // Only an animation plays; every other frame stands still.
    if (animazione() == 0)
        return;
    impostaRiproduzione(true);
    emit cambiato();
}

void FilmatoBlocchi::avanza()
{
    if (!inRiproduzione())
        return;
    const int prima = animazione();
    if (prima == 0) {
        ferma();
        return;
    }
    const QList<Forma> primaMobili = mobili();
    const int f = fotogramma() + 1;
    impostaFotogramma(f);
    const int fine = prima == 1 ? FilmatiBlocchi::FineCambioUnita : FilmatiBlocchi::FineCambioLunghi;
    if (f < fine) {
        // Only the blocks that moved (or filled up) change: where each was and
        // where it is now.
        const QList<Forma> ora = mobili();
        if (ora.size() != primaMobili.size()) {
            emit cambiato();
            return;
        }
        for (qsizetype i = 0; i < ora.size(); ++i) {
            const Forma &a = primaMobili[i], &b = ora[i];
            if (a.rettangolo == b.rettangolo && a.riempimento == b.riempimento && a.inVolo == b.inVolo &&
                a.genere == b.genere)
                continue;
            emit cambiatoZona(a.rettangolo.adjusted(-2, -2, 5, 5));
            emit cambiatoZona(b.rettangolo.adjusted(-2, -2, 5, 5));
        }
        return;
    }
    // The last frame: the movie stops and tells the window. Nothing of this
    // object is touched after the command: the window may act on the movie
    // (send it to another frame) or replace it while handling it.
    impostaRiproduzione(false);
    emit cambiato();
    QString args;
    if (m_tipo == Tipo::Unione)
        args = QStringLiteral("cambio");
    else
        args = prima == 1 ? QStringLiteral("cambiouda") : QStringLiteral("cambiodah");
    emit comando(QString::fromLatin1(ComandoFine), args);
}

// ---------------------------------------------------------------- shapes

QList<FilmatoBlocchi::Forma> FilmatoBlocchi::mobili() const
{
    QList<Forma> r;
    for (const Forma &f : forme())
        if (f.gruppo != 0)
            r.append(f);
    return r;
}

QList<FilmatoBlocchi::Forma> FilmatoBlocchi::forme() const
{
    QList<Forma> r;
    const int anim = animazione();
    const double t = anim == 0 ? 0.0
                     : anim == 1
                         ? double(fotogramma() - FilmatiBlocchi::InizioCambioUnita) /
                               double(FilmatiBlocchi::FineCambioUnita - FilmatiBlocchi::InizioCambioUnita)
                         : double(fotogramma() - FilmatiBlocchi::InizioCambioLunghi) /
                               double(FilmatiBlocchi::FineCambioLunghi - FilmatiBlocchi::InizioCambioLunghi);
    for (const Area &a : m_aree)
        formeArea(a, anim, t, r);
    if (anim == 1)
        formeCambioUnita(t, r);
    else if (anim == 2)
        formeCambioLunghi(t, r);
    return r;
}

// The blocks of an area at rest, and those that close up after the exchange
// under way (the ten exchanged are drawn by the exchange itself).
void FilmatoBlocchi::formeArea(const Area &a, int anim, double t, QList<Forma> &r) const
{
    const bool scambiati = (anim == 1 && a.genere == Genere::Unita) || (anim == 2 && a.genere == Genere::Lungo);
    const double accosta = anim == 1 ? Tratto(t, 0.80, 0.95) : Tratto(t, 0.78, 0.95);
    const int dieci = scambiati ? mostrati(a, 1, 10) : 0;
    int rango = 0;
    for (int i = 1; i <= a.posti.size(); ++i) {
        const QString n = Nome(a.prefisso, i);
        if (!visibile(n))
            continue;
        ++rango;
        if (scambiati && i <= 10)
            continue;
        if (scambiati && dieci > 0) {
            const QRectF da = a.posti[rango - 1], verso = a.posti[rango - 1 - dieci];
            r.append(Forma{a.genere, Interpola(da, verso, accosta), n, 1.0, false, 2});
        } else {
            r.append(Forma{a.genere, a.posti[rango - 1], n});
        }
    }
}

// Ten units become a long: the units close up into one column (the left
// column settles, the right one rises and moves over), turn into a red long,
// and the long slides to its place after the last long shown.
void FilmatoBlocchi::formeCambioUnita(double t, QList<Forma> &r) const
{
    const Area *unita = area(Genere::Unita);
    const Area *lunghi = area(Genere::Lungo);
    if (!unita || !lunghi)
        return;
    const QRectF primo = unita->posti.value(0);
    const double x = primo.x();
    const double pavimento = primo.bottom();
    const double chiudi = Tratto(t, 0.0, 0.20);
    const double accosta = Tratto(t, 0.20, 0.34);
    const double fondi = Tratto(t, 0.34, 0.50);
    const double scorri = Tratto(t, 0.50, 0.78);
    int rango = 0;
    for (int k = 1; k <= 10; ++k) {
        const QString n = Nome(QStringLiteral("u"), k);
        if (!visibile(n))
            continue;
        ++rango;
        if (fondi >= 1)
            continue;   // the cubes are one long now
        const QRectF casa = unita->posti.value(rango - 1);
        const double yColonna = pavimento - Lato * rango;
        const double y = casa.y() + (yColonna - casa.y()) * chiudi;
        const double xx = casa.x() + (x - casa.x()) * accosta;
        r.append(Forma{Genere::Unita, QRectF(xx, y, Lato, Lato), QString(), 1.0, false, 1});
    }
    if (rango == 0 || fondi <= 0)
        return;
    const QRectF colonna(x, pavimento - 10 * Lato, Lato, 10 * Lato);
    const QRectF meta = posto(Genere::Lungo, mostrati(*lunghi, 1, int(lunghi->posti.size())) + 1);
    r.append(Forma{Genere::Lungo, Percorso(colonna, meta, scorri), QString(), 1.0, scorri > 0 && scorri < 1, 1, fondi});
}

// Ten longs become a flat: the ten longs close up into a square, turn into a
// green flat, the flat shrinks to the size of the flats, rises (when its row
// is not on the floor) and slides to its place after the last flat shown.
void FilmatoBlocchi::formeCambioLunghi(double t, QList<Forma> &r) const
{
    const Area *lunghi = area(Genere::Lungo);
    const Area *piatti = area(Genere::Piatto);
    if (!lunghi || !piatti)
        return;
    const QRectF primo = lunghi->posti.value(0);
    const double chiudi = Tratto(t, 0.0, 0.22);
    const double fondi = Tratto(t, 0.22, 0.40);
    const double riduci = Tratto(t, 0.40, 0.50);
    const double scorri = Tratto(t, 0.50, 0.75);
    int rango = 0;
    for (int j = 1; j <= 10; ++j) {
        const QString n = Nome(QStringLiteral("da"), j);
        if (!visibile(n))
            continue;
        ++rango;
        if (fondi >= 1)
            continue;
        const QRectF casa = lunghi->posti.value(rango - 1);
        const double xQuadrato = primo.x() + (rango - 1) * Lato;
        r.append(Forma{Genere::Lungo, QRectF(casa.x() + (xQuadrato - casa.x()) * chiudi, casa.y(), Lato, casa.height()),
                       QString(), 1.0, false, 1});
    }
    if (rango == 0 || fondi <= 0)
        return;
    const QRectF meta = posto(Genere::Piatto, mostrati(*piatti, 1, int(piatti->posti.size())) + 1);
    // The square shrinks on the floor, where the longs were, to a flat's size.
    const double lato = 10 * Lato + (meta.width() - 10 * Lato) * riduci;
    const QRectF quadrato(primo.x(), primo.bottom() - lato, lato, lato);
    r.append(Forma{Genere::Piatto, Percorso(quadrato, meta, scorri), QString(), 1.0, scorri > 0 && scorri < 1, 1, fondi});
}

// ---------------------------------------------------------------- drawing

void FilmatoBlocchi::disegnaForma(QPainter &p, const Forma &f)
{
    QColor colore;
    int righe = 1, colonne = 1;
    switch (f.genere) {
    case Genere::Piatto:
        colore = FilmatiBlocchi::ColorePiatto();
        righe = colonne = 10;
        break;
    case Genere::Lungo:
        colore = FilmatiBlocchi::ColoreLungo();
        righe = 10;
        break;
    case Genere::Unita:
        colore = FilmatiBlocchi::ColoreUnita();
        break;
    }
    const QRectF r = f.rettangolo;
    p.save();
    p.setOpacity(std::clamp(f.opacita, 0.0, 1.0));
    if (f.riempimento < 1.0) {
        const double h = r.height() * std::clamp(f.riempimento, 0.0, 1.0);
        p.setClipRect(QRectF(r.left() - 2, r.bottom() - h, r.width() + 4, h + 2));
    }
    const double raggio = 1.6;
    if (f.inVolo) {
        QPainterPath ombra;
        ombra.addRoundedRect(r.translated(2.5, 3), raggio, raggio);
        p.fillPath(ombra, QColor(0, 0, 0, 60));
    }
    QPainterPath forma;
    forma.addRoundedRect(r, raggio, raggio);
    p.fillPath(forma, colore);
    // A soft light on the top and left edges.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 1.4, r.top() + 1.1), QPointF(r.right() - 1.4, r.top() + 1.1));
    p.drawLine(QPointF(r.left() + 1.1, r.top() + 1.4), QPointF(r.left() + 1.1, r.bottom() - 1.4));
    // The cubes a long or a flat is made of.
    const QColor linee = Bordo(colore);
    p.setPen(QPen(QColor(linee.red(), linee.green(), linee.blue(), 150), 0.5));
    for (int i = 1; i < righe; ++i) {
        const double y = r.top() + r.height() * i / righe;
        p.drawLine(QPointF(r.left() + 0.3, y), QPointF(r.right() - 0.3, y));
    }
    for (int j = 1; j < colonne; ++j) {
        const double x = r.left() + r.width() * j / colonne;
        p.drawLine(QPointF(x, r.top() + 0.3), QPointF(x, r.bottom() - 0.3));
    }
    p.setPen(QPen(linee, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
    p.restore();
}

void FilmatoBlocchi::disegnaFermi(QPainter &p, const QList<Forma> &fermi) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // The mats: where each kind goes, light, edged with the kind's colour.
    for (const Area &a : m_aree) {
        QColor bordo = a.genere == Genere::Piatto ? FilmatiBlocchi::ColorePiatto().darker(130)
                       : a.genere == Genere::Lungo ? FilmatiBlocchi::ColoreLungo()
                                                   : FilmatiBlocchi::ColoreUnita();
        bordo.setAlpha(110);
        QPainterPath tappeto;
        tappeto.addRoundedRect(a.tappeto, 4, 4);
        p.fillPath(tappeto, QColor(255, 255, 255, 150));
        p.setPen(QPen(bordo, 1.0));
        p.drawPath(tappeto);
    }
    for (const Forma &f : fermi)
        disegnaForma(p, f);
}

void FilmatoBlocchi::disegna(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QList<Forma> tutte = forme();
    QList<Forma> fermi, mobili;
    for (const Forma &f : tutte)
        (f.gruppo == 0 ? fermi : mobili).append(f);

    // The mats and the blocks at rest are drawn once into a picture at the
    // painter's scale; a frame of an animation then only draws what moves.
    const QTransform t = p.worldTransform();
    const bool semplice = t.type() <= QTransform::TxScale && p.device() != nullptr;
    if (!semplice) {
        disegnaFermi(p, fermi);
    } else {
        const qreal dpr = std::max<qreal>(1.0, p.device()->devicePixelRatioF());
        const QSize pixel(int(std::ceil(m_scena.width() * t.m11() * dpr)), int(std::ceil(m_scena.height() * t.m22() * dpr)));
        auto stessa = [](const QList<Forma> &a, const QList<Forma> &b) {
            if (a.size() != b.size())
                return false;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (a[i].genere != b[i].genere || a[i].rettangolo != b[i].rettangolo)
                    return false;
            return true;
        };
        if (m_fondo.isNull() || m_fondo.size() != pixel || m_fondoDpr != dpr || !stessa(fermi, m_fondoForme)) {
            m_fondo = QPixmap(pixel.expandedTo(QSize(1, 1)));
            m_fondo.setDevicePixelRatio(dpr);
            m_fondo.fill(Qt::transparent);
            QPainter q(&m_fondo);
            q.scale(t.m11(), t.m22());
            disegnaFermi(q, fermi);
            m_fondoForme = fermi;
            m_fondoDpr = dpr;
        }
        p.save();
        p.setWorldTransform(QTransform::fromTranslate(t.dx(), t.dy()));
        // Only the part of the picture inside the painter's clip (the part of
        // the control being repainted).
        QRectF parte(QPointF(0, 0), QSizeF(m_fondo.size()) / dpr);
        if (p.hasClipping())
            parte = parte.intersected(p.clipBoundingRect().adjusted(-1, -1, 1, 1));
        if (!parte.isEmpty())
            p.drawPixmap(parte, m_fondo, QRectF(parte.topLeft() * dpr, parte.size() * dpr));
        p.restore();
    }
    for (const Forma &f : mobili)
        disegnaForma(p, f);
}
