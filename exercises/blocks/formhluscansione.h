#pragma once
// The block exercise with sums up to 999 for switch users: flats, longs and
// units built with the place-value keypad ("h", "da", "u", the bin,
// confirm), up to two exchanges (ten units for a long, then ten longs for a
// flat) pressed by the switch on the focused button, the total typed with the
// numeric keypad.
#include "exercises/blocks/finestra_blocchi_scansione.h"

class FormHLUScansione : public FinestraBlocchiScansione {
    Q_OBJECT
public:
    FormHLUScansione();

    static DisegnoScansione Disegno();
};
