#pragma once
// ModuloContarello: the exercise generators of the number-column, block and
// abacus families. Each one draws a new addition with R (frame/casuale.h)
// under its kind's digit rules and leaves it in Totale, Addendo1 and Addendo2
// (frame/stato.h), always with Totale = Addendo1 + Addendo2. No generator
// reads what the previous call left, none keeps any state of its own.
//
// The draws are made in a fixed order (tests pin it with a scripted source);
// change that order only together with those tests.
#include <functional>

// Sums within 10 and within 20.
void GeneraEntro10();
void GeneraComponi10();
void GeneraAddendiEntro10();
void GeneraDieciPiu();
void GeneraAddendoOltre10();
void GeneraCompleta20();

// Sums within 99.
void GeneraEntro99SenzaCambio();
void GeneraEntro99ConCambio();
void GeneraEntro99ConESenzaCambio();
void GeneraEntro99SoloUnita();
void GeneraEntro99SoloDecine();

// Sums within 999.
void GeneraEntro999SenzaCambio();
void GeneraEntro999CambioUnita();
void GeneraEntro999CambioDecine();
void GeneraEntro999UnCambio();
void GeneraEntro999DueCambi();
void GeneraEntro999ConESenzaCambi();
void GeneraEntro999SoloUnita();
void GeneraEntro999SoloDecine();
void GeneraEntro999SoloCentinaia();

// Sums within 9 999.
void GeneraEntro9999SenzaCambio();
void GeneraEntro9999UnCambio();
void GeneraEntro9999DueCambi();
void GeneraEntro9999TreCambi();
void GeneraEntro9999ConESenzaCambi();
void GeneraEntro9999SoloUnita();
void GeneraEntro9999SoloDecine();
void GeneraEntro9999SoloCentinaia();
void GeneraEntro9999SoloMigliaia();

using Generatore = void (*)();

// The exercise families, each giving TipoEsercizio its own meaning. The bars
// and the hundred square draw their own additions and have no generator here.
enum class Famiglia {
    EsercizioBarre,
    EsercizioNumeriTotale,   // TipoEsercizio 1 to 27
    EsercizioNumeriAddendo,  // 1 to 4
    EsercizioTabella,
    EsercizioLU,             // 1 to 5
    EsercizioHLU,            // 1 to 9
    EsercizioAbaco,          // 1 to 23
};

// How many kinds the family has (its kinds are 1 to that number); 0 for the
// families without generators.
int NumeroTipi(Famiglia famiglia);

// The generator of kind `tipo` of the family, or nullptr when the family has
// no such kind.
Generatore GeneratorePer(Famiglia famiglia, int tipo);

// Draws a new addition for kind `tipo` of the family (the windows pass
// TipoEsercizio) and returns true. A kind the family does not have (0, or
// past its last) must never leave the previous addition standing: the
// family's first kind, its smallest numbers, draws instead, and the result is
// false. For the bars and the hundred square nothing is drawn (they have their
// own drawing) and the result is false.
bool GeneraAddizione(Famiglia famiglia, int tipo);

// Tests: GeneraAddizione hands every draw to this function instead, with the
// generator that would have made it; an empty function gives the draws back
// to the generators.
void ImpostaEstrazioneProva(std::function<void(Generatore)> estrazione);
