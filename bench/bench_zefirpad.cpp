// From a touch report to its effect on a Zefirpad window: a loopback server
// stands for the device service, the window links to it as it does to the
// real one, the server turns touch input on with "OK", then writes 200 digit
// reports, one at a time; each is timed from the moment its bytes leave the
// server to the moment the digit stands in the window's answer box (median
// and 95th percentile; goal: 95th percentile under 20 ms), and to the moment
// the box has painted it on the window. A bin report
// empties the box when it is full, untimed. The bar window up to 20 and the
// number window of the totals up to 9 999, each at 1024 x 768.
#include "bench/principale_qt.h"
#include "controls/collegamento_zf.h"
#include "controls/griglia_tocco.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int Rapporti = 200;

// The report of a touch at the middle of a key's zone.
QByteArray Rapporto(int tasto)
{
    const GrigliaTocco &g = GrigliaBarreNumeri();
    const IntervalloTocco &c = g.colonne[size_t(g.ColonnaDelTasto(tasto))];
    const IntervalloTocco &r = g.righe[size_t(g.RigaDelTasto(tasto))];
    QByteArray t;
    t.append(char(64 + (c.primo + c.ultimo) / 2)).append(char(64 + (r.primo + r.ultimo) / 2)).append('1');
    return t;
}

// Runs the event loop until the condition holds (checked whenever the
// answer box changes, and every millisecond) or the time is up. The loop
// sleeps between events, as the program's own does.
QLineEdit *g_casella = nullptr;
bool Attendi(const std::function<bool()> &fatto, int ms)
{
    if (fatto())
        return true;
    QEventLoop ciclo;
    auto prova = [&] {
        if (fatto())
            ciclo.quit();
    };
    QMetaObject::Connection c;
    if (g_casella)
        c = QObject::connect(g_casella, &QLineEdit::textChanged, &ciclo, prova);
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, prova);
    controllo.start(1);
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    QObject::disconnect(c);
    return fatto();
}

void LatenzaTocco(benchmark::State &state, const QString &nome, int tipo, int cifreMassime)
{
    QTcpServer servizio;
    if (!servizio.listen(QHostAddress::LocalHost, 0)) {
        state.SkipWithError("no loopback server");
        return;
    }
    CollegamentoZF::ImpostaIndirizzo(QStringLiteral("127.0.0.1"), servizio.serverPort());
    ModalitaInput = InputTastieraZF;
    NumeroMassimo = 20;
    TipoEsercizio = int16_t(tipo);
    GestoreFinestre::istanza().impostaMassimizza(false);
    Form *f = CreaFinestra(nome);
    if (!f) {
        state.SkipWithError("window not registered");
        return;
    }
    GestoreFinestre::istanza().mostra(f);
    f->resize(1024, 768);
    QPointer<QTcpSocket> presa;
    if (!Attendi([&] { return servizio.hasPendingConnections(); }, 5000)) {
        state.SkipWithError("the window did not connect");
        return;
    }
    presa = servizio.nextPendingConnection();
    // The touch request, then "OK": touch input on (its message box closed).
    Attendi([&] { return presa->bytesAvailable() >= 12; }, 5000);
    presa->readAll();
    presa->write("OK");
    presa->flush();
    Attendi([] { return false; }, 100);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != f && w->isVisible() && w->inherits("QMessageBox"))
            w->close();
    auto *box = f->findChild<QLineEdit *>(QStringLiteral("TestoInput"));
    if (!box) {
        state.SkipWithError("no answer box");
        return;
    }
    g_casella = box;
    struct Libera {
        ~Libera() { g_casella = nullptr; }
    } libera;

    ContaDisegni pittore;
    box->installEventFilter(&pittore);
    std::vector<double> ms, dipinto;
    for (auto _ : state) {
        for (int i = 0; i < Rapporti; ++i) {
            if (box->text().size() >= cifreMassime) {
                presa->write(Rapporto(13));
                presa->flush();
                if (!Attendi([&] { return box->text().isEmpty(); }, 2000)) {
                    state.SkipWithError("the bin did nothing");
                    return;
                }
            }
            const int prima = int(box->text().size());
            const int cifra = 1 + i % 9;
            QElapsedTimer orologio;
            orologio.start();
            presa->write(Rapporto(cifra + 1));
            presa->flush();
            if (!Attendi([&] { return box->text().size() > prima; }, 2000)) {
                state.SkipWithError("a digit did not arrive");
                return;
            }
            ms.push_back(orologio.nsecsElapsed() / 1e6);
            const int disegni = pittore.disegni;
            if (!Attendi([&] { return pittore.disegni > disegni; }, 2000)) {
                state.SkipWithError("the digit was not painted");
                return;
            }
            dipinto.push_back(orologio.nsecsElapsed() / 1e6);
        }
    }
    box->removeEventFilter(&pittore);
    std::sort(ms.begin(), ms.end());
    std::sort(dipinto.begin(), dipinto.end());
    state.counters["in_box_median_ms"] = ms[ms.size() / 2];
    state.counters["in_box_p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["in_box_worst_ms"] = ms.back();
    state.counters["painted_median_ms"] = dipinto[dipinto.size() / 2];
    state.counters["painted_p95_ms"] = dipinto[dipinto.size() * 95 / 100];
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CollegamentoZF::ImpostaIndirizzo(QString(), 0);
}

void BM_ToccoBarre20(benchmark::State &s) { LatenzaTocco(s, QStringLiteral("FormBarre20ZF"), 1, 2); }
void BM_ToccoNumeriTotale(benchmark::State &s) { LatenzaTocco(s, QStringLiteral("FormNumeriTotaleZF"), 19, 5); }

} // namespace

BENCHMARK(BM_ToccoBarre20)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToccoNumeriTotale)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return EseguiBenchmarkQt(argc, argv); }
