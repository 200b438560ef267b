#include "exercises/blocks/formluscansione.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormLUScansione)

FinestraBlocchiScansione::DisegnoScansione FormLUScansione::Disegno()
{
    DisegnoScansione d;
    d.TastieraHDUScansione1 = QRect(840, 5520, 4095, 765);
    d.KVisibile = false;
    d.HVisibile = false;
    d.LabelDimensioneTastiera = QRect(840, 5400, 4335, 615);
    d.TastieraNumericaScansione1 = QRect(2640, 6480, 6255, 450);
    d.LabelPerTastieraNumerica = QRect(2640, 6480, 6255, 495);
    d.nomeCambioUnita = QStringLiteral("PulsanteCambio");
    d.PulsanteCambioUDa = QRect(4680, 5520, 2055, 975);
    d.TestoInput = QRect(5040, 5520, 1215, 705);
    d.puntiTestoInput = 24;
    d.MaxLength = 2;
    // Every control keeps its designed pointer.
    d.puntatore = FinestraEsercizio::Puntatore::Mai;
    d.casellaSempreBloccata = false;
    d.eventiPrimaDiNascondere = true;
    return d;
}

FormLUScansione::FormLUScansione()
    : FinestraBlocchiScansione(QStringLiteral("FormLUScansione"), VarianteBlocchi::Entro99(), Disegno())
{
}
