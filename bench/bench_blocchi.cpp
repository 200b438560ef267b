// The union movie during an exchange, as a window plays it: frames advanced
// and painted per second and processor time of the whole process (goal: a steady 30 frames a
// second or more, under 25% of one core). The player is shown at the size the
// union takes on a 1920 x 1080 screen and on a 1024 x 768 one, with a full
// union on the stage (eighteen units, eighteen longs, eight flats), and the
// real timer runs the animation. A third case times the drawing of one frame.
#include "bench/principale_qt.h"
#include "exercises/blocks/filmati_blocchi.h"
#include "platform/filmato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QEventLoop>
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

// Counts the paint events of a widget and the longest gap between two.
class ContaDisegni : public QObject {
public:
    int disegni = 0;
    qint64 gapMassimoNs = 0;
    QElapsedTimer orologio;
    qint64 ultimo = -1;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++disegni;
            const qint64 ora = orologio.nsecsElapsed();
            if (ultimo >= 0)
                gapMassimoNs = std::max(gapMassimoNs, ora - ultimo);
            ultimo = ora;
        }
        return QObject::eventFilter(o, e);
    }
};

void Mostra(ShockwaveFlash &sw, const char *prefisso, int quanti)
{
    for (int i = 1; i <= quanti; ++i)
        sw.TSetProperty(QString::fromLatin1(prefisso) + QString::number(i), 7, QStringLiteral("1"));
}

void Cambio(benchmark::State &state, const QString &file, int fotogramma, QSize dimensione)
{
    double fps = 0, fotogrammi = 0, cpu = 0, parete = 0, gap = 0, durata = 0;
    int giri = 0;
    for (auto _ : state) {
        ShockwaveFlash sw;
        sw.resize(dimensione);
        sw.show();
        sw.setMovie(file);
        Mostra(sw, "u", 18);
        Mostra(sw, "da", file.contains(QLatin1String("hdau")) ? 18 : 8);
        Mostra(sw, "h", 8);
        QCoreApplication::processEvents();
        bool finito = false;
        QEventLoop ciclo;
        QObject::connect(&sw, &ShockwaveFlash::FSCommand, &sw, [&] {
            finito = true;
            ciclo.quit();
        });
        ContaDisegni conta;
        sw.installEventFilter(&conta);
        const double c0 = TempoCpuProcesso();
        conta.orologio.start();
        sw.GotoFrame(fotogramma);
        sw.Play();
        QTimer::singleShot(4000, &ciclo, &QEventLoop::quit);
        ciclo.exec();
        const double secondi = conta.orologio.nsecsElapsed() / 1e9;
        const double c = TempoCpuProcesso() - c0;
        sw.removeEventFilter(&conta);
        if (!finito)
            state.SkipWithError("the movie raised no command within 4 seconds");
        fps += secondi > 0 ? conta.disegni / secondi : 0;
        fotogrammi += secondi > 0 ? double(sw.fotogrammiAvanzati()) / secondi : 0;
        cpu += secondi > 0 ? 100.0 * c / secondi : 0;
        gap = std::max(gap, conta.gapMassimoNs / 1e6);
        durata += secondi;
        parete += secondi;
        ++giri;
    }
    // Frames the movie advanced per second, and repaints per second (a frame
    // in which nothing moves, such as the pause at the end, repaints nothing).
    state.counters["movie_frames_per_second"] = giri ? fotogrammi / giri : 0;
    state.counters["paints_per_second"] = giri ? fps / giri : 0;
    state.counters["cpu_percent_of_one_core"] = giri ? cpu / giri : 0;
    state.counters["longest_gap_ms"] = gap;
    state.counters["animation_s"] = giri ? durata / giri : 0;
}

void BM_CambioUnitaUnione99_1024x768(benchmark::State &s)
{
    Cambio(s, QStringLiteral("unione.swf"), 2, QSize(960, 388));
}
void BM_CambioUnitaUnione999_1920x1080(benchmark::State &s)
{
    Cambio(s, QStringLiteral("unionehdau.swf"), 2, QSize(1806, 545));
}
void BM_CambioLunghiUnione999_1920x1080(benchmark::State &s)
{
    Cambio(s, QStringLiteral("unionehdau.swf"), 51, QSize(1806, 545));
}
void BM_CambioLunghiUnione999_1024x768(benchmark::State &s)
{
    Cambio(s, QStringLiteral("unionehdau.swf"), 51, QSize(960, 388));
}

// One frame of the exchange of longs, drawn into an image of 1806 x 545.
void BM_DisegnaFotogramma(benchmark::State &state)
{
    FilmatoBlocchi f(FilmatoBlocchi::Tipo::UnioneHdau);
    for (int i = 1; i <= 18; ++i) {
        f.impostaVisibile(QStringLiteral("u%1").arg(i), true);
        f.impostaVisibile(QStringLiteral("da%1").arg(i), true);
    }
    for (int i = 1; i <= 8; ++i)
        f.impostaVisibile(QStringLiteral("h%1").arg(i), true);
    f.vaiAlFotogramma(FilmatiBlocchi::InizioCambioLunghi + 30);
    QImage img(1806, 545, QImage::Format_ARGB32_Premultiplied);
    const double scala = std::min(1806.0 / f.dimensioneScena().width(), 545.0 / f.dimensioneScena().height());
    for (auto _ : state) {
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.scale(scala, scala);
        f.disegna(p);
        benchmark::DoNotOptimize(img.bits());
    }
}

} // namespace

BENCHMARK(BM_CambioUnitaUnione99_1024x768)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CambioUnitaUnione999_1920x1080)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CambioLunghiUnione999_1920x1080)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CambioLunghiUnione999_1024x768)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisegnaFotogramma)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkQt(argc, argv, [] { FilmatiBlocchi::Registra(); });
}
