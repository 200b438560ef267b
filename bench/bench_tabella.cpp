// From the click on a button of the hundred-square menu to the hundred square
// ready: the window made, loaded (texts from the language file, layout,
// pointer, icon), shown maximized and activated with its 100 cells painted
// for the first question, the menu gone, and the pending events (the first
// paint among them) dispatched. Figures: median, best and worst of 40
// openings, in milliseconds, with and without a language file, and the
// median of the time up to the end of the activation (before the first
// paint). Goal: median below 50 ms.
#include "bench/principale_qt.h"
#include "exercises/numbers/formtabella.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/cartella.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Aperture = 40;
const int Tipi[] = {0, 1, 5, 6, 10};

// The program's Italian language file (next to the executable), copied into
// a folder of the benchmark's own; without it the windows keep their texts.
QTemporaryDir *Cartella(bool conLingua)
{
    auto *dir = new QTemporaryDir;
    ImpostaCartellaProgramma(dir->path());
    LinguaCorrente.clear();
    if (conLingua) {
        QFile origine(QCoreApplication::applicationDirPath() + QStringLiteral("/Italiano.lng"));
        if (origine.open(QIODevice::ReadOnly)) {
            QFile copia(dir->filePath(QStringLiteral("Italiano.lng")));
            if (copia.open(QIODevice::WriteOnly)) {
                copia.write(origine.readAll());
                LinguaCorrente = QStringLiteral("Italiano");
            }
        }
    }
    CaricaTestiCondivisi();
    return dir;
}

void MisuraApertura(benchmark::State &state, bool conLingua)
{
    QTemporaryDir *dir = Cartella(conLingua);
    ImpostaRegistroSuoni([](const QString &) {});
    GestoreFinestre &g = GestoreFinestre::istanza();
    g.impostaMassimizza(true);
    for (auto _ : state) {
        std::vector<double> tempi, tempiClic;
        int pronte = 0;
        for (int i = 0; i < Aperture; ++i) {
            // The menu, shown and settled, is not part of the figure.
            Form *menu = CreaFinestra(QStringLiteral("FormMenuTabella"));
            if (!menu || !FinestraRegistrata(QStringLiteral("FormTabella"))) {
                state.SkipWithError("the hundred square or its menu is missing");
                delete menu;
                break;
            }
            g.mostra(menu);
            QCoreApplication::processEvents();
            auto *pulsante = menu->ctl<QPushButton>(QStringLiteral("Command2"), Tipi[i % 5]);

            QElapsedTimer orologio;
            orologio.start();
            pulsante->click();
            const qint64 nsClic = orologio.nsecsElapsed();
            QCoreApplication::processEvents();
            const qint64 ns = orologio.nsecsElapsed();
            tempiClic.push_back(double(nsClic) / 1e6);

            auto *f = qobject_cast<FormTabella *>(g.attiva());
            bool pronta = f && f->isVisible() && f->EtichettaNumero()->text() == f->modello().domanda();
            for (int n = 0; pronta && n < FormTabella::NumeroCelle; ++n)
                pronta = f->Numero(n) && f->Numero(n)->isVisible() && f->Numero(n)->isEnabled() &&
                         f->Numero(n)->BackColor() == FormTabella::ColoreLibera;
            pronte += pronta;
            tempi.push_back(double(ns) / 1e6);
            g.scaricaTutte();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (tempi.empty())
            break;
        std::sort(tempi.begin(), tempi.end());
        const size_t m = tempi.size() / 2;
        state.counters["mediana_ms"] = tempi.size() % 2 ? tempi[m] : (tempi[m - 1] + tempi[m]) / 2;
        state.counters["peggiore_ms"] = tempi.back();
        state.counters["migliore_ms"] = tempi.front();
        state.counters["pronte"] = pronte;
        std::sort(tempiClic.begin(), tempiClic.end());
        state.counters["mediana_attivazione_ms"] = tempiClic[tempiClic.size() / 2];
    }
    ImpostaRegistroSuoni({});
    ImpostaCartellaProgramma(QString());
    delete dir;
}

void BM_AperturaTabellaItaliano(benchmark::State &state) { MisuraApertura(state, true); }
void BM_AperturaTabellaSenzaLingua(benchmark::State &state) { MisuraApertura(state, false); }

BENCHMARK(BM_AperturaTabellaItaliano)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AperturaTabellaSenzaLingua)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) { return EseguiBenchmarkQt(argc, argv); }
