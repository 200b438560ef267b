#include "frame/numeri.h"

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr uint64_t MassimoPositivo = uint64_t(std::numeric_limits<int64_t>::max());
constexpr uint64_t MassimoNegativo = MassimoPositivo + 1;   // magnitude of the smallest int64

bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A number as read from a text: value = digits x 10^exponent, sign apart.
struct Lettura {
    bool negativo = false;
    std::string cifre;       // significant digits, no leading or trailing zeros ("" is 0)
    int64_t esponente = 0;
};

Lettura leggi(const QString &testo)
{
    // Blanks, tabs and line feeds do not count wherever they stand.
    QString t;
    t.reserve(testo.size());
    for (QChar c : testo)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            t.append(c);

    Lettura r;
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        r.negativo = t[i] == QLatin1Char('-');
        ++i;
    }
    bool cifreLette = false;
    int64_t esponente = 0;
    for (; i < n && cifra(t[i]); ++i) {
        r.cifre.push_back(char(t[i].unicode()));
        cifreLette = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        for (++i; i < n && cifra(t[i]); ++i) {
            r.cifre.push_back(char(t[i].unicode()));
            --esponente;
            cifreLette = true;
        }
    }
    if (!cifreLette)
        return {};
    if (i < n && QStringLiteral("EeDd").contains(t[i])) {
        qsizetype j = i + 1;
        bool negativo = false;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) {
            negativo = t[j] == QLatin1Char('-');
            ++j;
        }
        int64_t e = 0;
        for (; j < n && cifra(t[j]); ++j)
            if (e < 10'000'000)   // beyond this every number overflows or vanishes anyway
                e = e * 10 + (t[j].unicode() - '0');
        esponente += negativo ? -e : e;
    }
    // Keep only the significant digits.
    const auto primo = r.cifre.find_first_not_of('0');
    if (primo == std::string::npos) {
        r.cifre.clear();
        r.esponente = 0;
        return r;
    }
    r.cifre.erase(0, primo);
    const auto ultimo = r.cifre.find_last_not_of('0');
    esponente += int64_t(r.cifre.size() - 1 - ultimo);
    r.cifre.erase(ultimo + 1);
    r.esponente = esponente;
    return r;
}

// The magnitude of the number times 10^decimali, rounded half to even to a
// whole number; empty when it does not fit 64 bits.
std::optional<uint64_t> magnitudine(const Lettura &r, int decimali)
{
    if (r.cifre.empty())
        return uint64_t(0);
    const int64_t e = r.esponente + decimali;
    const int64_t lunghezza = int64_t(r.cifre.size());
    std::string interi;
    char primaScartata = '0';
    bool restoNonNullo = false;
    if (e >= 0) {
        if (lunghezza + e > 20)
            return std::nullopt;
        interi = r.cifre + std::string(size_t(e), '0');
    } else {
        const int64_t scartate = -e;
        if (scartate < lunghezza) {
            interi = r.cifre.substr(0, size_t(lunghezza - scartate));
            primaScartata = r.cifre[size_t(lunghezza - scartate)];
            restoNonNullo = r.cifre.find_first_not_of('0', size_t(lunghezza - scartate) + 1) != std::string::npos;
        } else if (scartate == lunghezza) {
            primaScartata = r.cifre[0];
            restoNonNullo = r.cifre.find_first_not_of('0', 1) != std::string::npos;
        } else {
            primaScartata = '0';   // below half of the last kept place
            restoNonNullo = true;
        }
    }
    uint64_t m = 0;
    for (char c : interi) {
        if (__builtin_mul_overflow(m, uint64_t(10), &m) || __builtin_add_overflow(m, uint64_t(c - '0'), &m))
            return std::nullopt;
    }
    const bool suPerMeta = primaScartata > '5' || (primaScartata == '5' && (restoNonNullo || (m % 2) == 1));
    if (suPerMeta && __builtin_add_overflow(m, uint64_t(1), &m))
        return std::nullopt;
    return m;
}

std::optional<int64_t> conSegno(bool negativo, uint64_t m)
{
    if (negativo) {
        if (m > MassimoNegativo)
            return std::nullopt;
        return m == MassimoNegativo ? std::numeric_limits<int64_t>::min() : -int64_t(m);
    }
    if (m > MassimoPositivo)
        return std::nullopt;
    return int64_t(m);
}

QString cifreDi(uint64_t m) { return m == 0 ? QString() : QString::number(m); }

// Number patterns. interi: the whole digits without leading zeros ("" for 0);
// decimali: exact decimal digits, as many as known.
QString formatta(bool negativo, QString interi, QString decimali, const QString &pattern, const QString &separatore)
{
    if (pattern.isEmpty()) {
        while (decimali.endsWith(QLatin1Char('0')))
            decimali.chop(1);
        const bool zero = interi.isEmpty() && decimali.isEmpty();
        QString s = (negativo && !zero) ? QStringLiteral("-") : QString();
        s += interi.isEmpty() ? QStringLiteral("0") : interi;
        if (!decimali.isEmpty())
            s += separatore + decimali;
        return s;
    }

    const qsizetype punto = pattern.indexOf(QLatin1Char('.'));
    const QString pi = punto < 0 ? pattern : pattern.left(punto);
    const QString pd = punto < 0 ? QString() : pattern.mid(punto + 1);
    auto posto = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); };
    qsizetype posti = 0;
    for (QChar c : pd)
        if (posto(c))
            ++posti;

    // Round half away from zero to the pattern's decimal places.
    if (decimali.size() > posti) {
        const bool su = decimali[posti] >= QLatin1Char('5');
        decimali.truncate(posti);
        if (su) {
            QString tutte = interi + decimali;
            qsizetype k = tutte.size() - 1;
            for (; k >= 0; --k) {
                if (tutte[k] == QLatin1Char('9')) {
                    tutte[k] = QLatin1Char('0');
                } else {
                    tutte[k] = QChar(tutte[k].unicode() + 1);
                    break;
                }
            }
            if (k < 0)
                tutte.prepend(QLatin1Char('1'));
            interi = tutte.left(tutte.size() - posti);
            decimali = tutte.right(posti);
        }
    }
    while (decimali.size() < posti)
        decimali.append(QLatin1Char('0'));
    while (interi.startsWith(QLatin1Char('0')))
        interi.remove(0, 1);
    const bool zero = interi.isEmpty() && decimali.count(QLatin1Char('0')) == decimali.size();

    // Whole part, from the right.
    qsizetype sinistro = -1;
    for (qsizetype i = 0; i < pi.size(); ++i)
        if (posto(pi[i])) {
            sinistro = i;
            break;
        }
    QString parteIntera;
    qsizetype resto = interi.size();   // digits of interi not placed yet: interi.left(resto)
    for (qsizetype i = pi.size() - 1; i >= 0; --i) {
        const QChar c = pi[i];
        if (!posto(c)) {
            parteIntera.prepend(c);
            continue;
        }
        if (resto > 0) {
            parteIntera.prepend(interi[resto - 1]);
            --resto;
        } else if (c == QLatin1Char('0')) {
            parteIntera.prepend(QLatin1Char('0'));
        }
        if (i == sinistro && resto > 0) {
            parteIntera.prepend(interi.left(resto));
            resto = 0;
        }
    }
    if (resto > 0)   // a pattern without whole places: the digits stand before the decimals
        parteIntera.append(interi.left(resto));

    // Decimal part, from the left.
    QString parteDecimale;
    if (punto >= 0) {
        // The last place shown: the last non-zero digit or the last "0" place.
        qsizetype ultimoMostrato = -1;
        qsizetype k = 0;
        for (QChar c : pd) {
            if (!posto(c))
                continue;
            if (c == QLatin1Char('0') || decimali[k] != QLatin1Char('0'))
                ultimoMostrato = k;
            ++k;
        }
        k = 0;
        for (QChar c : pd) {
            if (!posto(c)) {
                parteDecimale.append(c);
                continue;
            }
            if (k <= ultimoMostrato)
                parteDecimale.append(decimali[k]);
            ++k;
        }
    }

    QString s = (negativo && !zero) ? QStringLiteral("-") : QString();
    s += parteIntera;
    if (punto >= 0)
        s += separatore + parteDecimale;
    return s;
}

QString separatoreLocale() { return QLocale().decimalPoint(); }

qsizetype postiDecimali(const QString &pattern)
{
    const qsizetype punto = pattern.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return 0;
    qsizetype n = 0;
    for (qsizetype i = punto + 1; i < pattern.size(); ++i)
        if (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#'))
            ++n;
    return n;
}

} // namespace

std::optional<Valuta> Valuta::daIntero(int64_t n)
{
    constexpr int64_t limite = std::numeric_limits<int64_t>::max() / Scala;
    if (n > limite || n < -limite)
        return std::nullopt;
    return Valuta{n * Scala};
}

QString Valuta::testo() const
{
    const bool negativo = diecimillesimi < 0;
    const uint64_t m = negativo ? uint64_t(0) - uint64_t(diecimillesimi) : uint64_t(diecimillesimi);
    QString decimali = QString::number(m % uint64_t(Scala)).rightJustified(4, QLatin1Char('0'));
    return formatta(negativo, cifreDi(m / uint64_t(Scala)), decimali, QString(), QStringLiteral("."));
}

double Val(const QString &testo)
{
    const Lettura r = leggi(testo);
    if (r.cifre.empty())
        return 0.0;
    // Digits and a decimal exponent only: no decimal point, so the C locale
    // of strtod plays no part.
    const std::string s = (r.negativo ? "-" : "") + r.cifre + "e" + std::to_string(r.esponente);
    double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v))
        v = r.negativo ? -DBL_MAX : DBL_MAX;
    return v;
}

std::optional<Valuta> ValValuta(const QString &testo)
{
    const Lettura r = leggi(testo);
    const auto m = magnitudine(r, 4);
    if (!m)
        return std::nullopt;
    const auto v = conSegno(r.negativo, *m);
    if (!v)
        return std::nullopt;
    return Valuta{*v};
}

std::optional<int64_t> ValIntero(const QString &testo, int64_t minimo, int64_t massimo)
{
    const Lettura r = leggi(testo);
    const auto m = magnitudine(r, 0);
    if (!m)
        return std::nullopt;
    const auto v = conSegno(r.negativo, *m);
    if (!v || *v < minimo || *v > massimo)
        return std::nullopt;
    return *v;
}

QString FormattaNumero(const Valuta &valore, const QString &pattern)
{
    return FormattaNumero(valore, pattern, separatoreLocale());
}

QString FormattaNumero(const Valuta &valore, const QString &pattern, const QString &separatoreDecimale)
{
    const bool negativo = valore.diecimillesimi < 0;
    const uint64_t m = negativo ? uint64_t(0) - uint64_t(valore.diecimillesimi) : uint64_t(valore.diecimillesimi);
    const QString decimali = QString::number(m % uint64_t(Valuta::Scala)).rightJustified(4, QLatin1Char('0'));
    return formatta(negativo, cifreDi(m / uint64_t(Valuta::Scala)), decimali, pattern, separatoreDecimale);
}

QString FormattaNumero(double valore, const QString &pattern)
{
    return FormattaNumero(valore, pattern, separatoreLocale());
}

QString FormattaNumero(double valore, const QString &pattern, const QString &separatoreDecimale)
{
    if (!std::isfinite(valore))
        return QString();
    // The digits of the value at the pattern's decimal places (correctly
    // rounded from the binary value); the pattern then adds nothing to round.
    const int posti = pattern.isEmpty() ? 10 : int(postiDecimali(pattern));
    const QString s = QString::number(std::fabs(valore), 'f', posti);
    const qsizetype punto = s.indexOf(QLatin1Char('.'));
    QString interi = punto < 0 ? s : s.left(punto);
    const QString decimali = punto < 0 ? QString() : s.mid(punto + 1);
    while (interi.startsWith(QLatin1Char('0')))
        interi.remove(0, 1);
    return formatta(valore < 0, interi, decimali, pattern, separatoreDecimale);
}

QString FormattaInteroConPattern(long long valore, const QString &pattern)
{
    return FormattaInteroConPattern(valore, pattern, separatoreLocale());
}

QString FormattaInteroConPattern(long long valore, const QString &pattern, const QString &separatoreDecimale)
{
    const bool negativo = valore < 0;
    const uint64_t m = negativo ? uint64_t(0) - uint64_t(valore) : uint64_t(valore);
    return formatta(negativo, cifreDi(m), QString(), pattern, separatoreDecimale);
}
