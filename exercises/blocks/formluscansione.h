#pragma once
// The block exercise with sums up to 99 for switch users: longs and units
// built with the place-value keypad ("da", "u", the bin, confirm), the
// exchange of ten units for a long pressed by the switch on the focused
// button, the total typed with the numeric keypad.
#include "exercises/blocks/finestra_blocchi_scansione.h"

class FormLUScansione : public FinestraBlocchiScansione {
    Q_OBJECT
public:
    FormLUScansione();

    // The exchange of ten units for a long.
    void PulsanteCambio_Click() { PulsanteCambioUDa_Click(); }
    PulsanteCornice *PulsanteCambio() const { return PulsanteCambioUDa(); }

    static DisegnoScansione Disegno();
};
