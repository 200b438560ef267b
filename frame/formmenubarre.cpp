/*
 * Builds three buttons with element -1, which puts them in no control array. Each exercise button
 * passes avviaEsercizio the three bar windows of its limit.
 */
#include "frame/formmenubarre.h"

#include "frame/registro_finestre.h"
#include "frame/stato.h"

REGISTRA_FINESTRA(FormMenuBarre)

FormMenuBarre::FormMenuBarre() : MenuEsercizi(QStringLiteral("FormMenuBarre"), 9780, 6600, QStringLiteral("Uso delle barre"))
{
    pulsante(QStringLiteral("Command2"), -1, 240, 1200, 2580, 915, QStringLiteral("Fino al 10"), 12,
             [this] { Command2_Click(); });
    pulsante(QStringLiteral("Command4"), -1, 240, 2280, 2580, 915, QStringLiteral("Fino al 20"), 12,
             [this] { Command4_Click(); });
    pulsante(QStringLiteral("Command1"), -1, 6840, 5400, 2700, 915, QStringLiteral("Torna al menù principale"), 12,
             [this] { Command1_Click(); });
}

void FormMenuBarre::Command1_Click() { TornaAlMenuPrincipale(); }

// The bar windows choose their kind of exercise themselves: only the largest
// sum is written here.
void FormMenuBarre::Command2_Click()
{
    // No TipoEsercizio is set, because NumeroTipi gives 0 for the bar family and GeneratorePer has
    // no generator for it. Only NumeroMassimo is handed on: 10 here and 20 in Command4_Click.
    avviaEsercizio({QStringLiteral("FormBarre10"), QStringLiteral("FormBarre10Scansione"), QStringLiteral("FormBarre10ZF")},
                   [] { NumeroMassimo = 10; });
}

void FormMenuBarre::Command4_Click()
{
    avviaEsercizio({QStringLiteral("FormBarre20"), QStringLiteral("FormBarre20Scansione"), QStringLiteral("FormBarre20ZF")},
                   [] { NumeroMassimo = 20; });
}
