/*
 * Builds the block menu from a table of fourteen named buttons, each bound through a
 * member-function pointer to its own click slot. Each slot only fixes a kind number and calls
 * entro99 or entro999. Those hand avviaEsercizio the LU or HLU window set and store the kind in
 * TipoEsercizio. No title key is written here.
 */
#include "frame/formmenuplu.h"

#include "frame/registro_finestre.h"
#include "frame/stato.h"

REGISTRA_FINESTRA(FormMenuPLU)

FormMenuPLU::FormMenuPLU()
    : MenuEsercizi(QStringLiteral("FormMenuPLU"), 9780, 6720, QStringLiteral("Piatti, lunghi e unità"))
{
    intestazione(QStringLiteral("Label2"), 240, 1200, 2580, QStringLiteral("Entro 99"));
    intestazione(QStringLiteral("Label3"), 3360, 1200, 2580, QStringLiteral("Entro 999"));
    // These buttons are separate controls, not an array, so each row carries its control name and
    // slot instead of an element number. Every button is created with element -1.
    struct Voce {
        const char *nome;
        int x, y;
        const char *didascalia;
        void (FormMenuPLU::*azione)();
    };
    // Rows run column by column, top to bottom, and the slots below give kinds in that same order:
    // 1 to 5 in the left column, then 1 to 5 and 6 to 9 in the other two. This matches oltre20
    // from element 0 for up to 99 and from element 5 for up to 999, as GeneratorePer reads them.
    // For example, Command11 is kind 2, which is oltre20[6], GeneraEntro999CambioUnita.
    static const Voce voci[] = {
        {"Command2", 120, 1560, " senza cambio", &FormMenuPLU::Command2_Click},
        {"Command3", 120, 2400, " con il cambio", &FormMenuPLU::Command3_Click},
        {"Command4", 120, 3240, " con e senza cambio", &FormMenuPLU::Command4_Click},
        {"Command14", 120, 4080, " aggiungi solo unità", &FormMenuPLU::Command14_Click},
        {"Command5", 120, 4920, "aggiungi solo decine", &FormMenuPLU::Command5_Click},
        {"Command9", 3240, 1560, " senza cambio", &FormMenuPLU::Command9_Click},
        {"Command11", 3240, 2400, " cambio alle unità", &FormMenuPLU::Command11_Click},
        {"Command12", 3240, 3240, " cambio alle decine", &FormMenuPLU::Command12_Click},
        {"Command8", 3240, 4080, " con un cambio", &FormMenuPLU::Command8_Click},
        {"Command10", 3240, 4920, "con due cambi", &FormMenuPLU::Command10_Click},
        {"Command7", 6360, 1560, " con e senza cambi", &FormMenuPLU::Command7_Click},
        {"Command15", 6360, 2400, " aggiungi solo unità", &FormMenuPLU::Command15_Click},
        {"Command6", 6360, 3240, " aggiungi solo decine", &FormMenuPLU::Command6_Click},
        {"Command13", 6360, 4080, "aggiungi solo centinaia", &FormMenuPLU::Command13_Click},
    };
    for (const Voce &v : voci) {
        // The pointer is copied out of the row so that the lambda calls this row's slot through
        // this->*azione.
        const auto azione = v.azione;
        pulsante(QString::fromLatin1(v.nome), -1, v.x, v.y, 2580, 675, QString::fromUtf8(v.didascalia), 12,
                 [this, azione] { (this->*azione)(); });
    }
    pulsante(QStringLiteral("Command1"), -1, 6360, 5760, 2700, 675, QStringLiteral("Torna al menù principale"), 12,
             [this] { Command1_Click(); });
}

void FormMenuPLU::entro99(int tipo)
{
    // The kind runs 1 to 5, and NumeroTipi gives 5 for EsercizioLU.
    avviaEsercizio({QStringLiteral("FormLU"), QStringLiteral("FormLUScansione"), QStringLiteral("FormLUZF")},
                   [tipo] { TipoEsercizio = int16_t(tipo); });
}

void FormMenuPLU::entro999(int tipo)
{
    // The kind runs 1 to 9, and NumeroTipi gives 9 for EsercizioHLU.
    avviaEsercizio({QStringLiteral("FormHLU"), QStringLiteral("FormHLUScansione"), QStringLiteral("FormHLUZF")},
                   [tipo] { TipoEsercizio = int16_t(tipo); });
}

void FormMenuPLU::Command1_Click() { TornaAlMenuPrincipale(); }
void FormMenuPLU::Command2_Click() { entro99(1); }
void FormMenuPLU::Command3_Click() { entro99(2); }
void FormMenuPLU::Command4_Click() { entro99(3); }
void FormMenuPLU::Command14_Click() { entro99(4); }
void FormMenuPLU::Command5_Click() { entro99(5); }
void FormMenuPLU::Command9_Click() { entro999(1); }
void FormMenuPLU::Command11_Click() { entro999(2); }
void FormMenuPLU::Command12_Click() { entro999(3); }
void FormMenuPLU::Command8_Click() { entro999(4); }
void FormMenuPLU::Command10_Click() { entro999(5); }
void FormMenuPLU::Command7_Click() { entro999(6); }
void FormMenuPLU::Command15_Click() { entro999(7); }
void FormMenuPLU::Command6_Click() { entro999(8); }
void FormMenuPLU::Command13_Click() { entro999(9); }
