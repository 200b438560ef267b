/*
 * Registers the switch-scanning window that asks for the missing addend; all its behaviour comes
 * from FinestraNumeriScansione.
 */
#include "exercises/numbers/formnumeriaddendoscansione.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormNumeriAddendoScansione)

FormNumeriAddendoScansione::FormNumeriAddendoScansione()
    : FinestraNumeriScansione(QStringLiteral("FormNumeriAddendoScansione"), TipoNumeri::Addendo)
{
}
