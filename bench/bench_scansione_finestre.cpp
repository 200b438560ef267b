// The automatic scan inside two scanning windows while their movie plays an
// exchange: how late each step of the numeric keypad comes (median and worst
// over 50 steps of 0.25 s, measured against the grid of steps from the
// keypad's start) and the processor time of the whole process meanwhile, at
// 1024 x 768 and at 1920 x 1080, the numeric keypad scanning for the total.
// - The block window up to 99 (FormLUScansione): the union movie plays the
//   exchange of ten units for a long over and over with the real timers
//   (goal: no step later than 50 ms, under 25% of one core).
// - The abacus window (FormAbacoScansione): ten beads on the units rod
//   cross-fade into one ten over and over, the fade's steps on their real
//   timer every 30 ms and the abacus movie painting each (goal: median under
//   5 ms, worst under 20 ms).
// Counters also give the animation's frames per second (the fade's steps for
// the abacus) and the paints per second of its movie.
//
// In use no keypad scans during an exchange (both windows start a keypad
// only after it); the two run together here so that the keypad's steps feel
// the heaviest drawing the window does.
#include "bench/principale_qt.h"
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/formabacoscansione.h"
#include "exercises/abacus/modello_abaco.h"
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
#include <functional>
#include <vector>

namespace {

constexpr int Passi = 50;
constexpr int PassoMs = 250;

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

// What plays in a window while its keypad scans, started again whenever it
// ends.
struct Animazione {
    ShockwaveFlash *filmato = nullptr;   // the movie painting it: its paints are counted
    // Starts it from its beginning; false when it cannot start.
    std::function<bool()> avvia;
    // Frames it has moved since it was last started.
    std::function<qint64()> fotogrammi;
    // Calls back at each end (disconnected when the measure is over).
    std::function<QMetaObject::Connection(std::function<void()>)> allaFine;
};

// The keypad started on the grid of its steps while the animation plays over
// and over: the lateness of each step, the processor time and the
// animation's pace as counters.
void RitardoPassi(benchmark::State &state, TastieraScansione *tastiera, const Animazione &animazione)
{
    auto *timer = tastiera->findChild<QTimer *>(QStringLiteral("TimerScansione"));
    std::vector<double> ritardi;
    double cpu = 0, fotogrammi = 0, cambi = 0, disegni = 0;
    ContaDisegni pittore;
    animazione.filmato->installEventFilter(&pittore);
    for (auto _ : state) {
        qint64 avanzati = 0;
        int animazioni = 0;
        bool ripartita = true;
        auto riparti = [&animazione, &avanzati, &ripartita] {
            avanzati += animazione.fotogrammi();
            ripartita = animazione.avvia() && ripartita;
        };
        // A restart still pending when the measure ends dies with it.
        QObject ripartenze;
        const auto connessione = animazione.allaFine([&] {
            ++animazioni;
            QTimer::singleShot(0, &ripartenze, riparti);
        });
        riparti();
        avanzati = 0;
        if (!ripartita) {
            QObject::disconnect(connessione);
            state.SkipWithError("the animation did not start");
            break;
        }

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
        fotogrammi += double(avanzati + animazione.fotogrammi()) / secondi;
        cambi += animazioni / secondi;
        disegni += pittore.disegni / secondi;
        QObject::disconnect(conta);
        QObject::disconnect(connessione);
        if (int(passi.size()) < Passi) {
            state.SkipWithError("the keypad stopped stepping");
            break;
        }
        if (!ripartita) {
            state.SkipWithError("the animation did not start again");
            break;
        }
        for (int k = 0; k < Passi; ++k)
            ritardi.push_back((passi[size_t(k)] - qint64(k + 1) * PassoMs * 1000000LL) / 1e6);
    }
    animazione.filmato->removeEventFilter(&pittore);
    std::sort(ritardi.begin(), ritardi.end());
    const double giri = double(state.iterations());
    state.counters["step_late_median_ms"] = ritardi.empty() ? 0 : ritardi[ritardi.size() / 2];
    state.counters["step_late_worst_ms"] = ritardi.empty() ? 0 : ritardi.back();
    state.counters["cpu_percent_of_one_core"] = giri > 0 ? cpu / giri : 0;
    state.counters["movie_frames_per_second"] = giri > 0 ? fotogrammi / giri : 0;
    state.counters["exchanges_per_second"] = giri > 0 ? cambi / giri : 0;
    state.counters["movie_paints_per_second"] = giri > 0 ? disegni / giri : 0;
}

void ChiudiTutto()
{
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RitardoPassiBlocchi(benchmark::State &state, QSize dimensione)
{
    FormLUScansione *f = AlTotale(dimensione);
    if (!f || f->modello().stadio() != ModelloBlocchi::Stadio::TotaleRichiesto) {
        state.SkipWithError("the window did not reach its total");
        ChiudiTutto();
        return;
    }
    ShockwaveFlash *unione = f->ShockwaveFlash3();
    Animazione cambio;
    cambio.filmato = unione;
    cambio.avvia = [unione] {
        // Ten units on the union again, for the exchange to move.
        for (int i = 1; i <= 10; ++i)
            unione->TSetProperty(QStringLiteral("u%1").arg(i), 7, QStringLiteral("1"));
        unione->GotoFrame(FilmatiBlocchi::InizioCambioUnita);
        unione->Play();
        return true;
    };
    cambio.fotogrammi = [unione] { return unione->fotogrammiAvanzati(); };
    cambio.allaFine = [unione](std::function<void()> fatto) {
        return QObject::connect(unione, &ShockwaveFlash::FSCommand, unione, std::move(fatto));
    };
    RitardoPassi(state, f->TastieraNumericaScansione1(), cambio);
    ChiudiTutto();
}

// The abacus window with its own abacus in reach. Through the window's
// handlers a tenth bead starts the exchange and stops every keypad; here the
// beads go straight onto the window's abacus and its own animation fades
// them, so the numeric keypad asking for the total keeps scanning (the end
// of a fade brings no keypad back while the window waits for the answer).
class AbacoScansioneAperto : public FormAbacoScansione {
public:
    ModelloAbaco &abaco() { return modelloDaAggiornare(); }
};

// The abacus window in automatic scanning, its building ended: the numeric
// keypad asks for the total.
AbacoScansioneAperto *AllaRisposta(QSize dimensione)
{
    ModalitaInput = InputScansioneAutomatica;
    DurataPassoScansione = 1;   // 0.25 s
    TipoEsercizio = 2;
    CaricaTestiCondivisi();   // the signs of the addition
    auto *f = new AbacoScansioneAperto;
    GestoreFinestre::istanza().impostaMassimizza(false);
    GestoreFinestre::istanza().mostra(f);
    f->resize(dimensione);
    QCoreApplication::processEvents();
    f->TastieraHDUScansione1_ComunicaPulsante(TastieraHDUScansione::TastoConferma);
    QCoreApplication::processEvents();
    return f;
}

void RitardoPassiAbaco(benchmark::State &state, QSize dimensione)
{
    AbacoScansioneAperto *f = AllaRisposta(dimensione);
    if (f->fase() != FormAbacoScansione::Fase::Risposta) {
        state.SkipWithError("the window did not reach its answer");
        ChiudiTutto();
        return;
    }
    AnimazioneCambio *dissolvenza = f->animazione();
    Animazione cambio;
    cambio.filmato = f->ShockwaveFlash1();
    cambio.avvia = [f, dissolvenza] {
        // Ten units on the rod again, then their exchange for a ten.
        f->EliminaNumeroSW1();
        for (int i = 0; i < PosizioniPerRiga; ++i)
            f->abaco().inserisci(RigaUnita);
        return dissolvenza->avvia(RigaUnita);
    };
    cambio.fotogrammi = [dissolvenza] { return qint64(dissolvenza->passiEseguiti()); };
    cambio.allaFine = [dissolvenza](std::function<void()> fatto) {
        return QObject::connect(dissolvenza, &AnimazioneCambio::terminata, dissolvenza, std::move(fatto));
    };
    RitardoPassi(state, f->TastieraNumericaScansione1(), cambio);
    ChiudiTutto();
}

void BM_PassoScansioneDuranteIlCambio_1024x768(benchmark::State &s) { RitardoPassiBlocchi(s, QSize(1024, 768)); }
void BM_PassoScansioneDuranteIlCambio_1920x1080(benchmark::State &s) { RitardoPassiBlocchi(s, QSize(1920, 1080)); }
void BM_PassoScansioneDuranteLaDissolvenzaAbaco_1024x768(benchmark::State &s)
{
    RitardoPassiAbaco(s, QSize(1024, 768));
}
void BM_PassoScansioneDuranteLaDissolvenzaAbaco_1920x1080(benchmark::State &s)
{
    RitardoPassiAbaco(s, QSize(1920, 1080));
}

} // namespace

BENCHMARK(BM_PassoScansioneDuranteIlCambio_1024x768)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PassoScansioneDuranteIlCambio_1920x1080)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PassoScansioneDuranteLaDissolvenzaAbaco_1024x768)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PassoScansioneDuranteLaDissolvenzaAbaco_1920x1080)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkQt(argc, argv, [] { FilmatiBlocchi::Registra(); });
}
