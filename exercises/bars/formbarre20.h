#pragma once
// Bars up to 20, typed answer: the bar menu opens it in the mouse and
// keyboard mode.
#include "exercises/bars/finestra_barre_digitata.h"

class FormBarre20 : public FinestraBarreDigitata {
    Q_OBJECT
public:
    FormBarre20();
    static DisegnoBarre Disegno();
};
