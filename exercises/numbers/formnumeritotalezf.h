#pragma once
// Number columns on the Zefirpad, the total sought: the number menu
// opens it in the touch keyboard mode.
#include "exercises/numbers/finestra_numeri_zf.h"

class FormNumeriTotaleZF : public FinestraNumeriZF {
    Q_OBJECT
public:
    FormNumeriTotaleZF();
};
