// The abacus exchange: the cross-fade of the mouse window on its real timer,
// at two screen sizes. Goal: the fades' 200 steps of 0.03 s on time (6.0 s in
// all, no step more than one interval late) with under 25% of one core.
// Counters: frames painted per second, processor time of the whole process,
// the exchange's length and the worst lateness of the steps seen at a frame.
// Two smaller cases give the cost of one step and of one frame.
#include "bench/principale_qt.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "exercises/abacus/formabaco.h"
#include "exercises/abacus/modello_abaco.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

double TempoCpuProcesso()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Counts the frames the movie paints and, at each, how far the steps lag
// behind the clock.
class ContaFotogrammi : public QObject {
public:
    ContaFotogrammi(AnimazioneCambio *a, QElapsedTimer *t) : m_animazione(a), m_orologio(t) {}
    int fotogrammi = 0;
    qint64 ritardoMassimo = 0;   // steps

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_orologio->isValid() && m_animazione->inCorso()) {
            ++fotogrammi;
            const qint64 dovuti = m_orologio->elapsed() / AnimazioneCambio::IntervalloMs;
            ritardoMassimo = std::max(ritardoMassimo, dovuti - m_animazione->passiEseguiti());
        }
        return QObject::eventFilter(o, e);
    }

private:
    AnimazioneCambio *m_animazione;
    QElapsedTimer *m_orologio;
};

FormAbaco *ApriFinestra(QSize dimensione)
{
    GestoreFinestre::istanza().impostaMassimizza(false);
    CaricaTestiCondivisi();
    TipoEsercizio = 18;
    auto *f = dynamic_cast<FormAbaco *>(CreaFinestra(QStringLiteral("FormAbaco")));
    if (!f)
        return nullptr;
    GestoreFinestre::istanza().mostra(f);
    f->resize(dimensione);
    QCoreApplication::processEvents();
    return f;
}

void ChiudiTutto()
{
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DieciUnita(FormAbaco *f)
{
    auto *filmato = dynamic_cast<FilmatoAbaco *>(f->ShockwaveFlash1()->filmato());
    for (int i = 0; i < 10; ++i)
        filmato->cliccato(FilmatoAbaco::rettangoloClip(NomeClipVassoio(RigaUnita, i)).center());
}

void BM_DissolvenzaCambio(benchmark::State &state)
{
    const QSize dimensione(int(state.range(0)), int(state.range(1)));
    FormAbaco *f = ApriFinestra(dimensione);
    if (!f) {
        state.SkipWithError("FormAbaco not registered");
        return;
    }
    double cpu = 0, parete = 0;
    int fotogrammi = 0, passi = 0;
    qint64 ritardo = 0;
    for (auto _ : state) {
        f->EliminaNumeroSW1();
        DieciUnita(f);
        QCoreApplication::processEvents();
        QElapsedTimer orologio;
        ContaFotogrammi conta(f->animazione(), &orologio);
        f->ShockwaveFlash1()->installEventFilter(&conta);
        QEventLoop ciclo;
        QObject::connect(f->animazione(), &AnimazioneCambio::terminata, &ciclo, &QEventLoop::quit);
        QTimer::singleShot(15000, &ciclo, &QEventLoop::quit);
        const double c0 = TempoCpuProcesso();
        orologio.start();
        f->PulsanteCambioUDa_Click();
        ciclo.exec();
        parete += orologio.nsecsElapsed() / 1e9;
        cpu += TempoCpuProcesso() - c0;
        passi += f->animazione()->passiEseguiti();
        f->ShockwaveFlash1()->removeEventFilter(&conta);
        fotogrammi += conta.fotogrammi;
        ritardo = std::max(ritardo, conta.ritardoMassimo);
        if (f->modello().valore() != 10)
            state.SkipWithError("the exchange did not end as it should");
    }
    const double n = double(state.iterations());
    state.counters["exchange_s"] = parete / n;
    state.counters["steps"] = passi / n;
    state.counters["fps"] = parete > 0 ? fotogrammi / parete : 0;
    state.counters["cpu_percent_of_one_core"] = parete > 0 ? 100.0 * cpu / parete : 0;
    state.counters["worst_lag_steps"] = double(ritardo);
    ChiudiTutto();
}

// One step of a fade with the movie (20 clip properties, a repaint asked),
// without painting.
void BM_PassoCambio(benchmark::State &state)
{
    ShockwaveFlash flash;
    flash.resize(1000, 700);
    flash.setMovie(QStringLiteral("swf/abaco.swf"));
    ModelloAbaco modello(RegoleAbaco::Mouse());
    modello.impostaPalco([&](const QString &c, int p, const QString &v) { flash.TSetProperty(c, p, v); });
    modello.EliminaNumeroSW1(18);
    for (auto _ : state) {
        if (!modello.cambioInCorso()) {
            state.PauseTiming();
            modello.EliminaNumeroSW1(18);
            for (int i = 0; i < 10; ++i)
                modello.inserisci(RigaUnita, NomeClipVassoio(RigaUnita, i));
            modello.avviaCambio(RigaUnita);
            state.ResumeTiming();
        }
        modello.passoCambio();
    }
}

// One frame of the abacus at the size it has in the window.
void BM_FotogrammaAbaco(benchmark::State &state)
{
    FormAbaco *f = ApriFinestra(QSize(int(state.range(0)), int(state.range(1))));
    if (!f) {
        state.SkipWithError("FormAbaco not registered");
        return;
    }
    DieciUnita(f);
    f->PulsanteCambioUDa_Click();
    for (int i = 0; i < 50; ++i)
        f->animazione()->tick();
    ShockwaveFlash *flash = f->ShockwaveFlash1();
    QImage img(flash->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        flash->render(&img);
        benchmark::DoNotOptimize(img.bits());
    }
    state.counters["width_px"] = flash->width();
    f->animazione()->finisciSubito();
    ChiudiTutto();
}

} // namespace

BENCHMARK(BM_DissolvenzaCambio)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoCambio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FotogrammaAbaco)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return EseguiBenchmarkQt(argc, argv); }
