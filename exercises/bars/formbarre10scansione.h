#pragma once
// Bars up to 10 with switch scanning: the bar menu opens it in the stepped
// and automatic scanning modes.
#include "exercises/bars/finestra_barre_scansione.h"

class FormBarre10Scansione : public FinestraBarreScansione {
    Q_OBJECT
public:
    FormBarre10Scansione();
    static DisegnoScansione Disegno();
};
