/*
 * Registers the Zefirpad window for the total; its box sits lower than the addend window's (3600
 * against 2880).
 */
#include "exercises/numbers/formnumeritotalezf.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormNumeriTotaleZF)

FormNumeriTotaleZF::FormNumeriTotaleZF()
    : FinestraNumeriZF(QStringLiteral("FormNumeriTotaleZF"), TipoNumeri::Totale, QRect(3240, 3600, 3015, 1095))
{
}
