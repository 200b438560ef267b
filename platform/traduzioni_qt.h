#pragma once
// Qt's own texts in the program's language: the dialogs Qt draws (the
// printer's page set-up), the standard buttons of message boxes that the
// program does not caption itself, the context menus of text boxes. The
// program's language is the name of its language file ("Italiano",
// "English"); Qt's translations come from Qt's own translations folder.
#include <QLocale>
#include <QString>

// The locale that a language file's name stands for: the name compared,
// without regard to case, with each language's own name ("italiano",
// "Deutsch", "español" of "español de España") and its English name
// ("Italian", "English"). QLocale::c() when none matches.
QLocale LocaleDellaLingua(const QString &nomeLingua);

// Puts Qt's translation for that language in place of the one loaded before.
// A language without one (English, Qt's own, and any name that stands for no
// language) leaves Qt's texts in English. True when a translation is loaded.
bool ImpostaLinguaQt(const QString &nomeLingua);
