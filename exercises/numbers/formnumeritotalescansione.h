#pragma once
// Number columns, find the total, with switch scanning: the number menu
// opens it for the levels 1 to 27 in the stepped and automatic scanning
// modes.
#include "exercises/numbers/finestra_numeri_scansione.h"

class FormNumeriTotaleScansione : public FinestraNumeriScansione {
    Q_OBJECT
public:
    FormNumeriTotaleScansione();
};
