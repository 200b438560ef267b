#pragma once
// Reading numbers from text and writing them with number patterns, the way the
// program's windows show numbers ("# ##0", "### ### ##0", "### ### ##0.###").
#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

// A fixed-point number with four decimals in 64 bits: from
// -922 337 203 685 477.5808 to 922 337 203 685 477.5807. Kept as the value
// times 10 000, so decimal fractions are exact.
struct Valuta {
    static constexpr int64_t Scala = 10000;
    int64_t diecimillesimi = 0;

    // Whole numbers whose magnitude is below 922 337 203 685 478; empty otherwise.
    static std::optional<Valuta> daIntero(int64_t n);
    // Any 32-bit whole number fits: answers compare as
    // TestoInput->ValoreNumero == Valuta::daIntero32(Totale).
    static constexpr Valuta daIntero32(int32_t n) { return Valuta{int64_t(n) * Scala}; }

    bool intero() const { return diecimillesimi % Scala == 0; }
    // The whole part, truncated towards zero.
    int64_t parteIntera() const { return diecimillesimi / Scala; }
    double toDouble() const { return double(diecimillesimi) / double(Scala); }
    // Plain decimal form with "." and no trailing zeros: "12.5", "-3", "0.0004".
    QString testo() const;

    friend auto operator<=>(const Valuta &, const Valuta &) = default;
};

// The number at the start of a text, read as the run time reads it:
// - blanks, tabs and line feeds are skipped wherever they stand ("1 234" is 1234);
// - an optional sign, then digits with "." as the decimal point whatever the
//   locale, then an optional exponent (E or D, optional sign, digits);
// - reading stops at the first character that cannot continue the number
//   ("1,5" is 1, "12abc" is 12);
// - a text that starts with no number reads as 0 ("abc", "", ".", "-").
// Radix prefixes (&H, &O) are not read: "&H10" is 0.
// The result is always finite: a number too large for a double gives the
// largest double of its sign.
double Val(const QString &testo);

// The same reading, exact to four decimals: further decimals are rounded half
// to even, as the run time rounds into a currency value. Empty when the number
// does not fit a Valuta.
std::optional<Valuta> ValValuta(const QString &testo);

// The same reading rounded half to even to a whole number, empty when it falls
// outside [minimo, massimo] (the run time would stop with an overflow there).
std::optional<int64_t> ValIntero(const QString &testo, int64_t minimo, int64_t massimo);

// Writes a number with a number pattern:
// - in the whole part the digits fill the digit places from the right: "0"
//   shows a digit or 0, "#" a digit or nothing; digits beyond the leftmost
//   place go in front of it;
// - "." stands for the decimal separator (written whenever the pattern has
//   one); the decimal places after it are filled from the left, the value
//   rounded half away from zero to their number; "0" shows a digit or 0, "#"
//   a digit or nothing, so trailing decimal zeros under "#" are not shown;
// - every other character, such as the blank, is written unchanged;
// - a negative value that does not round to 0 gets "-" in front of everything.
// So "# ##0" gives " 7" for 7 and "1 234" for 1234; "### ### ##0.###" gives
// "  12.5" for 12.5 and "  2." for 2.0004 (with "." as separator).
// An empty pattern writes the plain number (like Valuta::testo with the
// separator). The decimal separator is the one of the locale unless given.
QString FormattaNumero(const Valuta &valore, const QString &pattern);
QString FormattaNumero(const Valuta &valore, const QString &pattern, const QString &separatoreDecimale);
QString FormattaNumero(double valore, const QString &pattern);
QString FormattaNumero(double valore, const QString &pattern, const QString &separatoreDecimale);
QString FormattaInteroConPattern(long long valore, const QString &pattern);
QString FormattaInteroConPattern(long long valore, const QString &pattern, const QString &separatoreDecimale);

// Whole numbers of every width (int16_t, int, qint64...) without ambiguity.
template <std::integral T>
QString FormattaNumero(T valore, const QString &pattern)
{
    return FormattaInteroConPattern(static_cast<long long>(valore), pattern);
}
template <std::integral T>
QString FormattaNumero(T valore, const QString &pattern, const QString &separatoreDecimale)
{
    return FormattaInteroConPattern(static_cast<long long>(valore), pattern, separatoreDecimale);
}
