// Processor time used by the whole process while a window waits 4 seconds
// for an animation (goal: under 2% of one core). A second case keeps a 10 ms
// timer running during the wait, as the scanning keypads' focus keeper does.
#include "bench/principale_qt.h"
#include "platform/attendi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double TempoCpuProcesso()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void Misura(benchmark::State &state, bool conTimer)
{
    QTimer custode;
    int scatti = 0;
    QObject::connect(&custode, &QTimer::timeout, [&] { ++scatti; });
    if (conTimer)
        custode.start(10);
    double cpu = 0, parete = 0;
    for (auto _ : state) {
        const double c0 = TempoCpuProcesso();
        QElapsedTimer t;
        t.start();
        Attendi(4.0);
        parete += t.nsecsElapsed() / 1e9;
        cpu += TempoCpuProcesso() - c0;
    }
    custode.stop();
    state.counters["cpu_percent_of_one_core"] = parete > 0 ? 100.0 * cpu / parete : 0.0;
    state.counters["wait_s"] = parete / double(state.iterations());
    state.counters["timer_ticks"] = scatti;
}

void BM_Attendi4Secondi(benchmark::State &state) { Misura(state, false); }
void BM_Attendi4SecondiConTimer10ms(benchmark::State &state) { Misura(state, true); }

} // namespace

BENCHMARK(BM_Attendi4Secondi)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Attendi4SecondiConTimer10ms)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return EseguiBenchmarkQt(argc, argv); }
