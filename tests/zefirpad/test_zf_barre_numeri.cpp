// The Zefirpad windows of the bars and the number columns, driven by touch
// reports that a stand-in service writes on a real loopback link: one body
// over the four windows and a table of their additions; the first touch in
// the same write as the service's answer; a whole exercise by touches alone
// to its log line (the "touch on" box left open all along), a wrong answer,
// every key of the key table in both states of an addition (with touches
// outside the grid), touches while the key-sheet question is open and the
// way back from the sheet, the exit, the keyboard still at work, and menu
// access keys that do not clash.
#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "exercises/bars/finestra_barre_zf.h"
#include "exercises/numbers/finestra_numeri_zf.h"
#include "frame/casella_cifre.h"
#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/gestore_finestre.h"
#include "servizio_finto.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace {

// One window of the table and the addition its script draws first.
struct RigaZF {
    const char *finestra;
    int massimoOLivello;          // NumeroMassimo (bars) or TipoEsercizio (numbers)
    std::vector<double> casuali;  // the random fractions, then 0.5
    int giusta;                   // the number sought
    const char *rigaLog;          // the log line of the solved addition
    const char *testoGiusto;      // the answer box once solved
};

const RigaZF kRighe[] = {
    // Bars up to 20, kind 1: 4 + 4, the sum covered.
    {"FormBarre20ZF", 20, {0.35, 0.6}, 8, "     4 +  4 =  8", "8"},
    // Bars up to 10: the largest answer, 10, touched as the keys 2 and 1.
    {"FormBarre10ZF", 10, {0.95, 0.6}, 10, "     6 +  4 =  10", "10"},
    // Total level 2: 7 + 5.
    {"FormNumeriTotaleZF", 2, {Per(7, 11), Per(5, 11)}, 12, " 7 +  5 =  12", " 12"},
    // Addend level 2: 3 + ____ = 7.
    {"FormNumeriAddendoZF", 2, {Per(6, 10), Per(3, 7)}, 4, " 3 +  4 =  7", " 4"},
};

// What a test sees of either family's window.
struct Vista {
    FinestraEsercizio *f = nullptr;
    FinestraBarreZF *barre = nullptr;
    FinestraNumeriZF *numeri = nullptr;

    QLineEdit *box() const { return barre ? static_cast<QLineEdit *>(barre->TestoInput()) : numeri->TestoInput(); }
    QString testo() const { return box()->text(); }
    int aiutiVisibili() const
    {
        if (!barre)
            return 0;
        int n = 0;
        for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma})
            for (int i = 0; i < barre->elementiAiuto(b); ++i)
                n += barre->aiuto(b, i)->isHidden() ? 0 : 1;
        return n;
    }
    QString domanda() const
    {
        return barre ? barre->Label3()->text() + barre->n1()->text() + barre->n2()->text() + barre->n3()->text()
                     : numeri->EtOperazione()->text();
    }
    bool risolta() const { return f->PulsanteAvanti()->isEnabled(); }
    PresaZefirpad *presa() const { return PresaDi(f); }
    QAction *voceFoglio() const { return barre ? barre->mnuStamopaZF() : numeri->mnuStampaZF(); }
};

class FormVuota : public Form {
public:
    explicit FormVuota(const QString &nome) : Form(nome, 3000, 2000) {}
    void Form_Load() override { registraLayout(); }
};

class ZefirpadBarreNumeri : public FinestreDiProva {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        ASSERT_NE(servizio.porta(), 0);
        MessaggioTastieraCollegata = QStringLiteral("Tastiera collegata");
        DomandaFoglioTastiera = QStringLiteral("Vuoi stampare il foglio?");
        // The modal boxes (the key-sheet question) are answered No unless a
        // test says otherwise; the "touch on" box is shown and stays open.
        messaggi.risposta = QMessageBox::No;
        messaggi.osservaAvvisi();
    }
    void TearDown() override
    {
        messaggi.chiudiAvvisi();
        FinestreDiProva::TearDown();
        // The real key sheets again (a test stands an empty window in for them).
        for (auto &[foglio, vero] : fogli)
            SostituisciFinestra(foglio, vero);
    }

    // Opens the window as its menu does, waits for its link and its touch
    // request and turns touch input on with the service's answer (and what
    // comes with it in the same write).
    Vista apri(const RigaZF &r, const QByteArray &risposta = "OK")
    {
        CopioneCasuale(r.casuali);
        NumeroMassimo = r.massimoOLivello;
        TipoEsercizio = int16_t(r.massimoOLivello);
        Vista v;
        const int connessioni = servizio.Connessioni();
        Form *form = ApriComeIlMenu(QString::fromLatin1(r.finestra));
        if (!form)
            return v;
        v.f = qobject_cast<FinestraEsercizio *>(form);
        v.barre = qobject_cast<FinestraBarreZF *>(form);
        v.numeri = qobject_cast<FinestraNumeriZF *>(form);
        const bool pronta = servizio.AttendiConnessioni(connessioni + 1) &&
                            servizio.AttendiRicevuto("02#REQ-TOUCH") && servizio.Invia(risposta);
        EXPECT_TRUE(pronta);
        EXPECT_TRUE(v.presa() && v.presa()->TastieraCollegata());
        EXPECT_TRUE(!messaggi.avvisi.empty() && messaggi.avvisi.back() && messaggi.avvisi.back()->isVisible());
        return v;
    }

    // One touch report, as the device service writes it.
    void tocca(const QByteArray &rapporto) { EXPECT_TRUE(servizio.Invia(rapporto)) << rapporto.constData(); }
    void tasto(int k) { tocca(ServizioFinto::Rapporto(GrigliaBarreNumeri(), k)); }
    void cifre(int numero)
    {
        for (QChar c : QString::number(numero))
            tasto(c.unicode() - '0' + 1);
    }

    ServizioFinto servizio;
    MessaggiDiProva messaggi;
    std::map<QString, CostruttoreForm> fogli;
};

// The whole exercise by touches alone: an empty confirm counts nothing, a
// wrong answer keeps its digits and counts once per confirm, the bin empties
// the box, the right answer solves the addition and writes its log line,
// then only "avanti" (and the bars' help) act, and 16 draws the next addition.
TEST_F(ZefirpadBarreNumeri, EsercizioInteroAlTocco)
{
    for (const RigaZF &r : kRighe) {
        SCOPED_TRACE(r.finestra);
        NumeroEsatti = NumeroErrati = 0;
        suoni.clear();
        Vista v = apri(r);
        ASSERT_TRUE(v.f);
        ASSERT_TRUE(v.barre || v.numeri);
        EXPECT_EQ(v.barre ? v.barre->RispostaEsatta() : v.numeri->modello().numeroCercato(), r.giusta);
        const QString intestazione = v.f->TestoLog();

        tasto(15);
        EXPECT_EQ(NumeroErrati, 0);
        const int sbagliata = r.giusta == 1 ? 2 : 1;
        cifre(sbagliata);
        tasto(15);
        tasto(15);
        EXPECT_EQ(NumeroErrati, 2);
        EXPECT_EQ(v.testo(), QString::number(sbagliata));
        EXPECT_FALSE(v.f->ImgNo()->isHidden());
        EXPECT_EQ(suoni, (QStringList{"no", "no"}));
        tasto(16);   // "avanti" is disabled while the addition is open
        EXPECT_FALSE(v.risolta());
        tasto(13);
        EXPECT_EQ(v.testo(), "");

        cifre(r.giusta);
        tasto(15);
        EXPECT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(NumeroErrati, 2);
        EXPECT_EQ(suoni.last(), "si");
        EXPECT_TRUE(v.risolta());
        EXPECT_EQ(v.testo(), QString::fromLatin1(r.testoGiusto));
        EXPECT_EQ(v.f->TestoLog(), intestazione + QString::fromLatin1(r.rigaLog) + "\r\n");
        EXPECT_EQ(v.f->EtichettaEsatti()->text(), "Esatte:  1");
        EXPECT_EQ(v.f->focusWidget(), v.f->PulsanteAvanti());

        // Solved: digits, bin and confirm do nothing.
        for (int k : {1, 2, 10, 13, 15})
            tasto(k);
        EXPECT_EQ(v.testo(), QString::fromLatin1(r.testoGiusto));
        EXPECT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(NumeroErrati, 2);

        tasto(16);
        EXPECT_FALSE(v.risolta());
        EXPECT_EQ(v.testo(), "");
        EXPECT_FALSE(v.box()->isReadOnly());
        EXPECT_EQ(v.f->TestoLog().count("\r\n"), intestazione.count("\r\n") + 1);
        ScaricaFinestreDiProva();
    }
}

// The service's answer and the pupil's first touch in one write: touch
// input comes on with its box and the touch types its digit; the next touch
// types the next.
TEST_F(ZefirpadBarreNumeri, IlPrimoToccoArrivaConLaRisposta)
{
    for (const RigaZF &r : kRighe) {
        SCOPED_TRACE(r.finestra);
        Vista v = apri(r, "OKHB1");
        ASSERT_TRUE(v.f);
        EXPECT_EQ(v.testo(), "1");
        tocca("BB1");
        EXPECT_EQ(v.testo(), "10");
        EXPECT_TRUE(messaggi.empty());
        ScaricaFinestreDiProva();
    }
}

// Every key of the key table on an open addition and on a solved one, with
// touches between the zones, off the grid and with the state "2". The box
// holds "1" before each key of the open addition.
TEST_F(ZefirpadBarreNumeri, OgniTasto)
{
    // Touches that give key 0, and a report the device marks "2".
    const QByteArray fuori[] = {"AA1", "FB1", "BL1", "BQ1", "XB1", "BW1", "ok1", "BB2"};
    for (const RigaZF &r : kRighe) {
        SCOPED_TRACE(r.finestra);
        Vista v = apri(r);
        ASSERT_TRUE(v.f);
        for (int k = 0; k <= 17; ++k) {
            SCOPED_TRACE(k);
            tasto(13);
            tasto(2);
            ASSERT_EQ(v.testo(), "1");
            const QString domanda = v.domanda();
            const int errati = NumeroErrati;
            if (k >= 1 && k <= 16)
                tasto(k);
            else
                for (const QByteArray &t : fuori)
                    tocca(t);
            QString atteso = "1";
            if (k >= 1 && k <= 10)
                atteso += QString::number(k - 1);
            if (k == 13)
                atteso.clear();
            EXPECT_EQ(v.testo(), atteso);
            if (k >= 1 && k <= 10) {
                tasto(k);   // both places are full: a third digit is dropped
                EXPECT_EQ(v.testo(), atteso);
            }
            EXPECT_EQ(NumeroErrati, errati + (k == 15 ? 1 : 0));
            EXPECT_EQ(v.aiutiVisibili() > 0, k == 14 && v.barre);
            EXPECT_EQ(v.domanda(), domanda);
            EXPECT_FALSE(v.risolta());
            if (v.aiutiVisibili() > 0) {
                // Only a new addition hides the help: solve this one.
                tasto(13);
                cifre(r.giusta);
                tasto(15);
                tasto(16);
                EXPECT_EQ(v.aiutiVisibili(), 0);
            }
        }
        // Solved: only 16 (and 14 in the bars) act.
        tasto(13);
        cifre(v.barre ? v.barre->RispostaEsatta() : v.numeri->modello().numeroCercato());
        tasto(15);
        ASSERT_TRUE(v.risolta());
        const QString risolto = v.testo();
        for (int k = 0; k <= 15; ++k) {
            SCOPED_TRACE(k);
            if (k == 0)
                for (const QByteArray &t : fuori)
                    tocca(t);
            else
                tasto(k);
            EXPECT_EQ(v.testo(), risolto);
            EXPECT_TRUE(v.risolta());
            EXPECT_EQ(v.aiutiVisibili() > 0, v.barre != nullptr && k >= 14);
        }
        tasto(16);
        EXPECT_FALSE(v.risolta());
        ScaricaFinestreDiProva();
    }
}

// The key-sheet question: touches while it is open act on the window
// behind; No leaves the window as it was. Yes shows the family's sheet over
// the window; when the sheet goes, the window asks for touches again, its log
// starts again on a new addition, the counts stay and the help squares are
// not made again. "Esci": the default request reaches the service, the link
// closes and the family's menu comes back.
TEST_F(ZefirpadBarreNumeri, FoglioDeiTastiEUscita)
{
    for (const RigaZF &r : kRighe) {
        SCOPED_TRACE(r.finestra);
        Vista v = apri(r);
        ASSERT_TRUE(v.f);
        const QString intestazione = v.f->TestoLog();
        QString visto;
        messaggi.durante = [&] {
            cifre(r.giusta);
            tasto(15);
            visto = v.testo();
        };
        messaggi.risposta = QMessageBox::No;
        v.voceFoglio()->trigger();
        messaggi.durante = {};
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_EQ(messaggi[0].testo, DomandaFoglioTastiera);
        EXPECT_EQ(visto, QString::fromLatin1(r.testoGiusto));
        EXPECT_TRUE(v.risolta());
        EXPECT_EQ(v.f->TestoLog(), intestazione + QString::fromLatin1(r.rigaLog) + "\r\n");

        const QString foglio = v.barre ? "FormStampaFoglioNumeri" : "FormStampaFoglioNumeri2";
        CostruttoreForm vero = SostituisciFinestra(foglio, [foglio] { return new FormVuota(foglio); });
        fogli.emplace(foglio, vero);
        const int aiuti = v.barre ? v.barre->elementiAiuto(Barra::Somma) : 0;
        servizio.DimenticaRicevuto();
        messaggi.risposta = QMessageBox::Yes;
        v.voceFoglio()->trigger();
        Form *sopra = GestoreFinestre::istanza().trova(foglio);
        ASSERT_NE(sopra, nullptr);
        GestoreFinestre::istanza().scarica(sopra);
        EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH"));
        EXPECT_EQ(v.f->TestoLog(), intestazione);
        EXPECT_FALSE(v.risolta());
        EXPECT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(v.barre ? v.barre->elementiAiuto(Barra::Somma) : 0, aiuti);
        // Touch input stays on.
        tasto(2);
        EXPECT_EQ(v.testo(), "1");

        const QPointer<FinestraEsercizio> guardia(v.f);
        servizio.DimenticaRicevuto();
        v.f->mnuEsci()->trigger();
        EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-DEFAULT"));
        EXPECT_TRUE(servizio.AttendiFine());
        EXPECT_EQ(servizio.Ricevuto(), QByteArray("02#REQ-DEFAULT"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guardia; }));
        EXPECT_NE(GestoreFinestre::istanza().trova(v.barre ? "FormMenuBarre" : "FormMenuNumeri"), nullptr);
        NumeroEsatti = 0;
        messaggi.clear();
        ScaricaFinestreDiProva();
    }
}

// With no device the keyboard does it all: digits, Backspace and Enter in
// the answer box, Enter on "avanti" for the next addition. The menu bar
// opens with the key-sheet item and no two items share an access key.
TEST_F(ZefirpadBarreNumeri, TastieraEMenu)
{
    for (const RigaZF &r : kRighe) {
        SCOPED_TRACE(r.finestra);
        Vista v = apri(r);
        ASSERT_TRUE(v.f);
        QList<QAction *> voci = v.f->menuBar()->actions();
        ASSERT_FALSE(voci.isEmpty());
        EXPECT_EQ(voci.first(), v.barre ? v.barre->mnuStamopaZF() : v.numeri->mnuStampaZF());
        QSet<QChar> accessi;
        for (QAction *a : voci) {
            const qsizetype i = a->text().indexOf('&');
            ASSERT_GE(i, 0) << a->text().toStdString();
            EXPECT_FALSE(accessi.contains(a->text()[i + 1].toLower())) << a->text().toStdString();
            accessi.insert(a->text()[i + 1].toLower());
        }

        // The pupil closes the "touch on" box and takes the keyboard.
        ASSERT_FALSE(messaggi.avvisi.empty());
        QTest::keyClick(messaggi.avvisi.back(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messaggi.avvisi.back() || !messaggi.avvisi.back()->isVisible(); }));
        QApplication::setActiveWindow(v.f);   // as a desktop gives the window back its keys
        ASSERT_EQ(QApplication::focusWidget(), v.box());
        QTest::keyClicks(v.box(), "9" + QString::number(r.giusta));
        for (int i = 0; i < 3; ++i)   // two places at most: Backspace empties them
            QTest::keyClick(v.box(), Qt::Key_Backspace);
        EXPECT_EQ(v.testo(), "");
        QTest::keyClicks(v.box(), QString::number(r.giusta));
        QTest::keyClick(v.box(), Qt::Key_Return);
        EXPECT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(v.testo(), QString::fromLatin1(r.testoGiusto));
        ASSERT_EQ(QApplication::focusWidget(), v.f->PulsanteAvanti());
        QTest::keyClick(v.f->PulsanteAvanti(), Qt::Key_Return);
        EXPECT_FALSE(v.risolta());
        EXPECT_EQ(QApplication::focusWidget(), v.box());
        NumeroEsatti = 0;
        ScaricaFinestreDiProva();
    }
}

} // namespace
