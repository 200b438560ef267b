// What the print server says of a queue and of a job handed to it, through
// a private CUPS (scripts/cups-privato). Skipped without such a server.
#include "platform/coda_stampa.h"
#include "tests/printing/coda_pdf.h"
#include "tests/support/support.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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

} // namespace
