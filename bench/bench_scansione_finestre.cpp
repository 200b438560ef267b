// The automatic scan inside the scanning block window up to 99 while the
// union movie plays an exchange animation: how late each step of the numeric
// keypad comes (median and worst over 50 steps of 0.25 s, measured against
// the grid of steps from the keypad's start) and the processor time of the
// whole process meanwhile (goal: no step later than 50 ms, under 25% of one
// core). The window stands at 1024 x 768 and at 1920 x 1080, its numeric
// keypad scanning for the total, and the union movie plays the exchange of
// ten units for a long over and over with the real timers.
//
// In use no keypad scans during an exchange (the window starts the numeric
// keypad only after the exchange's wait); the two run together here so that
// the keypad's steps feel the heaviest drawing the window does.
#include "bench/principale_qt.h"
#include "controls/tastiera_numerica_scansione.h"
#include "exercises/blocks/filmati_blocchi.h"
#include "exercises/blocks/formluscansione.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int Passi = 50;
constexpr int PassoMs = 250;

// Counts the paint events of a widget.
class ContaDisegni : public QObject {
public:
    int disegni = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++disegni;
        return QObject::eventFilter(o, e);
    }
};

double TempoCpuProcesso()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The window up to 99 in automatic scanning, brought to its total: both
// addends built with the place-value keypad's keys, the exchange done; the
// waits pass at once while it gets there.
FormLUScansione *AlTotale(QSize dimensione)
{
    ModalitaInput = InputScansioneAutomatica;
    DurataPassoScansione = 1;   // 0.25 s
    TipoEsercizio = 2;          // every addition needs the exchange
    auto *f = qobject_cast<FormLUScansione *>(CreaFinestra(QStringLiteral("FormLUScansione")));
    if (!f)
        return nullptr;
    GestoreFinestre::istanza().impostaMassimizza(false);
    GestoreFinestre::istanza().mostra(f);
    f->resize(dimensione);
    QCoreApplication::processEvents();
    ImpostaAttesaProva([](double) {});
    for (int addendo : {f->modello().Addendo1(), f->modello().Addendo2()}) {
        for (int i = 0; i < addendo / 10; ++i)
            f->TastieraHDUScansione1_ComunicaPulsante(2);
        for (int i = 0; i < addendo % 10; ++i)
            f->TastieraHDUScansione1_ComunicaPulsante(3);
        f->TastieraHDUScansione1_ComunicaPulsante(5);
    }
    f->PulsanteCambio_Click();
    ImpostaAttesaProva({});
    QCoreApplication::processEvents();
    return f;
}

void RitardoPassi(benchmark::State &state, QSize dimensione)
{
    FormLUScansione *f = AlTotale(dimensione);
    if (!f || f->modello().stadio() != ModelloBlocchi::Stadio::TotaleRichiesto) {
        state.SkipWithError("the window did not reach its total");
        return;
    }
    TastieraNumericaScansione *tastiera = f->TastieraNumericaScansione1();
    auto *timer = tastiera->findChild<QTimer *>(QStringLiteral("TimerScansione"));
    ShockwaveFlash *unione = f->ShockwaveFlash3();
    std::vector<double> ritardi;
    double cpu = 0, fotogrammi = 0, cambi = 0, disegni = 0;
    ContaDisegni pittore;
    unione->installEventFilter(&pittore);
    for (auto _ : state) {
        // The exchange animation, started again whenever it ends.
        qint64 avanzati = 0;
        int animazioni = 0;
        auto riparti = [unione, &avanzati] {
            avanzati += unione->fotogrammiAvanzati();
            // Ten units on the union again, for the exchange to move.
            for (int i = 1; i <= 10; ++i)
                unione->TSetProperty(QStringLiteral("u%1").arg(i), 7, QStringLiteral("1"));
            unione->GotoFrame(FilmatiBlocchi::InizioCambioUnita);
            unione->Play();
        };
        const auto connessione = QObject::connect(unione, &ShockwaveFlash::FSCommand, unione, [&] {
            ++animazioni;
            QTimer::singleShot(0, unione, riparti);
        });
        riparti();
        avanzati = 0;

        QElapsedTimer orologio;
        QEventLoop ciclo;
        std::vector<qint64> passi;
        const auto conta = QObject::connect(timer, &QTimer::timeout, &ciclo, [&] {
            passi.push_back(orologio.nsecsElapsed());
            if (int(passi.size()) == Passi)
                ciclo.quit();
        });
        QTimer::singleShot(Passi * PassoMs * 3, &ciclo, &QEventLoop::quit);
        const double c0 = TempoCpuProcesso();
        pittore.disegni = 0;
        // The keypad starts now: its steps are due every 250 ms from here.
        tastiera->Attiva();
        orologio.start();
        ciclo.exec();
        const double secondi = orologio.nsecsElapsed() / 1e9;
        cpu += 100.0 * (TempoCpuProcesso() - c0) / secondi;
        fotogrammi += double(avanzati + unione->fotogrammiAvanzati()) / secondi;
        cambi += animazioni / secondi;
        disegni += pittore.disegni / secondi;
        QObject::disconnect(conta);
        QObject::disconnect(connessione);
        if (int(passi.size()) < Passi) {
            state.SkipWithError("the keypad stopped stepping");
            break;
        }
        for (int k = 0; k < Passi; ++k)
            ritardi.push_back((passi[size_t(k)] - qint64(k + 1) * PassoMs * 1000000LL) / 1e6);
    }
    unione->removeEventFilter(&pittore);
    std::sort(ritardi.begin(), ritardi.end());
    const double giri = double(state.iterations());
    state.counters["step_late_median_ms"] = ritardi.empty() ? 0 : ritardi[ritardi.size() / 2];
    state.counters["step_late_worst_ms"] = ritardi.empty() ? 0 : ritardi.back();
    state.counters["cpu_percent_of_one_core"] = giri > 0 ? cpu / giri : 0;
    state.counters["movie_frames_per_second"] = giri > 0 ? fotogrammi / giri : 0;
    state.counters["exchanges_per_second"] = giri > 0 ? cambi / giri : 0;
    state.counters["movie_paints_per_second"] = giri > 0 ? disegni / giri : 0;
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_PassoScansioneDuranteIlCambio_1024x768(benchmark::State &s) { RitardoPassi(s, QSize(1024, 768)); }
void BM_PassoScansioneDuranteIlCambio_1920x1080(benchmark::State &s) { RitardoPassi(s, QSize(1920, 1080)); }

} // namespace

BENCHMARK(BM_PassoScansioneDuranteIlCambio_1024x768)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PassoScansioneDuranteIlCambio_1920x1080)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkQt(argc, argv, [] { FilmatiBlocchi::Registra(); });
}
