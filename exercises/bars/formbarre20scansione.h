#pragma once
// Bars up to 20 with switch scanning: the bar menu opens it in the stepped
// and automatic scanning modes.
#include "exercises/bars/finestra_barre_scansione.h"

class FormBarre20Scansione : public FinestraBarreScansione {
    Q_OBJECT
public:
    FormBarre20Scansione();
    static DisegnoScansione Disegno();
};
