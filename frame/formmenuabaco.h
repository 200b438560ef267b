#pragma once
// The abacus menu: 23 kinds of addition up to 99, 999 and 9 999, each in the
// abacus window of the input mode. Each choice also writes the exercise title
// that heads the window's log.
#include "frame/menu_esercizi.h"

class FormMenuAbaco : public MenuEsercizi {
    Q_OBJECT
public:
    FormMenuAbaco();

    // The key of "Strings" whose text names the column of a button in the
    // exercise title ("" for the back button, element 0).
    static QString ChiaveTitolo(int Index);

public slots:
    void Command1_Click(int Index);   // 1 to 23: an exercise; 0: back to the main menu
};
