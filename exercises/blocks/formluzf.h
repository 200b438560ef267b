#pragma once
// The block exercise with sums up to 99 on the Zefirpad: longs and units
// added by touch keys (or clicks), one exchange (ten units for a long), the
// total revealed in two digits once the blocks are joined and exchanged.
#include "exercises/blocks/finestra_blocchi_zf.h"

class FormLUZF : public FinestraBlocchiZF {
    Q_OBJECT
public:
    FormLUZF();

    // The exchange of ten units for a long.
    void PulsanteCambio_Click() { PulsanteCambioUDa_Click(); }
    PulsanteCornice *PulsanteCambio() const { return PulsanteCambioUDa(); }

    static DisegnoZF Disegno();
};
