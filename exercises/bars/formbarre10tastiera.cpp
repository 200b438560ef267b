/*
 * Registers the typed bars window up to 10 and supplies its layout, with help and next buttons and
 * an answer box; FinestraBarreDigitata provides the behaviour.
 */
#include "exercises/bars/formbarre10tastiera.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormBarre10Tastiera)

FinestraBarre::DisegnoBarre FormBarre10Tastiera::Disegno()
{
    // No Line1 values are set here, so the ten mark keeps DisegnoBarre's defaults.
    DisegnoBarre d;
    d.larghezza = 10980;
    d.altezza = 7905;
    d.Picture1 = QRect(240, 360, 10455, 3495);
    d.n1 = QRect(240, 240, 2295, 705);
    d.Label4Left = {2520, 3480, 4320, 5280, 6120};
    d.Label4Top = 4200;
    // This is only the box's starting place, since each addition moves it onto the open slot.
    d.TestoInput = QRect(7800, 4800, 1215, 855);
    d.Label3 = QRect(360, 5640, 5175, 375);
    d.PulsanteAiuto = QRect(6840, 6360, 1875, 960);
    d.cornice.ImgSi = QRect(360, 6360, 855, 855);
    d.cornice.EtichettaEsatti = QRect(1560, 6480, 2415, 375);
    d.cornice.EtichettaErrati = QRect(1560, 6840, 2175, 495);
    d.cornice.PulsanteAvanti = QRect(8880, 6360, 1935, 975);
    d.cornice.PictureStampa = QRect(-5280, 7680, 11175, 7695);
    return d;
}

FormBarre10Tastiera::FormBarre10Tastiera()
    : FinestraBarreDigitata(QStringLiteral("FormBarre10Tastiera"), 10, Disegno(), OpzioniPer(Famiglia::Barre))
{
}
