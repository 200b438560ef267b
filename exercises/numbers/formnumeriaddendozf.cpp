/*
 * Registers the Zefirpad window for the missing addend, with its answer box placed at the given
 * rectangle.
 */
#include "exercises/numbers/formnumeriaddendozf.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormNumeriAddendoZF)

FormNumeriAddendoZF::FormNumeriAddendoZF()
    : FinestraNumeriZF(QStringLiteral("FormNumeriAddendoZF"), TipoNumeri::Addendo, QRect(3240, 2880, 3015, 1095))
{
}
