#pragma once
// The number menu: 27 kinds of addition that ask for the total and 4 that ask
// for the missing second addend, each in the number window of the input mode.
// Each choice also writes the exercise title that heads the window's log.
#include "frame/menu_esercizi.h"

class FormMenuNumeri : public MenuEsercizi {
    Q_OBJECT
public:
    FormMenuNumeri();

    // The key of "Strings" whose text names the column of a button in the
    // exercise title ("" for the back buttons, element 0).
    static QString ChiaveTitoloTotale(int Index);
    static QString ChiaveTitoloAddendo(int Index);

public slots:
    void Command1_Click(int Index);   // 1 to 27: find the total; 0: back to the main menu
    void Command2_Click(int Index);   // 1 to 4: find the addend; 0 (never shown): back
};
