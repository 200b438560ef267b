// The print dialog on a printer system of the test's own: presets, the
// proportional sizes, the warning while the picture leaves the page, the
// settings that "Chiudi" gives back and those that carry over to the next
// sheet, and every way a print can fail.
#include "frame/stato.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/modali_in_vista.h"
#include "printing/calcoli_stampa.h"
#include "printing/cattura_finestra.h"
#include "printing/frmavviastampa.h"
#include "printing/motore_stampa.h"
#include "printing/stampa_foglio.h"
#include "tests/printing/test_dialogo_stampa_finto.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace CalcoliStampa;

namespace {

// A window laid out from its size: a black square in each corner region.
class FinestraProva : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(QRectF(width() * 0.1, height() * 0.1, width() * 0.2, height() * 0.2), QColor(200, 30, 30));
    }
};

StampanteFinta A3ConMargini(const QString &nome)
{
    // A3 landscape less 5 mm all round: 410 x 287 mm printable.
    StampanteFinta s;
    s.nome = nome;
    s.cartaPredefinita = QPageSize(QPageSize::A3);
    s.margini = QMarginsF(5, 5, 5, 5);
    return s;
}

StampanteFinta SenzaMargini(const QString &nome, QPageSize::PageSizeId carta)
{
    StampanteFinta s;
    s.nome = nome;
    s.cartaPredefinita = QPageSize(carta);
    return s;
}

class DialogoStampa : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        MotoreStampa::istanza().Azzera();
        finestra.resize(320, 240);
    }
    void TearDown() override
    {
        ImpostaMemoriaCatturaProva(0);
        ImpostaOsservatoreDialogoProva({});
        MotoreStampa::istanza().Azzera();
        StatoPulito::TearDown();
    }

    // A sheet's first activation: the page, then the dialog; `azione` runs
    // on the dialog once it is shown and should close it.
    bool apriFoglio(const std::function<void(frmAvviaStampa &)> &azione, int *l = nullptr, int *a = nullptr,
                    int orientamento = 2)
    {
        int larghezza = 0, altezza = 0;
        FoglioStampa(larghezza, altezza, orientamento);
        if (l)
            *l = larghezza;
        if (a)
            *a = altezza;
        mostrato = false;
        ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
            mostrato = true;
            azione(d);
            // Whatever the test did, the dialog never stays open.
            if (!d.chiusa())
                d.cmdChiudi_Click();
        });
        return StampaFCPB(&finestra, 0, 0, larghezza, altezza, 0, QStringLiteral("Foglio di prova"));
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }

    SistemaFinto sistema;
    FinestraProva finestra;
    MessaggiDiProva messaggi;
    bool mostrato = false;
};

TEST_F(DialogoStampa, PresetEProporzioniComeTabella)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser")), SenzaMargini(QStringLiteral("Pdf"), QPageSize::A3)};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);

    struct Caso {
        const char *azione;
        int x, y, w, h;
        bool fuori;
        bool consiglioA4;
    };
    std::vector<std::pair<std::string, std::array<int, 4>>> visti;
    int l = 0, a = 0;
    EXPECT_TRUE(apriFoglio(
        [&](frmAvviaStampa &d) {
            auto stato = [&](const char *nome) {
                visti.push_back({nome, {d.MargineSinistroStampa, d.MargineSuperioreStampa, d.LarghezzaStampa,
                                        d.AltezzaStampa}});
                return d.fuoriFoglio();
            };
            // Preset: 0, 0, 400, 280 on a page of 410 x 287: it fits.
            EXPECT_EQ(d.txtPrX->text(), QStringLiteral("0"));
            EXPECT_EQ(d.txtPrW->text(), QStringLiteral("400"));
            EXPECT_EQ(d.txtPrH->text(), QStringLiteral("280"));
            EXPECT_FALSE(stato("preset"));
            EXPECT_TRUE(d.lblFuoriFoglio->isHidden());
            EXPECT_FLOAT_EQ(d.Proporzione, 410.0f / 287.0f);

            const Caso casi[] = {
                // The page is A3 itself: the preset gives up the 5 mm the printer cannot reach.
                {"A3", 0, 0, 410, 287, false, false},
                {"A4", 0, 0, 289, 204, false, true},
                // Typing a width of 301 gives 211 (210.7), a height of 200 gives 286 (285.71).
                {"W301", 0, 0, 301, 211, false, true},
                {"H200", 0, 0, 286, 200, false, true},
                // The spin of the width: one step up, the height follows.
                {"updW", 0, 0, 287, 201, false, true},
                // Without proportions the other side stays.
                {"noprop W350", 0, 0, 350, 201, false, true},
                // Ticking proportions again fits the height to the width.
                {"prop", 0, 0, 350, 245, false, true},
                // Margins that push the picture off the page.
                {"X100", 100, 0, 350, 245, true, true},
                {"Reimposta", 0, 0, 350, 245, false, true},
                {"X-5", -5, 0, 350, 245, true, true},
                {"A3 again", -5, 0, 410, 287, true, false},
            };
            for (const Caso &c : casi) {
                const std::string nome = c.azione;
                if (nome == "A3" || nome == "A3 again") {
                    d.A3[0]->click();
                } else if (nome == "A4") {
                    d.A3[1]->click();
                } else if (nome == "W301") {
                    d.Command1->click();
                    scrivi(d.txtPrW, QStringLiteral("301"));
                } else if (nome == "H200") {
                    scrivi(d.txtPrH, QStringLiteral("200"));
                } else if (nome == "updW") {
                    d.updPrW->su()->click();
                } else if (nome == "noprop W350") {
                    d.chkProporzioni->click();
                    scrivi(d.txtPrW, QStringLiteral("350"));
                } else if (nome == "prop") {
                    d.chkProporzioni->click();
                } else if (nome == "X100") {
                    scrivi(d.txtPrX, QStringLiteral("100"));
                } else if (nome == "Reimposta") {
                    d.cmdOrigine->click();
                } else if (nome == "X-5") {
                    scrivi(d.txtPrX, QStringLiteral("-5"));
                }
                const bool fuori = stato(c.azione);
                const auto &v = visti.back().second;
                EXPECT_EQ(v, (std::array<int, 4>{c.x, c.y, c.w, c.h})) << c.azione;
                EXPECT_EQ(d.txtPrW->text().toInt(), c.w) << c.azione;
                EXPECT_EQ(d.txtPrH->text().toInt(), c.h) << c.azione;
                EXPECT_EQ(fuori, c.fuori) << c.azione;
                EXPECT_EQ(!d.lblFuoriFoglio->isHidden(), c.fuori) << c.azione;
                EXPECT_EQ(d.Timer1->isActive(), c.fuori) << c.azione;
                EXPECT_EQ(!d.Label2->isHidden(), c.consiglioA4) << c.azione;
            }
        },
        &l, &a));
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(l, 410);
    EXPECT_EQ(a, 287);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
}

TEST_F(DialogoStampa, SuUnFoglioSenzaMarginiIlPresetA3eIntero)
{
    sistema.elenco = {SenzaMargini(QStringLiteral("Pdf"), QPageSize::A3)};
    sistema.nomePredefinita = QStringLiteral("Pdf");
    SistemaFintoInUso uso(sistema);
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        d.A3[0]->click();
        EXPECT_EQ(d.LarghezzaStampa, 420);
        EXPECT_EQ(d.AltezzaStampa, 297);
        EXPECT_FALSE(d.fuoriFoglio());
        // Ending exactly on the edge fits; one millimetre more does not.
        d.Command1->click();
        scrivi(d.txtPrX, QStringLiteral("1"));
        EXPECT_TRUE(d.fuoriFoglio());
    }));
}

// The paper buttons write their own sizes whatever the page, so the keys of
// the printed sheet meet their zones on the pad; a page that cannot hold them
// shows the blinking warning. Only on the preset's own paper does the size
// give up what the printer's minimum margins take.
TEST_F(DialogoStampa, IPresetTengonoLeLoroMisure)
{
    struct Caso {
        const char *nome;
        QPageSize::PageSizeId carta;
        double margine;      // the printer's minimum margin, all round
        int orientamento;    // 1 portrait, 2 landscape
        const char *sinistro;   // left margin typed, "" for none
        int preset;          // 0 "A3", 1 "A4"
        int w, h;
        bool fuori;
    };
    const Caso casi[] = {
        // "A3" on an A4 printer: the full A3 size and the warning.
        {"A3 on A4 landscape", QPageSize::A4, 0, 2, "", 0, 420, 297, true},
        {"A3 on A4 portrait", QPageSize::A4, 4, 1, "", 0, 420, 297, true},
        // A left margin of 10 mm does not shrink it either.
        {"A3 on A4, left 10", QPageSize::A4, 5, 2, "10", 0, 420, 297, true},
        // "A4" on A4 portrait: its sizes, the warning (it is meant for landscape).
        {"A4 on A4 portrait", QPageSize::A4, 0, 1, "", 1, 289, 204, true},
        {"A4 on A4 portrait, margins", QPageSize::A4, 5, 1, "", 1, 289, 204, true},
        // "A4" on A4 landscape: it fits as it is...
        {"A4 on A4 landscape", QPageSize::A4, 0, 2, "", 1, 289, 204, false},
        {"A4 on A4 landscape, 3 mm", QPageSize::A4, 3, 2, "", 1, 289, 204, false},
        // ...and gives up only what wider minimum margins take (297 - 10, 210 - 10).
        {"A4 on A4 landscape, 5 mm", QPageSize::A4, 5, 2, "", 1, 287, 200, false},
        // "A3" on A3 landscape: the printable area when the margins take something.
        {"A3 on A3 landscape", QPageSize::A3, 0, 2, "", 0, 420, 297, false},
        {"A3 on A3 landscape, 5 mm", QPageSize::A3, 5, 2, "", 0, 410, 287, false},
        // Only the printer's margins count, not the teacher's.
        {"A3 on A3 landscape, 5 mm, left 10", QPageSize::A3, 5, 2, "10", 0, 410, 287, true},
        // A3 turned upright is not the preset's paper: its sizes and the warning.
        {"A3 on A3 portrait, 5 mm", QPageSize::A3, 5, 1, "", 0, 420, 297, true},
        // "A4" on A3: it fits.
        {"A4 on A3 landscape, 5 mm", QPageSize::A3, 5, 2, "", 1, 289, 204, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        MotoreStampa::istanza().Azzera();
        StampanteFinta s = SenzaMargini(QStringLiteral("Stampante"), c.carta);
        s.margini = QMarginsF(c.margine, c.margine, c.margine, c.margine);
        sistema.elenco = {s};
        sistema.nomePredefinita = s.nome;
        SistemaFintoInUso uso(sistema);
        EXPECT_TRUE(apriFoglio(
            [&](frmAvviaStampa &d) {
                if (*c.sinistro) {
                    d.Command1->click();
                    scrivi(d.txtPrX, QString::fromLatin1(c.sinistro));
                }
                // From the other preset, so the click writes the boxes anew.
                d.A3[1 - c.preset]->click();
                d.A3[c.preset]->click();
                EXPECT_EQ(d.txtPrW->text(), QString::number(c.w));
                EXPECT_EQ(d.txtPrH->text(), QString::number(c.h));
                EXPECT_EQ(d.LarghezzaStampa, c.w);
                EXPECT_EQ(d.AltezzaStampa, c.h);
                EXPECT_EQ(d.fuoriFoglio(), c.fuori);
                EXPECT_EQ(!d.lblFuoriFoglio->isHidden(), c.fuori);
                EXPECT_EQ(d.Timer1->isActive(), c.fuori);
                // The photocopy advice goes with "A4" alone.
                EXPECT_EQ(!d.Label2->isHidden(), c.preset == 1);
                if (c.fuori) {
                    // The warning blinks: red, white, red.
                    EXPECT_TRUE(d.lblFuoriFoglio->styleSheet().contains(QStringLiteral("#FF0000")));
                    d.Timer1_Timer();
                    EXPECT_TRUE(d.lblFuoriFoglio->styleSheet().contains(QStringLiteral("#FFFFFF")));
                    d.Timer1_Timer();
                    EXPECT_TRUE(d.lblFuoriFoglio->styleSheet().contains(QStringLiteral("#FF0000")));
                }
            },
            nullptr, nullptr, c.orientamento));
        EXPECT_TRUE(mostrato);
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
}

// A size box cleared to type a new number stays empty while the teacher
// types: its floor of 1 comes when the box is left or "Stampa" is pressed.
// The ceiling and the proportional size follow the typing at once.
TEST_F(DialogoStampa, IlMinimoDiUnaMisuraArrivaQuandoSiLasciaLaCasella)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        d.Command1->click();
        ASSERT_EQ(d.txtPrW->text(), QStringLiteral("400"));
        struct Caso {
            QLineEdit *casella;
            const char *testo;
            const char *larghezza, *altezza;   // the boxes while the box is still focused
        };
        const Caso casi[] = {
            // 150 typed into the cleared width: 150, not 1150; the height follows (105).
            {d.txtPrW, "150", "150", "105"},
            // The height alike: 200 gives a width of 286 (285.71).
            {d.txtPrH, "200", "286", "200"},
            // Typing past the ceiling is stopped at once.
            {d.txtPrW, "2500", "2000", "1400"},
        };
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.testo);
            c.casella->setFocus();
            c.casella->selectAll();
            QTest::keyClick(c.casella, Qt::Key_Backspace);
            EXPECT_EQ(c.casella->text(), QString());
            QTest::keyClicks(c.casella, QString::fromLatin1(c.testo));
            EXPECT_EQ(d.txtPrW->text(), QString::fromLatin1(c.larghezza));
            EXPECT_EQ(d.txtPrH->text(), QString::fromLatin1(c.altezza));
            EXPECT_EQ(d.LarghezzaStampa, d.txtPrW->text().toInt());
            EXPECT_EQ(d.AltezzaStampa, d.txtPrH->text().toInt());
        }

        // Left at 0 or empty, a box takes its floor.
        for (QLineEdit *casella : {static_cast<QLineEdit *>(d.txtPrW), static_cast<QLineEdit *>(d.txtPrH)}) {
            d.chkProporzioni->setChecked(false);
            casella->setFocus();
            casella->selectAll();
            QTest::keyClick(casella, Qt::Key_0);
            EXPECT_EQ(casella->text(), QStringLiteral("0"));
            d.cmdOrigine->setFocus();
            EXPECT_EQ(casella->text(), QStringLiteral("1"));
            casella->setFocus();
            casella->selectAll();
            QTest::keyClick(casella, Qt::Key_Delete);
            EXPECT_EQ(casella->text(), QString());
            d.cmdOrigine->setFocus();
            EXPECT_EQ(casella->text(), QStringLiteral("1"));
        }
        // The arrows keep their own floor of 2.
        d.txtPrW->setText(QStringLiteral("3"));
        d.updPrW->giu()->click();
        d.updPrW->giu()->click();
        EXPECT_EQ(d.txtPrW->text(), QStringLiteral("2"));

        // Emptied and never left: "Stampa" (its access key, the focus stays)
        // writes the floor before it prints.
        d.txtPrW->setFocus();
        d.txtPrW->selectAll();
        QTest::keyClick(d.txtPrW, Qt::Key_Backspace);
        d.txtPrH->setText(QStringLiteral("5"));
        ASSERT_EQ(d.txtPrW->text(), QString());
        d.cmdStampa->click();
        EXPECT_EQ(d.txtPrW->text(), QStringLiteral("1"));
        EXPECT_TRUE(d.chiusa());
    }));
    ASSERT_EQ(sistema.lavori.size(), 1);
    EXPECT_EQ(sistema.lavori[0].rettangoloMm, QRectF(0, 0, 1, 5));
}

// The preview shows what "Stampa" prints whatever changed a size: typing,
// the floor a box takes when it is left, a number pasted with the mouse.
TEST_F(DialogoStampa, LAnteprimaMostraQuelloCheSiStampa)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};   // 410 x 287 mm printable
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        // Where the picture leaves ink on the drawn page: the bounds of its
        // pixels that are not white.
        auto inchiostro = [&] {
            const QImage &img = d.PictureAnteprima->immagine();
            QRect r;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) != qRgb(255, 255, 255))
                        r |= QRect(x, y, 1, 1);
            return r;
        };
        const int larghezzaPagina = d.PictureAnteprima->width();   // 410 mm drawn
        ASSERT_GT(larghezzaPagina, 100);
        // The preset, 400 x 280 mm: the red square lies between a tenth and
        // three tenths of the picture.
        EXPECT_GT(inchiostro().right(), larghezzaPagina * 100 / 410);
        d.Command1->click();

        // Width 0, then Tab: both sizes fall to their floor of 1 mm, and the
        // preview shows a speck, as "Stampa" would print it.
        d.txtPrW->setFocus();
        d.txtPrW->selectAll();
        QTest::keyClick(d.txtPrW, Qt::Key_0);
        QTest::keyClick(d.txtPrW, Qt::Key_Tab);
        EXPECT_FALSE(d.txtPrW->hasFocus());
        EXPECT_EQ(d.txtPrW->text(), QStringLiteral("1"));
        EXPECT_EQ(d.txtPrH->text(), QStringLiteral("1"));
        EXPECT_EQ(d.LarghezzaStampa, 1);
        EXPECT_EQ(d.AltezzaStampa, 1);
        const QRect puntino = inchiostro();
        EXPECT_TRUE(QRect(0, 0, 2, 2).contains(puntino) || puntino.isEmpty())
            << puntino.x() << "," << puntino.y() << " " << puntino.width() << "x" << puntino.height();

        // A height typed: the width follows (286 x 200 mm).
        scrivi(d.txtPrH, QStringLiteral("200"));
        EXPECT_EQ(d.LarghezzaStampa, 286);
        EXPECT_GT(inchiostro().right(), larghezzaPagina * 70 / 410);

        // A width of 100 mm pasted with the mouse (no key is pressed): the
        // red square ends about 30 mm into the page.
        d.txtPrW->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("100"));
        d.txtPrW->paste();
        EXPECT_EQ(d.LarghezzaStampa, 100);
        const QRect incollata = inchiostro();
        EXPECT_FALSE(incollata.isEmpty());
        EXPECT_LT(incollata.right(), larghezzaPagina * 40 / 410);

        // A margin pasted alike moves it.
        d.txtPrX->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("200"));
        d.txtPrX->paste();
        EXPECT_EQ(d.MargineSinistroStampa, 200);
        EXPECT_GT(inchiostro().left(), larghezzaPagina * 200 / 410);

        // "Stampa" prints what the preview showed.
        d.cmdStampa->click();
        EXPECT_TRUE(d.chiusa());
    }));
    ASSERT_EQ(sistema.lavori.size(), 1);
    EXPECT_EQ(sistema.lavori[0].rettangoloMm, QRectF(200, 0, 100, 200));
}

// A window manager may minimise the dialog whatever its hints, and the sheet
// under it with it: both come back at once, and the dialog still answers.
TEST_F(DialogoStampa, IlDialogoRidottoAIconaTornaConIlSuoFoglio)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    GuardiaModali::Installa();
    finestra.show();
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        ASSERT_EQ(QApplication::activeModalWidget(), &d);
        finestra.setWindowState(finestra.windowState() | Qt::WindowMinimized);
        d.setWindowState(d.windowState() | Qt::WindowMinimized);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isMinimized() && !finestra.isMinimized(); }, 2000));
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.chiusa());
        // It answers: "Avanzate" shows the boxes, "Chiudi" closes it.
        d.Command1->click();
        EXPECT_FALSE(d.zFrame3->isHidden());
        d.cmdChiudi->click();
        EXPECT_TRUE(d.chiusa());
    }));
    GuardiaModali::Rimuovi();
    finestra.hide();
}

TEST_F(DialogoStampa, IlLampeggioCorreSoloFuoriDalFoglio)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        EXPECT_FALSE(d.Timer1->isActive());
        EXPECT_EQ(d.Timer1->interval(), 500);
        d.Command1->click();
        scrivi(d.txtPrY, QStringLiteral("10"));   // 10 + 280 > 287
        ASSERT_TRUE(d.Timer1->isActive());
        ASSERT_FALSE(d.lblFuoriFoglio->isHidden());
        // Each tick swaps red and white.
        QStringList colori;
        for (int i = 0; i < 4; ++i) {
            colori << (d.lblFuoriFoglio->styleSheet().contains(QStringLiteral("#FF0000")) ? QStringLiteral("rosso")
                                                                                          : QStringLiteral("bianco"));
            d.Timer1_Timer();
        }
        EXPECT_EQ(colori, QStringList({QStringLiteral("rosso"), QStringLiteral("bianco"), QStringLiteral("rosso"),
                                       QStringLiteral("bianco")}));
        scrivi(d.txtPrY, QStringLiteral("7"));    // 7 + 280 = 287: on the edge, inside
        EXPECT_FALSE(d.Timer1->isActive());
        EXPECT_TRUE(d.lblFuoriFoglio->isHidden());
        // The spin control crosses the edge again.
        d.updPrY->su()->click();
        EXPECT_TRUE(d.Timer1->isActive());
        EXPECT_FALSE(d.lblFuoriFoglio->isHidden());
        // The warning starts red every time it comes back.
        EXPECT_TRUE(d.lblFuoriFoglio->styleSheet().contains(QStringLiteral("#FF0000")));
    }));
}

TEST_F(DialogoStampa, ChiudiRidaLeImpostazioniEAncheLaCrocetta)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    sistema.proprieta = [](ImpostazioniStampa &imp) {
        imp.pagina = QPageSize(QPageSize::A4);
        imp.orientamento = 1;
        return true;
    };
    SistemaFintoInUso uso(sistema);
    MotoreStampa &m = MotoreStampa::istanza();
    for (const int modo : {0, 1, 2}) {
        ImpostazioniStampa prima;
        EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
            prima = d.ImpostazioniSalvate;
            d.cmdProprieta->click();
            EXPECT_TRUE(m.ImpostazioniStampante.pagina.isEquivalentTo(QPageSize(QPageSize::A4)));
            EXPECT_EQ(m.LarghezzaFoglio, 200);   // A4 portrait less the margins
            EXPECT_EQ(m.AltezzaFoglio, 287);
            EXPECT_TRUE(d.fraFoglio->title().contains(QStringLiteral("A4"))) << d.fraFoglio->title().toStdString();
            EXPECT_TRUE(d.fraFoglio->title().contains(QStringLiteral("Verticale")));
            // "Chiudi", the close box, and Escape.
            if (modo == 0) {
                d.cmdChiudi->click();
            } else if (modo == 1) {
                d.close();
            } else {
                d.txtPrW->setFocus();
                QTest::keyClick(d.txtPrW, Qt::Key_Escape);
            }
            EXPECT_TRUE(d.chiusa());
        }));
        EXPECT_EQ(m.ImpostazioniStampante, prima) << "way " << modo;
        EXPECT_TRUE(m.ImpostazioniStampante.pagina.isEquivalentTo(QPageSize(QPageSize::A3)));
    }
    EXPECT_TRUE(sistema.lavori.isEmpty());
    EXPECT_EQ(sistema.dialoghiProprieta, 3);
}

TEST_F(DialogoStampa, StampanteEImpostazioniPassanoAlFoglioDopo)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser")), SenzaMargini(QStringLiteral("Grande"), QPageSize::A4)};
    sistema.nomePredefinita = QStringLiteral("Laser");
    sistema.proprieta = [](ImpostazioniStampa &imp) {
        imp.pagina = QPageSize(QPageSize::A3);
        return true;
    };
    SistemaFintoInUso uso(sistema);
    MotoreStampa &m = MotoreStampa::istanza();
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        EXPECT_EQ(d.cboPrinterNames->currentText(), QStringLiteral("Laser"));
        d.cboPrinterNames->setCurrentIndex(1);
        emit d.cboPrinterNames->activated(1);
        // Its paper is A4; its driver's dialog turns it to A3, landscape by the sheet.
        d.cmdProprieta->click();
        EXPECT_EQ(m.LarghezzaFoglio, 420);
        EXPECT_EQ(m.AltezzaFoglio, 297);
        d.cmdStampa->click();
        EXPECT_TRUE(d.chiusa());
    }));
    ASSERT_EQ(sistema.lavori.size(), 1);
    EXPECT_EQ(sistema.lavori[0].stampante, QStringLiteral("Grande"));
    EXPECT_EQ(sistema.lavori[0].documento, QStringLiteral("Foglio di prova"));
    EXPECT_EQ(sistema.lavori[0].rettangoloMm, QRectF(0, 0, 400, 280));
    EXPECT_EQ(m.NomeStampante, QStringLiteral("Grande"));
    EXPECT_TRUE(m.Immagine.isNull());   // released with the dialog

    // The next sheet of the run: the same printer, the same paper.
    int l = 0, a = 0;
    EXPECT_TRUE(apriFoglio(
        [&](frmAvviaStampa &d) {
            EXPECT_EQ(d.cboPrinterNames->currentText(), QStringLiteral("Grande"));
            EXPECT_TRUE(m.ImpostazioniStampante.pagina.isEquivalentTo(QPageSize(QPageSize::A3)));
            EXPECT_EQ(m.ImpostazioniStampante.orientamento, 2);
            d.cmdStampa->click();
        },
        &l, &a));
    EXPECT_EQ(l, 420);
    EXPECT_EQ(a, 297);
    ASSERT_EQ(sistema.lavori.size(), 2);
    EXPECT_EQ(sistema.lavori[1].stampante, QStringLiteral("Grande"));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
}

TEST_F(DialogoStampa, SenzaStampantiUnSoloMessaggioENessunDialogo)
{
    SistemaFintoInUso uso(sistema);
    int l = 0, a = 0;
    EXPECT_FALSE(apriFoglio([](frmAvviaStampa &) {}, &l, &a));
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(a, -1);
    ASSERT_EQ(messaggi.size(), 1) << messaggi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("Stampante di default non specificata."));
    EXPECT_TRUE(MotoreStampa::istanza().NomeStampante.isEmpty());
    EXPECT_EQ(DialogoStampaAperto(), nullptr);
}

TEST_F(DialogoStampa, LaStampanteInUsoSparitaLasciaIlPostoAllaPredefinita)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser")), SenzaMargini(QStringLiteral("Altra"), QPageSize::A3)};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    MotoreStampa::istanza().NomeStampante = QStringLiteral("Altra");
    sistema.trova(QStringLiteral("Altra"))->apribile = false;
    int l = 0, a = 0;
    EXPECT_TRUE(apriFoglio([](frmAvviaStampa &d) { EXPECT_TRUE(d.cmdStampa->isEnabled()); }, &l, &a));
    EXPECT_EQ(MotoreStampa::istanza().NomeStampante, QStringLiteral("Laser"));
    EXPECT_EQ(l, 410);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.startsWith(QStringLiteral("Non posso accedere alla stampante richiesta.")));
}

TEST_F(DialogoStampa, StampanteInutilizzabileNellElenco)
{
    StampanteFinta chiusa = SenzaMargini(QStringLiteral("Chiusa"), QPageSize::A3);
    chiusa.apribile = false;
    StampanteFinta zero = SenzaMargini(QStringLiteral("Zero"), QPageSize::A3);
    zero.paginaLeggibile = false;
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser")), chiusa, zero};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    MotoreStampa &m = MotoreStampa::istanza();
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        for (int i : {1, 2}) {
            messaggi.clear();
            d.cboPrinterNames->setCurrentIndex(i);
            emit d.cboPrinterNames->activated(i);
            ASSERT_EQ(messaggi.size(), 1) << i;
            EXPECT_TRUE(messaggi[0].testo.contains(i == 1 ? QStringLiteral("Non posso accedere")
                                                    : QStringLiteral("dimensioni del foglio")))
                << messaggi[0].testo.toStdString();
            EXPECT_FALSE(d.cmdStampa->isEnabled()) << i;
            EXPECT_TRUE(d.PictureAnteprima->isHidden()) << i;
            EXPECT_TRUE(d.lblFuoriFoglio->isHidden()) << i;
            EXPECT_FALSE(d.Timer1->isActive()) << i;
            // The preset still works on a page of no size, without dividing by it.
            d.A3[1]->click();
            d.Command1->click();
            scrivi(d.txtPrW, QStringLiteral("150"));
            EXPECT_EQ(m.NomeStampante, QStringLiteral("Laser"));
            // Printing cannot start from here.
            d.cmdStampa_Click();
            EXPECT_TRUE(sistema.lavori.isEmpty());
            EXPECT_FALSE(d.chiusa());
        }
        // A usable printer again: the page, the preview and "Stampa" come back.
        d.cboPrinterNames->setCurrentIndex(0);
        emit d.cboPrinterNames->activated(0);
        EXPECT_TRUE(d.cmdStampa->isEnabled());
        EXPECT_FALSE(d.PictureAnteprima->isHidden());
    }));
    EXPECT_EQ(m.NomeStampante, QStringLiteral("Laser"));
    EXPECT_TRUE(sistema.lavori.isEmpty());
}

TEST_F(DialogoStampa, UnaStampaFallitaTieneLImmagineEDiceIlPerche)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    MotoreStampa &m = MotoreStampa::istanza();
    struct Caso {
        EsitoStampa esito;
        const char *testo;
    };
    const Caso casi[] = {
        {EsitoStampa::CodaFerma, "ferma"},
        {EsitoStampa::CodaRifiuta, "non accetta lavori di stampa"},
        {EsitoStampa::NonAvviato, "non è potuto cominciare"},
        {EsitoStampa::Interrotto, "annullato"},
        {EsitoStampa::NonConsegnato, "non è stato consegnato"},
    };
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        const QImage anteprima = d.PictureAnteprima->immagine();
        for (const Caso &c : casi) {
            messaggi.clear();
            sistema.trova(QStringLiteral("Laser"))->esito = c.esito;
            d.cmdStampa->click();
            EXPECT_FALSE(d.chiusa()) << c.testo;
            ASSERT_EQ(messaggi.size(), 1) << c.testo;
            EXPECT_TRUE(messaggi[0].testo.contains(QString::fromUtf8(c.testo))) << messaggi[0].testo.toStdString();
            EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("Codice di errore =  482"))) << messaggi[0].testo.toStdString();
            EXPECT_EQ(messaggi[0].titolo, QStringLiteral(" Si è verificato un errore nella stampa"));
            EXPECT_FALSE(m.Immagine.isNull()) << c.testo;
            EXPECT_TRUE(d.lblStampaInCorso->isHidden());
            EXPECT_TRUE(d.cmdStampa->isEnabled());
            // The preview still shows the sheet.
            d.AggiornaAnteprima();
            EXPECT_EQ(d.PictureAnteprima->immagine(), anteprima) << c.testo;
        }
        // The printer works again: the same picture prints.
        sistema.trova(QStringLiteral("Laser"))->esito = EsitoStampa::Stampato;
        d.cmdStampa->click();
        EXPECT_TRUE(d.chiusa());
    }));
    ASSERT_EQ(sistema.lavori.size(), 1);
}

// The window cannot be captured (its picture finds no memory): one message,
// no dialog, false; nothing is left open and the next sheet prints.
TEST_F(DialogoStampa, UnaCatturaFallitaLoDiceENonMostraIlDialogo)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    MotoreStampa &m = MotoreStampa::istanza();
    ImpostaMemoriaCatturaProva(1);
    EXPECT_FALSE(apriFoglio([](frmAvviaStampa &) {}));
    EXPECT_FALSE(mostrato);
    ASSERT_EQ(messaggi.size(), 1) << messaggi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("Si e' verificata una condizione\r\ninaspettata elaborando l' immagine."
                                          "\r\n\r\nErrore della stampante."));
    EXPECT_EQ(messaggi[0].titolo, QStringLiteral(" Errore nella stampa del documento."));
    EXPECT_EQ(DialogoStampaAperto(), nullptr);
    EXPECT_TRUE(m.Immagine.isNull());
    EXPECT_TRUE(sistema.lavori.isEmpty());
    // The printer chosen stays for the next sheet.
    EXPECT_EQ(m.NomeStampante, QStringLiteral("Laser"));

    // Memory again: the next sheet is captured and printed. The page is
    // 410 x 287 mm; its picture is made for 420 x 294 mm at 300 dots per
    // inch (4961 x 3472 pixels).
    ImpostaMemoriaCatturaProva(0);
    messaggi.clear();
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        EXPECT_EQ(m.Immagine.size(), QSize(4961, 3472));
        // A print of another ratio is drawn again at its own size; when that
        // picture cannot be made, the one captured prints, stretched.
        ImpostaMemoriaCatturaProva(1);
        d.chkProporzioni->setChecked(false);
        d.txtPrW->setText(QStringLiteral("300"));
        d.txtPrH->setText(QStringLiteral("100"));
        d.cmdStampa->click();
        EXPECT_TRUE(d.chiusa());
    }));
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sistema.lavori.size(), 1);
    EXPECT_EQ(sistema.lavori[0].immagine, QSize(4961, 3472));
    EXPECT_EQ(sistema.lavori[0].rettangoloMm, QRectF(0, 0, 300, 100));
}

TEST_F(DialogoStampa, MarginiFuoriDalFoglioRifiutatiConIlMessaggioDelleDimensioni)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    const std::array<int, 4> casi[] = {{-5, 0, 400, 280}, {0, -1, 400, 280}, {11, 0, 400, 280}, {0, 8, 400, 280},
                                       {-2000, -2000, 2000, 2000}};
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        d.Command1->click();
        for (const auto &c : casi) {
            messaggi.clear();
            d.chkProporzioni->setChecked(false);
            scrivi(d.txtPrX, QString::number(c[0]));
            scrivi(d.txtPrY, QString::number(c[1]));
            scrivi(d.txtPrW, QString::number(c[2]));
            scrivi(d.txtPrH, QString::number(c[3]));
            EXPECT_TRUE(d.fuoriFoglio());
            d.cmdStampa->click();
            ASSERT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(messaggi[0].testo.startsWith(QStringLiteral("Le dimensioni di stampa richieste")));
            EXPECT_EQ(messaggi.last().titolo, QStringLiteral(" Errore nelle dimensioni del foglio"));
            EXPECT_FALSE(d.chiusa());
        }
        // Exactly on the edge prints.
        scrivi(d.txtPrW, QStringLiteral("400"));
        scrivi(d.txtPrH, QStringLiteral("280"));
        scrivi(d.txtPrX, QStringLiteral("10"));
        scrivi(d.txtPrY, QStringLiteral("7"));
        d.cmdStampa->click();
        EXPECT_TRUE(d.chiusa());
    }));
    ASSERT_EQ(sistema.lavori.size(), 1);
    EXPECT_EQ(sistema.lavori[0].rettangoloMm, QRectF(10, 7, 400, 280));
}

TEST_F(DialogoStampa, IncollareEDigitarePassanoPerLoStessoFiltro)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        d.Command1->click();
        struct Caso {
            CasellaMm *casella;
            const char *incollato;
            const char *atteso;
            int campo;
        };
        const Caso casi[] = {
            {d.txtPrW, "99999999999999999999999999999999", "2000", 2000},
            {d.txtPrW, "12ab3", "123", 123},
            {d.txtPrW, "-50", "50", 50},
            // Below the floor: the box shows it until it is left, the field is 1.
            {d.txtPrH, "0", "0", 1},
            {d.txtPrX, "-99999999999999999999", "-2000", -2000},
            {d.txtPrX, "1-2", "12", 12},
            {d.txtPrX, "--7", "-7", -7},
            {d.txtPrY, "abc", "", 0},
        };
        for (const Caso &c : casi) {
            c.casella->setFocus();
            c.casella->selectAll();
            QApplication::clipboard()->setText(QString::fromUtf8(c.incollato));
            c.casella->paste();
            EXPECT_EQ(c.casella->text(), QString::fromUtf8(c.atteso)) << c.incollato;
            const int campo = c.casella == d.txtPrW   ? d.LarghezzaStampa
                              : c.casella == d.txtPrH ? d.AltezzaStampa
                              : c.casella == d.txtPrX ? d.MargineSinistroStampa
                                                      : d.MargineSuperioreStampa;
            EXPECT_EQ(campo, c.campo) << c.incollato;
        }
        // Typing: letters and a second minus sign never get in.
        scrivi(d.txtPrX, QStringLiteral("-1a-2"));
        EXPECT_EQ(d.txtPrX->text(), QStringLiteral("-12"));
        scrivi(d.txtPrW, QStringLiteral("-3x4"));
        EXPECT_EQ(d.txtPrW->text(), QStringLiteral("34"));
    }));
}

TEST_F(DialogoStampa, UnSoloDialogoAllaVolta)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    bool secondo = true;
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        EXPECT_EQ(DialogoStampaAperto(), &d);
        secondo = StampaFCPB(&finestra, 0, 0, 410, 287, 0, QString());
    }));
    EXPECT_FALSE(secondo);
    EXPECT_EQ(DialogoStampaAperto(), nullptr);
}

TEST_F(DialogoStampa, ParametriErratiEOrientamentoErrato)
{
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    int l = 0, a = 0;
    EXPECT_FALSE(FoglioStampa(l, a, 3));
    EXPECT_EQ(l, -1);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("Orientamento errato"));
    messaggi.clear();
    EXPECT_FALSE(StampaFCPB(&finestra, 0, 0, 0, 287, 0, QString()));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.startsWith(QStringLiteral("Parametri errati.\r\n\r\nLa larghezza e l' altezza di stampa")));
    EXPECT_EQ(messaggi.last().titolo, QStringLiteral(" Errore nella stampa del documento."));
    messaggi.clear();
    EXPECT_FALSE(StampaFCPB(nullptr, 0, 0, 410, 287, 0, QString()));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.startsWith(QStringLiteral("L' oggetto da stampare\r\ne' di tipo errato.")));
    EXPECT_EQ(DialogoStampaAperto(), nullptr);
}

TEST_F(DialogoStampa, AnteprimaGrigiaPerUnaStampanteMonocromatica)
{
    StampanteFinta mono = A3ConMargini(QStringLiteral("Mono"));
    mono.monocromatica = true;
    sistema.elenco = {A3ConMargini(QStringLiteral("Colori")), mono};
    sistema.nomePredefinita = QStringLiteral("Colori");
    SistemaFintoInUso uso(sistema);
    EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
        auto rosso = [&] {
            // The red square of the test window, somewhere in the preview.
            const QImage &img = d.PictureAnteprima->immagine();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.red() > 150 && c.green() < 90)
                        return true;
                }
            return false;
        };
        EXPECT_TRUE(rosso());
        d.cboPrinterNames->setCurrentIndex(1);
        emit d.cboPrinterNames->activated(1);
        EXPECT_EQ(MotoreStampa::istanza().ColoreStampante, 1);
        EXPECT_FALSE(rosso());
        // The picture to print keeps its colours.
        EXPECT_EQ(MotoreStampa::istanza().Immagine.pixelColor(MotoreStampa::istanza().Immagine.width() / 5,
                                                              MotoreStampa::istanza().Immagine.height() / 5),
                  QColor(200, 30, 30));
    }));
}

TEST_F(DialogoStampa, ITestiVengonoDaiFileDiLingua)
{
    for (const char *nome : {"Italiano.lng", "English.lng"}) {
        QFile f(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        scriviFile(QString::fromLatin1(nome), f.readAll());
    }
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    struct Caso {
        const char *lingua;
        const char *stampa, *consiglio, *titoloFoglio, *messaggio, *titolo;
    };
    const Caso casi[] = {
        {"Italiano", "&Stampa", "Sarà necessario poi fotocopiare il foglio stampato con ingrandimento da A4 ad A3",
         " Dimensioni foglio: A3,  Orizzontale",
         "Le dimensioni di stampa richieste\r\nsono superiori a quelle del foglio\r\ndella stampante "
         "selezionata.\r\n\r\nProva a modificare le impostazioni.",
         " Errore nelle dimensioni del foglio"},
        {"English", "&Print", "You will then need to photocopy the printed sheet, enlarging it from A4 to A3",
         " Sheet size: A3,  Landscape",
         "The print size asked for\r\nis larger than the sheet\r\nof the selected printer.\r\n\r\nTry changing the "
         "settings.",
         " Error in the sheet size"},
    };
    for (const Caso &c : casi) {
        LinguaCorrente = QString::fromLatin1(c.lingua);
        messaggi.clear();
        EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
            EXPECT_EQ(d.cmdStampa->text(), QString::fromUtf8(c.stampa));
            EXPECT_EQ(d.Label2->text(), QString::fromUtf8(c.consiglio));
            EXPECT_EQ(d.fraFoglio->title(), QString::fromUtf8(c.titoloFoglio));
            d.Command1->click();
            scrivi(d.txtPrX, QStringLiteral("-1"));
            d.cmdStampa->click();
        }));
        ASSERT_EQ(messaggi.size(), 1) << c.lingua;
        EXPECT_EQ(messaggi[0].testo, QString::fromUtf8(c.messaggio)) << c.lingua;
        EXPECT_EQ(messaggi[0].titolo, QString::fromUtf8(c.titolo)) << c.lingua;
    }
}

// Each box's label carries an access key, shown underlined (not as a "&"),
// and Alt with its letter gives the focus to the box, in either language.
TEST_F(DialogoStampa, LeEtichetteDanoIlFuocoAlleLoroCaselle)
{
    for (const char *nome : {"Italiano.lng", "English.lng"}) {
        QFile f(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        scriviFile(QString::fromLatin1(nome), f.readAll());
    }
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser")), A3ConMargini(QStringLiteral("Getto"))};
    sistema.nomePredefinita = QStringLiteral("Laser");
    SistemaFintoInUso uso(sistema);
    struct Etichetta {
        const char *nome, *didascalia;
        Qt::Key tasto;
    };
    struct Caso {
        const char *lingua;
        Etichetta etichette[5];
    };
    const Caso casi[] = {
        {"Italiano",
         {{"zLabel1", "&Nome:", Qt::Key_N},
          {"lblPrX", "S&inistro:", Qt::Key_I},
          {"lblPrY", "S&uperiore:", Qt::Key_U},
          {"lblPrW", "Largh&ezza:", Qt::Key_E},
          {"lblPrH", "Alte&zza:", Qt::Key_Z}}},
        {"English",
         {{"zLabel1", "&Name:", Qt::Key_N},
          {"lblPrX", "&Left:", Qt::Key_L},
          {"lblPrY", "&Top:", Qt::Key_T},
          {"lblPrW", "&Width:", Qt::Key_W},
          {"lblPrH", "&Height:", Qt::Key_H}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.lingua);
        LinguaCorrente = QString::fromLatin1(c.lingua);
        EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.Command1->click();
            const QList<QWidget *> caselle = {d.cboPrinterNames, d.txtPrX, d.txtPrY, d.txtPrW, d.txtPrH};
            for (int i = 0; i < 5; ++i) {
                const Etichetta &e = c.etichette[i];
                SCOPED_TRACE(e.nome);
                auto *l = d.ctl<QLabel>(QString::fromLatin1(e.nome));
                ASSERT_TRUE(l);
                EXPECT_EQ(l->text(), QString::fromUtf8(e.didascalia));
                EXPECT_EQ(l->buddy(), caselle[i]);
                // Drawn without the "&": as wide as the caption without it.
                QLabel senza(TestoSenzaAcceleratori(QString::fromUtf8(e.didascalia)));
                senza.setFont(l->font());
                EXPECT_EQ(l->sizeHint(), senza.sizeHint());
                d.cmdStampa->setFocus();
                ASSERT_FALSE(caselle[i]->hasFocus());
                QTest::keyClick(&d, e.tasto, Qt::AltModifier);
                EXPECT_TRUE(caselle[i]->hasFocus());
            }
        }));
    }
}

// Pictures of the dialog for a person to look at, taken only when
// CONTARELLO_SCHERMATE_STAMPA names a folder (run under Xvfb with
// QT_QPA_PLATFORM=xcb and a window manager to see the frames).
TEST_F(DialogoStampa, Schermate)
{
    const QString cartella = qEnvironmentVariable("CONTARELLO_SCHERMATE_STAMPA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "set CONTARELLO_SCHERMATE_STAMPA to a folder to take the pictures";
    for (const char *nome : {"Italiano.lng", "English.lng"}) {
        QFile f(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        scriviFile(QString::fromLatin1(nome), f.readAll());
    }
    StampanteFinta mono = A3ConMargini(QStringLiteral("Laser bianco e nero"));
    mono.monocromatica = true;
    sistema.elenco = {A3ConMargini(QStringLiteral("Laser A3 a colori")), mono};
    sistema.nomePredefinita = sistema.elenco[0].nome;
    SistemaFintoInUso uso(sistema);
    finestra.setWindowFlags(Qt::FramelessWindowHint);
    finestra.showFullScreen();
    const QSize schermo = QGuiApplication::primaryScreen()->size();
    auto scatta = [&](const QString &nome) {
        QTest::qWait(400);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            cartella + QStringLiteral("/dialogo-%1x%2-%3.png").arg(schermo.width()).arg(schermo.height()).arg(nome));
    };
    for (const char *lingua : {"Italiano", "English"}) {
        LinguaCorrente = QString::fromLatin1(lingua);
        MotoreStampa::istanza().Azzera();
        EXPECT_TRUE(apriFoglio([&](frmAvviaStampa &d) {
            const QString l = QString::fromLatin1(lingua);
            scatta(l + QStringLiteral("-chiuso"));
            d.Command1->click();
            scatta(l + QStringLiteral("-avanzate"));
            d.A3[0]->click();
            scrivi(d.txtPrX, QStringLiteral("30"));
            scatta(l + QStringLiteral("-fuori"));
            d.A3[1]->click();
            scatta(l + QStringLiteral("-a4-fuori"));
            d.cmdOrigine->click();
            d.cboPrinterNames->setCurrentIndex(1);
            emit d.cboPrinterNames->activated(1);
            scatta(l + QStringLiteral("-grigio"));
        }));
    }
}

// ---------------------------------------------------------------- arithmetic

TEST(CalcoliDialogoStampa, FiltroDeiTasti)
{
    struct Caso {
        int codice;
        bool segno;
        int cursore;
        const char *testo;
        bool tutto;
        int atteso;
    };
    const Caso casi[] = {
        {'5', false, 0, "", false, '5'},  {8, false, 2, "12", false, 8},   {'a', true, 0, "", false, 0},
        {'-', false, 0, "", false, 0},    {'-', true, 0, "12", false, '-'}, {'-', true, 1, "12", false, 0},
        {'-', true, 0, "-12", false, 0},  {'-', true, 0, "-12", true, '-'}, {'.', true, 0, "", false, 0},
        {'+', true, 0, "", false, 0},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FiltraTastoIntero(c.codice, c.segno, c.cursore, QString::fromLatin1(c.testo), c.tutto), c.atteso)
            << char(c.codice) << " " << c.testo;
}

TEST(CalcoliDialogoStampa, NumeriArrotondamentiEDisegno)
{
    EXPECT_EQ(ArrotondaPari(2.5), 2);
    EXPECT_EQ(ArrotondaPari(3.5), 4);
    EXPECT_EQ(ArrotondaPari(-2.5), -2);
    EXPECT_EQ(ArrotondaPari(210.7), 211);
    EXPECT_EQ(ArrotondaPari(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ValoreNumerico(QStringLiteral("12abc")), 12);
    EXPECT_EQ(ValoreNumerico(QStringLiteral("abc")), 0);
    EXPECT_EQ(ValoreNumerico(QString(500, QLatin1Char('9'))), 1000000000000LL);
    EXPECT_EQ(ValoreBloccato(QStringLiteral("-99999999999999999"), -2000, 2000), -2000);
    EXPECT_EQ(AltezzaProporzionale(410.0f / 287.0f, 301), 211);
    EXPECT_EQ(LarghezzaProporzionale(410.0f / 287.0f, 200), 286);
    // The drawn sheet: the longer side, the other in proportion; a square
    // page has both sides; no page, nothing.
    EXPECT_EQ(DisegnoFoglio(217, 410, 287), QSize(217, 152));
    EXPECT_EQ(DisegnoFoglio(217, 287, 410), QSize(152, 217));
    EXPECT_EQ(DisegnoFoglio(217, 300, 300), QSize(217, 217));
    EXPECT_TRUE(DisegnoFoglio(217, 0, 300).isEmpty());
    EXPECT_TRUE(RettangoloAnteprima(217, 152, 0, 0, 0, 0, 400, 280).isNull());
    EXPECT_EQ(RettangoloAnteprima(410, 287, 410, 287, 10, 7, 400, 280), QRect(10, 7, 400, 280));
    EXPECT_TRUE(FuoriFoglio(0, 0, 400, 280, 0, 0));
    EXPECT_FALSE(FuoriFoglio(0, 0, 400, 280, 400, 280));
    EXPECT_TRUE(FuoriFoglio(0, 0, 401, 280, 400, 280));
    EXPECT_TRUE(FuoriFoglio(2000, 0, 2000, 1, std::numeric_limits<int>::max(), 10) == false);
    // The presets, and their own papers.
    EXPECT_EQ(PresetSulFoglio(0, QSizeF(297, 210), 297, 210), QSize(420, 297));
    EXPECT_EQ(PresetSulFoglio(1, QSizeF(210, 297), 210, 297), QSize(289, 204));
    EXPECT_EQ(PresetSulFoglio(0, QSizeF(420, 297), 412, 289), QSize(412, 289));
    EXPECT_EQ(PresetSulFoglio(0, QSizeF(297, 420), 289, 412), QSize(420, 297));
    EXPECT_EQ(PresetSulFoglio(1, QSizeF(297, 210), 291, 204), QSize(289, 204));
    EXPECT_EQ(PresetSulFoglio(1, QSizeF(297, 210), 285, 198), QSize(285, 198));
    // No page known, or a page that cannot be read: the preset as it is.
    EXPECT_EQ(PresetSulFoglio(0, QSizeF(), 0, 0), QSize(420, 297));
    EXPECT_EQ(PresetSulFoglio(0, QSizeF(420, 297), 0, 0), QSize(420, 297));
}

TEST(CalcoliDialogoStampa, GrigiENomiDelleCarte)
{
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(13, 11, 10));
    img.setPixel(1, 0, qRgb(2, 2, 1));
    ConvertiInGrigi(img);
    EXPECT_EQ(img.pixel(0, 0), qRgb(11, 11, 11));
    EXPECT_EQ(img.pixel(1, 0), qRgb(2, 2, 2));
    EXPECT_EQ(MotoreStampa::TrovaNomeFormatoCarta(9), QStringLiteral("A4"));
    EXPECT_EQ(MotoreStampa::TrovaNomeFormatoCarta(8), QStringLiteral("A3"));
    EXPECT_EQ(MotoreStampa::TrovaNomeFormatoCarta(256), QStringLiteral("User"));
    EXPECT_EQ(MotoreStampa::TrovaNomeFormatoCarta(48), QStringLiteral("Unknown"));
    EXPECT_EQ(MotoreStampa::TrovaNomeFormatoCarta(68), QStringLiteral("A3 Extra Transverse"));
    EXPECT_EQ(QPageSize(QPageSize::A3).windowsId(), 8);
    // The picture for an A3 print: 300 dpi.
    EXPECT_EQ(DimensioneCattura(420, 297), QSize(4961, 3508));
    // Huge prints stay within the pixel budget.
    const QSize grande = DimensioneCattura(2000, 2000);
    EXPECT_LE(qint64(grande.width()) * grande.height(), PixelMassimi);
}

TEST(CalcoliDialogoStampa, LaFinestraSiDisegnaAllaSuaNuovaMisura)
{
    FinestraProva f;
    f.resize(100, 80);
    const QImage img = RendiFinestra(&f, QSize(1000, 500));
    ASSERT_EQ(img.size(), QSize(1000, 500));
    // The square follows the size: 10 % to 30 % across and down.
    EXPECT_EQ(img.pixelColor(200, 100), QColor(200, 30, 30));
    EXPECT_EQ(img.pixelColor(95, 45), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(305, 155), QColor(Qt::white));
    EXPECT_EQ(f.size(), QSize(100, 80));
    EXPECT_TRUE(f.isHidden());
}

// The capture the dialog makes: the window drawn at the size of the print
// (300 dots per inch) becomes the picture to print, and the next capture
// takes its place.
TEST(CalcoliDialogoStampa, LaCatturaDaAlMotoreLaFinestraAllaMisuraStampata)
{
    MotoreStampa &m = MotoreStampa::istanza();
    m.Azzera();
    FinestraProva f;
    f.resize(100, 80);
    ASSERT_TRUE(CatturaOggetto(&f, QSizeF(100, 50)));
    // 100 x 50 mm: 1181.1 x 590.6 pixels.
    ASSERT_EQ(m.Immagine.size(), QSize(1181, 591));
    // The square at 10 % to 30 % across and down: 118..354 x 59..177.
    EXPECT_EQ(m.Immagine.pixelColor(121, 62), QColor(200, 30, 30));
    EXPECT_EQ(m.Immagine.pixelColor(351, 174), QColor(200, 30, 30));
    EXPECT_EQ(m.Immagine.pixelColor(114, 118), QColor(Qt::white));
    EXPECT_EQ(m.Immagine.pixelColor(358, 118), QColor(Qt::white));
    EXPECT_EQ(m.Immagine.pixelColor(236, 55), QColor(Qt::white));
    EXPECT_EQ(m.Immagine.pixelColor(236, 181), QColor(Qt::white));
    EXPECT_EQ(f.size(), QSize(100, 80));
    EXPECT_TRUE(f.isHidden());

    QWidget blu;
    blu.setAutoFillBackground(true);
    QPalette p = blu.palette();
    p.setColor(QPalette::Window, Qt::blue);
    blu.setPalette(p);
    ASSERT_TRUE(CatturaOggetto(&blu, QSizeF(20, 10)));
    ASSERT_EQ(m.Immagine.size(), QSize(236, 118));
    EXPECT_EQ(m.Immagine.pixelColor(118, 59), QColor(Qt::blue));
    m.Azzera();
}

TEST(CalcoliDialogoStampa, UnaFinestraDelProgrammaSiDisegnaFuoriSchermoESiRimetteAPosto)
{
    // A window of the program on the screen, with a control placed in twips:
    // drawn at twice its size, the control is drawn where the resizer puts it
    // at that size, and the window is given back as it was.
    Form f(QStringLiteral("FormProva"), 3000, 1500);
    auto *quadrato = f.colloca(new QLabel, QStringLiteral("Quadrato"), 300, 300, 600, 300);
    quadrato->setAutoFillBackground(true);
    QPalette p = quadrato->palette();
    p.setColor(QPalette::Window, Qt::blue);
    quadrato->setPalette(p);
    f.impostaColoreSfondo(Qt::white);
    f.registraLayout();
    f.show();
    QCoreApplication::processEvents();
    const QRect prima = quadrato->geometry();
    QWidget *cliente = f.cliente();
    const QImage img = RendiFinestra(&f, QSize(400, 200));
    ASSERT_EQ(img.size(), QSize(400, 200));
    // Designed at 20, 20 and 40 x 20 pixels: at twice the size 40..120 x 40..80.
    EXPECT_EQ(img.pixelColor(60, 60), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(118, 78), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(125, 60), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(60, 35), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(60, 85), QColor(Qt::white));
    EXPECT_EQ(f.centralWidget(), cliente);
    EXPECT_EQ(quadrato->geometry(), prima);
    EXPECT_TRUE(cliente->isVisible());
}

} // namespace
