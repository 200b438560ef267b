// The print dialog's speed:
// - the preview's redraw after a key release in a size box (the height
//   follows the width, the preview is drawn and painted): goal under 16 ms;
// - the picture of an A3 sheet at 300 dpi (4961 x 3508 pixels) drawn off the
//   screen;
// - the time from "Stampa" to the job handed to the print queue for that
//   sheet (needs a print queue: run with CUPS_SERVER set to a private server
//   of scripts/cups-privato; skipped without one).
#include "bench/principale_qt.h"
#include "printing/cattura_finestra.h"
#include "printing/frmavviastampa.h"
#include "printing/motore_stampa.h"
#include "printing/stampa_foglio.h"
#include "tests/printing/test_dialogo_stampa_finto.h"

#include <QApplication>
#include <QPainter>
#include <QPrinterInfo>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

// A sheet laid out from its size: a grid of key squares with digits.
class FoglioProva : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, std::max(1, width() / 200)));
        QFont f = font();
        f.setPixelSize(std::max(4, height() / 12));
        p.setFont(f);
        const double ux = width() / 24.0, uy = height() / 23.0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                const QRectF q((1 + 6 * c) * ux, (2 + 5 * r) * uy, 4 * ux, 4 * uy);
                p.drawRect(q);
                p.drawText(q, Qt::AlignCenter, QString::number(r * 4 + c));
            }
    }
};

void BM_AnteprimaDopoTasto(benchmark::State &state)
{
    SistemaFinto sistema;
    StampanteFinta laser;
    laser.nome = QStringLiteral("Laser");
    laser.cartaPredefinita = QPageSize(QPageSize::A3);
    laser.margini = QMarginsF(5, 5, 5, 5);
    sistema.elenco = {laser};
    sistema.nomePredefinita = laser.nome;
    SistemaFintoInUso uso(sistema);
    MotoreStampa &m = MotoreStampa::istanza();
    m.Azzera();
    int l = 0, a = 0;
    FoglioStampa(l, a, 2);

    // The dialog as StampaFCPB makes it, shown without its modal loop.
    FoglioProva foglio;
    foglio.resize(1024, 768);
    auto *d = new frmAvviaStampa;
    d->carica();
    d->CeOggetto = true;
    d->txtPrX->setText(QStringLiteral("0"));
    d->txtPrY->setText(QStringLiteral("0"));
    d->txtPrW->setText(QStringLiteral("400"));
    d->txtPrH->setText(QStringLiteral("280"));
    d->Proporzione = float(l) / float(a);
    CatturaOggetto(&foglio, QSizeF(l, a));
    d->show();
    d->Form_Activate();
    d->Command1_Click();

    int larghezza = 300;
    for (auto _ : state) {
        d->txtPrW->setText(QString::number(larghezza));
        QKeyEvent rilascio(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
        QCoreApplication::sendEvent(d->txtPrW, &rilascio);
        d->PictureAnteprima->repaint();
        larghezza = larghezza == 300 ? 301 : 300;
    }
    benchmark::DoNotOptimize(d->AltezzaStampa);
    d->chiudi();
    delete d;
    m.Azzera();
}

void BM_CatturaA3A300Dpi(benchmark::State &state)
{
    FoglioProva foglio;
    foglio.resize(1024, 768);
    for (auto _ : state) {
        const bool ok = CatturaOggetto(&foglio, QSizeF(420, 297));
        benchmark::DoNotOptimize(ok);
    }
    state.SetLabel(std::to_string(MotoreStampa::istanza().Immagine.width()) + " x " +
                   std::to_string(MotoreStampa::istanza().Immagine.height()) + " px");
    MotoreStampa::istanza().Azzera();
}

void BM_StampaA3FinoAllaCoda(benchmark::State &state)
{
    MotoreStampa &m = MotoreStampa::istanza();
    m.Azzera();
    if (QPrinterInfo::defaultPrinterName().isEmpty()) {
        state.SkipWithError("no print queue (set CUPS_SERVER to a private server of scripts/cups-privato)");
        return;
    }
    m.ImpostazioniStampante.pagina = QPageSize(QPageSize::A3);
    int l = 0, a = 0;
    if (!FoglioStampa(l, a, 2) || l < 420 || a < 297) {
        state.SkipWithError("the default queue has no whole A3 page");
        return;
    }
    FoglioProva foglio;
    foglio.resize(1024, 768);
    CatturaOggetto(&foglio, QSizeF(420, 297));
    for (auto _ : state) {
        if (!m.StampaInMillimetri(0, 0, 420, 297, QStringLiteral("bench-a3"))) {
            state.SkipWithError("the print failed");
            break;
        }
    }
    m.Azzera();
}

} // namespace

BENCHMARK(BM_AnteprimaDopoTasto)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatturaA3A300Dpi)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampaA3FinoAllaCoda)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkQt(argc, argv);
}
