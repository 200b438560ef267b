/*
 * Pure arithmetic behind the print layout. It reads numbers typed in boxes with saturation, clamps
 * them to bounds and filters keys and pasted text down to digits and a leading minus. It rounds
 * half to even, derives proportional sides, checks that an area fits the sheet, scales it onto a
 * preview panel and sizes the two presets. No state is kept between calls.
 */
#include "printing/calcoli_stampa.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CalcoliStampa {

namespace {
// The cap keeps the 64-bit value from overflowing and still lies beyond any int bound, so clamping
// works.
constexpr int64_t ValoreSaturo = 1000000000000LL;   // 1e12

bool Cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

int ArrotondaPari(double x)
{
    if (std::isnan(x))
        return 0;
    double r = std::floor(x);
    const double resto = x - r;
    // Half to even: 2.5 gives 2 and 3.5 gives 4. For -0.5 the floor is -1 (odd), so the result is
    // 0. Results beyond int saturate at its limits.
    if (resto > 0.5 || (resto == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

int64_t ValoreNumerico(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+'))) {
        negativo = testo.at(i) == QLatin1Char('-');
        ++i;
    }
    int64_t v = 0;
    for (; i < testo.size() && Cifra(testo.at(i)); ++i) {
        v = v * 10 + (testo.at(i).unicode() - '0');
        if (v >= ValoreSaturo) {
            v = ValoreSaturo;
            break;
        }
    }
    return negativo ? -v : v;
}

QString Blocca(const QString &testo, int minimo, int massimo)
{
    const int64_t v = ValoreNumerico(testo);
    if (v < minimo)
        return QString::number(minimo);
    if (v > massimo)
        return QString::number(massimo);
    // A value in range returns the text unchanged, so "007" in 0..10 stays "007"; "500" in 1..100
    // becomes "100", and empty text with a minimum of 1 becomes "1".
    return testo;
}

int ValoreBloccato(const QString &testo, int minimo, int massimo)
{
    // Clamped in 64 bits before narrowing, so a saturated value becomes the bound.
    return int(std::clamp<int64_t>(ValoreNumerico(testo), minimo, massimo));
}

int FiltraTastoIntero(int codice, bool segno, int cursore, const QString &testo, bool tuttoSelezionato)
{
    if ((codice >= '0' && codice <= '9') || codice == 8)
        return codice;
    // The key's own code means accept it and 0 means drop it. A minus is allowed only at the
    // start, and only when none is there yet or the whole text is selected and will be replaced.
    if (codice == '-' && segno && cursore == 0 &&
        (!testo.startsWith(QLatin1Char('-')) || tuttoSelezionato))
        return codice;
    return 0;
}

QString FiltraTesto(const QString &testo, bool segno)
{
    QString r;
    r.reserve(testo.size());
    for (const QChar c : testo) {
        if (Cifra(c))
            r.append(c);
        else if (c == QLatin1Char('-') && segno && r.isEmpty())
            r.append(c);
    }
    return r;
}

int LarghezzaProporzionale(float proporzione, int altezza)
{
    // Zero, negative, NaN or infinite proportions give 0. Example: proportion 1.5 with height 200
    // gives 300.
    if (!(proporzione > 0.0f) || !std::isfinite(proporzione))
        return 0;
    return ArrotondaPari(double(proporzione) * double(altezza));
}

int AltezzaProporzionale(float proporzione, int larghezza)
{
    if (!(proporzione > 0.0f) || !std::isfinite(proporzione))
        return 0;
    return ArrotondaPari(double(larghezza) / double(proporzione));
}

bool FuoriFoglio(int sinistro, int superiore, int larghezza, int altezza, int larghezzaFoglio,
                 int altezzaFoglio)
{
    if (larghezzaFoglio <= 0 || altezzaFoglio <= 0)
        return true;
    // Sums are taken in 64 bits so that large sides cannot wrap; a sheet with no area counts as
    // out.
    return int64_t(sinistro) + larghezza > larghezzaFoglio || int64_t(superiore) + altezza > altezzaFoglio ||
           sinistro < 0 || superiore < 0;
}

QSize DisegnoFoglio(int lato, int larghezzaFoglio, int altezzaFoglio)
{
    if (larghezzaFoglio <= 0 || altezzaFoglio <= 0 || lato <= 0)
        return {};
    const float r = float(larghezzaFoglio) / float(altezzaFoglio);
    if (larghezzaFoglio > altezzaFoglio)
        return QSize(lato, std::max(1, ArrotondaPari(double(lato) / double(r))));
    return QSize(std::max(1, ArrotondaPari(double(lato) * double(r))), lato);
}

QRect RettangoloAnteprima(int larghezzaPannello, int altezzaPannello, int larghezzaFoglio, int altezzaFoglio,
                          int sinistro, int superiore, int larghezza, int altezza)
{
    if (larghezzaFoglio <= 0 || altezzaFoglio <= 0)
        return {};
    // Each axis is scaled on its own, so a panel whose shape differs from the sheet stretches the
    // rectangle.
    const double kx = double(larghezzaPannello) / double(larghezzaFoglio);
    const double ky = double(altezzaPannello) / double(altezzaFoglio);
    return QRect(ArrotondaPari(kx * sinistro), ArrotondaPari(ky * superiore), ArrotondaPari(kx * larghezza),
                 ArrotondaPari(ky * altezza));
}

QSize MisuraPreset(int indice) { return indice == 0 ? QSize(420, 297) : QSize(289, 204); }

QSize CartaPreset(int indice) { return indice == 0 ? QSize(420, 297) : QSize(297, 210); }

QSize PresetSulFoglio(int indice, QSizeF paginaMm, int larghezzaFoglio, int altezzaFoglio)
{
    const QSize preset = MisuraPreset(indice);
    const QSize carta = CartaPreset(indice);
    const bool cartaPropria = std::abs(paginaMm.width() - carta.width()) < 1.0 &&
                              std::abs(paginaMm.height() - carta.height()) < 1.0;
    // The preset shrinks to the sheet only when the page is the preset's own paper (within 1 mm on
    // each side) and both sides reach LatoMinimo; otherwise it is returned as it is.
    if (!cartaPropria || larghezzaFoglio < LatoMinimo || altezzaFoglio < LatoMinimo)
        return preset;
    return QSize(std::min(preset.width(), larghezzaFoglio), std::min(preset.height(), altezzaFoglio));
}

} // namespace CalcoliStampa
