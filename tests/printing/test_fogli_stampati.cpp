// Every Zefirpad key sheet printed through a real print queue (the private
// CUPS PDF queue of coda_pdf.h), the way a teacher prints it: the sheet
// opened as its menu opens it, paper and orientation chosen in the driver's
// dialog, margins and size typed in millimetres, "Stampa". The page is
// rendered at 1 pixel per millimetre and every key outline must lie within
// 1 mm of where the sheet's grid puts it on the rectangle typed (24 columns
// and 23 rows of units across it); a key that does nothing leaves the paper
// blank. Skipped without the queue. With CONTARELLO_FOGLI_DETTAGLIO set,
// every key's four edges are listed against where they belong.
#include "frame/registro_finestre.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "printing/formstampafoglio.h"
#include "printing/frmavviastampa.h"
#include "printing/motore_stampa.h"
#include "printing/stampa_foglio.h"
#include "tests/printing/coda_pdf.h"
#include "tests/printing/fogli_attesi.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

using coda_pdf::Inchiostro;
using coda_pdf::Tratto;

// One print: the sheet, the paper and its orientation as chosen in the
// driver's dialog, and the margins and size typed in the dialog (mm).
struct CasoFoglio {
    const char *finestra;
    QPageSize::PageSizeId carta;
    int orientamento;   // 1 portrait, 2 landscape
    int x, y, w, h;
};

// Every sheet once on each paper; on each paper the orientations alternate,
// so both are printed on A3 and on A4. Sizes from nearly the whole page down
// to a third of it, in proportion and out of it (the sheet is then drawn
// again at the ratio typed).
const CasoFoglio kCasi[] = {
    {"FormStampaFoglioNumeri", QPageSize::A3, 2, 12, 9, 390, 276},
    {"FormStampaFoglioNumeri", QPageSize::A4, 1, 6, 40, 195, 150},
    {"FormStampaFoglioNumeri2", QPageSize::A3, 1, 10, 30, 280, 215},
    {"FormStampaFoglioNumeri2", QPageSize::A4, 2, 8, 7, 280, 190},
    {"FormStampaLU", QPageSize::A3, 2, 5, 20, 405, 260},
    {"FormStampaLU", QPageSize::A4, 1, 3, 50, 200, 143},
    {"FormStampaPLU", QPageSize::A3, 1, 7, 15, 288, 230},
    {"FormStampaPLU", QPageSize::A4, 2, 20, 12, 240, 171},
    {"FormStampaAbaco", QPageSize::A3, 2, 30, 25, 360, 250},
    {"FormStampaAbaco", QPageSize::A4, 1, 4, 60, 150, 110},
};

std::string Descrivi(const CasoFoglio &c)
{
    return std::string(c.finestra) + (c.carta == QPageSize::A3 ? " A3" : " A4") +
           (c.orientamento == 2 ? " landscape" : " portrait");
}

// The window the sheet opens over, as the Zefirpad window is.
class FinestraSotto : public Form {
public:
    FinestraSotto() : Form(QStringLiteral("FinestraSotto"), 6000, 4000) {}
};

// In the driver's page dialog (opened by "Proprietà"), as a user sets it: the
// paper, the orientation, OK.
void ScegliNelDialogoDelDriver(QPageSize::PageSizeId carta, int orientamento)
{
    QTimer::singleShot(0, [carta, orientamento] {
        auto *dialogo = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto *carte = dialogo->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        auto *verso = dialogo->findChild<QRadioButton *>(
            orientamento == 2 ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        ASSERT_NE(carte, nullptr);
        ASSERT_NE(verso, nullptr);
        const QString nome = carta == QPageSize::A3 ? QStringLiteral("A3") : QStringLiteral("A4");
        int indice = -1;
        for (int i = 0; i < carte->count() && indice < 0; ++i)
            if (carte->itemText(i) == nome || carte->itemText(i).startsWith(nome + QLatin1Char(' ')))
                indice = i;
        ASSERT_GE(indice, 0) << nome.toStdString();
        carte->setCurrentIndex(indice);
        verso->click();
        dialogo->accept();
    });
}

class FogliTastiStampaSuCoda : public FinestreDiProva {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        MotoreStampa::istanza().Azzera();
        if (const QString motivo = pdf.motivoAssenza(); !motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        ASSERT_FALSE(pdf.coda.isEmpty()) << "the private server has no default queue";
        sotto = new FinestraSotto;
        GestoreFinestre::istanza().mostra(sotto);
    }
    void TearDown() override
    {
        ImpostaOsservatoreDialogoProva({});
        MotoreStampa::istanza().Azzera();
        FinestreDiProva::TearDown();
    }

    // Opens the sheet as its menu does and, in the print dialog it hands
    // itself to, chooses the paper and orientation in the driver's dialog,
    // types the margins and size, and prints. True when the dialog closed
    // after printing and the sheet has gone.
    bool stampa(const CasoFoglio &c)
    {
        bool chiuso = false;
        ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
            ScegliNelDialogoDelDriver(c.carta, c.orientamento);
            d.cmdProprieta->click();
            d.Command1->click();
            d.txtPrX->setText(QString::number(c.x));
            d.txtPrY->setText(QString::number(c.y));
            d.txtPrW->setText(QString::number(c.w));
            d.txtPrH->setText(QString::number(c.h));
            d.cmdStampa->click();
            chiuso = d.chiusa();
            if (!chiuso)
                d.cmdChiudi->click();
        });
        auto *f = qobject_cast<FormStampaFoglio *>(CreaFinestra(QString::fromLatin1(c.finestra)));
        EXPECT_NE(f, nullptr);
        if (!f)
            return false;
        QPointer<FormStampaFoglio> guardia(f);
        GestoreFinestre::istanza().mostra(f);
        const bool andato = QTest::qWaitFor([&] { return !guardia || guardia->scaricata(); }, 10000);
        EXPECT_TRUE(andato) << "the sheet stayed on the screen";
        return chiuso && andato;
    }

    coda_pdf::CodaPdf pdf;
    MessaggiDiProva messaggi;
    QPointer<FinestraSotto> sotto;
};

// Where a key outline was found on the page against where it belongs.
struct Bordi {
    double sinistra, destra, alto, basso;
};

TEST_F(FogliTastiStampaSuCoda, OgniQuadratoCadeAlMillimetroSuA3EA4)
{
    std::map<std::string, double> peggiore;   // by sheet, mm
    for (const CasoFoglio &c : kCasi) {
        const std::string caso = Descrivi(c);
        SCOPED_TRACE(caso);
        const fogli_attesi::FoglioAtteso *foglio = fogli_attesi::AttesoDiNome(c.finestra);
        ASSERT_NE(foglio, nullptr);
        messaggi.clear();
        const QStringList prima = pdf.presenti();
        ASSERT_TRUE(stampa(c)) << messaggi.testi().join('|').toStdString();
        EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();

        const QString base = cartella() + QStringLiteral("/pagina-") + QString::fromLatin1(c.finestra) +
                             QString::number(int(c.carta)) + QString::number(c.orientamento);
        QImage pagina = pdf.attendiPagina(QStringLiteral("Zefirpad"), base, prima);
        ASSERT_FALSE(pagina.isNull());
        const double spostamento = c.orientamento == 2 ? coda_pdf::Raddrizza(pagina, c.carta) : 0.0;
        QSizeF foglioMm = QPageSize(c.carta).size(QPageSize::Millimeter);
        if (c.orientamento == 2)
            foglioMm.transpose();
        EXPECT_NEAR(pagina.width(), foglioMm.width(), 1.5);
        EXPECT_NEAR(pagina.height(), foglioMm.height(), 1.5);

        // A grid unit is a 24th of the rectangle's width and a 23rd of its
        // height, in millimetres of the page (the queue's printable area is
        // the whole page). The sheet is drawn for the print on a picture of
        // some thousands of pixels, its units whole twips: their truncation
        // moves an edge by an eighth of a millimetre at most.
        const double unitaX = c.w / 24.0, unitaY = c.h / 23.0;
        // The outline's width: its pixels on a 1024 x 768 screen, grown with
        // the sheet.
        const double bordoX = foglio->bordoPixel * std::min(c.w / 1024.0, c.h / 768.0);
        const double bordoY = bordoX;

        double peggio = 0;
        for (int i = 0; i < foglio->numero(); ++i) {
            const QRectF atteso(c.x + foglio->colonna(i) * unitaX, c.y + foglio->riga(i) * unitaY,
                                foglio->larghezza * unitaX, foglio->altezza * unitaY);
            const char contenuto = foglio->contenuto(i);
            if (!foglio->visibile(i)) {
                // Blank where the key does nothing.
                double inchiostro = 0;
                int n = 0;
                for (int y = int(atteso.top() + 3); y < int(atteso.bottom() - 3); ++y)
                    for (int x = int(atteso.left() + 3 + spostamento); x < int(atteso.right() - 3 + spostamento); ++x, ++n)
                        inchiostro += coda_pdf::InchiostroDi(pagina.pixel(x, y), Inchiostro::Grigio);
                EXPECT_LT(inchiostro / std::max(1, n), 0.01) << "key " << i + 1 << " does nothing but is printed";
                continue;
            }
            // Each band of the outline read across, on a line where nothing
            // else of the key is near it: the middle for a digit or a
            // picture, low down for a letter (it stands at the top, on its
            // colour, which reads as white here). Inwards the line stops
            // short of the digit, the picture or the letter.
            const double dentro =
                contenuto == 'i' ? std::min(3.0, 0.04 * std::min(atteso.width(), atteso.height())) : 2.5;
            const int riga = int(contenuto == 'l' ? atteso.top() + 0.88 * atteso.height() : atteso.center().y());
            const int colonna = int(atteso.center().x() + spostamento);
            auto banda = [&](bool orizzontale, int fisso, double bordo, double spessore, bool esterno) {
                // esterno: the band's outer edge is its first (left, top) edge.
                const double da = esterno ? bordo - 4 : bordo - spessore - dentro;
                const double a = esterno ? bordo + spessore + dentro : bordo + 4;
                const double sposta = orizzontale ? spostamento : 0;
                auto [inizio, fine] =
                    Tratto(pagina, orizzontale, fisso, int(std::floor(da + sposta)), int(std::ceil(a + sposta)),
                           Inchiostro::SoloNero);
                EXPECT_NEAR(fine - inizio, spessore, 0.75) << "key " << i + 1 << ": the outline's width";
                return (esterno ? inizio : fine) - sposta;
            };
            const Bordi trovato{banda(true, riga, atteso.left(), bordoX, true),
                                banda(true, riga, atteso.right(), bordoX, false),
                                banda(false, colonna, atteso.top(), bordoY, true),
                                banda(false, colonna, atteso.bottom(), bordoY, false)};
            EXPECT_NEAR(trovato.sinistra, atteso.left(), 1.0) << "left edge of key " << i + 1;
            EXPECT_NEAR(trovato.destra, atteso.right(), 1.0) << "right edge of key " << i + 1;
            EXPECT_NEAR(trovato.alto, atteso.top(), 1.0) << "top edge of key " << i + 1;
            EXPECT_NEAR(trovato.basso, atteso.bottom(), 1.0) << "bottom edge of key " << i + 1;
            if (qEnvironmentVariableIsSet("CONTARELLO_FOGLI_DETTAGLIO"))
                std::printf("  key %d: %+.2f %+.2f %+.2f %+.2f  outline %.2f x %.2f\n", i + 1,
                            trovato.sinistra - atteso.left(), trovato.destra - atteso.right(),
                            trovato.alto - atteso.top(), trovato.basso - atteso.bottom(), bordoX, bordoY);
            peggio = std::max({peggio, std::abs(trovato.sinistra - atteso.left()),
                               std::abs(trovato.destra - atteso.right()), std::abs(trovato.alto - atteso.top()),
                               std::abs(trovato.basso - atteso.bottom())});
        }
        std::printf("%s at %d,%d %dx%d mm: worst edge %.2f mm off\n", caso.c_str(), c.x, c.y, c.w, c.h, peggio);
        peggiore[c.finestra] = std::max(peggiore[c.finestra], peggio);
    }
    for (const auto &[nome, mm] : peggiore)
        std::printf("%s: worst edge %.2f mm off\n", nome.c_str(), mm);
}

} // namespace
