#include "exercises/blocks/formluzf.h"

#include "exercises/blocks/formlu.h"
#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormLUZF)

FinestraBlocchiZF::DisegnoZF FormLUZF::Disegno()
{
    DisegnoZF d;
    d.mouse = FormLU::Disegno();
    d.mouse.TestoInput = QRect();
    // The hundreds place is part of the design but never shown here.
    d.Label4 = {QRect(4080, 5520, 975, 855), QRect(5040, 5520, 975, 855), QRect(6000, 5520, 975, 855)};
    d.primaCifraMostrata = 1;
    d.tasti = {{2, &FinestraBlocchiMouse::PulsanteDa},       {3, &FinestraBlocchiMouse::PulsanteU},
               {6, &FinestraBlocchiMouse::PulsanteCambioUDa}, {7, &FinestraBlocchiMouse::PulsanteCestino},
               {8, &FinestraBlocchiMouse::PulsanteConferma},  {9, &FinestraEsercizio::PulsanteAvanti}};
    d.foglio = QStringLiteral("FormStampaLU");
    return d;
}

FormLUZF::FormLUZF() : FinestraBlocchiZF(QStringLiteral("FormLUZF"), VarianteBlocchi::Entro99(), Disegno()) {}
