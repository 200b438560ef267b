#pragma once
// Number columns, find the missing second addend, in the mouse and keyboard
// mode: the number menu opens it for the levels 1 to 4.
#include "exercises/numbers/finestra_numeri_mouse.h"

class FormNumeriAddendo : public FinestraNumeriMouse {
    Q_OBJECT
public:
    FormNumeriAddendo();
    static DisegnoCasella Casella();
};
