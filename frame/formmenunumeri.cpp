/*
 * Builds the number menu from two tables, one for each control array. Command1 elements 1 to 27
 * ask for the total and Command2 elements 1 to 4 ask for the missing addend. Each click turns its
 * element into a title key, stores the element as TipoEsercizio and opens the matching window set,
 * kTotale or kAddendo. An element with no key, such as 0, returns to the main menu.
 */
#include "frame/formmenunumeri.h"

#include "frame/registro_finestre.h"
#include "frame/stato.h"

#include <QPushButton>

REGISTRA_FINESTRA(FormMenuNumeri)

namespace {
// Each set lists the plain, the Scansione and the ZF window in that order, the same order the
// other menus pass to avviaEsercizio.
const MenuEsercizi::Finestre kTotale{QStringLiteral("FormNumeriTotale"), QStringLiteral("FormNumeriTotaleScansione"),
                                     QStringLiteral("FormNumeriTotaleZF")};
const MenuEsercizi::Finestre kAddendo{QStringLiteral("FormNumeriAddendo"),
                                      QStringLiteral("FormNumeriAddendoScansione"),
                                      QStringLiteral("FormNumeriAddendoZF")};
constexpr int kPasso = 840;
} // namespace

// Keys follow the column headers: 1 under "Entro 10", 2 to 4 under "Entro 20", 5 to 9 under "Entro
// 99", 10 to 18 under "Entro 999" and 19 to 27 under "Entro 9.999", so 21 gives "0028". The
// elements line up with totaleEntro20 followed by oltre20 in GeneratorePer, 4 + 23 = 27.
QString FormMenuNumeri::ChiaveTitoloTotale(int Index)
{
    if (Index == 1)
        return QStringLiteral("0024");
    if (Index >= 2 && Index <= 4)
        return QStringLiteral("0025");
    if (Index >= 5 && Index <= 9)
        return QStringLiteral("0026");
    if (Index >= 10 && Index <= 18)
        return QStringLiteral("0027");
    if (Index >= 19 && Index <= 27)
        return QStringLiteral("0028");
    return QString();
}

// Elements 1 and 2 stand in the "Entro 10" column and 3 and 4 in the "Entro 20" column, hence two
// keys. Element 0 or any other number gives "".
QString FormMenuNumeri::ChiaveTitoloAddendo(int Index)
{
    if (Index == 1 || Index == 2)
        return QStringLiteral("0029");
    if (Index == 3 || Index == 4)
        return QStringLiteral("0030");
    return QString();
}

FormMenuNumeri::FormMenuNumeri() : MenuEsercizi(QStringLiteral("FormMenuNumeri"), 12060, 7200, QStringLiteral("Numeri"))
{
    impostaChiaveTitolo(QStringLiteral("0031"));
    intestazione(QStringLiteral("Label2"), 240, 1080, 1500, QStringLiteral("Entro 10"));
    intestazione(QStringLiteral("Label5"), 1920, 1080, 1500, QStringLiteral("Entro 20"));
    intestazione(QStringLiteral("Label6"), 3600, 1080, 1500, QStringLiteral("Entro 99"));
    intestazione(QStringLiteral("Label3"), 5400, 1080, 3000, QStringLiteral("Entro 999"));
    intestazione(QStringLiteral("Label4"), 8880, 1080, 3000, QStringLiteral("Entro 9.999"));

    // Each row fixes its own element and position, so the two arrays can share columns. The addend
    // buttons fill the gaps the total buttons leave at y 2280, 3120 and 4800 of the first two
    // columns. The "Entro 999" and "Entro 9.999" headers are 3000 wide, and each spans two button
    // columns, 5280/6960 and 8640/10320.
    struct Voce {
        int indice, x, y;
        const char *didascalia;
    };
    // Find the total, column by column.
    static const Voce totale[] = {
        {1, 240, 1440, "contarello"},
        {2, 1920, 1440, "addendi entro il 10"},
        {3, 1920, 2280, "10 + ...."},
        {4, 1920, 3960, "addendo > 10"},
        {5, 3600, 1440 + 0 * kPasso, "senza cambio"},
        {6, 3600, 1440 + 1 * kPasso, "con il cambio"},
        {7, 3600, 1440 + 2 * kPasso, "con e senza cambio"},
        {8, 3600, 1440 + 3 * kPasso, "aggiungi solo unità"},
        {9, 3600, 1440 + 4 * kPasso, "aggiungi solo decine"},
        {10, 5280, 1440 + 0 * kPasso, " senza cambio"},
        {11, 5280, 1440 + 1 * kPasso, " cambio alle unità"},
        {12, 5280, 1440 + 2 * kPasso, " cambio alle decine"},
        {13, 5280, 1440 + 3 * kPasso, " con un cambio"},
        {14, 5280, 1440 + 4 * kPasso, "con due cambi"},
        {15, 6960, 1440 + 0 * kPasso, " con e senza cambi"},
        {16, 6960, 1440 + 1 * kPasso, " aggiungi solo unità"},
        {17, 6960, 1440 + 2 * kPasso, " aggiungi solo decine"},
        {18, 6960, 1440 + 3 * kPasso, "aggiungi solo centinaia"},
        {19, 8640, 1440 + 0 * kPasso, " senza cambio"},
        {20, 8640, 1440 + 1 * kPasso, " con un cambio"},
        {21, 8640, 1440 + 2 * kPasso, "con due cambi"},
        {22, 8640, 1440 + 3 * kPasso, "con tre cambi"},
        {23, 8640, 1440 + 4 * kPasso, " con e senza cambi"},
        {24, 10320, 1440 + 0 * kPasso, " aggiungi solo unità"},
        {25, 10320, 1440 + 1 * kPasso, " aggiungi solo decine"},
        {26, 10320, 1440 + 2 * kPasso, "aggiungi solo centinaia"},
        {27, 10320, 1440 + 3 * kPasso, "aggiungi solo migliaia"},
    };
    // Find the missing second addend.
    static const Voce addendo[] = {
        {1, 240, 2280, "componi il 10"},
        {2, 240, 3120, "trova un addendo"},
        {3, 1920, 3120, "10 + ... = 18"},
        {4, 1920, 4800, "completa il 20"},
    };
    // All find-the-total buttons are 1500 by 675 at font 9.75. The element is copied so that each
    // lambda keeps its own value.
    for (const Voce &v : totale) {
        const int indice = v.indice;
        pulsante(QStringLiteral("Command1"), indice, v.x, v.y, 1500, 675, QString::fromUtf8(v.didascalia), 9.75,
                 [this, indice] { Command1_Click(indice); });
    }
    for (const Voce &v : addendo) {
        const int indice = v.indice;
        pulsante(QStringLiteral("Command2"), indice, v.x, v.y, 1500, 675, QString::fromUtf8(v.didascalia), 9.75,
                 [this, indice] { Command2_Click(indice); });
    }
    // Element 0 of Command1 is the back button: ChiaveTitoloTotale(0) is empty, so its click
    // returns to the main menu.
    pulsante(QStringLiteral("Command1"), 0, 7800, 6120, 4020, 675, QStringLiteral("Torna al menù principale"), 12,
             [this] { Command1_Click(0); });
    // Element 0 of the second array exists only as the model of the others: never shown.
    pulsante(QStringLiteral("Command2"), 0, 0, 0, 660, 285, QStringLiteral("10 + ... = 18"), 9.75,
             [this] { Command2_Click(0); })
        ->hide();
}

void FormMenuNumeri::Command1_Click(int Index)
{
    // Only 1 to 27 have keys, so 0 and any number outside that range take the back branch.
    const QString chiave = ChiaveTitoloTotale(Index);
    if (chiave.isEmpty()) {
        TornaAlMenuPrincipale();
        return;
    }
    // The button is fetched by array name and element before the lambda and captured with the key,
    // so scriviTitolo receives the button that was pressed.
    const QObject *b = controllo(QStringLiteral("Command1"), Index);
    avviaEsercizio(kTotale, [this, Index, chiave, b] {
        // The cast to int16_t keeps every element unchanged, because the largest is 27.
        TipoEsercizio = int16_t(Index);
        scriviTitolo(chiave, b);
    });
}

void FormMenuNumeri::Command2_Click(int Index)
{
    // Follows the same steps as Command1_Click, with the addend keys and windows. Element 0 is the
    // hidden model button, so its click also goes back.
    const QString chiave = ChiaveTitoloAddendo(Index);
    if (chiave.isEmpty()) {
        TornaAlMenuPrincipale();
        return;
    }
    const QObject *b = controllo(QStringLiteral("Command2"), Index);
    avviaEsercizio(kAddendo, [this, Index, chiave, b] {
        TipoEsercizio = int16_t(Index);
        scriviTitolo(chiave, b);
    });
}
