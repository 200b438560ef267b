// What the print server says of a queue and of a job handed to it, through
// a private CUPS (scripts/cups-privato). Skipped without such a server.
#include "platform/coda_stampa.h"
#include "tests/printing/coda_pdf.h"
#include "tests/support/support.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

class LavoroStampaSuCoda : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        if (const QString motivo = coda_pdf::CodaPdf().motivoAssenza(); !motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
    }

    // Draws one page for the queue and hands it over.
    static EsitoConsegna stampaPagina(const QString &coda, LavoroCoda &lavoro)
    {
        QPrinter p(QPrinterInfo::printerInfo(coda), QPrinter::HighResolution);
        p.setDocName(QStringLiteral("pagina"));
        EXPECT_TRUE(lavoro.prepara(p));
        QPainter pittore;
        EXPECT_TRUE(pittore.begin(&p));
        pittore.fillRect(QRect(0, 0, 600, 400), Qt::black);
        EXPECT_TRUE(pittore.end());
        return lavoro.consegna(p);
    }
};

TEST_F(LavoroStampaSuCoda, LoStatoDellaCodaEQuelloCheDiceIlServer)
{
    coda_pdf::CodaDiProva coda(QStringLiteral("contarello-stato"), QStringLiteral("file:/dev/null"));
    ASSERT_TRUE(coda.fatta());
    struct Passo {
        const char *comando;   // nullptr: as it was made
        StatoCoda atteso;
    };
    const Passo passi[] = {
        {nullptr, StatoCoda::Pronta},
        {"cupsreject", StatoCoda::Rifiuta},
        {"cupsdisable", StatoCoda::Ferma},   // stopped and refusing: stopped
        {"cupsaccept", StatoCoda::Ferma},
        {"cupsenable", StatoCoda::Pronta},
    };
    for (const Passo &p : passi) {
        if (p.comando)
            coda.comando(p.comando);
        EXPECT_EQ(LeggiStatoCoda(coda.nome()), p.atteso) << (p.comando ? p.comando : "new");
    }
    // A queue the server does not know is left for the job's hand-over to
    // report.
    EXPECT_EQ(LeggiStatoCoda(coda.nome() + QStringLiteral("-assente")), StatoCoda::Pronta);
}

TEST_F(LavoroStampaSuCoda, IlServerDiceSeHaPresoIlLavoro)
{
    coda_pdf::CodaDiProva coda(QStringLiteral("contarello-lavori"), QStringLiteral("file:/dev/null"));
    ASSERT_TRUE(coda.fatta());

    LavoroCoda preso;
    EXPECT_EQ(stampaPagina(coda.nome(), preso), EsitoConsegna::Presa) << preso.errore().toStdString();
    EXPECT_GT(preso.numero(), 0);
    QStringList lavori = coda.lavori();
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_TRUE(lavori[0].startsWith(QStringLiteral("%1-%2 ").arg(coda.nome()).arg(preso.numero())))
        << lavori[0].toStdString();

    // Refused at the hand-over itself (nobody asked the queue first).
    coda.comando("cupsreject");
    LavoroCoda rifiutato;
    EXPECT_EQ(stampaPagina(coda.nome(), rifiutato), EsitoConsegna::Rifiutata);
    EXPECT_EQ(rifiutato.numero(), 0);
    EXPECT_FALSE(rifiutato.errore().isEmpty());
    EXPECT_EQ(coda.lavori().size(), 1);

    // A queue that is gone.
    LavoroCoda perso;
    QPrinter p(QPrinterInfo::printerInfo(coda.nome()), QPrinter::HighResolution);
    ASSERT_TRUE(perso.prepara(p));
    QPainter pittore;
    ASSERT_TRUE(pittore.begin(&p));
    pittore.fillRect(QRect(0, 0, 600, 400), Qt::black);
    ASSERT_TRUE(pittore.end());
    coda_pdf::Cups("lpadmin", {QStringLiteral("-x"), coda.nome()});
    EXPECT_EQ(perso.consegna(p), EsitoConsegna::NonConsegnata);
    EXPECT_EQ(perso.numero(), 0);
}

TEST_F(LavoroStampaSuCoda, LaCartaDellaCodaEQuellaCheLeDaIlServer)
{
    const QString ppd = coda_pdf::PpdPdf();
    coda_pdf::CodaDiProva a3(QStringLiteral("contarello-a3"), QStringLiteral("file:/dev/null"), ppd,
                             {QStringLiteral("PageSize=A3"), QStringLiteral("orientation-requested-default=4")});
    coda_pdf::CodaDiProva lettera(QStringLiteral("contarello-letter"), QStringLiteral("file:/dev/null"), ppd,
                                  {QStringLiteral("PageSize=Letter")});
    coda_pdf::CodaDiProva a4(QStringLiteral("contarello-a4"), QStringLiteral("file:/dev/null"), ppd);
    ASSERT_TRUE(a3.fatta() && lettera.fatta() && a4.fatta());

    struct Caso {
        const coda_pdf::CodaDiProva &coda;
        QPageSize::PageSizeId carta;
        int orientamento;
    };
    const Caso casi[] = {
        {a3, QPageSize::A3, 2},
        {lettera, QPageSize::Letter, 0},
        {a4, QPageSize::A4, 0},
    };
    for (const Caso &c : casi) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(c.coda.nome());
        ASSERT_FALSE(info.isNull()) << c.coda.nome().toStdString();
        const CartaCoda carta = LeggiCartaCoda(info);
        EXPECT_EQ(carta.pagina.id(), c.carta) << c.coda.nome().toStdString();
        EXPECT_EQ(carta.orientamento, c.orientamento) << c.coda.nome().toStdString();

        // Qt's own printer for the queue starts on A4; set on the queue's
        // paper it prints there.
        QPrinter p(info, QPrinter::HighResolution);
        ApplicaCartaCoda(p, info);
        EXPECT_EQ(p.pageLayout().pageSize().id(), c.carta) << c.coda.nome().toStdString();
        EXPECT_EQ(p.pageLayout().orientation(), c.orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait)
            << c.coda.nome().toStdString();
    }
    // Nothing known of a queue that is not there.
    const CartaCoda nessuna = LeggiCartaCoda(QPrinterInfo());
    EXPECT_FALSE(nessuna.pagina.isValid());
    EXPECT_EQ(nessuna.orientamento, 0);
}

TEST_F(LavoroStampaSuCoda, UnServerCheNonRispondeSiRiconosce)
{
    EXPECT_TRUE(ServizioStampaRaggiungibile());
    const QByteArray server = cupsServer();
    cupsSetServer(QFile::encodeName(QDir::temp().filePath(QStringLiteral("nessun-server.sock"))).constData());
    EXPECT_FALSE(ServizioStampaRaggiungibile());
    cupsSetServer(server.constData());
    EXPECT_TRUE(ServizioStampaRaggiungibile());
}

} // namespace
