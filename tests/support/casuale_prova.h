#pragma once
// A scripted random source, for additions and questions chosen in advance.
#include "frame/casuale.h"
#include "frame/generatori.h"
#include "frame/stato.h"

#include <deque>
#include <memory>
#include <vector>

// The random source gives these fractions, in this order, then 0.5 for ever.
inline void CopioneCasuale(std::vector<double> frazioni)
{
    auto coda = std::make_shared<std::deque<double>>(frazioni.begin(), frazioni.end());
    ImpostaSorgenteCasuale([coda] {
        if (coda->empty())
            return 0.5;
        const double r = coda->front();
        coda->pop_front();
        return r;
    });
}

// The fraction that makes the generators' R(k) give n.
constexpr double Per(int n, int k) { return (n + 0.5) / k; }

// Every addition the generators draw from now on is a1 + a2, whatever the
// family and kind; ImpostaEstrazioneProva({}) gives the draws back.
inline void SempreLAddizione(int a1, int a2)
{
    ImpostaEstrazioneProva([a1, a2](Generatore) {
        Addendo1 = int16_t(a1);
        Addendo2 = int16_t(a2);
        Totale = int16_t(a1 + a2);
    });
}
