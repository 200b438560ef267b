#pragma once
// Number columns, find the missing second addend, with switch scanning: the
// number menu opens it for the levels 1 to 4 in the stepped and automatic
// scanning modes.
#include "exercises/numbers/finestra_numeri_scansione.h"

class FormNumeriAddendoScansione : public FinestraNumeriScansione {
    Q_OBJECT
public:
    FormNumeriAddendoScansione();
};
