#include "bench/principale_qt.h"

#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/tasti.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int EseguiBenchmarkQt(int argc, char **argv, const std::function<void()> &prima)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallaSostituzioniCaratteri();
    // A held key acts once; Enter clicks a focused button.
    FiltroTasti::Installa();
    if (prima)
        prima();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
