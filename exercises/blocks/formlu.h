#pragma once
// The block exercise with sums up to 99, mouse and keyboard: longs and units,
// one exchange (ten units for a long), the total typed in the entry box.
#include "exercises/blocks/finestra_blocchi_mouse.h"

class FormLU : public FinestraBlocchiMouse {
    Q_OBJECT
public:
    FormLU();

    // The exchange of ten units for a long.
    void PulsanteCambio_Click() { PulsanteCambioUDa_Click(); }
    PulsanteCornice *PulsanteCambio() const { return PulsanteCambioUDa(); }

    static DisegnoMouse Disegno();
};
