/*
 * Registers the switch-scanning window that asks for the total; FinestraNumeriScansione supplies
 * everything else.
 */
#include "exercises/numbers/formnumeritotalescansione.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormNumeriTotaleScansione)

FormNumeriTotaleScansione::FormNumeriTotaleScansione()
    : FinestraNumeriScansione(QStringLiteral("FormNumeriTotaleScansione"), TipoNumeri::Totale)
{
}
