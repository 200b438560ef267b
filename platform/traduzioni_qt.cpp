/*
 * Maps a language file's name to a QLocale by scanning every language Qt knows. It keeps at most
 * one Qt translator installed, in function-local statics, and replaces it only when the language
 * changes.
 */
#include "platform/traduzioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &TraduttoreQt()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

QLocale &LocaleInUso()
{
    // Starts as C, so the first call with an English or unmatched name does nothing beyond
    // returning false.
    static QLocale l = QLocale::c();
    return l;
}

} // namespace

QLocale LocaleDellaLingua(const QString &nomeLingua)
{
    const QString nome = nomeLingua.trimmed();
    if (nome.isEmpty())
        return QLocale::c();
    for (int i = QLocale::C + 1; i <= QLocale::LastLanguage; ++i) {
        const auto lingua = QLocale::Language(i);
        const QLocale l(lingua);
        if (l.language() != lingua)
            continue;   // no locale data for it
        // The own name may carry the country ("español de España").
        const QString proprio = l.nativeLanguageName();
        // Example: "Italiano" matches the own name "italiano" without regard to case, and
        // "Italian" matches the English name.
        if (nome.compare(proprio, Qt::CaseInsensitive) == 0 ||
            proprio.startsWith(nome + QLatin1Char(' '), Qt::CaseInsensitive) ||
            nome.compare(QLocale::languageToString(lingua), Qt::CaseInsensitive) == 0)
            return l;
    }
    return QLocale::c();
}

bool ImpostaLinguaQt(const QString &nomeLingua)
{
    const QLocale locale = LocaleDellaLingua(nomeLingua);
    // The same language reloads nothing; the answer is whether a translator is already installed.
    if (locale.language() == LocaleInUso().language())
        return bool(TraduttoreQt());
    if (TraduttoreQt()) {
        QCoreApplication::removeTranslator(TraduttoreQt().get());
        TraduttoreQt().reset();
    }
    // Stored even when no file loads, so a repeated call with the same language returns quickly.
    LocaleInUso() = locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;
    auto t = std::make_unique<QTranslator>();
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_<code>" gathers Qt's modules; "qtbase_<code>" alone where it is missing.
    if (!t->load(locale, QStringLiteral("qt"), QStringLiteral("_"), cartella) &&
        !t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), cartella))
        return false;
    QCoreApplication::installTranslator(t.get());
    TraduttoreQt() = std::move(t);
    return true;
}
