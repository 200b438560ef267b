#pragma once
// The total's entry box of the block windows: the program's digits-only
// answer box (frame/casella_cifre.h), with the block windows' name.
#include "frame/casella_cifre.h"

class CasellaTotale : public CasellaCifre {
    Q_OBJECT
public:
    using CasellaCifre::CasellaCifre;
};
