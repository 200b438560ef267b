#pragma once
// Bars up to 20 on the Zefirpad: the bar menu opens it in the touch
// keyboard mode.
#include "exercises/bars/finestra_barre_zf.h"

class FormBarre20ZF : public FinestraBarreZF {
    Q_OBJECT
public:
    FormBarre20ZF();
    static DisegnoBarre Disegno();
};
