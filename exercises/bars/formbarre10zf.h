#pragma once
// Bars up to 10 on the Zefirpad: the bar menu opens it in the touch
// keyboard mode.
#include "exercises/bars/finestra_barre_zf.h"

class FormBarre10ZF : public FinestraBarreZF {
    Q_OBJECT
public:
    FormBarre10ZF();
    static DisegnoBarre Disegno();
};
