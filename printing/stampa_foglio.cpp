#include "printing/stampa_foglio.h"

// Placeholder until the print dialog lands: no printer can be used.
bool FoglioStampa(int &Larghezza, int &Altezza, int)
{
    Larghezza = -1;
    Altezza = -1;
    return false;
}

bool StampaFCPB(QWidget *, int, int, int, int, int, const QString &) { return false; }
