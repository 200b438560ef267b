// Additions drawn per second by the generators with the most redraws: the
// carry kinds, whose columns or splits are drawn again until they fit.
#include "frame/casuale.h"
#include "frame/generatori.h"
#include "frame/stato.h"

#include <benchmark/benchmark.h>

namespace {

void Disegna(benchmark::State &stato, Generatore genera)
{
    InizializzaCasuale(12345u);
    for (auto _ : stato) {
        genera();
        benchmark::DoNotOptimize(Totale);
        benchmark::DoNotOptimize(Addendo1);
        benchmark::DoNotOptimize(Addendo2);
    }
    stato.counters["additions/s"] = benchmark::Counter(double(stato.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(Disegna, GeneraEntro9999DueCambi, GeneraEntro9999DueCambi);
BENCHMARK_CAPTURE(Disegna, GeneraEntro9999TreCambi, GeneraEntro9999TreCambi);
BENCHMARK_CAPTURE(Disegna, GeneraEntro9999UnCambio, GeneraEntro9999UnCambio);
BENCHMARK_CAPTURE(Disegna, GeneraEntro999DueCambi, GeneraEntro999DueCambi);
BENCHMARK_CAPTURE(Disegna, GeneraEntro9999SenzaCambio, GeneraEntro9999SenzaCambio);
BENCHMARK_CAPTURE(Disegna, GeneraEntro99ConCambio, GeneraEntro99ConCambio);

BENCHMARK_MAIN();
