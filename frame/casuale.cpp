#include "frame/casuale.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 &motore()
{
    static std::mt19937 m(5489u);
    return m;
}
std::function<double()> &sorgenteProva()
{
    static std::function<double()> s;
    return s;
}
} // namespace

double FrazioneCasuale()
{
    if (sorgenteProva())
        return sorgenteProva()();
    // 53 random bits: never 1.0, unlike generate_canonical on some libraries.
    const uint64_t a = motore()() >> 5, b = motore()() >> 6;
    return (double(a) * 67108864.0 + double(b)) * (1.0 / 9007199254740992.0);
}

int R(int k)
{
    // R(0) and R(1) can only be 0: they take nothing from the source.
    if (k <= 1)
        return 0;
    const double r = FrazioneCasuale();
    // A scripted fraction outside [0, 1) (or not a number) must still give a
    // valid value, without an out-of-range conversion.
    if (!(r > 0.0))
        return 0;
    if (r >= 1.0)
        return k - 1;
    const int v = int(double(k) * r);
    return v >= k ? k - 1 : v;
}

void InizializzaCasuale()
{
    const auto t = std::chrono::system_clock::now().time_since_epoch().count();
    motore().seed(static_cast<unsigned>(t ^ (t >> 32)));
}

void InizializzaCasuale(unsigned seme) { motore().seed(seme); }

void ImpostaSorgenteCasuale(std::function<double()> sorgente) { sorgenteProva() = std::move(sorgente); }
