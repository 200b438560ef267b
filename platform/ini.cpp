/*
 * Reads and writes single entries of INI-style text held in files. Bytes decode as UTF-8 when the
 * whole text is valid UTF-8, otherwise as Windows-1252, whose bytes 0x80 to 0x9F come from kAlti.
 * PerOgniRiga walks the lines with their offsets, and Intestazione and Voce classify each one;
 * section and key names match without regard to case. Cerca reads a value, and Aggiorna splices
 * one entry into the text, keeping its line endings. ScriviFile writes the result back in the
 * encoding the file already had.
 */
#include "platform/ini.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace Ini {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of the page is Latin-1.
const char16_t kAlti[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One line as PerOgniRiga sees it; inizio and fine let Aggiorna splice the original text in place.
struct Riga {
    QStringView testo;   // without its line ending
    qsizetype inizio;    // offset of the line in the whole text
    qsizetype fine;      // offset just past its line ending
};

// Calls f(riga) for every line; stops when f returns true.
template <class F> void PerOgniRiga(QStringView t, F f)
{
    qsizetype i = 0;
    while (i < t.size()) {
        // For "a=1\r\nb": nl is 4, fine is 5, and the '\r' at 3 is dropped, giving "a=1"; then i
        // is 5, no '\n' is found, and the line is "b". A text ending in '\n' yields no empty last
        // line.
        qsizetype nl = t.indexOf(QLatin1Char('\n'), i);
        const qsizetype fine = nl < 0 ? t.size() : nl + 1;
        qsizetype fineTesto = nl < 0 ? t.size() : nl;
        if (fineTesto > i && t[fineTesto - 1] == QLatin1Char('\r'))
            --fineTesto;
        if (f(Riga{t.mid(i, fineTesto - i), i, fine}))
            return;
        i = fine;
    }
}

// The section name of a header line, or nullopt.
std::optional<QStringView> Intestazione(QStringView riga)
{
    const QStringView r = riga.trimmed();
    if (!r.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // "[ Main ]x" gives "Main": text after the first ']' is ignored.
    const qsizetype chiusa = r.indexOf(QLatin1Char(']'));
    if (chiusa < 0)
        return std::nullopt;
    return r.mid(1, chiusa - 1).trimmed();
}

// Key and raw value of an entry line.
bool Voce(QStringView riga, QStringView *chiave, QStringView *valore)
{
    // The first '=' splits the line, so a value may itself contain '='.
    const qsizetype uguale = riga.indexOf(QLatin1Char('='));
    if (uguale < 0)
        return false;
    const QStringView k = riga.left(uguale).trimmed();
    // A key starting with ';' is a comment line, not an entry.
    if (k.isEmpty() || k.startsWith(QLatin1Char(';')))
        return false;
    *chiave = k;
    *valore = riga.mid(uguale + 1).trimmed();
    return true;
}

QString Valore(QStringView grezzo)
{
    QStringView v = grezzo;
    // One pair of quotes is stripped only when both ends have one; a lone '"' stays.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    if (v.size() > LunghezzaMassimaValore) {
        qsizetype n = LunghezzaMassimaValore;
        // If the cut would leave half of a surrogate pair, the value is one unit shorter instead.
        if (v[n - 1].isHighSurrogate())
            --n;
        v = v.left(n);
    }
    return v.toString();
}

bool Uguale(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString Decodifica(const QByteArray &byte, bool *eraUtf8)
{
    QByteArray b = byte;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(b);
    // Any invalid sequence anywhere sends the whole text to the Windows-1252 path; there is no
    // mixing.
    if (!utf8.hasError()) {
        if (eraUtf8)
            *eraUtf8 = true;
        return s;
    }
    if (eraUtf8)
        *eraUtf8 = false;
    s.clear();
    s.reserve(b.size());
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        // Each byte gives exactly one character, so no input is rejected.
        s += (u >= 0x80 && u < 0xA0) ? QChar(kAlti[u - 0x80]) : QChar(u);
    }
    return s;
}

QByteArray CodificaWindows1252(const QString &testo, bool *completo)
{
    QByteArray r;
    r.reserve(testo.size());
    bool ok = true;
    for (QChar c : testo) {
        const char16_t u = c.unicode();
        // Code points 0x80 to 0x9F are excluded because those bytes stand for kAlti's characters.
        // For example, U+20AC is found at index 0 and written as byte 0x80.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r += char(u);
            continue;
        }
        int trovato = -1;
        for (int i = 0; i < 32; ++i)
            if (kAlti[i] == u)
                trovato = i;
        if (trovato >= 0) {
            r += char(0x80 + trovato);
        } else {
            // A character with no byte becomes '?', and completo reports the loss so the caller
            // can choose UTF-8.
            r += '?';
            ok = false;
        }
    }
    if (completo)
        *completo = ok;
    return r;
}

std::optional<QString> Cerca(QStringView testo, QStringView sezione, QStringView chiave)
{
    std::optional<QString> trovato;
    bool dentro = false;
    PerOgniRiga(testo, [&](const Riga &r) {
        if (auto nome = Intestazione(r.testo)) {
            // Every header re-decides; if a section name repeats, each occurrence is searched, and
            // the first matching entry in text order wins.
            dentro = Uguale(*nome, sezione);
            return false;
        }
        QStringView k, v;
        if (dentro && Voce(r.testo, &k, &v) && Uguale(k, chiave)) {
            trovato = Valore(v);
            return true;
        }
        return false;
    });
    return trovato;
}

QString Sezione(QStringView testo, QStringView sezione)
{
    QString r;
    bool dentro = false;
    PerOgniRiga(testo, [&](const Riga &riga) {
        if (auto nome = Intestazione(riga.testo))
            dentro = Uguale(*nome, sezione);
        if (dentro) {
            r += riga.testo;
            r += QLatin1Char('\n');
        }
        return false;
    });
    return r;
}

std::optional<QString> LeggiFile(const QString &percorso, const QString &sezione, const QString &chiave)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString testo = Decodifica(f.readAll());
    // An unopenable file gives nullopt, while a missing key gives an empty string.
    return Cerca(testo, sezione, chiave).value_or(QString());
}

QString Aggiorna(const QString &testo, const QString &sezione, const QString &chiave, const QString &valore)
{
    // A single CRLF anywhere makes every inserted line end with CRLF.
    const bool crlf = testo.contains(QLatin1String("\r\n"));
    const QString acapo = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // Blanks at either end would be lost on reading: keep them inside quotes.
    QString scritto = valore;
    // A value already wrapped in quotes gets another pair, since reading strips exactly one pair.
    if (scritto != scritto.trimmed() || (scritto.startsWith(QLatin1Char('"')) && scritto.endsWith(QLatin1Char('"'))))
        scritto = QLatin1Char('"') + scritto + QLatin1Char('"');
    // Line breaks become spaces so the entry stays on one line.
    scritto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    bool dentro = false, sezioneTrovata = false;
    qsizetype sostituisciDa = -1, sostituisciA = -1;   // an existing entry
    qsizetype inserisciIn = -1;                        // end of the section's last entry
    QString chiaveScritta = chiave;
    PerOgniRiga(testo, [&](const Riga &r) {
        if (auto nome = Intestazione(r.testo)) {
            if (dentro)
                return true;   // end of the first matching section
            dentro = Uguale(*nome, sezione);
            if (dentro) {
                sezioneTrovata = true;
                inserisciIn = r.fine;
            }
            return false;
        }
        if (!dentro)
            return false;
        QStringView k, v;
        if (Voce(r.testo, &k, &v) && Uguale(k, chiave)) {
            // The existing key keeps its own spelling and case.
            chiaveScritta = k.toString();
            sostituisciDa = r.inizio;
            // The range stops before the line ending, which is therefore kept.
            sostituisciA = r.inizio + r.testo.size();
            return true;
        }
        if (!r.testo.trimmed().isEmpty())
            inserisciIn = r.fine;
        return false;
    });

    QString r = testo;
    const QString voce = chiaveScritta + QLatin1Char('=') + scritto;
    if (sostituisciDa >= 0) {
        r.replace(sostituisciDa, sostituisciA - sostituisciDa, voce);
    } else if (sezioneTrovata) {
        QString ins = voce + acapo;
        // This covers a section whose last line has no line ending at the end of the file.
        if (inserisciIn > 0 && r[inserisciIn - 1] != QLatin1Char('\n'))
            ins = acapo + ins;
        r.insert(inserisciIn, ins);
    } else {
        if (!r.isEmpty() && !r.endsWith(QLatin1Char('\n')))
            r += acapo;
        r += QLatin1Char('[') + sezione + QLatin1Char(']') + acapo + voce + acapo;
    }
    return r;
}

bool ScriviFile(const QString &percorso, const QString &sezione, const QString &chiave, const QString &valore)
{
    QByteArray originale;
    // A missing file reads as empty bytes, which are valid UTF-8, so it is created as UTF-8
    // without a BOM.
    bool eraUtf8 = true;
    {
        QFile f(percorso);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                return false;
            originale = f.readAll();
        }
    }
    // The BOM is checked here because Decodifica strips it from its copy.
    const bool bom = originale.startsWith("\xEF\xBB\xBF");
    const QString testo = Decodifica(originale, &eraUtf8);
    const QString nuovo = Aggiorna(testo, sezione, chiave, valore);
    QByteArray byte;
    bool completo = true;
    if (!eraUtf8)
        byte = CodificaWindows1252(nuovo, &completo);
    if (eraUtf8 || !completo)
        byte = (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + nuovo.toUtf8();
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file in place.
    QSaveFile out(percorso);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(byte);
    return out.commit();
}

} // namespace Ini
