#pragma once
// Number columns on the Zefirpad, the missing second addend sought: the number menu
// opens it in the touch keyboard mode.
#include "exercises/numbers/finestra_numeri_zf.h"

class FormNumeriAddendoZF : public FinestraNumeriZF {
    Q_OBJECT
public:
    FormNumeriAddendoZF();
};
