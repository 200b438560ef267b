#pragma once
// The block menu (flats, longs and units): five kinds of exercise up to 99 and
// nine up to 999, each in the block window of the input mode.
#include "frame/menu_esercizi.h"

class FormMenuPLU : public MenuEsercizi {
    Q_OBJECT
public:
    FormMenuPLU();

public slots:
    void Command1_Click();   // "Torna al menù principale"
    // Up to 99.
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command14_Click();
    void Command5_Click();
    // Up to 999.
    void Command9_Click();
    void Command11_Click();
    void Command12_Click();
    void Command8_Click();
    void Command10_Click();
    void Command7_Click();
    void Command15_Click();
    void Command6_Click();
    void Command13_Click();

private:
    void entro99(int tipo);
    void entro999(int tipo);
};
