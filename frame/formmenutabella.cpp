/*
 * Builds five buttons of the Command2 array and stores each element number directly in
 * TipoEsercizio before opening FormTabella. The back button uses element -1 and has its own slot.
 */
#include "frame/formmenutabella.h"

#include "frame/registro_finestre.h"
#include "frame/stato.h"

REGISTRA_FINESTRA(FormMenuTabella)

FormMenuTabella::FormMenuTabella()
    : MenuEsercizi(QStringLiteral("FormMenuTabella"), 9780, 6360, QStringLiteral("Uso della tabella"))
{
    struct Voce {
        int indice, x, y;
        const char *didascalia;
    };
    // The element numbers are 0, 1, 5, 6 and 10, not 1 to 5, and they reach TipoEsercizio
    // unchanged.
    static const Voce voci[] = {
        {0, 240, 1440, "Aggiungi un'unità"},   {1, 240, 2640, "Aggiungi una decina"},
        {5, 240, 3840, "Aggiungi più unità"},  {6, 3600, 1440, "Aggiungi più decine"},
        {10, 3600, 2640, "Contarello"},
    };
    for (const Voce &v : voci) {
        const int indice = v.indice;
        pulsante(QStringLiteral("Command2"), indice, v.x, v.y, 2580, 915, QString::fromUtf8(v.didascalia), 12,
                 [this, indice] { Command2_Click(indice); });
    }
    pulsante(QStringLiteral("Command1"), -1, 6960, 5160, 2700, 915, QStringLiteral("Torna al menù principale"), 12,
             [this] { Command1_Click(); });
}

void FormMenuTabella::Command1_Click() { TornaAlMenuPrincipale(); }

void FormMenuTabella::Command2_Click(int Index)
{
    const QString tabella = QStringLiteral("FormTabella");
    // The same name fills all three places, so the same window opens whichever of the three
    // avviaEsercizio picks. NumeroTipi gives 0 for the table family, so GeneratorePer supplies no
    // generator.
    avviaEsercizio({tabella, tabella, tabella}, [Index] { TipoEsercizio = int16_t(Index); });
}
