#pragma once
// The block exercise with sums up to 999 on the Zefirpad: flats, longs and
// units added by touch keys (or clicks), up to two exchanges (ten units for a
// long, then ten longs for a flat), the total revealed in three digits once
// the blocks are joined and exchanged.
#include "exercises/blocks/finestra_blocchi_zf.h"

class FormHLUZF : public FinestraBlocchiZF {
    Q_OBJECT
public:
    FormHLUZF();

    static DisegnoZF Disegno();
};
