#pragma once
// The arithmetic of the print dialog, without widgets: the numbers of the
// millimetre boxes, the key filter, the proportional sizes, the page drawing,
// the preview rectangle and the presets. All in 32-bit (or wider) integers
// and doubles; no division by a size that may be 0.
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace CalcoliStampa {

// Rounds to the nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Saturates at the bounds of int.
int ArrotondaPari(double x);

// The numeric value of a text: its leading number (an optional sign, then
// digits), 0 when it has none. Huge numbers saturate at +-1e12, so a pasted
// string of a thousand digits still reads as "very large".
int64_t ValoreNumerico(const QString &testo);

// The bounds of the four boxes.
constexpr int MargineMinimo = -2000, MargineMassimo = 2000;
constexpr int LatoMinimo = 1, LatoMassimo = 2000;
// The spin controls of the sizes stop at 2.
constexpr int LatoMinimoRegolatore = 2;

// The clamp of a box's change handler: the text to write back when the value
// lies outside [minimo, massimo] (the bound as text), or the text unchanged.
QString Blocca(const QString &testo, int minimo, int massimo);
// The field a box gives once clamped: its value, within the bounds.
int ValoreBloccato(const QString &testo, int minimo, int massimo);

// The key filter of the boxes: the key code to keep, 0 to discard it. Digits
// and Backspace are kept; the minus sign only when the sign is allowed, the
// caret stands at the start and the text does not begin with "-" (or all of
// it is selected, so the sign replaces it).
int FiltraTastoIntero(int codice, bool segno, int cursore, const QString &testo, bool tuttoSelezionato);

// Text that reaches a box by pasting or dropping goes through the same rule
// as typing: only digits stay, and one minus sign at the very start when the
// sign is allowed.
QString FiltraTesto(const QString &testo, bool segno);

// The width that keeps the proportion for a height, and the height for a
// width (rounded, halves to even); 0 when the proportion is not positive.
int LarghezzaProporzionale(float proporzione, int altezza);
int AltezzaProporzionale(float proporzione, int larghezza);

// True when the rectangle does not lie wholly on the printable area: it
// passes the right or bottom edge, or a margin is negative. A page of no
// size holds nothing.
bool FuoriFoglio(int sinistro, int superiore, int larghezza, int altezza, int larghezzaFoglio,
                 int altezzaFoglio);

// The drawn sheet: the longer side is `lato` pixels, the other keeps the
// page's proportion (a square page has both sides `lato`). An empty size
// when the page has no size.
QSize DisegnoFoglio(int lato, int larghezzaFoglio, int altezzaFoglio);

// The print rectangle in the preview's pixels (preview of larghezzaPannello x
// altezzaPannello pixels showing a page of larghezzaFoglio x altezzaFoglio
// mm). An empty rectangle when the page has no size.
QRect RettangoloAnteprima(int larghezzaPannello, int altezzaPannello, int larghezzaFoglio, int altezzaFoglio,
                          int sinistro, int superiore, int larghezza, int altezza);

// The presets of the paper buttons: index 0 "A3" 420 x 297 mm, index 1 "A4"
// 289 x 204 mm (printed on A4 and enlarged to A3 by photocopy).
QSize MisuraPreset(int indice);
// The paper each preset is made for, turned as the preset: A3 420 x 297 mm
// and A4 297 x 210 mm, both landscape.
QSize CartaPreset(int indice);
// The size a preset writes into the boxes: its own sizes whatever the page,
// so a page too small for it shows the warning. Only on its own paper (the
// page, as it is turned, within 1 mm of CartaPreset) does each side give up
// what the printer's minimum margins take: it is at most the printable
// length of that side. paginaMm is the whole page as it is turned (empty when
// unknown); larghezzaFoglio x altezzaFoglio its printable area in mm.
QSize PresetSulFoglio(int indice, QSizeF paginaMm, int larghezzaFoglio, int altezzaFoglio);

} // namespace CalcoliStampa
