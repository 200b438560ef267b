#pragma once
// Bars up to 10, typed answer: opened from FormBarre10 by "Utilizza la
// tastiera"; the counts carry over from there.
#include "exercises/bars/finestra_barre_digitata.h"

class FormBarre10Tastiera : public FinestraBarreDigitata {
    Q_OBJECT
public:
    FormBarre10Tastiera();
    static DisegnoBarre Disegno();
};
