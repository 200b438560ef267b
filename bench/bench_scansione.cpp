// Regularity of the automatic scanning step: a keypad steps every 250 ms for
// 50 steps on real time; the figures are how far each step's interval lies
// from 250 ms (median and worst) and how far the last step drifted from
// where 50 steps should end. Goals: median below 5 ms, worst below 20 ms.
#include "bench/principale_qt.h"
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace {

constexpr int Passi = 50;
constexpr double Obiettivo = 250.0;   // ms: TempoScansione 1

template <class Tastiera>
void MisuraPasso(benchmark::State &state)
{
    for (auto _ : state) {
        Tastiera tastiera;
        tastiera.show();
        tastiera.setTempoScansione(1);
        tastiera.setScansioneAutomatica(true);
        if constexpr (std::is_same_v<Tastiera, TastieraNumericaScansione>)
            tastiera.DisattivaAvanti();   // a fresh numeric keypad is frozen

        std::vector<qint64> istanti;   // ns, one per step
        istanti.reserve(Passi + 1);
        QElapsedTimer orologio;
        QEventLoop ciclo;
        auto *timer = tastiera.template findChild<QTimer *>(QStringLiteral("TimerScansione"));
        int ultima = -1;
        // Connected after the keypad's own handler: runs right after each step.
        QObject::connect(timer, &QTimer::timeout, &ciclo, [&] {
            const int p = tastiera.posizioneEvidenziata();
            if (p == ultima)
                return;
            ultima = p;
            istanti.push_back(orologio.nsecsElapsed());
            if (int(istanti.size()) > Passi)
                ciclo.quit();
        });
        QTimer::singleShot(int(Obiettivo * (Passi + 20)), &ciclo, &QEventLoop::quit);   // never hang
        orologio.start();
        tastiera.Attiva();
        istanti.push_back(0);
        ultima = tastiera.posizioneEvidenziata();
        ciclo.exec();
        tastiera.Disattiva();

        if (int(istanti.size()) <= Passi) {
            state.SkipWithError("the keypad did not step 50 times");
            return;
        }
        std::vector<double> scarti;
        for (size_t i = 1; i < istanti.size(); ++i)
            scarti.push_back(std::abs(double(istanti[i] - istanti[i - 1]) / 1e6 - Obiettivo));
        std::sort(scarti.begin(), scarti.end());
        const double mediana = scarti.size() % 2 ? scarti[scarti.size() / 2]
                                                 : (scarti[scarti.size() / 2 - 1] + scarti[scarti.size() / 2]) / 2;
        state.counters["mediana_ms"] = mediana;
        state.counters["peggiore_ms"] = scarti.back();
        state.counters["deriva_ms"] = double(istanti.back()) / 1e6 - Obiettivo * Passi;
        state.counters["passi"] = double(scarti.size());
    }
}

void BM_PassoAutomaticoNumerica(benchmark::State &state) { MisuraPasso<TastieraNumericaScansione>(state); }
void BM_PassoAutomaticoHDU(benchmark::State &state) { MisuraPasso<TastieraHDUScansione>(state); }

BENCHMARK(BM_PassoAutomaticoNumerica)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PassoAutomaticoHDU)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) { return EseguiBenchmarkQt(argc, argv); }
