#pragma once
// The rows of the bar and number scanning windows, each in stepped and in
// automatic scanning.
#include "exercises/bars/finestra_barre_scansione.h"
#include "exercises/numbers/finestra_numeri_scansione.h"
#include "tests/scanning/pilota_scansione.h"

#include <vector>

// Random fractions for a few different additions.
extern const std::vector<double> kCasuali;

// A bar window opened with its largest sum, a number window with its level,
// each with a cycling random source.
RigaScansione RigaBarre(const char *nome, const QString &finestra, int massimo, int16_t modalita,
                        std::vector<double> casuali = kCasuali);
RigaScansione RigaNumeri(const char *nome, const QString &finestra, int livello, int16_t modalita,
                         std::vector<double> casuali = kCasuali);

std::vector<RigaScansione> RigheBarreNumeri();
