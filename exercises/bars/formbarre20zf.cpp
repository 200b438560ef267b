/*
 * Registers the Zefirpad bars window up to 20: the shared ZF layout, plus its own n1, the three
 * help squares and its own Label3.
 */
#include "exercises/bars/formbarre20zf.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormBarre20ZF)

FinestraBarre::DisegnoBarre FormBarre20ZF::Disegno()
{
    DisegnoBarre d = DisegnoZF();
    d.n1 = QRect(240, 240, 2295, 465);
    d.aiuto1 = QRect(4440, 720, 400, 400);
    d.aiuto2 = QRect(4440, 1440, 400, 400);
    d.aiuto3 = QRect(3600, 600, 400, 400);
    d.Label3 = QRect(360, 5640, 5175, 375);
    return d;
}

FormBarre20ZF::FormBarre20ZF() : FinestraBarreZF(QStringLiteral("FormBarre20ZF"), 20, Disegno()) {}
