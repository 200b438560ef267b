/*
 * Registers the mouse-and-keyboard window that asks for the total. Its answer box is wider than
 * the addend window's, and its font size is 36.
 */
#include "exercises/numbers/formnumeritotale.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormNumeriTotale)

FinestraNumeriCasella::DisegnoCasella FormNumeriTotale::Casella()
{
    DisegnoCasella c;
    c.TestoInputInvisibile = QRect(3360, 2760, 2655, 1095);
    c.punti = 36;
    return c;
}

FormNumeriTotale::FormNumeriTotale()
    : FinestraNumeriMouse(QStringLiteral("FormNumeriTotale"), TipoNumeri::Totale, DisegnoNumeri(), Casella())
{
}
