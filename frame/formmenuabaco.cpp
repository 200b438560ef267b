/*
 * Builds the abacus menu from a table of five button columns and routes every press through
 * Command1_Click. That slot turns the element number into a column title key, stores the kind in
 * TipoEsercizio and hands avviaEsercizio the three abacus windows. Element 0 and any number that
 * ChiaveTitolo does not know go back to the main menu.
 */
#include "frame/formmenuabaco.h"

#include "frame/registro_finestre.h"
#include "frame/stato.h"

REGISTRA_FINESTRA(FormMenuAbaco)

namespace {
constexpr int kPasso = 840;
}

// Keys follow the column headers: 1 to 5 lie under "Entro 99", 6 to 14 under "Entro 999" and 15 to
// 23 under "Entro 9.999", so 12 gives "0037". Any other number gives "", which Command1_Click
// treats as the back button.
QString FormMenuAbaco::ChiaveTitolo(int Index)
{
    if (Index >= 1 && Index <= 5)
        return QStringLiteral("0036");
    if (Index >= 6 && Index <= 14)
        return QStringLiteral("0037");
    if (Index >= 15 && Index <= 23)
        return QStringLiteral("0038");
    return QString();
}

FormMenuAbaco::FormMenuAbaco() : MenuEsercizi(QStringLiteral("FormMenuAbaco"), 10860, 7200, QStringLiteral("Abaco"))
{
    impostaChiaveTitolo(QStringLiteral("0039"));
    intestazione(QStringLiteral("Label2"), 240, 1080, 1860, QStringLiteral("Entro 99"));
    intestazione(QStringLiteral("Label3"), 2400, 1080, 4020, QStringLiteral("Entro 999"));
    intestazione(QStringLiteral("Label4"), 6960, 1200, 3660, QStringLiteral("Entro 9.999"));

    struct Colonna {
        int primo, x;
        std::initializer_list<const char *> didascalie;
    };
    // Each primo must equal the previous primo plus the previous caption count (1, 6, 11, 15, 20),
    // so the elements run 1 to 23 with no gap or repeat. The captions follow the order of oltre20
    // in generatori.cpp, which NumeroTipi also counts as 23 for the abacus family.
    static const Colonna colonne[] = {
        {1, 240, {"senza cambio", "con il cambio", "con e senza cambio", "aggiungi solo unità", "aggiungi solo decine"}},
        {6, 2400, {" senza cambio", " cambio alle unità", " cambio alle decine", " con un cambio", "con due cambi"}},
        {11, 4560, {" con e senza cambi", " aggiungi solo unità", " aggiungi solo decine", "aggiungi solo centinaia"}},
        {15, 6720, {" senza cambio", " con un cambio", "con due cambi", "con tre cambi", " con e senza cambi"}},
        {20, 8760, {" aggiungi solo unità", " aggiungi solo decine", "aggiungi solo centinaia", "aggiungi solo migliaia"}},
    };
    for (const Colonna &c : colonne) {
        // Every column starts at y 1440 and steps 840, so a fifth button sits at 4800, above the
        // back button at 6120.
        int indice = c.primo, y = 1440;
        for (const char *d : c.didascalie) {
            const int k = indice;
            pulsante(QStringLiteral("Command1"), k, c.x, y, 1860, 675, QString::fromUtf8(d), 12,
                     [this, k] { Command1_Click(k); });
            ++indice;
            y += kPasso;
        }
    }
    // ChiaveTitolo has no key for element 0, so this button's click takes the back branch.
    pulsante(QStringLiteral("Command1"), 0, 6720, 6120, 4020, 675, QStringLiteral("Torna al menù principale"), 12,
             [this] { Command1_Click(0); });
}

void FormMenuAbaco::Command1_Click(int Index)
{
    const QString chiave = ChiaveTitolo(Index);
    if (chiave.isEmpty()) {
        TornaAlMenuPrincipale();
        return;
    }
    // The pressed button is looked up here, before the lambda, and captured with the key so that
    // scriviTitolo receives both.
    const QObject *b = controllo(QStringLiteral("Command1"), Index);
    avviaEsercizio({QStringLiteral("FormAbaco"), QStringLiteral("FormAbacoScansione"), QStringLiteral("FormAbacoZF")},
                   [this, Index, chiave, b] {
                       TipoEsercizio = int16_t(Index);
                       scriviTitolo(chiave, b);
                   });
}
