#pragma once
// Reading and writing one value of an INI-format file, with the rules of the
// Windows profile reader: section and key names compared without regard to
// case, blanks around keys and values ignored, a value enclosed in double
// quotes loses them, values read up to 511 characters, the first matching
// entry wins; CR LF and LF lines alike. Text is UTF-8 when it is valid UTF-8,
// else Windows-1252 (the 8-bit code page of older language files).
#include <QByteArray>
#include <QString>
#include <optional>

namespace Ini {

constexpr qsizetype LunghezzaMassimaValore = 511;

// Decodes a file's bytes (a UTF-8 byte-order mark is dropped).
QString Decodifica(const QByteArray &byte, bool *eraUtf8 = nullptr);
QByteArray CodificaWindows1252(const QString &testo, bool *completo = nullptr);

// The value of chiave in sezione of an INI text; nullopt when missing.
std::optional<QString> Cerca(QStringView testo, QStringView sezione, QStringView chiave);

// Only the lines of sezione (every block of it, headers included), for many
// look-ups in one section: Cerca gives the same answers on it.
QString Sezione(QStringView testo, QStringView sezione);

// The value in a file; nullopt when the file cannot be read, "" when the
// section or the key is missing.
std::optional<QString> LeggiFile(const QString &percorso, const QString &sezione, const QString &chiave);

// The text with chiave of sezione set to valore: the entry is replaced where
// it stands, a missing key is added at the end of its section, a missing
// section at the end of the text; every other line stays as it was.
QString Aggiorna(const QString &testo, const QString &sezione, const QString &chiave, const QString &valore);

// Writes the value into the file (created when missing), atomically.
bool ScriviFile(const QString &percorso, const QString &sezione, const QString &chiave, const QString &valore);

} // namespace Ini
