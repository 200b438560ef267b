#include "frame/lingua.h"

#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kSezioneStringhe = QStringLiteral("Strings");
const QString kFileImpostazione = QStringLiteral("LangSetting.ini");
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

QStringList LingueDisponibili()
{
    QDir cartella(CartellaProgramma());
    const QFileInfoList file = cartella.entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::NoDotAndDotDot,
                                                      QDir::Name | QDir::IgnoreCase);
    QStringList nomi;
    for (const QFileInfo &f : file) {
        // The "*.lng" match of the listing is case-insensitive; the name shown
        // is the file name less its last four characters.
        const QString n = f.fileName();
        if (!n.endsWith(kEstensione, Qt::CaseInsensitive) || f.isSymLink())
            continue;
        const QString lingua = n.left(n.size() - 4);
        if (NomeLinguaValido(lingua))
            nomi.append(lingua);
    }
    return nomi;
}

QString PercorsoImpostazioneLingua() { return PercorsoNelProgramma(kFileImpostazione); }

QString PercorsoFileLingua()
{
    // Only a bare name that is a language file of the program folder may be
    // opened: a crafted LangSetting.ini never leads anywhere else.
    if (!NomeLinguaValido(LinguaCorrente))
        return QString();
    const QString percorso = PercorsoNelProgramma(LinguaCorrente + kEstensione);
    const QFileInfo info(percorso);
    if (!info.isFile() || info.isSymLink() || info.fileName() != LinguaCorrente + kEstensione)
        return QString();
    return percorso;
}

void LeggiLinguaCorrente()
{
    bool esiste = false;
    const QString v = MLSReadIniValue(PercorsoImpostazioneLingua(), QStringLiteral("Language"),
                                      QStringLiteral("CurrentLanguage"), &esiste);
    LinguaCorrente = (esiste && NomeLinguaValido(v)) ? v : QString();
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
    if (LinguaCorrente.isEmpty())
        LeggiLinguaCorrente();
    const QString file = PercorsoFileLingua();
    if (file.isEmpty())
        return QString();
    return MLSReadIniValue(file, kSezioneStringhe, Chiave);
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
