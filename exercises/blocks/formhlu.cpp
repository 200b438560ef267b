/*
 * Registers FormHLU and gives its mouse design up to 999 in twips; FormHLUZF starts from this same
 * design.
 */
#include "exercises/blocks/formhlu.h"

#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormHLU)

FinestraBlocchiMouse::DisegnoMouse FormHLU::Disegno()
{
    DisegnoMouse d;
    d.PicturePulsanti = QRect(720, 5520, 4575, 615);
    // Five buttons 735 wide and 840 apart inside the panel: 240, 1080, 1920, 2760, 3600.
    d.PulsanteH = QRect(240, 0, 735, 615);
    d.PulsanteDa = QRect(1080, 0, 735, 615);
    d.PulsanteU = QRect(1920, 0, 735, 615);
    d.PulsanteCestino = QRect(2760, 0, 735, 615);
    d.PulsanteConferma = QRect(3600, 0, 735, 615);
    d.nomeCambioUnita = QStringLiteral("PulsanteCambioUDa");
    d.PulsanteCambioUDa = QRect(4680, 5520, 2055, 975);
    // Both exchange buttons share one place.
    d.PulsanteCambioDaH = QRect(4680, 5520, 2055, 975);
    d.TestoInput = QRect(5160, 5520, 1215, 855);
    // Three digits, for totals up to 999.
    d.MaxLength = 3;
    return d;
}

FormHLU::FormHLU() : FinestraBlocchiMouse(QStringLiteral("FormHLU"), VarianteBlocchi::Entro999(), Disegno()) {}
