#pragma once
// The block exercise with sums up to 999, mouse and keyboard: flats, longs
// and units, up to two exchanges (ten units for a long, then ten longs for a
// flat), the total typed in the entry box.
#include "exercises/blocks/finestra_blocchi_mouse.h"

class FormHLU : public FinestraBlocchiMouse {
    Q_OBJECT
public:
    FormHLU();

    static DisegnoMouse Disegno();
};
