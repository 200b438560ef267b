#include "frame/lingua.h"

#include "platform/cartella.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/ini.h"
#include "platform/traduzioni_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

QString LinguaCorrente;

namespace {
const QString kSezioneStringhe = QStringLiteral("Strings");
const QString kFileImpostazione = QStringLiteral("LangSetting.ini");
const QString kSezioneMessaggi = QStringLiteral("Messaggi");
const QString kEstensione = QStringLiteral(".lng");
} // namespace

bool NomeLinguaValido(const QString &nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return false;
    for (QChar c : nome) {
        // Path separators, drive colons, brackets (they would break the menu
        // and the INI sections), line breaks and other control characters.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('[') ||
            c == QLatin1Char(']') || c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return !nome.contains(QLatin1String(".."));
}

namespace {
// One language of the program folder: its name as the menu shows it and the
// path of its file.
struct FileLingua {
    QString nome;
    QString percorso;
};

// The language files of the program folder, one per language, sorted by name.
// Names and the ".lng" extension are matched without regard to case, as on
// the desktop the language files come from: "Test.LNG" is the language
// "Test". When two files name the same language in different cases, the one
// whose extension is written ".lng" wins, then the first by name, so the
// choice depends on the folder alone, never on how the name was asked for.
QList<FileLingua> FileLingue()
{
    QDir cartella(CartellaProgramma());
    // Ordinary files only: no folders, no hidden files; the pattern matches
    // the extension in any case.
    const QFileInfoList file = cartella.entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::NoDotAndDotDot,
                                                      QDir::Name | QDir::IgnoreCase);
    struct Candidato {
        QString chiave;   // the name folded for comparison
        bool estensioneEsatta;
        QFileInfo info;
    };
    QList<Candidato> candidati;
    for (const QFileInfo &f : file) {
        const QString n = f.fileName();
        if (!n.endsWith(kEstensione, Qt::CaseInsensitive) || f.isSymLink() || !f.isFile())
            continue;
        // The name is the file name less its last four characters.
        const QString lingua = n.left(n.size() - kEstensione.size());
        if (NomeLinguaValido(lingua))
            candidati.append({lingua.toCaseFolded(), n.endsWith(kEstensione), f});
    }
    std::sort(candidati.begin(), candidati.end(), [](const Candidato &a, const Candidato &b) {
        if (a.chiave != b.chiave)
            return a.chiave < b.chiave;
        if (a.estensioneEsatta != b.estensioneEsatta)
            return a.estensioneEsatta;
        return a.info.fileName() < b.info.fileName();
    });
    QList<FileLingua> lingue;
    for (qsizetype i = 0; i < candidati.size(); ++i) {
        if (i > 0 && candidati[i].chiave == candidati[i - 1].chiave)
            continue;
        const QString n = candidati[i].info.fileName();
        lingue.append({n.left(n.size() - kEstensione.size()), candidati[i].info.absoluteFilePath()});
    }
    return lingue;
}

// The language file named nome in any case; nothing for an unsafe name.
std::optional<FileLingua> TrovaLingua(const QString &nome)
{
    if (!NomeLinguaValido(nome))
        return std::nullopt;
    const QString chiave = nome.toCaseFolded();
    for (const FileLingua &f : FileLingue())
        if (f.nome.toCaseFolded() == chiave)
            return f;
    return std::nullopt;
}

// The current language file, once LinguaCorrente has been read (a missing
// LangSetting.ini is tried again at the next call).
QString FileLinguaAttuale()
{
    if (LinguaCorrente.isEmpty())
        LeggiLinguaCorrente();
    return PercorsoFileLingua();
}
} // namespace

QStringList LingueDisponibili()
{
    QStringList nomi;
    for (const FileLingua &f : FileLingue())
        nomi.append(f.nome);
    return nomi;
}

QString NomeLingua(const QString &nome)
{
    const auto f = TrovaLingua(nome);
    return f ? f->nome : QString();
}

QString PercorsoImpostazioneLingua() { return PercorsoNelProgramma(kFileImpostazione); }

QString PercorsoFileLingua()
{
    // Only a bare name that is a language file of the program folder may be
    // opened: a crafted LangSetting.ini never leads anywhere else.
    const auto f = TrovaLingua(LinguaCorrente);
    return f ? f->percorso : QString();
}

void AggiornaLinguaQt()
{
    // Without a language file the windows keep their designed Italian texts.
    ImpostaLinguaQt(LinguaCorrente.isEmpty() ? QStringLiteral("Italiano") : LinguaCorrente);
}

void LeggiLinguaCorrente()
{
    bool esiste = false;
    const QString v = MLSReadIniValue(PercorsoImpostazioneLingua(), QStringLiteral("Language"),
                                      QStringLiteral("CurrentLanguage"), &esiste);
    if (!esiste || !NomeLinguaValido(v)) {
        LinguaCorrente.clear();
        return;
    }
    // "italiano" beside Italiano.lng is the language Italiano: the current
    // language carries its file's own name.
    const QString reale = NomeLingua(v);
    LinguaCorrente = reale.isEmpty() ? v : reale;
}

QString MLSReadIniValue(const QString &percorso, const QString &sezione, const QString &chiave, bool *esiste)
{
    const auto v = Ini::LeggiFile(percorso, sezione, chiave);
    if (esiste)
        *esiste = v.has_value();
    return v.value_or(QString());
}

bool MLSWriteIniValue(const QString &percorso, const QString &sezione, const QString &chiave, const QString &valore)
{
    return Ini::ScriviFile(percorso, sezione, chiave, valore);
}

QString MLSGetString(const QString &Chiave)
{
    const QString file = FileLinguaAttuale();
    if (file.isEmpty())
        return QString();
    return MLSReadIniValue(file, kSezioneStringhe, Chiave);
}

QString TestoLingua(const QString &sezione, const QString &chiave, const QString &italiano)
{
    const QString file = FileLinguaAttuale();
    const QString testo = file.isEmpty() ? QString() : MLSReadIniValue(file, sezione, chiave);
    return testo.isEmpty() ? italiano : testo;
}

QString TestoMessaggio(const QString &chiave, const QString &italiano)
{
    return TestoLingua(kSezioneMessaggi, chiave, italiano);
}

void MLSLoadFormLanguage(Form *finestra)
{
    if (!finestra)
        return;
    const QString file = PercorsoFileLingua();
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // The file is read once per window and every key is looked up in the
    // window's own section.
    const QString sezione = finestra->nome();
    const QString testo = Ini::Sezione(Ini::Decodifica(f.readAll()), sezione);
    f.close();
    const QPointer<Form> guardia(finestra);
    auto leggi = [&](const QString &chiave) { return Ini::Cerca(testo, sezione, chiave).value_or(QString()); };

    if (!finestra->Caption.isEmpty()) {
        finestra->Caption = leggi(sezione + QStringLiteral(".Caption"));
        finestra->setWindowTitle(finestra->Caption);
    }
    finestra->Tag = leggi(sezione + QStringLiteral(".Tag"));

    // A copy: the dispatch of events below may run code that adds controls.
    const auto controlli = finestra->controlli();
    for (const auto &c : controlli) {
        if (!c)
            continue;
        const int indice = Form::indiceDi(c);
        const QString prefisso =
            indice >= 0 ? c->objectName() + QLatin1Char('(') + QString::number(indice) + QLatin1Char(')')
                        : c->objectName();
        const QString didascalia = leggi(prefisso + QStringLiteral(".Caption"));
        if (!didascalia.isEmpty() && HaDidascalia(c))
            ImpostaDidascalia(c, didascalia);
        const QString suggerimento = leggi(prefisso + QStringLiteral(".ToolTipText"));
        if (!suggerimento.isEmpty())
            ImpostaTestoSuggerimento(c, suggerimento);
        const QString tag = leggi(prefisso + QStringLiteral(".Tag"));
        if (!tag.isEmpty())
            ImpostaEtichetta(c, tag);
        // Pending events are dispatched after each control, as the design
        // expects; the window may be gone when they have run.
        QCoreApplication::processEvents();
        if (!guardia || guardia->scaricata())
            return;
    }
}
