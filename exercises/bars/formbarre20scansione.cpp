/*
 * Registers the switch-scanning bars window up to 20 and supplies its layout, which adds the ten
 * mark Line1 to the board; FinestraBarreScansione provides the behaviour.
 */
#include "exercises/bars/formbarre20scansione.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormBarre20Scansione)

FinestraBarreScansione::DisegnoScansione FormBarre20Scansione::Disegno()
{
    DisegnoScansione s;
    DisegnoBarre &d = s.barre;
    d.larghezza = 11190;
    d.altezza = 7500;
    d.Picture1 = QRect(240, 360, 10455, 3495);
    d.n1 = QRect(240, 240, 2055, 465);
    d.Line1X = 5520;
    d.Line1Y1 = 480;
    d.Line1Y2 = 3000;
    d.Label4Left = {3360, 4320, 5160, 6120, 6960};
    d.Label4Top = 4320;
    // This is only the box's starting place, since OccupaSlot puts it on the open slot at each
    // addition.
    d.TestoInput = QRect(9000, 4680, 1215, 855);
    d.Label3 = QRect(360, 5760, 5175, 375);
    d.PulsanteAiuto = QRect();   // the keypad's help key
    d.cornice.ImgSi = QRect(360, 6360, 855, 855);
    // The counts end short of the keypad on their right.
    d.cornice.EtichettaEsatti = QRect(1560, 6480, 1620, 375);
    d.cornice.EtichettaErrati = QRect(1560, 6840, 1620, 495);
    d.cornice.PictureStampa = QRect(-1200, 8880, 11175, 7695);
    // The keypad is 120 wider and 45 taller than its placeholder, from the same corner. PosaInput
    // lays it over the placeholder at each activation.
    s.LabelDimensioneTastiera = QRect(3240, 6600, 7455, 495);
    s.TastieraNumericaScansione1 = QRect(3240, 6600, 7575, 540);
    return s;
}

FormBarre20Scansione::FormBarre20Scansione()
    : FinestraBarreScansione(QStringLiteral("FormBarre20Scansione"), 20, Disegno())
{
}
