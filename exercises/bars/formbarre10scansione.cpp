/*
 * Registers the switch-scanning bars window up to 10 and supplies its layout;
 * FinestraBarreScansione provides all of its behaviour.
 */
#include "exercises/bars/formbarre10scansione.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormBarre10Scansione)

FinestraBarreScansione::DisegnoScansione FormBarre10Scansione::Disegno()
{
    DisegnoScansione s;
    DisegnoBarre &d = s.barre;
    d.larghezza = 11010;
    d.altezza = 7245;
    d.Picture1 = QRect(360, 240, 10455, 3495);
    d.n1 = QRect(240, 240, 2295, 705);
    d.Label4Left = {3000, 3960, 4800, 5760, 6600};
    d.Label4Top = 4200;
    // The box starts at the last Label4 position (left 6600, top 4200), and OccupaSlot moves it
    // onto the open slot at each addition.
    d.TestoInput = QRect(6600, 4200, 1215, 855);
    d.Label3 = QRect(240, 5400, 5175, 375);
    d.Label3Caption = QStringLiteral(" ");
    d.PulsanteAiuto = QRect();   // the keypad's help key
    d.cornice.ImgSi = QRect(240, 6000, 855, 855);
    // The counts end short of the keypad on their right.
    d.cornice.EtichettaEsatti = QRect(1440, 6120, 1620, 375);
    d.cornice.EtichettaErrati = QRect(1440, 6480, 1620, 495);
    d.cornice.PictureStampa = QRect(-1920, 9720, 11175, 7695);
    // The placeholder and the keypad share their top-left corner, and the keypad is 120 wider and
    // 45 taller. PosaInput lays the keypad over the placeholder at each activation.
    s.LabelDimensioneTastiera = QRect(3120, 6240, 7455, 495);
    s.TastieraNumericaScansione1 = QRect(3120, 6240, 7575, 540);
    return s;
}

FormBarre10Scansione::FormBarre10Scansione()
    : FinestraBarreScansione(QStringLiteral("FormBarre10Scansione"), 10, Disegno())
{
}
