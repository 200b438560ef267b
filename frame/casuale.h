#pragma once
// The program's one random source.
#include <functional>

// A whole number from 0 to k - 1: the whole part of k times a uniform fraction
// from [0, 1). R(0) and R(1) are 0; like every other call they use up one
// fraction of the source, so the draws that follow stay in step.
int R(int k);

// A uniform fraction from [0, 1) of the random source.
double FrazioneCasuale();

// Seeds the source from the clock (start-up).
void InizializzaCasuale();

// Seeds the source with a fixed value (tests, benchmarks).
void InizializzaCasuale(unsigned seme);

// Tests replace the source with a scripted sequence of fractions; an empty
// function gives the real source back.
void ImpostaSorgenteCasuale(std::function<double()> sorgente);
