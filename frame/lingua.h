#pragma once
// Language support: the run-time texts and the translation of windows from
// "<language>.lng" in the program folder, and the one remembered setting,
// LangSetting.ini.
#include <QString>
#include <QStringList>

class Form;

// The text of a four-digit key of section "Strings" of the current language
// file; empty when the file, the section or the key is missing. Never fails.
QString MLSGetString(const QString &Chiave);

// Replaces the texts of a window and of all its controls and menu items from
// the window's section of the current language file. Never fails.
void MLSLoadFormLanguage(Form *finestra);

// Reads one value of an INI-format file; an empty text when the section or key
// is missing. A missing file sets *esiste to false (the caller decides).
QString MLSReadIniValue(const QString &percorso, const QString &sezione, const QString &chiave,
                        bool *esiste = nullptr);

// Writes one value; creates the file and section when missing. True on success.
bool MLSWriteIniValue(const QString &percorso, const QString &sezione, const QString &chiave,
                      const QString &valore);

// A text of the program's own from section `sezione` of the current language
// file; `italiano` when the file, the section or the key gives none.
QString TestoLingua(const QString &sezione, const QString &chiave, const QString &italiano);

// A message of the program's own (section "Messaggi" of the language file),
// with its Italian text as fallback.
QString TestoMessaggio(const QString &chiave, const QString &italiano);

// The languages offered: the bare names of the ".lng" files of the program
// folder (only safe names: no separators, brackets or line breaks), sorted,
// one per language. The extension and the names are matched without regard
// to case: "Test.LNG" offers "Test".
QStringList LingueDisponibili();

// The name of the language file that nome names in any case ("italiano" gives
// "Italiano" beside Italiano.lng); empty when there is none or nome is unsafe.
QString NomeLingua(const QString &nome);

// True when nome may name a language file: a bare file name, nothing that
// could reach outside the program folder.
bool NomeLinguaValido(const QString &nome);

// Path of LangSetting.ini and of the current language file ("" when there is
// no current language or its name, in any case, is not a language file of
// the folder).
QString PercorsoImpostazioneLingua();
QString PercorsoFileLingua();

// Qt's own dialogs and buttons follow the current language: Qt's translation
// for it is loaded (for the designed Italian while there is no current
// language). Called wherever the current language is set.
void AggiornaLinguaQt();

// The current language: the name of its language file without ".lng" (a
// setting like those of frame/stato.h, reset by InizializzaImpostazioni).
extern QString LinguaCorrente;

// Reads CurrentLanguage from LangSetting.ini into LinguaCorrente (empty when
// the file is missing or the name is unsafe). A name that matches a language
// file in another case becomes the file's own name.
void LeggiLinguaCorrente();
