// Time from the pupil's click on "Fino al 20" / "Fino al 10" in the bar menu
// to the bar window activated with its first addition on the board (goal:
// median under 50 ms). The window loads as in the program: maximized, its
// texts read from the Italian language file. A second measure also includes
// the first painting of the window.
#include "bench/principale_qt.h"
#include "exercises/bars/finestra_barre.h"
#include "frame/casuale.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/cartella.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// A program folder with the Italian texts, as after a normal installation.
struct Ambiente {
    QTemporaryDir dir;
    Ambiente()
    {
        const QString origine = QCoreApplication::applicationDirPath();
        QFile::copy(origine + QStringLiteral("/Italiano.lng"), dir.filePath(QStringLiteral("Italiano.lng")));
        QFile ini(dir.filePath(QStringLiteral("LangSetting.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Language]\r\nCurrentLanguage=Italiano\r\n");
        ini.close();
        ImpostaCartellaProgramma(dir.path());
        AzzeraStatoCondiviso();
        LeggiLinguaCorrente();
        CaricaTestiCondivisi();
        InizializzaCasuale(7u);
        // No sound device in a benchmark: the sounds are only counted.
        ImpostaRegistroSuoni([](const QString &) {});
    }
};

void Clic(QWidget *w)
{
    const QPointF p = QPointF(w->rect().center());
    QMouseEvent premi(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &premi);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(w, &rilascia);
}

void Misura(benchmark::State &state, const char *pulsante, const char *finestra, bool conPittura)
{
    static Ambiente ambiente;
    if (PercorsoFileLingua().isEmpty()) {
        state.SkipWithError("no language file next to the benchmark");
        return;
    }
    std::vector<double> tempi;
    for (auto _ : state) {
        // The bar menu on screen, waiting for the click.
        Form *menu = CreaFinestra(QStringLiteral("FormMenuBarre"));
        GestoreFinestre::istanza().mostra(menu);
        QCoreApplication::processEvents();
        auto *b = menu->ctl<QPushButton>(QString::fromLatin1(pulsante));
        if (!b) {
            state.SkipWithError("no button");
            break;
        }

        QElapsedTimer t;
        t.start();
        Clic(b);
        auto *f = qobject_cast<FinestraBarre *>(GestoreFinestre::istanza().attiva());
        if (conPittura && f)
            f->repaint();
        const double s = double(t.nsecsElapsed()) / 1e9;

        if (!f || f->objectName() != QLatin1String(finestra) || !f->modello().haAddizione()) {
            state.SkipWithError("the bar window did not open with an addition");
            break;
        }
        state.SetIterationTime(s);
        tempi.push_back(s * 1000.0);

        GestoreFinestre::istanza().scaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!tempi.empty()) {
        std::sort(tempi.begin(), tempi.end());
        state.counters["median_ms"] = tempi[tempi.size() / 2];
        state.counters["p90_ms"] = tempi[std::min(tempi.size() - 1, tempi.size() * 9 / 10)];
        state.counters["max_ms"] = tempi.back();
    }
}

void BM_MenuBarre_FormBarre20(benchmark::State &s) { Misura(s, "Command4", "FormBarre20", false); }
void BM_MenuBarre_FormBarre10(benchmark::State &s) { Misura(s, "Command2", "FormBarre10", false); }
void BM_MenuBarre_FormBarre20_Dipinta(benchmark::State &s) { Misura(s, "Command4", "FormBarre20", true); }
void BM_MenuBarre_FormBarre10_Dipinta(benchmark::State &s) { Misura(s, "Command2", "FormBarre10", true); }

} // namespace

BENCHMARK(BM_MenuBarre_FormBarre20)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuBarre_FormBarre10)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuBarre_FormBarre20_Dipinta)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuBarre_FormBarre10_Dipinta)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const int esito = EseguiBenchmarkQt(argc, argv);
    ImpostaCartellaProgramma(QString());
    return esito;
}
