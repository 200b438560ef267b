/*
 * Registers the Zefirpad bars window up to 10: the shared ZF layout, with Label3 set 120 higher
 * than in FormBarre20ZF.
 */
#include "exercises/bars/formbarre10zf.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormBarre10ZF)

FinestraBarre::DisegnoBarre FormBarre10ZF::Disegno()
{
    DisegnoBarre d = DisegnoZF();
    d.Label3 = QRect(360, 5520, 5175, 375);
    return d;
}

FormBarre10ZF::FormBarre10ZF() : FinestraBarreZF(QStringLiteral("FormBarre10ZF"), 10, Disegno()) {}
