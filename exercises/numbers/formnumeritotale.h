#pragma once
// Number columns, find the total, in the mouse and keyboard mode: the number
// menu opens it for the levels 1 to 27.
#include "exercises/numbers/finestra_numeri_mouse.h"

class FormNumeriTotale : public FinestraNumeriMouse {
    Q_OBJECT
public:
    FormNumeriTotale();
    static DisegnoCasella Casella();
};
