#include "exercises/bars/formbarre20.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormBarre20)

FinestraBarre::DisegnoBarre FormBarre20::Disegno()
{
    // The defaults of DisegnoBarre and of the frame are this window's design.
    DisegnoBarre d;
    d.larghezza = 10980;
    d.altezza = 7605;
    return d;
}

FormBarre20::FormBarre20()
    : FinestraBarreDigitata(QStringLiteral("FormBarre20"), 20, Disegno(), OpzioniPer(Famiglia::Barre))
{
}
