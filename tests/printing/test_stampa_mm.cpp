// Printing in millimetres through a real print queue: a private CUPS whose
// default queue writes PDF files (scripts/cups-privato, started by
// scripts/test). A window of squares laid out from its size is printed at a
// chosen place and size on A3 and A4, portrait and landscape; the page is
// rendered at 1 pixel per millimetre and every square must land within 1 mm
// of where it belongs. Queues of the tests' own with a default paper of their
// own: the dialog starts on that paper and the page comes out on it, and the
// driver's page dialog opens on the paper the print dialog holds. Skipped
// without such a server.
#include "printing/cattura_finestra.h"
#include "printing/frmavviastampa.h"
#include "printing/motore_stampa.h"
#include "printing/stampa_foglio.h"
#include "tests/printing/coda_pdf.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// The squares, as parts of the window's width and height.
constexpr QRectF kQuadrati[] = {
    {0.05, 0.08, 0.10, 0.12},
    {0.70, 0.10, 0.20, 0.15},
    {0.30, 0.55, 0.12, 0.30},
    {0.80, 0.80, 0.15, 0.12},
};

class FinestraQuadrati : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (const QRectF &q : kQuadrati)
            p.fillRect(QRectF(q.x() * width(), q.y() * height(), q.width() * width(), q.height() * height()),
                       Qt::black);
    }
};

using coda_pdf::Esegui;
using coda_pdf::Tratto;

class StampaSuCodaInMm : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        MotoreStampa::istanza().Azzera();
        if (const QString motivo = pdf.motivoAssenza(); !motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        uscita = pdf.uscita;
        coda = pdf.coda;
        ASSERT_FALSE(coda.isEmpty()) << "the private server has no default queue";
    }
    void TearDown() override
    {
        ImpostaOsservatoreDialogoProva({});
        MotoreStampa::istanza().Azzera();
        StatoPulito::TearDown();
    }

    // The page of the PDF whose name holds `segno`, rendered at 1 pixel per
    // millimetre, once the queue has written it.
    QImage attendiPagina(const QString &segno)
    {
        return pdf.attendiPagina(segno, dir.filePath(QStringLiteral("resa-") + segno));
    }

    // Checks every square of a window printed at (x, y, w, h) mm from the
    // page's top left corner (the queue's printable area starts there).
    // spostamentoX: how far right of the page's millimetres its pixels stand
    // (a page turned from portrait: its whole pixels against its length).
    void verificaQuadrati(const QImage &pagina, double x, double y, double w, double h, const std::string &caso,
                          double spostamentoX = 0)
    {
        ASSERT_FALSE(pagina.isNull()) << caso;
        for (const QRectF &q : kQuadrati) {
            const QRectF atteso(x + q.x() * w, y + q.y() * h, q.width() * w, q.height() * h);
            const int cy = int(atteso.center().y()), cx = int(atteso.center().x());
            auto [sx, dx] = Tratto(pagina, true, cy, int(atteso.left()) - 6, int(atteso.right()) + 6);
            sx -= spostamentoX;
            dx -= spostamentoX;
            const auto [su, giu] = Tratto(pagina, false, cx, int(atteso.top()) - 6, int(atteso.bottom()) + 6);
            EXPECT_NEAR(sx, atteso.left(), 1.0) << caso << " square at " << q.x() << "," << q.y();
            EXPECT_NEAR(dx, atteso.right(), 1.0) << caso << " square at " << q.x() << "," << q.y();
            EXPECT_NEAR(su, atteso.top(), 1.0) << caso << " square at " << q.x() << "," << q.y();
            EXPECT_NEAR(giu, atteso.bottom(), 1.0) << caso << " square at " << q.x() << "," << q.y();
        }
    }

    // Prints the window of squares on the paper and orientation given, at
    // (x, y) mm from the top left corner of the printable area, nearly as
    // large as the area, through the printer in use (the default queue when
    // none), and checks the page. margini: the driver's minimum margins as
    // the page is turned.
    void provaQuadrati(QPageSize::PageSizeId carta, int orientamento, int x, int y, QMarginsF margini = {})
    {
        MotoreStampa &m = MotoreStampa::istanza();
        finestra.resize(300, 200);
        const std::string caso = std::string(carta == QPageSize::A3 ? "A3" : "A4") +
                                 (orientamento == 2 ? " landscape" : " portrait");
        m.ImpostazioniStampante.pagina = QPageSize(carta);
        int l = 0, a = 0;
        ASSERT_TRUE(FoglioStampa(l, a, orientamento)) << caso;
        const QSizeF foglio = QPageSize(carta).size(QPageSize::Millimeter);
        const QSizeF atteso = orientamento == 2 ? foglio.transposed() : foglio;
        EXPECT_EQ(l, int(std::floor(atteso.width() - margini.left() - margini.right() + 1e-2))) << caso;
        EXPECT_EQ(a, int(std::floor(atteso.height() - margini.top() - margini.bottom() + 1e-2))) << caso;
        const int w = l - x - 13, h = a - y - 17;
        ASSERT_TRUE(CatturaOggetto(&finestra, QSizeF(w, h))) << caso;
        const QString segno = QStringLiteral("quadrati-%1-%2-%3-%4")
                                  .arg(carta == QPageSize::A3 ? 3 : 4)
                                  .arg(orientamento)
                                  .arg(int(margini.left()))
                                  .arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(m.StampaInMillimetri(x, y, w, h, segno)) << caso << " " << messaggi.testi().join(' ').toStdString();
        QImage pagina = attendiPagina(segno);
        ASSERT_FALSE(pagina.isNull()) << caso;
        // A landscape job comes out as a portrait page turned: turn it back.
        const double spostamento = orientamento == 2 ? coda_pdf::Raddrizza(pagina, carta) : 0.0;
        EXPECT_NEAR(pagina.width(), atteso.width(), 1.5) << caso;
        EXPECT_NEAR(pagina.height(), atteso.height(), 1.5) << caso;
        verificaQuadrati(pagina, margini.left() + x, margini.top() + y, w, h, caso, spostamento);
    }

    // A key sheet's print of the window through the dialog, on the printer in
    // use turned landscape, with the margins and size written into the
    // dialog's boxes. The page, turned upright as the sheet was printed
    // (spostamento: as Raddrizza gives it); null after a failure.
    QImage stampaDalDialogo(const QString &segno, const QRect &rettangolo, QPageSize::PageSizeId carta,
                            double &spostamento)
    {
        int l = 0, a = 0;
        if (!FoglioStampa(l, a, 2)) {
            ADD_FAILURE() << messaggi.testi().join('|').toStdString();
            return {};
        }
        bool chiuso = false;
        ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
            d.Command1->click();
            d.txtPrX->setText(QString::number(rettangolo.x()));
            d.txtPrY->setText(QString::number(rettangolo.y()));
            d.txtPrW->setText(QString::number(rettangolo.width()));
            d.txtPrH->setText(QString::number(rettangolo.height()));
            d.cmdStampa->click();
            chiuso = d.chiusa();
            if (!chiuso)
                d.cmdChiudi->click();
        });
        EXPECT_TRUE(StampaFCPB(&finestra, 0, 0, l, a, 0, segno));
        if (!chiuso) {
            ADD_FAILURE() << "not printed: " << messaggi.testi().join('|').toStdString();
            return {};
        }
        QImage pagina = attendiPagina(segno);
        spostamento = pagina.isNull() ? 0.0 : coda_pdf::Raddrizza(pagina, carta);
        return pagina;
    }

    // Runs a CUPS administration command against the private server.
    static void amministra(const char *comando, const QStringList &argomenti)
    {
        QString programma = QStandardPaths::findExecutable(QString::fromLatin1(comando));
        if (programma.isEmpty())
            programma = QStandardPaths::findExecutable(QString::fromLatin1(comando), {QStringLiteral("/usr/sbin")});
        ASSERT_FALSE(programma.isEmpty()) << comando;
        bool ok = false;
        const QString out = Esegui(programma, argomenti, &ok);
        EXPECT_TRUE(ok) << comando << ": " << out.toStdString();
    }

    coda_pdf::CodaPdf pdf;
    QString uscita, coda;
    MessaggiDiProva messaggi;
    FinestraQuadrati finestra;
};

TEST_F(StampaSuCodaInMm, IQuadratiCadonoAlMillimetroSuA3EA4)
{
    provaQuadrati(QPageSize::A3, 2, 12, 9);
    provaQuadrati(QPageSize::A3, 1, 20, 15);
    provaQuadrati(QPageSize::A4, 2, 7, 11);
    provaQuadrati(QPageSize::A4, 1, 5, 25);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
}

TEST_F(StampaSuCodaInMm, SuUnaCodaConMarginiIQuadratiStannoNellAreaStampabile)
{
    // The PDF queue's driver with margins on A3 and A4: 10 mm left, 10 mm
    // top, 5 mm right and 15 mm bottom of the upright sheet.
    QFile ppd(coda_pdf::PpdPdf());
    ASSERT_TRUE(ppd.open(QIODevice::ReadOnly));
    QByteArray testo = ppd.readAll();
    testo.replace("*ImageableArea A3/A3: \"0 0 842 1191\"", "*ImageableArea A3/A3: \"28.35 42.52 827.83 1162.65\"");
    testo.replace("*ImageableArea A4/A4: \"0 0 595 842\"", "*ImageableArea A4/A4: \"28.35 42.52 580.83 813.65\"");
    const QString percorso = scriviFile(QStringLiteral("margini.ppd"), testo);
    const QString conMargini = QStringLiteral("contarello-margini-%1").arg(QCoreApplication::applicationPid());
    // The same back end as the default queue: its PDF files land in the same folder.
    const QString dispositivo = QStringLiteral("cups-pdf:/") + coda;
    amministra("lpadmin", {QStringLiteral("-p"), conMargini, QStringLiteral("-E"), QStringLiteral("-v"), dispositivo,
                           QStringLiteral("-P"), percorso});
    MotoreStampa::istanza().NomeStampante = conMargini;
    provaQuadrati(QPageSize::A4, 1, 3, 4, QMarginsF(10, 10, 5, 15));
    provaQuadrati(QPageSize::A4, 2, 3, 4, QMarginsF(15, 10, 10, 5));
    provaQuadrati(QPageSize::A3, 2, 6, 2, QMarginsF(15, 10, 10, 5));
    amministra("lpadmin", {QStringLiteral("-x"), conMargini});
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
}

TEST_F(StampaSuCodaInMm, DalDialogoAllaCodaConIMarginiScelti)
{
    finestra.resize(400, 300);
    const QString segno = QStringLiteral("dialogo-%1").arg(QCoreApplication::applicationPid());
    MotoreStampa::istanza().ImpostazioniStampante.pagina = QPageSize(QPageSize::A3);
    double spostamento = 0;
    const QImage pagina = stampaDalDialogo(segno, QRect(30, 20, 300, 212), QPageSize::A3, spostamento);
    verificaQuadrati(pagina, 30, 20, 300, 212, "dialog", spostamento);
}

TEST_F(StampaSuCodaInMm, UnaCodaFermaLoDiceENonStampa)
{
    const QString ferma = QStringLiteral("contarello-ferma-mm-%1").arg(QCoreApplication::applicationPid());
    amministra("lpadmin", {QStringLiteral("-p"), ferma, QStringLiteral("-E"), QStringLiteral("-v"),
                           QStringLiteral("file:/dev/null")});
    amministra("cupsdisable", {ferma});
    MotoreStampa &m = MotoreStampa::istanza();
    m.NomeStampante = ferma;
    int l = 0, a = 0;
    const bool foglio = FoglioStampa(l, a, 2);
    finestra.resize(300, 200);
    const bool catturata = CatturaOggetto(&finestra, QSizeF(100, 70));
    const bool stampato = foglio && m.StampaInMillimetri(0, 0, 100, 70, QStringLiteral("ferma"));
    amministra("lpadmin", {QStringLiteral("-x"), ferma});
    ASSERT_TRUE(foglio) << messaggi.testi().join('|').toStdString();
    EXPECT_TRUE(catturata);
    EXPECT_FALSE(stampato);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("ferma"))) << messaggi[0].testo.toStdString();
    // The picture stays for another try.
    EXPECT_FALSE(m.Immagine.isNull());
    EXPECT_EQ(m.NomeStampante, ferma);
}

TEST_F(StampaSuCodaInMm, UnaCodaCheRifiutaILavoriLoDiceEIlDialogoResta)
{
    // A queue of this test's own writing its PDF files where the default
    // queue does.
    coda_pdf::CodaDiProva rifiuta(QStringLiteral("contarello-rifiuta"), QStringLiteral("cups-pdf:/") + coda,
                                  coda_pdf::PpdPdf());
    ASSERT_TRUE(rifiuta.fatta());
    MotoreStampa &m = MotoreStampa::istanza();
    m.NomeStampante = rifiuta.nome();
    m.ImpostazioniStampante.pagina = QPageSize(QPageSize::A3);
    int l = 0, a = 0;
    ASSERT_TRUE(FoglioStampa(l, a, 2)) << messaggi.testi().join('|').toStdString();
    rifiuta.comando("cupsreject");
    finestra.resize(400, 280);
    const QString segno = QStringLiteral("rifiutato-%1").arg(QCoreApplication::applicationPid());
    bool aperto = false, nascosta = false, ancoraStampa = false, chiusoPoi = false;
    QStringList alRifiuto;
    ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
        d.cmdStampa->click();
        aperto = !d.chiusa();
        nascosta = d.lblStampaInCorso->isHidden();
        ancoraStampa = d.cmdStampa->isEnabled();
        alRifiuto = messaggi.testi();
        messaggi.clear();
        // The queue takes jobs again: the same sheet prints from the same dialog.
        rifiuta.comando("cupsaccept");
        d.cmdStampa->click();
        chiusoPoi = d.chiusa();
        if (!chiusoPoi)
            d.cmdChiudi->click();
    });
    EXPECT_TRUE(StampaFCPB(&finestra, 0, 0, l, a, 0, segno));
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(nascosta);
    EXPECT_TRUE(ancoraStampa);
    ASSERT_EQ(alRifiuto.size(), 1) << alRifiuto.join('|').toStdString();
    EXPECT_TRUE(alRifiuto[0].contains(QStringLiteral("non accetta lavori di stampa"))) << alRifiuto[0].toStdString();
    ASSERT_TRUE(chiusoPoi) << messaggi.testi().join('|').toStdString();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
    // One job, one sheet.
    EXPECT_FALSE(attendiPagina(segno).isNull());
    EXPECT_EQ(rifiuta.lavori().size(), 1) << rifiuta.lavori().join('|').toStdString();
    EXPECT_EQ(pdf.presenti().filter(segno).size(), 1) << pdf.presenti().join('|').toStdString();
}

TEST_F(StampaSuCodaInMm, UnaPaginaRimastaAMetaNonArrivaAllaCoda)
{
    coda_pdf::CodaDiProva piena(QStringLiteral("contarello-disco-pieno"), QStringLiteral("file:/dev/null"));
    ASSERT_TRUE(piena.fatta());
    MotoreStampa &m = MotoreStampa::istanza();
    m.NomeStampante = piena.nome();
    int l = 0, a = 0;
    ASSERT_TRUE(FoglioStampa(l, a, 2)) << messaggi.testi().join('|').toStdString();
    finestra.resize(300, 200);
    ASSERT_TRUE(CatturaOggetto(&finestra, QSizeF(100, 70)));
    bool stampato = true;
    {
        // The disk fills up while the page is written.
        coda_pdf::DiscoPieno disco(512);
        stampato = m.StampaInMillimetri(0, 0, 100, 70, QStringLiteral("disco-pieno"));
    }
    EXPECT_FALSE(stampato);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("La pagina non è stata completata"))) << messaggi[0].testo.toStdString();
    EXPECT_TRUE(piena.lavori().isEmpty()) << piena.lavori().join('|').toStdString();
    // With room on the disk again the same picture goes out, once.
    messaggi.clear();
    EXPECT_TRUE(m.StampaInMillimetri(0, 0, 100, 70, QStringLiteral("disco-pieno")));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
    EXPECT_EQ(piena.lavori().size(), 1) << piena.lavori().join('|').toStdString();
}

TEST_F(StampaSuCodaInMm, UnaLaserConMarginiInBiancoENero)
{
    // A queue of a black-and-white laser driver whose page has margins.
    const QString laser = QStringLiteral("contarello-laser-%1").arg(QCoreApplication::applicationPid());
    QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"));
    if (lpadmin.isEmpty())
        lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    bool fatta = false;
    Esegui(lpadmin,
           {QStringLiteral("-p"), laser, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
            QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generpcl.ppd")},
           &fatta);
    if (!fatta)
        GTEST_SKIP() << "the print server has no sample PCL driver";
    MotoreStampa &m = MotoreStampa::istanza();
    m.NomeStampante = laser;
    m.ImpostazioniStampante.pagina = QPageSize(QPageSize::A4);
    int lv = 0, av = 0, lo = 0, ao = 0;
    const bool verticale = FoglioStampa(lv, av, 1);
    const bool orizzontale = FoglioStampa(lo, ao, 2);
    const int colore = m.ColoreStampante;
    amministra("lpadmin", {QStringLiteral("-x"), laser});
    ASSERT_TRUE(verticale && orizzontale) << messaggi.testi().join('|').toStdString();
    // Less than the whole sheet, and the same printable area turned.
    EXPECT_LT(lv, 210);
    EXPECT_LT(av, 297);
    EXPECT_EQ(lo, av);
    EXPECT_EQ(ao, lv);
    EXPECT_EQ(colore, 1);
}

TEST_F(StampaSuCodaInMm, IlDialogoDelDriverCambiaLaCartaSoloConOk)
{
    MotoreStampa &m = MotoreStampa::istanza();
    m.ImpostazioniStampante.pagina = QPageSize(QPageSize::A4);
    int l = 0, a = 0;
    ASSERT_TRUE(FoglioStampa(l, a, 1));
    for (const bool ok : {false, true}) {
        // The driver's page dialog: A3 landscape chosen, then OK or Cancel.
        QTimer::singleShot(0, [ok] {
            auto *dialogo = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            // Its own widgets, as a user would set them.
            auto *carta = dialogo->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
            auto *orizzontale = dialogo->findChild<QRadioButton *>(QStringLiteral("landscape"));
            ASSERT_NE(carta, nullptr);
            ASSERT_NE(orizzontale, nullptr);
            for (int i = 0; i < carta->count(); ++i)
                if (carta->itemText(i).startsWith(QLatin1String("A3")))
                    carta->setCurrentIndex(i);
            orizzontale->click();
            if (ok)
                dialogo->accept();
            else
                dialogo->reject();
        });
        m.MostraProprietaStampante(nullptr);
        ASSERT_TRUE(m.LeggiDimensioniFoglio(l, a, m.ImpostazioniStampante.orientamento)) << ok;
        if (ok) {
            EXPECT_EQ(l, 420);
            EXPECT_EQ(a, 297);
        } else {
            EXPECT_EQ(l, 210);
            EXPECT_EQ(a, 297);
        }
    }
}

// A queue of a test's own, with the PDF queue's driver and the defaults given.
// dispositivo: "file:/dev/null", or "cups-pdf:/" and the default queue for one
// whose pages are written where the default queue writes them.
std::unique_ptr<coda_pdf::CodaDiProva> CodaConCarta(const QString &nome, const QString &dispositivo,
                                                    const QStringList &opzioni)
{
    return std::make_unique<coda_pdf::CodaDiProva>(nome, dispositivo,
                                                   coda_pdf::PpdPdf(),
                                                   opzioni);
}

// The first selection of a queue takes the queue's own paper and orientation:
// on an A3 printer the dialog says A3 and does not ask for A3.
TEST_F(StampaSuCodaInMm, IlPrimoDialogoSiApreSullaCartaDellaCoda)
{
    struct Caso {
        const char *nome;
        QStringList opzioni;   // the queue's defaults
        int orientamento;      // asked for by the sheet: 2 as the key sheets do, 0 none
        int larghezza, altezza;
        const char *titolo;
        bool avviso;
    };
    const Caso casi[] = {
        {"A3", {QStringLiteral("PageSize=A3")}, 2, 420, 297, " Dimensioni foglio: A3,  Orizzontale", false},
        {"A3 landscape by the queue",
         {QStringLiteral("PageSize=A3"), QStringLiteral("orientation-requested-default=4")},
         0, 420, 297, " Dimensioni foglio: A3,  Orizzontale", false},
        {"A4 portrait by the queue", {QStringLiteral("PageSize=A4")}, 0, 210, 297,
         " Dimensioni foglio: A4,  Verticale", true},
        // 279.4 x 215.9 mm: too small for the A3 size the dialog starts with.
        {"Letter", {QStringLiteral("PageSize=Letter")}, 2, 279, 215, " Dimensioni foglio: Letter,  Orizzontale", true},
    };
    MotoreStampa &m = MotoreStampa::istanza();
    finestra.resize(400, 280);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        m.Azzera();
        const auto coda = CodaConCarta(QStringLiteral("contarello-carta"), QStringLiteral("file:/dev/null"), c.opzioni);
        ASSERT_TRUE(coda->fatta());
        m.NomeStampante = coda->nome();
        int l = 0, a = 0;
        ASSERT_TRUE(FoglioStampa(l, a, c.orientamento)) << messaggi.testi().join('|').toStdString();
        EXPECT_EQ(l, c.larghezza);
        EXPECT_EQ(a, c.altezza);
        QString titolo;
        bool avviso = false, lampeggia = false;
        ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
            titolo = d.fraFoglio->title();
            avviso = !d.lblFuoriFoglio->isHidden();
            lampeggia = d.Timer1->isActive();
            d.cmdChiudi->click();
        });
        EXPECT_TRUE(StampaFCPB(&finestra, 0, 0, l, a, 0, QStringLiteral("carta")));
        EXPECT_EQ(titolo.toStdString(), c.titolo);
        EXPECT_EQ(avviso, c.avviso);
        EXPECT_EQ(lampeggia, c.avviso);
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
}

// On a US Letter printer the key sheet comes out on a Letter page.
TEST_F(StampaSuCodaInMm, SuUnaCodaLetterIlFoglioEsceSuLetter)
{
    const auto lettera = CodaConCarta(QStringLiteral("contarello-letter"), QStringLiteral("cups-pdf:/") + coda,
                                      {QStringLiteral("PageSize=Letter")});
    ASSERT_TRUE(lettera->fatta());
    MotoreStampa::istanza().NomeStampante = lettera->nome();
    finestra.resize(400, 280);
    const QString segno = QStringLiteral("lettera-%1").arg(QCoreApplication::applicationPid());
    double spostamento = 0;
    // A size that fits the page.
    const QImage pagina = stampaDalDialogo(segno, QRect(10, 10, 250, 180), QPageSize::Letter, spostamento);
    ASSERT_FALSE(pagina.isNull());
    // 279.4 x 215.9 mm, not A4's 297 x 210.
    EXPECT_NEAR(pagina.width(), 279.4, 1.5);
    EXPECT_NEAR(pagina.height(), 215.9, 1.5);
    verificaQuadrati(pagina, 10, 10, 250, 180, "Letter", spostamento);
}

// Acts on Qt's page dialog once it is open (it is modal: what opened it
// returns once it is closed), then closes it with Cancel if the action did
// not close it.
void NelDialogoDellaPagina(std::function<void(QPageSetupDialog &)> azione)
{
    auto *attesa = new QTimer;
    attesa->setInterval(10);
    QObject::connect(attesa, &QTimer::timeout, [attesa, azione] {
        auto *dialogo = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        attesa->stop();
        attesa->deleteLater();
        azione(*dialogo);
        if (dialogo->isVisible())
            dialogo->reject();
    });
    attesa->start();
}

// What Qt's page dialog shows: its paper and whether it is landscape.
struct PaginaMostrata {
    QPageSize::PageSizeId carta = QPageSize::Custom;
    bool orizzontale = false;
    bool operator==(const PaginaMostrata &) const = default;
};

// "Proprieta'" opens on the paper and orientation the print dialog holds, OK
// keeps what it shows, Cancel changes nothing.
TEST_F(StampaSuCodaInMm, ProprietaSiApreSullaCartaDelDialogo)
{
    const auto a4 = CodaConCarta(QStringLiteral("contarello-proprieta"), QStringLiteral("file:/dev/null"),
                                 {QStringLiteral("PageSize=A4")});
    ASSERT_TRUE(a4->fatta());
    MotoreStampa &m = MotoreStampa::istanza();
    m.NomeStampante = a4->nome();
    finestra.resize(400, 280);
    int l = 0, a = 0;
    ASSERT_TRUE(FoglioStampa(l, a, 2)) << messaggi.testi().join('|').toStdString();

    enum class Scelta { NienteOk, A3Ok, A4VerticaleAnnulla };
    struct Passo {
        Scelta scelta;
        PaginaMostrata mostrata;   // what the page dialog shows when it opens
        const char *titolo;        // the print dialog's caption afterwards
        int larghezza, altezza;    // the printable page afterwards
    };
    const Passo passi[] = {
        // The queue's A4, turned as the key sheet asks; A3 chosen there.
        {Scelta::A3Ok, {QPageSize::A4, true}, " Dimensioni foglio: A3,  Orizzontale", 420, 297},
        // Opened again: A3, and OK keeps it.
        {Scelta::NienteOk, {QPageSize::A3, true}, " Dimensioni foglio: A3,  Orizzontale", 420, 297},
        // A4 upright chosen, then Cancel: nothing changes.
        {Scelta::A4VerticaleAnnulla, {QPageSize::A3, true}, " Dimensioni foglio: A3,  Orizzontale", 420, 297},
        {Scelta::NienteOk, {QPageSize::A3, true}, " Dimensioni foglio: A3,  Orizzontale", 420, 297},
    };
    std::vector<PaginaMostrata> mostrate;
    std::vector<std::string> titoli;
    std::vector<std::pair<int, int>> fogli;
    ImpostaOsservatoreDialogoProva([&](frmAvviaStampa &d) {
        for (const Passo &p : passi) {
            NelDialogoDellaPagina([&](QPageSetupDialog &dialogo) {
                // Its own widgets, as a user sees and sets them.
                auto *carta = dialogo.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
                auto *orizzontale = dialogo.findChild<QRadioButton *>(QStringLiteral("landscape"));
                auto *verticale = dialogo.findChild<QRadioButton *>(QStringLiteral("portrait"));
                if (!carta || !orizzontale || !verticale) {
                    ADD_FAILURE() << "the page dialog's widgets are not there";
                    return;
                }
                mostrate.push_back({carta->currentData().value<QPageSize>().id(), orizzontale->isChecked()});
                const QPageSize::PageSizeId scelta = p.scelta == Scelta::A3Ok ? QPageSize::A3 : QPageSize::A4;
                if (p.scelta != Scelta::NienteOk)
                    carta->setCurrentIndex(carta->findText(QPageSize::name(scelta)));
                if (p.scelta == Scelta::A4VerticaleAnnulla) {
                    verticale->click();
                    dialogo.reject();
                } else {
                    dialogo.accept();
                }
            });
            d.cmdProprieta->click();
            titoli.push_back(d.fraFoglio->title().toStdString());
            fogli.emplace_back(m.LarghezzaFoglio, m.AltezzaFoglio);
        }
        d.cmdChiudi->click();
    });
    EXPECT_TRUE(StampaFCPB(&finestra, 0, 0, l, a, 0, QStringLiteral("proprieta")));
    ASSERT_EQ(mostrate.size(), std::size(passi));
    for (size_t i = 0; i < std::size(passi); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mostrate[i].carta, passi[i].mostrata.carta);
        EXPECT_EQ(mostrate[i].orizzontale, passi[i].mostrata.orizzontale);
        EXPECT_EQ(titoli[i], passi[i].titolo);
        EXPECT_EQ(fogli[i], std::make_pair(passi[i].larghezza, passi[i].altezza));
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
}

} // namespace
