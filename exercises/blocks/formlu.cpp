/*
 * Registers FormLU and gives its mouse design up to 99 in twips.
 */
#include "exercises/blocks/formlu.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormLU)

FinestraBlocchiMouse::DisegnoMouse FormLU::Disegno()
{
    DisegnoMouse d;
    d.PicturePulsanti = QRect(840, 5640, 4575, 615);
    // PulsanteH is left empty, so the window has no flats button.
    d.PulsanteDa = QRect(240, 0, 855, 615);
    d.PulsanteU = QRect(1320, 0, 855, 615);
    d.PulsanteCestino = QRect(2400, 0, 855, 615);
    d.PulsanteConferma = QRect(3480, 0, 855, 615);
    // The units exchange is named PulsanteCambio, and PulsanteCambioDaH stays empty because there
    // are no flats.
    d.nomeCambioUnita = QStringLiteral("PulsanteCambio");
    d.PulsanteCambioUDa = QRect(4560, 5520, 2055, 975);
    d.TestoInput = QRect(4680, 5520, 1215, 855);
    // Two digits, for totals up to 99.
    d.MaxLength = 2;
    return d;
}

FormLU::FormLU() : FinestraBlocchiMouse(QStringLiteral("FormLU"), VarianteBlocchi::Entro99(), Disegno()) {}
