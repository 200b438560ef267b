// Time to open an exercise menu: build the window, translate it from the
// Italian language file, record its layout, show it maximized and activate it
// (the gradient is painted). Reported as the median of repeated runs, per menu.
#include "bench/principale_qt.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const char *const kMenu[] = {"FormMenuBarre", "FormMenuNumeri", "FormMenuTabella", "FormMenuPLU", "FormMenuAbaco"};

void BM_ApriMenuEsercizi(benchmark::State &state)
{
    const QString nome = QString::fromLatin1(kMenu[state.range(0)]);
    state.SetLabel(nome.toStdString());
    GestoreFinestre &gestore = GestoreFinestre::istanza();
    for (auto _ : state) {
        Form *menu = CreaFinestra(nome);
        if (!menu) {
            state.SkipWithError("menu not registered");
            break;
        }
        gestore.mostra(menu);
        benchmark::DoNotOptimize(menu->cliente()->immagineSfondo().isNull());
        state.PauseTiming();
        gestore.scaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ApriMenuEsercizi)
    ->DenseRange(0, 4)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkQt(argc, argv, [] {
        // The language files lie next to the executable, as for the program.
        LinguaCorrente = QStringLiteral("Italiano");
        if (MLSGetString(QStringLiteral("0031")).isEmpty())
            qWarning("Italiano.lng not found: the menus keep their designed texts");
    });
}
