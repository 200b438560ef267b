#pragma once
// The Zefirpad key sheets as data: for each sheet, where every key square
// lies on the sheet's grid and what it shows, and the one layout that turns a
// sheet and a window size into the squares' rectangles. No widgets here: the
// sheet windows (formstampafoglio.h) draw what this gives them.
//
// The sheet is split into 24 columns and 23 rows of grid units. Touch cell n
// of the device (counted from 1, across and down) lies between grid units
// n - 1 and n, so a square whose left edge is at unit u and that is w units
// wide covers cells u + 1 to u + w: the printed square lies over the touch
// zone of its key in the family's grid (controls/griglia_tocco.h).
#include "controls/griglia_tocco.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

constexpr int ColonneFoglio = 24;
constexpr int RigheFoglio = 23;

// What a key square shows.
enum class ContenutoTasto {
    Nascosto,   // the key does nothing: neither outline nor content
    Cifra,      // a digit centred on the square
    Lettera,    // a place-value letter on its colour, filling the square
    Immagine,   // one of the program's pictures
};

struct TastoFoglio {
    int colonna = 0;   // left edge, in grid units
    int riga = 0;      // top edge, in grid units
    ContenutoTasto contenuto = ContenutoTasto::Nascosto;
    QString testo;           // the digit or the letter
    QColor colore;           // the letter's background
    int indiceEtichetta = -1;   // the label's index (digits and letters)
    QString nomeImmagine;    // the picture control ("Image1" ...)
    QString immagine;        // the picture (":/immagini/....svg")
};

struct DescrizioneFoglio {
    QString nome;                 // the window's name ("FormStampaLU")
    int larghezzaProgetto = 0;    // designed client area, twips
    int altezzaProgetto = 0;
    int larghezzaTasto = 0;       // every square's size, in grid units
    int altezzaTasto = 0;
    int spessoreBordo = 0;        // the outline's width in pixels on a 1024 x 768 screen
    QString nomeEtichette;        // "Label1" (digits) or "Label3" (letters)
    double puntiCarattere = 0;    // the labels' font at the designed size
    bool grassetto = false;
    const GrigliaTocco *griglia = nullptr;   // the touch zones of the family
    std::vector<TastoFoglio> tasti;          // square i is device key i + 1
};

// The five sheets: the bar windows', the number windows', the block windows'
// up to 99 and up to 999, and the abacus window's.
const DescrizioneFoglio &FoglioNumeri();
const DescrizioneFoglio &FoglioNumeri2();
const DescrizioneFoglio &FoglioLU();
const DescrizioneFoglio &FoglioPLU();
const DescrizioneFoglio &FoglioAbaco();
// The sheet of that window name, or nullptr.
const DescrizioneFoglio *FoglioDiNome(const QString &nome);
QStringList NomiFogli();

// The print job's name of every key sheet.
QString TitoloStampaFoglio();

// The grid units of a window (twips, 32-bit): width \ 24 and height \ 23.
// What does not divide stays blank at the right and bottom edges, at most 23
// and 22 twips (a pixel and a half).
struct UnitaFoglio {
    int x = 0;
    int y = 0;
};
UnitaFoglio UnitaDelFoglio(int larghezzaTwips, int altezzaTwips);

// Where a label of size misura is placed to stand centred in spazio (twips):
// half the difference, truncated toward zero (a difference of -3 gives -1).
int ScostamentoCentrato(int spazio, int misura);

struct TastoDisposto {
    QRect quadrato;   // twips, from the window's top left corner
    bool visibile = false;
};

// The one layout of every sheet: each square from the window's size in twips.
// Positions and sizes are whole multiples of a unit, in 32-bit arithmetic
// (the layout holds for any screen).
std::vector<TastoDisposto> DisponiFoglio(const DescrizioneFoglio &foglio, int larghezzaTwips, int altezzaTwips);

// The cells a square covers across (colonne) or down (righe): cells u + 1 to
// u + size of a square at grid unit u.
IntervalloTocco CelleCoperte(int inizio, int misura);
