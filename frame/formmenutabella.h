#pragma once
// The hundred-square menu: five kinds of question, all in the hundred square
// (a mouse window in every input mode).
#include "frame/menu_esercizi.h"

class FormMenuTabella : public MenuEsercizi {
    Q_OBJECT
public:
    FormMenuTabella();

public slots:
    void Command1_Click();            // "Torna al menù principale"
    void Command2_Click(int Index);   // elements 0, 1, 5, 6 and 10
};
