/*
 * Registers FormHLUScansione and gives its switch design up to 999 in twips.
 */
#include "exercises/blocks/formhluscansione.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormHLUScansione)

FinestraBlocchiScansione::DisegnoScansione FormHLUScansione::Disegno()
{
    DisegnoScansione d;
    d.TastieraHDUScansione1 = QRect(720, 5400, 4095, 765);
    d.KVisibile = false;
    // The "h" key is shown and "k" hidden, so flats can be added.
    d.HVisibile = true;
    d.LabelDimensioneTastiera = QRect(720, 5400, 4335, 615);
    d.TastieraNumericaScansione1 = QRect(2760, 6360, 6255, 450);
    d.LabelPerTastieraNumerica = QRect(2040, 6240, 6255, 495);
    d.nomeCambioUnita = QStringLiteral("PulsanteCambioUDa");
    // Both exchange buttons share one place.
    d.PulsanteCambioUDa = QRect(4920, 5520, 1575, 615);
    d.PulsanteCambioDaH = QRect(4920, 5520, 1575, 615);
    d.TestoInput = QRect(5040, 5460, 1215, 615);
    d.puntiTestoInput = 20.25;
    d.MaxLength = 3;
    d.puntatore = FinestraEsercizio::Puntatore::SeCursoreSistema;
    // The box stays locked for the window's life: only the numeric keypad writes the total, and
    // Enter in the box checks nothing.
    d.casellaSempreBloccata = true;
    // After a right second addend the place-value keypad is hidden at once, without running
    // pending events first.
    d.eventiPrimaDiNascondere = false;
    return d;
}

FormHLUScansione::FormHLUScansione()
    : FinestraBlocchiScansione(QStringLiteral("FormHLUScansione"), VarianteBlocchi::Entro999(), Disegno())
{
}
