/*
 * Describes the five key sheets as data: for each square, its grid position and its content
 * (digit, coloured letter, picture or nothing). Each sheet is built once into a function-local
 * static, and FoglioDiNome and NomiFogli look them up. DisponiFoglio turns a sheet and a window
 * size in twips into one rectangle per square. It divides the size into grid units with
 * UnitaDelFoglio and multiplies each square's grid position and size by those units.
 */
#include "printing/fogli_tasti.h"

#include "controls/tasto_scansione.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <algorithm>

namespace {
// The same pictures as the buttons and keypad keys these squares stand for.
const QString kCestino = QString::fromLatin1(ImmaginiTasti::Cestino);
const QString kAiuto = QString::fromLatin1(ImmaginiTasti::Aiuto);
const QString kConferma = QString::fromLatin1(ImmaginiTasti::Conferma);
const QString kAvanti = QString::fromLatin1(ImmaginiTasti::Avanti);
const QString kCambioUDa = QStringLiteral(":/immagini/cambio_u_da.svg");
const QString kCambioDaH = QStringLiteral(":/immagini/cambio_da_h.svg");
const QString kCambioHK = QStringLiteral(":/immagini/cambio_h_k.svg");

// The place values' colours, the same on every sheet (legacy numbers: red
// in the low byte).
const QColor kMigliaia = ColoreDaBGR(0x0000FFFF);   // yellow
const QColor kCentinaia = ColoreDaBGR(0x0000FF00);  // green
const QColor kDecine = ColoreDaBGR(0x000000FF);     // red
const QColor kUnita = ColoreDaBGR(0x00FFFF00);      // cyan

// Braced fields follow TastoFoglio's order: column, row, content, text, colour, label index,
// picture control, picture path.
TastoFoglio nascosto(int colonna, int riga) { return {colonna, riga, ContenutoTasto::Nascosto, {}, {}, -1, {}, {}}; }

TastoFoglio cifra(int colonna, int riga, int n)
{
    // The label index is the digit itself, so digit n uses label n.
    return {colonna, riga, ContenutoTasto::Cifra, QString::number(n), {}, n, {}, {}};
}

TastoFoglio lettera(int colonna, int riga, const char *testo, const QColor &colore, int indice)
{
    return {colonna, riga, ContenutoTasto::Lettera, QString::fromLatin1(testo), colore, indice, {}, {}};
}

TastoFoglio immagine(int colonna, int riga, const char *controllo, const QString &percorso)
{
    return {colonna, riga, ContenutoTasto::Immagine, {}, {}, -1, QString::fromLatin1(controllo), percorso};
}

// The two digit sheets: 4 x 4 squares of 4 x 4 units; keys 1 to 10 the digits
// 0 to 9, keys 11 and 12 do nothing, then the bin, the help face (bar windows
// only), the tick and the next arrow.
DescrizioneFoglio foglioCifre(const QString &nome, bool conAiuto)
{
    // Squares are 4 units wide at steps of 6 and 4 units high at steps of 5. The last column ends
    // at 23 of 24 units and the last row at 21 of 23.
    static const int colonne[] = {1, 7, 13, 19};
    static const int righe[] = {2, 7, 12, 17};
    // Designed client area of 10515 x 8070 twips, 4 x 4 unit squares, a 5-pixel outline, labels
    // "Label1" at 36 points, not bold, and the bar-number touch grid.
    DescrizioneFoglio f{nome, 10515, 8070, 4, 4, 5, QStringLiteral("Label1"), 36, false, &GrigliaBarreNumeri(), {}};
    // i % 4 picks the column and i / 4 the row: digit 6 sits at column 13, row 12.
    for (int i = 0; i < 10; ++i)
        f.tasti.push_back(cifra(colonne[i % 4], righe[i / 4], i));
    f.tasti.push_back(nascosto(colonne[2], righe[2]));
    f.tasti.push_back(nascosto(colonne[3], righe[2]));
    f.tasti.push_back(immagine(colonne[0], righe[3], "Image4", kCestino));
    // Without help the square stays in the list, hidden, so later squares keep their device key
    // numbers.
    f.tasti.push_back(conAiuto ? immagine(colonne[1], righe[3], "Image1", kAiuto) : nascosto(colonne[1], righe[3]));
    f.tasti.push_back(immagine(colonne[2], righe[3], "Image2", kConferma));
    f.tasti.push_back(immagine(colonne[3], righe[3], "Image3", kAvanti));
    return f;
}

// The block sheets: 3 x 3 squares of 6 x 6 units. Up to 99 the flats' key
// (1), key 4 and the tens' exchange (5) do nothing; up to 999 only key 4.
DescrizioneFoglio foglioBlocchi(const QString &nome, bool conCentinaia)
{
    // 6-unit squares at steps of 8 across and 7 down; the last column ends at unit 23, the last
    // row at 21.
    const int c0 = 1, c1 = 9, c2 = 17;
    const int r0 = 1, r1 = 8, r2 = 15;
    DescrizioneFoglio f{nome, 7800, 5565, 6, 6, 9, QStringLiteral("Label3"), 60, true, &GrigliaBlocchi(), {}};
    // Listed row by row, because position i in tasti is device key i + 1.
    f.tasti = {
        conCentinaia ? lettera(c0, r0, "h", kCentinaia, 0) : nascosto(c0, r0),
        lettera(c1, r0, "da", kDecine, 1),
        lettera(c2, r0, "u", kUnita, 2),
        nascosto(c0, r1),
        conCentinaia ? immagine(c1, r1, "Image5", kCambioDaH) : nascosto(c1, r1),
        immagine(c2, r1, "Image4", kCambioUDa),
        immagine(c0, r2, "Image1", kCestino),
        immagine(c1, r2, "Image2", kConferma),
        immagine(c2, r2, "Image3", kAvanti),
    };
    return f;
}

// The abacus sheet: 3 rows of 4 squares, 4 units wide and 5 high; keys 5 and
// 9 do nothing.
DescrizioneFoglio foglioAbaco()
{
    // Squares are 4 units wide at steps of 6 and 5 units high at steps of 7; the last row ends at
    // unit 21.
    const int c0 = 1, c1 = 7, c2 = 13, c3 = 19;
    const int r0 = 2, r1 = 9, r2 = 16;
    DescrizioneFoglio f{QStringLiteral("FormStampaAbaco"), 7800, 5565, 4, 5, 9, QStringLiteral("Label3"), 48, true,
                        &GrigliaAbaco(), {}};
    f.tasti = {
        lettera(c0, r0, "k", kMigliaia, 0),
        lettera(c1, r0, "h", kCentinaia, 1),
        lettera(c2, r0, "da", kDecine, 2),
        lettera(c3, r0, "u", kUnita, 3),
        nascosto(c0, r1),
        immagine(c1, r1, "Image6", kCambioHK),
        immagine(c2, r1, "Image5", kCambioDaH),
        immagine(c3, r1, "Image4", kCambioUDa),
        nascosto(c0, r2),
        immagine(c1, r2, "Image1", kCestino),
        immagine(c2, r2, "Image2", kConferma),
        immagine(c3, r2, "Image3", kAvanti),
    };
    return f;
}
} // namespace

const DescrizioneFoglio &FoglioNumeri()
{
    // Built on the first call and kept for the program's life, so the returned reference never
    // dangles.
    static const DescrizioneFoglio f = foglioCifre(QStringLiteral("FormStampaFoglioNumeri"), true);
    return f;
}

const DescrizioneFoglio &FoglioNumeri2()
{
    static const DescrizioneFoglio f = foglioCifre(QStringLiteral("FormStampaFoglioNumeri2"), false);
    return f;
}

const DescrizioneFoglio &FoglioLU()
{
    static const DescrizioneFoglio f = foglioBlocchi(QStringLiteral("FormStampaLU"), false);
    return f;
}

const DescrizioneFoglio &FoglioPLU()
{
    static const DescrizioneFoglio f = foglioBlocchi(QStringLiteral("FormStampaPLU"), true);
    return f;
}

const DescrizioneFoglio &FoglioAbaco()
{
    static const DescrizioneFoglio f = foglioAbaco();
    return f;
}

const DescrizioneFoglio *FoglioDiNome(const QString &nome)
{
    // The first sheet whose window name matches wins; an unknown name gives nullptr.
    for (const DescrizioneFoglio *f : {&FoglioNumeri(), &FoglioNumeri2(), &FoglioLU(), &FoglioPLU(), &FoglioAbaco()})
        if (f->nome == nome)
            return f;
    return nullptr;
}

QStringList NomiFogli()
{
    return {FoglioNumeri().nome, FoglioNumeri2().nome, FoglioLU().nome, FoglioPLU().nome, FoglioAbaco().nome};
}

QString TitoloStampaFoglio()
{
    return QStringLiteral("Stampa foglio '") + TitoloProgramma() + QStringLiteral("' tastiera Zefirpad");
}

UnitaFoglio UnitaDelFoglio(int larghezzaTwips, int altezzaTwips)
{
    // Negative sizes count as 0, and the division truncates: 10515 x 8070 twips gives units of 438
    // x 350, leaving 3 and 20 twips blank.
    return {std::max(0, larghezzaTwips) / ColonneFoglio, std::max(0, altezzaTwips) / RigheFoglio};
}

// A difference of 7 gives 3 and one of -3 gives -1, since integer division truncates toward zero.
int ScostamentoCentrato(int spazio, int misura) { return (spazio - misura) / 2; }

std::vector<TastoDisposto> DisponiFoglio(const DescrizioneFoglio &foglio, int larghezzaTwips, int altezzaTwips)
{
    const UnitaFoglio u = UnitaDelFoglio(larghezzaTwips, altezzaTwips);
    std::vector<TastoDisposto> r;
    r.reserve(foglio.tasti.size());
    for (const TastoFoglio &t : foglio.tasti) {
        TastoDisposto d;
        // The digit 0 on FoglioNumeri at its designed size lies at column 1, row 2, and becomes
        // QRect(438, 700, 1752, 1400).
        d.quadrato = QRect(t.colonna * u.x, t.riga * u.y, foglio.larghezzaTasto * u.x, foglio.altezzaTasto * u.y);
        // Hidden squares still get a rectangle, so result index i matches tasti[i].
        d.visibile = t.contenuto != ContenutoTasto::Nascosto;
        r.push_back(d);
    }
    return r;
}

// A square at unit 1 that is 4 units wide covers touch cells 2 to 5.
IntervalloTocco CelleCoperte(int inizio, int misura) { return {inizio + 1, inizio + misura}; }
