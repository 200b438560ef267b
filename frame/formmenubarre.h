#pragma once
// The bar menu: sums up to 10 or up to 20, in the bar window of the input mode.
#include "frame/menu_esercizi.h"

class FormMenuBarre : public MenuEsercizi {
    Q_OBJECT
public:
    FormMenuBarre();

public slots:
    void Command1_Click();   // "Torna al menù principale"
    void Command2_Click();   // "Fino al 10"
    void Command4_Click();   // "Fino al 20"
};
