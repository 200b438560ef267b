/*
 * Registers FormHLUZF and builds its design from FormHLU's without the total box, so the union's
 * digits reveal the total.
 */
#include "exercises/blocks/formhluzf.h"

#include "exercises/blocks/formhlu.h"
#include "frame/registro_finestre.h"

REGISTRA_FINESTRA(FormHLUZF)

FinestraBlocchiZF::DisegnoZF FormHLUZF::Disegno()
{
    DisegnoZF d;
    d.mouse = FormHLU::Disegno();
    // An empty rectangle means no box to type in, so the exercise is solved once nothing is left
    // to exchange.
    d.mouse.TestoInput = QRect();
    // Three digit labels, hundreds first, 960 apart; with primaCifraMostrata 0 all three can show.
    d.Label4 = {QRect(4200, 5520, 975, 855), QRect(5160, 5520, 975, 855), QRect(6120, 5520, 975, 855)};
    d.primaCifraMostrata = 0;
    // Touch keys 1 to 9 press these buttons; key 4 has no entry, so it presses nothing.
    d.tasti = {{1, &FinestraBlocchiMouse::PulsanteH},         {2, &FinestraBlocchiMouse::PulsanteDa},
               {3, &FinestraBlocchiMouse::PulsanteU},         {5, &FinestraBlocchiMouse::PulsanteCambioDaH},
               {6, &FinestraBlocchiMouse::PulsanteCambioUDa}, {7, &FinestraBlocchiMouse::PulsanteCestino},
               {8, &FinestraBlocchiMouse::PulsanteConferma},  {9, &FinestraEsercizio::PulsanteAvanti}};
    d.foglio = QStringLiteral("FormStampaPLU");
    return d;
}

FormHLUZF::FormHLUZF() : FinestraBlocchiZF(QStringLiteral("FormHLUZF"), VarianteBlocchi::Entro999(), Disegno()) {}
