#pragma once
// Every window of the program is made from its designed name ("FormMenu",
// "FormBarre10Scansione", ...) through this one registry. A window registers
// its constructor with REGISTRA_FINESTRA in its own source file, so the menus
// open windows of families they do not know.
#include <QString>
#include <QStringList>
#include <functional>

class Form;

using CostruttoreForm = std::function<Form *()>;

void RegistraFinestra(const QString &nome, CostruttoreForm costruttore);
// A new window of that name, or nullptr when no such window is registered.
Form *CreaFinestra(const QString &nome);
bool FinestraRegistrata(const QString &nome);
QStringList FinestreRegistrate();

// Tests: replace the constructor of one name (an empty function removes it)
// and get the previous one back.
CostruttoreForm SostituisciFinestra(const QString &nome, CostruttoreForm costruttore);

#define REGISTRA_FINESTRA_CONCAT2(a, b) a##b
#define REGISTRA_FINESTRA_CONCAT(a, b) REGISTRA_FINESTRA_CONCAT2(a, b)
// REGISTRA_FINESTRA(FormMenu) registers "FormMenu" as `new FormMenu`.
#define REGISTRA_FINESTRA(Classe)                                                                                 \
    namespace {                                                                                                   \
    const bool REGISTRA_FINESTRA_CONCAT(registrata_, Classe) =                                                    \
        (RegistraFinestra(QStringLiteral(#Classe), [] { return static_cast<Form *>(new Classe); }), true);        \
    }
