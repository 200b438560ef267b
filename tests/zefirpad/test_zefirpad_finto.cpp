// The stand-in service of tools/ as a window sees it: the touch request is
// answered with "OK" (once per connection with --ok-solo-primo, never with
// --senza-ok, when the script writes the answer itself), a script's
// keys wait for touch input to be on and come as separate reports, raw text
// goes out as it is, and every byte received is logged.
#include "controls/griglia_tocco.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ZefirpadFinto : public ::testing::Test {
protected:
    void SetUp() override
    {
        strumento = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/zefirpad_finto");
        if (!QFileInfo::exists(strumento))
            GTEST_SKIP() << "build the zefirpad_finto target first";
        QObject::connect(&finestra, &QTcpSocket::readyRead, [this] { letti += finestra.readAll(); });
    }
    void TearDown() override { ferma(); }
    void ferma()
    {
        finestra.abort();
        letti.clear();
        log.clear();
        if (processo && processo->state() != QProcess::NotRunning) {
            processo->kill();
            processo->waitForFinished(5000);
        }
    }

    // Starts the tool on a free loopback port with these commands on its
    // standard input, and connects to it as a window would.
    void avvia(const QStringList &argomenti, const QByteArray &comandi)
    {
        QTcpServer libera;
        ASSERT_TRUE(libera.listen(QHostAddress::LocalHost, 0));
        const quint16 porta = libera.serverPort();
        libera.close();
        processo = std::make_unique<QProcess>();
        processo->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(processo.get(), &QProcess::readyReadStandardOutput,
                         [this] { log += processo->readAllStandardOutput(); });
        processo->start(strumento, QStringList{QStringLiteral("--port"), QString::number(porta),
                                               QStringLiteral("--pausa"), QStringLiteral("30"),
                                               QStringLiteral("--script"), QStringLiteral("-")} +
                                       argomenti);
        ASSERT_TRUE(processo->waitForStarted(5000));
        processo->write(comandi);
        processo->closeWriteChannel();
        ASSERT_TRUE(attendiLog("listening on", 1)) << log.constData();
        finestra.connectToHost(QHostAddress::LocalHost, porta);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finestra.state() == QAbstractSocket::ConnectedState; }, 10000));
    }
    bool attendiLog(const char *testo, int volte)
    {
        return QTest::qWaitFor([&] { return log.count(testo) >= volte; }, 10000);
    }
    // What came, in order (two sends may arrive in one read on a busy machine).
    bool attendiLetti(const QByteArray &atteso)
    {
        return QTest::qWaitFor([&] { return letti.size() >= atteso.size(); }, 10000) && letti == atteso;
    }

    QString strumento;
    std::unique_ptr<QProcess> processo;
    QTcpSocket finestra;
    QByteArray letti;
    QByteArray log;
};

TEST_F(ZefirpadFinto, RispondeOKAllaRichiestaEPoiMandaITastiDelloScript)
{
    avvia({QStringLiteral("--griglia"), QStringLiteral("barre")}, "# prova\n1\n16\n=WV2\n7\n");
    // The keys wait for touch input to be on: "OK" comes first.
    finestra.write("02#REQ-TOUCH");
    EXPECT_TRUE(attendiLetti("OKBB1TR1WV2NG1")) << letti.constData();
    // Every request is answered, and the log shows every byte that came.
    finestra.write("02#REQ-TOUCH");
    EXPECT_TRUE(attendiLetti("OKBB1TR1WV2NG1OK")) << letti.constData();
    finestra.write("02#REQ-DEFAULT");
    EXPECT_TRUE(attendiLog("<- 02#REQ-DEFAULT (14 bytes)", 1)) << log.constData();
    EXPECT_EQ(log.count("<- 02#REQ-TOUCH (12 bytes)"), 2);
}

// With --ok-solo-primo the second request is not answered; the line after
// "attendi-richiesta" goes out once it has come.
struct CasoOK {
    bool soloPrimo;
    const char *dopoLaSeconda;
};

TEST_F(ZefirpadFinto, LaSecondaRichiestaHaRispostaSoloSenzaOkSoloPrimo)
{
    for (const CasoOK caso : {CasoOK{true, "FINE"}, CasoOK{false, "OKFINE"}}) {
        SCOPED_TRACE(caso.soloPrimo);
        ferma();
        QStringList argomenti{QStringLiteral("--griglia"), QStringLiteral("abaco")};
        if (caso.soloPrimo)
            argomenti << QStringLiteral("--ok-solo-primo");
        avvia(argomenti, "12\nattendi-richiesta\n=FINE\nesci\n");
        const QByteArray primi = "OK" + QByteArray::fromStdString(GrigliaAbaco().Rapporto(12));
        finestra.write("02#REQ-TOUCH");
        ASSERT_TRUE(attendiLetti(primi)) << letti.constData();
        finestra.write("02#REQ-TOUCH");
        EXPECT_TRUE(attendiLetti(primi + caso.dopoLaSeconda)) << letti.constData();
        // "esci" ends the tool once everything before it is sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return processo->state() == QProcess::NotRunning; }, 10000));
    }
}

// With --senza-ok the request has no answer of the tool's own: the script
// writes it, here with the first touch in the same write, and its keys wait
// for a connection only.
TEST_F(ZefirpadFinto, SenzaOKLaRispostaELaScriveIlCopione)
{
    avvia({QStringLiteral("--senza-ok")}, "=OKHR1\n7\n");
    finestra.write("02#REQ-TOUCH");
    EXPECT_TRUE(attendiLetti("OKHR1NG1")) << letti.constData();
    EXPECT_TRUE(attendiLog("-> NG1", 1)) << log.constData();
    EXPECT_EQ(log.count("-> OKHR1\n"), 1) << log.constData();
    EXPECT_EQ(log.count("-> OK\n"), 0) << log.constData();
}

} // namespace
