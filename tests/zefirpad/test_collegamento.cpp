// The Zefirpad link against a real server on a free loopback port: the bytes
// on the wire at load, activation and exit, the message rules (the answer
// and the first touch in one read among them), every key of each grid, the
// "touch on" box that does not hold the link up, the key-sheet menu, and a
// service that is missing or goes away.
#include "controls/collegamento_zf.h"
#include "controls/finestra_zf.h"
#include "frame/finestra_esercizio.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"
#include "servizio_finto.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

const QString kFoglio = QStringLiteral("FormFoglioProvaZF");

// A Zefirpad window reduced to the link as the frame drives it: its key
// procedure writes down the keys it receives.
class FinestraZFProva : public FinestraEsercizio {
public:
    explicit FinestraZFProva(const GrigliaTocco &griglia = GrigliaBarreNumeri())
        : FinestraEsercizio(QStringLiteral("FormProvaZF"), 10980, 7605, OpzioniPer(Famiglia::Barre))
    {
        ImpostaPresaTocco(std::make_unique<PresaZefirpad>(this, griglia,
                                                          [this](int tasto) { tasti.push_back(tasto); }, kFoglio),
                          QStringLiteral("mnuStampaZF"));
    }
    void Form_Activate() override
    {
        if (!IniziaAttivazione())
            return;
        ++attivazioni;
    }
    PresaZefirpad *presa() const { return static_cast<PresaZefirpad *>(presaTocco()); }

    std::vector<int> tasti;
    int attivazioni = 0;
};

class FormVuota : public Form {
public:
    explicit FormVuota(const QString &nome) : Form(nome, 3000, 2000) {}
    void Form_Load() override { registraLayout(); }
};

class Collegamento : public FinestreDiProva {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        ASSERT_TRUE(servizio.porta() != 0);
        MessaggioTastieraCollegata = QStringLiteral("Tastiera collegata");
        DomandaFoglioTastiera = QStringLiteral("Vuoi stampare il foglio?");
        messaggi.osservaAvvisi();
        sostituisci(FinestraEsercizio::MenuDellaFamiglia(FinestraEsercizio::Famiglia::Barre),
                    [] { return new FormVuota(QStringLiteral("FormMenuFinto")); });
        sostituisci(kFoglio, {});
    }
    void TearDown() override
    {
        messaggi.chiudiAvvisi();
        FinestreDiProva::TearDown();
        for (auto &[nome, vecchio] : vecchie)
            SostituisciFinestra(nome, vecchio);
    }
    void sostituisci(const QString &nome, CostruttoreForm c)
    {
        CostruttoreForm vecchio = SostituisciFinestra(nome, std::move(c));
        if (vecchie.find(nome) == vecchie.end())
            vecchie[nome] = vecchio;
    }

    // Opens the window and waits for its link and its touch request.
    FinestraZFProva *apri(const GrigliaTocco &griglia = GrigliaBarreNumeri())
    {
        const int connessioni = servizio.Connessioni();
        auto *f = new FinestraZFProva(griglia);
        GestoreFinestre::istanza().mostra(f);
        EXPECT_TRUE(servizio.AttendiConnessioni(connessioni + 1));
        EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH"));
        return f;
    }
    FinestraZFProva *apriConTastiera(const GrigliaTocco &griglia = GrigliaBarreNumeri())
    {
        FinestraZFProva *f = apri(griglia);
        EXPECT_TRUE(servizio.Accendi());
        EXPECT_TRUE(f->presa()->TastieraCollegata());
        return f;
    }

    ServizioFinto servizio;
    MessaggiDiProva messaggi;
    std::map<QString, CostruttoreForm> vecchie;
};

TEST_F(Collegamento, IByteSulFiloAlCaricamentoAllAttivazioneEAllUscita)
{
    FinestraZFProva *f = apri();
    EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-TOUCH"));
    EXPECT_EQ(servizio.Connessioni(), 1);

    // The key sheet comes and goes: the window is active again and asks again.
    sostituisci(kFoglio, [] { return new FormVuota(kFoglio); });
    messaggi.risposta = QMessageBox::Yes;
    f->VoceFoglioTastiera()->trigger();
    Form *foglio = GestoreFinestre::istanza().trova(kFoglio);
    ASSERT_NE(foglio, nullptr);
    EXPECT_FALSE(f->scaricata());
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), foglio);
    GestoreFinestre::istanza().scarica(foglio);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), f);
    EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH02#REQ-TOUCH"));
    EXPECT_EQ(f->attivazioni, 2);

    f->mnuEsci_Click();
    EXPECT_TRUE(servizio.AttendiFine());
    EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-TOUCH02#REQ-TOUCH02#REQ-DEFAULT"));
    EXPECT_EQ(servizio.Connessioni(), 1);
    EXPECT_TRUE(messaggi.size() == 1 && messaggi.avvisi.empty()) << "only the sheet's question";
}

TEST_F(Collegamento, LaRichiestaDiUscitaArrivaAncheSeLaFinestraSparisceSubito)
{
    FinestraZFProva *f = apri();
    f->mnuEsci_Click();
    // The window is gone at once, the link's socket with it if it were still
    // the window's.
    ScaricaFinestreDiProva();
    EXPECT_TRUE(servizio.AttendiFine());
    EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-TOUCH02#REQ-DEFAULT"));
}

TEST_F(Collegamento, UnaRichiestaFattaMentreSiConnetteParteUnaVoltaConnessi)
{
    QObject proprietario;
    auto *c = new CollegamentoZF(&proprietario);
    c->Apri();
    ASSERT_FALSE(c->connesso());
    c->RichiediTocco();
    ASSERT_TRUE(servizio.AttendiConnessione());
    EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH"));
    c->Chiudi();
    EXPECT_TRUE(servizio.AttendiFine());
    EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-TOUCH02#REQ-DEFAULT"));
}

TEST_F(Collegamento, UscireMentreSiConnetteMandaSoloLaRichiestaDiUscita)
{
    auto proprietario = std::make_unique<QObject>();
    auto *c = new CollegamentoZF(proprietario.get());
    c->Apri();
    c->RichiediTocco();
    c->Chiudi();
    proprietario.reset();
    ASSERT_TRUE(servizio.AttendiConnessione());
    EXPECT_TRUE(servizio.AttendiFine());
    EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-DEFAULT"));
}

// With touch on, what each message does: the keys that reach the window's
// key procedure (0 is no key; nothing at all for a dropped message).
struct CasoMessaggio {
    const char *messaggio;
    std::vector<int> tasti;
};

TEST_F(Collegamento, MessaggiConLaTastieraAccesa)
{
    const CasoMessaggio casi[] = {
        {"BB1", {1}},   {"WV1", {16}},  {"WV", {16}},   {"WV2", {}},    {"EF1", {1}},   {"HG1", {6}},
        {"QP1", {11}},  {"BV1", {13}},  {"AA1", {0}},   {"FB1", {0}},   {"BL1", {0}},   {"BQ1", {0}},
        {"XB1", {0}},   {"BW1", {0}},   {"ok", {0}},    {"OK1", {7}},   {"BB1BB1", {1}}, {"B", {}},
        {"", {}},       {"HG9xyz", {6}}, {"\xff\xff", {0}},
    };
    FinestraZFProva *f = apriConTastiera();
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.messaggio);
        f->tasti.clear();
        const QByteArray m(caso.messaggio);
        if (m.isEmpty())
            continue;
        ASSERT_TRUE(servizio.Invia(m));
        EXPECT_EQ(f->tasti, caso.tasti);
        EXPECT_TRUE(f->presa()->TastieraCollegata()) << "only \"OK\" turns touch over";
    }
    EXPECT_EQ(messaggi.avvisi.size(), 1u);
    EXPECT_TRUE(messaggi.empty());
}

TEST_F(Collegamento, OKAccendeSpegneRiaccendeEMostraIlMessaggioSoloAccendendo)
{
    FinestraZFProva *f = apri();
    const bool atteso[] = {true, false, true};
    const size_t avvisiAttesi[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(servizio.Accendi());
        EXPECT_EQ(f->presa()->TastieraCollegata(), atteso[i]);
        ASSERT_EQ(messaggi.avvisi.size(), avvisiAttesi[i]);
        if (atteso[i]) {
            QMessageBox *box = messaggi.avvisi.back();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), MessaggioTastieraCollegata);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Esercitazioni sulle contarello"));
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }));
        }
    }
    EXPECT_TRUE(messaggi.empty());
    EXPECT_TRUE(f->tasti.empty());
}

TEST_F(Collegamento, ITocchiAgisconoMentreIlMessaggioEApertoEUnSoloMessaggioAllaVolta)
{
    FinestraZFProva *f = apriConTastiera();
    ASSERT_EQ(messaggi.avvisiAperti(), 1);
    ASSERT_TRUE(servizio.Tocca(GrigliaBarreNumeri(), 1));
    EXPECT_EQ(f->tasti, std::vector<int>{1});
    ASSERT_TRUE(servizio.Accendi());   // off
    ASSERT_TRUE(servizio.Accendi());   // on again, the first box still open
    EXPECT_EQ(messaggi.avvisiAperti(), 1);
    EXPECT_EQ(messaggi.avvisi.size(), 1u);
    ASSERT_TRUE(servizio.Tocca(GrigliaBarreNumeri(), 16));
    EXPECT_EQ(f->tasti, (std::vector<int>{1, 16}));
}

TEST_F(Collegamento, IRapportiPrimaDelPrimoOKSonoPersi)
{
    FinestraZFProva *f = apri();
    ASSERT_TRUE(servizio.Invia("BB1"));
    ASSERT_TRUE(servizio.Invia("WV1"));
    ASSERT_TRUE(servizio.Accendi());
    EXPECT_TRUE(f->tasti.empty());
    ASSERT_TRUE(servizio.Invia("HG1"));
    EXPECT_EQ(f->tasti, std::vector<int>{6});
}

TEST_F(Collegamento, SenzaServizioLaFinestraSiUsaESiChiudeInSilenzio)
{
    servizio.SmettiDiAscoltare();
    auto *f = new FinestraZFProva;
    QPointer<FinestraZFProva> guardia(f);
    GestoreFinestre::istanza().mostra(f);
    EXPECT_EQ(f->attivazioni, 1);
    // The refused connection ends; a request after it is dropped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->presa()->collegamento()->inCorso(); }));
    EXPECT_FALSE(f->presa()->collegamento()->connesso());
    f->presa()->RichiediTocco();
    f->mnuEsci_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guardia; }));
    EXPECT_NE(GestoreFinestre::istanza().trova(QStringLiteral("FormMenuFinto")), nullptr);
    EXPECT_TRUE(messaggi.empty());
    EXPECT_TRUE(messaggi.avvisi.empty());
    EXPECT_EQ(servizio.Connessioni(), 0);
}

TEST_F(Collegamento, IlServizioCheChiudeNonCambiaNullaENonDiceNulla)
{
    FinestraZFProva *f = apriConTastiera();
    ASSERT_TRUE(servizio.Tocca(GrigliaBarreNumeri(), 6));
    servizio.ChiudiConnessione();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->presa()->collegamento()->connesso(); }));
    EXPECT_TRUE(f->presa()->TastieraCollegata());
    f->presa()->RichiediTocco();   // dropped
    QPointer<FinestraZFProva> guardia(f);
    f->mnuEsci_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guardia; }));
    EXPECT_TRUE(messaggi.empty());
    EXPECT_EQ(messaggi.avvisi.size(), 1u);
    EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-TOUCH"));
}

TEST_F(Collegamento, FoglioDeiTasti)
{
    FinestraZFProva *f = apriConTastiera();
    const int attivazioni = f->attivazioni;

    // No: nothing.
    messaggi.risposta = QMessageBox::No;
    f->presa()->MenuFoglio_Click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].testo, DomandaFoglioTastiera);
    EXPECT_EQ(messaggi[0].titolo, QStringLiteral("Esercitazioni sulle contarello"));
    EXPECT_EQ(messaggi[0].icona, QMessageBox::Information);
    EXPECT_EQ(messaggi[0].pulsanti, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), f);

    // Yes with no sheet to show: a short message, the window as it was.
    messaggi.risposta = QMessageBox::Yes;
    f->presa()->MenuFoglio_Click();
    ASSERT_EQ(messaggi.size(), 3);
    EXPECT_EQ(messaggi[2].testo, MessaggioFoglioNonDisponibile());
    EXPECT_FALSE(messaggi[2].testo.isEmpty());
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), f);
    EXPECT_EQ(f->attivazioni, attivazioni);

    // Yes with a sheet: shown over the window; touches still reach the
    // window behind it; when it goes, the window asks for touches again and
    // the answering "OK" turns touch off.
    sostituisci(kFoglio, [] { return new FormVuota(kFoglio); });
    f->presa()->MenuFoglio_Click();
    Form *foglio = GestoreFinestre::istanza().trova(kFoglio);
    ASSERT_NE(foglio, nullptr);
    EXPECT_TRUE(foglio->isVisible());
    EXPECT_TRUE(f->isVisible());
    ASSERT_TRUE(servizio.Tocca(GrigliaBarreNumeri(), 3));
    EXPECT_EQ(f->tasti, std::vector<int>{3});
    servizio.DimenticaRicevuto();
    GestoreFinestre::istanza().scarica(foglio);
    EXPECT_EQ(f->attivazioni, attivazioni + 1);
    EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH"));
    ASSERT_TRUE(servizio.Accendi());
    EXPECT_FALSE(f->presa()->TastieraCollegata());
}

TEST_F(Collegamento, LaDomandaDelFoglioRispondeNellaLinguaDelProgramma)
{
    CaricaTestiCondivisi();
    QPointer<QMessageBox> box = MsgBoxNonBloccante(nullptr, DomandaFoglioTastiera, QMessageBox::Yes | QMessageBox::No,
                                                   QMessageBox::Information);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Sì"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&No"));
    box->close();
}

// Every key of each family's grid, touched on the first and on the last cell
// of its zone, reaches the window's key procedure through the link; the
// first cell is the report the test service sends for the key.
struct CasoTasto {
    int tasto;
    const char *primaCella;
    const char *ultimaCella;
};

struct CasoGriglia {
    const char *nome;
    const GrigliaTocco &griglia;
    std::vector<CasoTasto> tasti;
};

TEST_F(Collegamento, OgniTastoDiOgniGrigliaArrivaAllaFinestra)
{
    const CasoGriglia griglie[] = {
        {"barre e numeri",
         GrigliaBarreNumeri(),
         {{1, "BB1", "EF1"},
          {2, "HB1", "KF1"},
          {3, "NB1", "QF1"},
          {4, "TB1", "WF1"},
          {5, "BG1", "EK1"},
          {6, "HG1", "KK1"},
          {7, "NG1", "QK1"},
          {8, "TG1", "WK1"},
          {9, "BM1", "EP1"},
          {10, "HM1", "KP1"},
          {11, "NM1", "QP1"},
          {12, "TM1", "WP1"},
          {13, "BR1", "EV1"},
          {14, "HR1", "KV1"},
          {15, "NR1", "QV1"},
          {16, "TR1", "WV1"}}},
        {"blocchi",
         GrigliaBlocchi(),
         {{1, "BB1", "GG1"},
          {2, "JB1", "OG1"},
          {3, "RB1", "WG1"},
          {4, "BI1", "GN1"},
          {5, "JI1", "ON1"},
          {6, "RI1", "WN1"},
          {7, "BP1", "GU1"},
          {8, "JP1", "OU1"},
          {9, "RP1", "WU1"}}},
        {"abaco",
         GrigliaAbaco(),
         {{1, "BB1", "EG1"},
          {2, "HB1", "KG1"},
          {3, "NB1", "QG1"},
          {4, "TB1", "WG1"},
          {5, "BJ1", "EN1"},
          {6, "HJ1", "KN1"},
          {7, "NJ1", "QN1"},
          {8, "TJ1", "WN1"},
          {9, "BQ1", "EV1"},
          {10, "HQ1", "KV1"},
          {11, "NQ1", "QV1"},
          {12, "TQ1", "WV1"}}},
    };
    for (const CasoGriglia &g : griglie) {
        SCOPED_TRACE(g.nome);
        EXPECT_EQ(g.griglia.numeroTasti(), int(g.tasti.size()));
        FinestraZFProva *f = apriConTastiera(g.griglia);
        for (const CasoTasto &t : g.tasti) {
            SCOPED_TRACE(t.tasto);
            EXPECT_EQ(ServizioFinto::Rapporto(g.griglia, t.tasto), QByteArray(t.primaCella));
            f->tasti.clear();
            ASSERT_TRUE(servizio.Invia(t.primaCella));
            ASSERT_TRUE(servizio.Invia(t.ultimaCella));
            EXPECT_EQ(f->tasti, (std::vector<int>{t.tasto, t.tasto}));
        }
        ScaricaFinestreDiProva();
        servizio.DimenticaRicevuto();
    }
}

// The service's answer and the pupil's first touch in one read: touch input
// comes on, the box says so, and the touch acts, once; the next touches act
// as ever.
TEST_F(Collegamento, LaRispostaEIlPrimoToccoInUnaSolaLettura)
{
    FinestraZFProva *f = apri();
    ASSERT_TRUE(servizio.Invia("OKHR1"));
    EXPECT_TRUE(f->presa()->TastieraCollegata());
    ASSERT_EQ(messaggi.avvisi.size(), 1u);
    EXPECT_TRUE(messaggi.avvisi.back() && messaggi.avvisi.back()->isVisible());
    EXPECT_EQ(f->tasti, std::vector<int>{14});
    ASSERT_TRUE(servizio.Invia("BB1"));
    EXPECT_EQ(f->tasti, (std::vector<int>{14, 1}));
    EXPECT_TRUE(messaggi.empty());
}

// An "OK" with reports behind it still turns touch input over each time:
// on (with the box), off (the reports dropped), on again (the box again).
TEST_F(Collegamento, LOKConIRapportiAccendeSpegneERiaccende)
{
    FinestraZFProva *f = apri();
    const bool accesa[] = {true, false, true};
    const size_t avvisi[] = {1, 1, 2};
    const std::vector<int> tasti[] = {{14}, {14}, {14, 14}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(servizio.Invia("OKHR1"));
        EXPECT_EQ(f->presa()->TastieraCollegata(), accesa[i]);
        EXPECT_EQ(f->tasti, tasti[i]);
        ASSERT_EQ(messaggi.avvisi.size(), avvisi[i]);
        messaggi.chiudiAvvisi();
        EXPECT_TRUE(QTest::qWaitFor([&] { return messaggi.avvisiAperti() == 0 && !messaggi.avvisi.back(); }));
    }
}

// One read in either state of touch input: "OK" followed by whole reports
// (three characters each) is the answer, then the reports as one message,
// as if they had come in the next read; anything else is one message, as
// before ("OK" alone the answer, the rest reports for as long as touch is
// on). Keys reach the window's key procedure (0 is no key).
struct CasoLettura {
    bool accesaPrima;
    const char *letti;
    bool accesaDopo;
    bool avviso;   // the "touch on" box opens
    std::vector<int> tasti;
};

TEST_F(Collegamento, UnaLetturaInTuttiEDueGliStati)
{
    const CasoLettura casi[] = {
        // Touch off.
        {false, "OK", true, true, {}},
        {false, "OKHR1", true, true, {14}},
        {false, "OKHR", false, false, {}},
        {false, "OKHR2", true, true, {}},
        {false, "OKHR1BB1", true, true, {14}},
        {false, "OKAA1", true, true, {0}},
        {false, "OK1", false, false, {}},
        {false, "OKHR1B", false, false, {}},
        {false, "OKOK", false, false, {}},
        {false, "ok", false, false, {}},
        {false, "HR1", false, false, {}},
        {false, "BB1BB1", false, false, {}},
        // Touch on.
        {true, "OK", false, false, {}},
        {true, "OKHR1", false, false, {}},
        {true, "OKHR1BB1", false, false, {}},
        {true, "OK1", true, false, {7}},
        {true, "OKHR", true, false, {7}},
        {true, "OKHR1B", true, false, {7}},
        {true, "OKOK", true, false, {7}},
        {true, "BB1BB1", true, false, {1}},
        {true, "HR1", true, false, {14}},
    };
    FinestraZFProva *f = apri();
    for (const CasoLettura &caso : casi) {
        SCOPED_TRACE(caso.letti);
        if (f->presa()->TastieraCollegata() != caso.accesaPrima) {
            ASSERT_TRUE(servizio.Accendi());
        }
        ASSERT_EQ(f->presa()->TastieraCollegata(), caso.accesaPrima);
        messaggi.chiudiAvvisi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return messaggi.avvisi.empty() || !messaggi.avvisi.back(); }));
        const size_t avvisi = messaggi.avvisi.size();
        f->tasti.clear();
        ASSERT_TRUE(servizio.Invia(caso.letti));
        EXPECT_EQ(f->presa()->TastieraCollegata(), caso.accesaDopo);
        EXPECT_EQ(messaggi.avvisi.size() - avvisi, caso.avviso ? 1u : 0u);
        EXPECT_EQ(f->tasti, caso.tasti);
    }
    EXPECT_TRUE(messaggi.empty());
}

} // namespace
