/*
 * Registers the mouse-and-keyboard window that asks for the missing addend and gives its answer
 * box a designed place and font size.
 */
#include "exercises/numbers/formnumeriaddendo.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormNumeriAddendo)

FinestraNumeriCasella::DisegnoCasella FormNumeriAddendo::Casella()
{
    DisegnoCasella c;
    c.TestoInputInvisibile = QRect(3360, 2760, 2175, 1095);
    c.punti = 20.25;
    return c;
}

FormNumeriAddendo::FormNumeriAddendo()
    : FinestraNumeriMouse(QStringLiteral("FormNumeriAddendo"), TipoNumeri::Addendo, DisegnoNumeri(), Casella())
{
}
