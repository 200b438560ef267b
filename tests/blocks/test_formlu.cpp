// The mouse block windows driven as a pupil drives them: clicks on the block
// buttons, the exchange buttons and keys in the total box; with the waits
// replaced by the test hook, so that what happens during a wait is played
// out by the test.
#include "exercises/blocks/casella_totale.h"
#include "exercises/blocks/filmati_blocchi.h"
#include "exercises/blocks/formhlu.h"
#include "exercises/blocks/formlu.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"
#include "tests/support/tasti_prova.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
class FinestreBlocchi : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        CaricaTestiCondivisi();
        TitoloStampaLU = QStringLiteral("Lunghi e unità fino a 99");
        TitoloConCambio = QStringLiteral("con cambio");
        ImpostaRegistroSuoni([this](const QString &nome) { suoni << nome; });
        ImpostaAttesaProva([this](double secondi) {
            attese << secondi;
            if (duranteAttesa)
                duranteAttesa(secondi);
        });
    }
    void TearDown() override
    {
        // What a test does during a wait may reach its own locals: the real
        // waits are back before the windows are unloaded.
        ImpostaAttesaProva({});
        ImpostaEstrazioneProva({});
        ConFinestre::TearDown();
    }

    template <class F> F *Apri(const QString &nome, int tipo)
    {
        TipoEsercizio = int16_t(tipo);
        auto *f = qobject_cast<F *>(CreaFinestra(nome));
        EXPECT_NE(f, nullptr);
        if (!f)
            return nullptr;
        GestoreFinestre::istanza().mostra(f);
        // The movies are stepped by the tests, not by the clock.
        f->ShockwaveFlash1()->impostaTimerAttivo(false);
        f->ShockwaveFlash2()->impostaTimerAttivo(false);
        f->ShockwaveFlash3()->impostaTimerAttivo(false);
        return f;
    }

    static void Clic(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // The blocks of a number, clicked into the addend being built.
    static void Costruisci(FinestraBlocchiMouse *f, int n)
    {
        for (int i = 0; i < n / 100; ++i)
            Clic(f->PulsanteH());
        for (int i = 0; i < n / 10 % 10; ++i)
            Clic(f->PulsanteDa());
        for (int i = 0; i < n % 10; ++i)
            Clic(f->PulsanteU());
    }

    // Plays the union movie to the end of its animation (its command is raised).
    static void FinoAllaFine(ShockwaveFlash *sw, int fotogrammi = 1000)
    {
        FilmatoNativo *m = sw->filmato();
        for (int i = 0; i < fotogrammi && m->inRiproduzione(); ++i)
            m->avanza();
    }

    // The clips of a kind shown by a movie.
    static int Mostrati(ShockwaveFlash *sw, const QString &prefisso, int fino = 19)
    {
        int n = 0;
        auto *m = qobject_cast<FilmatoBlocchi *>(sw->filmato());
        for (int i = 1; i <= fino; ++i)
            if (m->haClip(prefisso + QString::number(i)) && m->visibile(prefisso + QString::number(i)))
                ++n;
        return n;
    }
    static int Valore(ShockwaveFlash *sw)
    {
        return 100 * Mostrati(sw, QStringLiteral("h")) + 10 * Mostrati(sw, QStringLiteral("da")) +
               Mostrati(sw, QStringLiteral("u"));
    }

    static void Invio(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    QStringList suoni;
    QList<double> attese;
    std::function<void(double)> duranteAttesa;
};
} // namespace

TEST_F(FinestreBlocchi, FormLUEsercizioInteroConCambioFinoAlTotaleGiustoEAllaSuaRigaDelLog)
{
    // Kind 2 draws the total 20 + 65 and the first addend 5 + 33: 38 + 47,
    // and again after "avanti".
    CopioneCasuale({Per(65, 79), Per(33, 75), Per(65, 79), Per(33, 75)});
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 2);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->ImgSi()->isVisible());
    EXPECT_EQ(f->TestoLog(), QStringLiteral("\r\n     Lunghi e unità fino a 99 - con cambio\r\n\r\n"));
    const int a1 = f->modello().Addendo1(), a2 = f->modello().Addendo2(), tot = a1 + a2;
    ASSERT_EQ(tot, Totale);
    ASSERT_GE(a1 % 10 + a2 % 10, 10) << "kind 2 always needs the exchange";
    EXPECT_EQ(f->EtOperazione()->text(), QStringLiteral(" 38 +  47 = "));
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_TRUE(f->ShockwaveFlash1()->isVisible());
    EXPECT_FALSE(f->ShockwaveFlash3()->isVisible());
    EXPECT_FALSE(f->TestoInput()->isVisible());
    EXPECT_EQ(f->modello().Fase(), 1);

    // A wrong first addend counts, then the blocks are emptied and built again.
    Costruisci(f, a1 % 10 == 9 ? a1 - 1 : a1 + 1);
    Clic(f->PulsanteConferma());
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_TRUE(f->ImgNo()->isVisible());
    EXPECT_EQ(f->modello().Fase(), 1);
    Clic(f->PulsanteCestino());
    EXPECT_EQ(Valore(f->ShockwaveFlash1()), 0);
    Costruisci(f, a1);
    EXPECT_EQ(Valore(f->ShockwaveFlash1()), a1);
    Clic(f->PulsanteConferma());
    EXPECT_EQ(f->modello().Fase(), 2);
    EXPECT_TRUE(f->ImgSi()->isVisible());
    EXPECT_EQ(f->PicturePulsanti()->x(), f->Label2()->x()) << "the panel moves under addend 2";
    Costruisci(f, a2);
    EXPECT_EQ(Valore(f->ShockwaveFlash2()), a2);
    EXPECT_EQ(Valore(f->ShockwaveFlash1()), a1);

    // During the wait before the union the stage is 3 and the panel hidden.
    duranteAttesa = [&](double s) {
        if (s == 2.0) {
            EXPECT_EQ(f->modello().Fase(), 3);
            EXPECT_FALSE(f->PicturePulsanti()->isVisible());
            EXPECT_FALSE(f->ShockwaveFlash3()->isVisible());
            f->PulsanteConferma_Click();   // does nothing now
        }
    };
    Clic(f->PulsanteConferma());
    ASSERT_EQ(attese, (QList<double>{2.0}));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0) << "a right addend counts nothing";
    EXPECT_FALSE(f->ShockwaveFlash1()->isVisible());
    EXPECT_TRUE(f->ShockwaveFlash3()->isVisible());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot) << "the union shows both addends";
    ASSERT_TRUE(f->PulsanteCambio()->isVisible());
    EXPECT_FALSE(f->TestoInput()->isVisible());

    // The exchange: the movie plays during the 4-second wait and its command
    // completes the exchange; a second click during the wait does nothing.
    duranteAttesa = [&](double s) {
        ASSERT_EQ(s, 4.0);
        EXPECT_FALSE(f->PulsanteCambio()->isVisible());
        EXPECT_EQ(f->ShockwaveFlash3()->filmato()->fotogramma(), 2);
        f->PulsanteCambio_Click();
        FinoAllaFine(f->ShockwaveFlash3());
    };
    Clic(f->PulsanteCambio());
    ASSERT_EQ(attese, (QList<double>{2.0, 4.0}));
    EXPECT_EQ(f->ShockwaveFlash3()->filmato()->fotogramma(), 1) << "back on its still frame";
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("da")), a1 / 10 + a2 / 10 + 1);
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("u")), a1 % 10 + a2 % 10 - 10);
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot);
    ASSERT_TRUE(f->TestoInput()->isVisible());
    EXPECT_TRUE(f->TestoInput()->hasFocus() || QApplication::focusWidget() == f->TestoInput());

    // Letters do not get in; a wrong total counts and stays in the box.
    QTest::keyClicks(f->TestoInput(), QStringLiteral("x1y"));
    EXPECT_EQ(f->TestoInput()->text(), QStringLiteral("1"));
    Invio(f->TestoInput());
    EXPECT_EQ(NumeroErrati, tot == 1 ? 1 : 2);
    EXPECT_EQ(f->TestoInput()->text(), QStringLiteral("1"));
    f->TestoInput()->clear();
    QTest::keyClicks(f->TestoInput(), QString::number(tot) + QStringLiteral("9"));
    EXPECT_EQ(f->TestoInput()->text(), QString::number(tot)) << "at most two digits";
    Invio(f->TestoInput());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_TRUE(f->ImgSi()->isVisible());
    EXPECT_FALSE(f->ImgNo()->isVisible());
    EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());
    EXPECT_TRUE(f->TestoInput()->isReadOnly());
    const QString riga = QStringLiteral(" 38 +  47 =  85");
    EXPECT_EQ(f->EtOperazione()->text(), riga);
    EXPECT_TRUE(f->TestoLog().endsWith(riga + QStringLiteral("\r\n")));
    EXPECT_EQ(f->EtichettaEsatti()->text(), TestoEsatti + QStringLiteral("  1"));
    EXPECT_EQ(suoni, (QStringList{"no", "si", "si", "no", "si"}));

    // Locked: a further Enter counts nothing and writes no second line.
    Invio(f->TestoInput());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(f->TestoLog().count(riga), 1);

    // "avanti": a new addition, every clip hidden, the tick still shown.
    Clic(f->PulsanteAvanti());
    EXPECT_EQ(f->modello().Fase(), 1);
    EXPECT_FALSE(f->ShockwaveFlash3()->isVisible());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), 0);
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_FALSE(f->TestoInput()->isVisible());
    EXPECT_TRUE(f->TestoInput()->text().isEmpty());
    EXPECT_TRUE(f->ImgSi()->isVisible());
}

TEST_F(FinestreBlocchi, FormHLUDueCambiPoiUnTotaleDiTreCifre)
{
    // Kind 5 draws the column sums 3, 14 and 16 and from them 178 + 278.
    CopioneCasuale({Per(3, 9), Per(4, 9), Per(6, 9), Per(1, 3), Per(7, 14), Per(8, 16)});
    QPointer<FormHLU> f = Apri<FormHLU>(QStringLiteral("FormHLU"), 5);
    ASSERT_TRUE(f);
    const int a1 = f->modello().Addendo1(), a2 = f->modello().Addendo2(), tot = a1 + a2;
    Costruisci(f, a1);
    EXPECT_EQ(Valore(f->ShockwaveFlash1()), a1);
    Clic(f->PulsanteConferma());
    Costruisci(f, a2);
    Clic(f->PulsanteConferma());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot);
    const int u = a1 % 10 + a2 % 10, l = a1 / 10 % 10 + a2 / 10 % 10, h = a1 / 100 + a2 / 100;
    ASSERT_TRUE(f->PulsanteCambioUDa()->isVisible());
    EXPECT_FALSE(f->PulsanteCambioDaH()->isVisible());
    duranteAttesa = [&](double) {
        EXPECT_FALSE(f->PulsanteCambioUDa()->isVisible());
        EXPECT_FALSE(f->PulsanteCambioDaH()->isVisible());
        f->PulsanteCambioDaH_Click();   // not on offer: nothing
        FinoAllaFine(f->ShockwaveFlash3());
    };
    Clic(f->PulsanteCambioUDa());
    EXPECT_EQ(f->ShockwaveFlash3()->filmato()->fotogramma(), FilmatiBlocchi::FineCambioUnita);
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("u")), u - 10);
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("da")), l + 1);
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot);
    ASSERT_TRUE(f->PulsanteCambioDaH()->isVisible()) << "ten or more longs now";
    EXPECT_FALSE(f->TestoInput()->isVisible());
    Clic(f->PulsanteCambioDaH());
    EXPECT_EQ(f->ShockwaveFlash3()->filmato()->fotogramma(), FilmatiBlocchi::FineCambioLunghi);
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("da")), l + 1 - 10);
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("h")), h + 1);
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot);
    ASSERT_TRUE(f->TestoInput()->isVisible());
    EXPECT_EQ(attese, (QList<double>{2.0, 4.0, 4.0}));
    QTest::keyClicks(f->TestoInput(), QString::number(tot) + QStringLiteral("1"));
    EXPECT_EQ(f->TestoInput()->text(), QString::number(tot)) << "at most three digits";
    Invio(f->TestoInput());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(f->EtOperazione()->text(), QStringLiteral(" 178 +  278 =  456"));
    EXPECT_TRUE(f->TestoLog().endsWith(QStringLiteral(" 178 +  278 =  456\r\n")));
}

// A right total writes the solved line, blank by blank, in the operation
// label and as the log's one line under its heading: sums up to 99 and up to
// 999, with and without exchanges, a leading zero typed.
TEST_F(FinestreBlocchi, LaRigaRisoltaNellEtichettaENelLog)
{
    TitoloConESenzaCambio = QStringLiteral("con e senza cambio");
    TitoloStampaHLU = QStringLiteral("Piatti, lunghi e unità fino a 999");
    TitoloSoloUnita = QStringLiteral("solo unità");
    struct Caso {
        const char *finestra;
        int tipo;
        int a1, a2;
        const char *digitato;
        const char *riga;
        const char *log;
    };
    const char *lu = "\r\n     Lunghi e unità fino a 99 - con e senza cambio\r\n\r\n";
    const char *hlu = "\r\n     Piatti, lunghi e unità fino a 999 - solo unità\r\n\r\n";
    const Caso casi[] = {
        {"FormLU", 3, 23, 45, "68", " 23 +  45 =  68", lu},
        {"FormLU", 3, 38, 47, "85", " 38 +  47 =  85", lu},
        {"FormLU", 3, 0, 7, "07", " 0 +  7 =  7", lu},
        {"FormLU", 3, 9, 90, "99", " 9 +  90 =  99", lu},
        {"FormHLU", 7, 123, 456, "579", " 123 +  456 =  579", hlu},
        {"FormHLU", 7, 105, 6, "111", " 105 +  6 =  111", hlu},
        {"FormHLU", 7, 350, 260, "610", " 350 +  260 =  610", hlu},
        {"FormHLU", 7, 178, 278, "456", " 178 +  278 =  456", hlu},
        {"FormHLU", 7, 40, 60, "100", " 40 +  60 =  100", hlu},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        SempreLAddizione(c.a1, c.a2);
        QPointer<FinestraBlocchiMouse> f = Apri<FinestraBlocchiMouse>(QString::fromLatin1(c.finestra), c.tipo);
        ASSERT_TRUE(f);
        duranteAttesa = [&f](double s) {
            if (s == 4.0)
                FinoAllaFine(f->ShockwaveFlash3());
        };
        Costruisci(f, c.a1);
        Clic(f->PulsanteConferma());
        Costruisci(f, c.a2);
        Clic(f->PulsanteConferma());
        // Every exchange on offer, one after the other.
        for (PulsanteCornice *cambio : {f->PulsanteCambioUDa(), f->PulsanteCambioDaH()})
            if (cambio && cambio->isVisible())
                Clic(cambio);
        ASSERT_TRUE(f->TestoInput()->isVisible());
        QTest::keyClicks(f->TestoInput(), QString::fromLatin1(c.digitato));
        Invio(f->TestoInput());
        ASSERT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(f->EtOperazione()->text(), QString::fromUtf8(c.riga));
        EXPECT_EQ(f->TestoLog(), QString::fromUtf8(c.log) + QString::fromUtf8(c.riga) + QStringLiteral("\r\n"));
        duranteAttesa = {};
        GestoreFinestre::istanza().scaricaTutte();
        NumeroEsatti = 0;
    }
}

TEST_F(FinestreBlocchi, EsciDuranteLAttesaPrimaDellUnioneEscePulito)
{
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 3);
    ASSERT_TRUE(f);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    duranteAttesa = [&](double) { f->mnuEsci_Click(); };
    Clic(f->PulsanteConferma());
    // The pending step ended without showing the union or touching the menu.
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->scaricata());
    // (The window itself is hidden: what counts is what its code showed.)
    EXPECT_TRUE(f->ShockwaveFlash3()->isHidden());
    EXPECT_FALSE(f->ShockwaveFlash1()->isHidden());
    EXPECT_TRUE(f->PulsanteCambio()->isHidden());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), 0);
    Form *menu = GestoreFinestre::istanza().attiva();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("FormMenuPLU"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(GestoreFinestre::istanza().attiva(), menu);
}

TEST_F(FinestreBlocchi, EsciDuranteLAnimazioneDiUnCambioEscePulito)
{
    QPointer<FormHLU> f = Apri<FormHLU>(QStringLiteral("FormHLU"), 2);
    ASSERT_TRUE(f);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    Clic(f->PulsanteConferma());
    ASSERT_TRUE(f->PulsanteCambioUDa()->isVisible());
    QPointer<ShockwaveFlash> unione = f->ShockwaveFlash3();
    duranteAttesa = [&](double) {
        FilmatoNativo *m = unione->filmato();
        for (int i = 0; i < 10; ++i)
            m->avanza();
        f->mnuEsci_Click();
        // The animation goes on until the window is gone; its command must not
        // touch the window on its way out.
        FinoAllaFine(unione);
    };
    Clic(f->PulsanteCambioUDa());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->scaricata());
    EXPECT_FALSE(f->modello().cambioCompletato());
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("u")),
              f->modello().Unita1() + f->modello().Unita2()) << "the command changed nothing";
    EXPECT_TRUE(f->TestoInput()->isHidden());
    EXPECT_TRUE(f->PulsanteCambioDaH()->isHidden());
    EXPECT_EQ(GestoreFinestre::istanza().attiva()->objectName(), QStringLiteral("FormMenuPLU"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_FALSE(unione);
}

TEST_F(FinestreBlocchi, EsciDavveroDuranteLAttesaConLOrologioCheCorre)
{
    // The real wait (no hook): "Esci" comes from a timer while the window waits.
    ImpostaAttesaProva({});
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 2);
    ASSERT_TRUE(f);
    f->ShockwaveFlash3()->impostaTimerAttivo(true);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    QTimer::singleShot(100, f, [&] { f->mnuEsci_Click(); });
    Clic(f->PulsanteConferma());
    // The window was destroyed during its own wait, the step ended there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    ASSERT_NE(GestoreFinestre::istanza().attiva(), nullptr);
    EXPECT_EQ(GestoreFinestre::istanza().attiva()->objectName(), QStringLiteral("FormMenuPLU"));
}

TEST_F(FinestreBlocchi, ChiudereIlPannelloDelRegistroDuranteUnAttesaLasciaProseguireLEsercizio)
{
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 2);
    ASSERT_TRUE(f);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    duranteAttesa = [&](double) {
        f->mnuStampa_Click();
        EXPECT_TRUE(f->pannelloStampaAperto());
        f->CommandChiudi_Click();
    };
    Clic(f->PulsanteConferma());
    EXPECT_FALSE(f->pannelloStampaAperto());
    EXPECT_TRUE(f->ShockwaveFlash3()->isVisible());
    EXPECT_TRUE(f->PulsanteCambio()->isVisible());
    // And during the exchange: the panel over the window, closed again, the
    // exchange ends as it should.
    duranteAttesa = [&](double) {
        f->mnuStampa_Click();
        FinoAllaFine(f->ShockwaveFlash3());
        f->CommandChiudi_Click();
    };
    Clic(f->PulsanteCambio());
    EXPECT_TRUE(f->TestoInput()->isVisible());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), f->modello().Totale());
}

TEST_F(FinestreBlocchi, UnNuovoEsercizioNascondeOgniPulsanteDiCambio)
{
    QPointer<FormHLU> f = Apri<FormHLU>(QStringLiteral("FormHLU"), 3);
    ASSERT_TRUE(f);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    Clic(f->PulsanteConferma());
    ASSERT_TRUE(f->PulsanteCambioDaH()->isVisible()) << "kind 3: longs only";
    // The window is activated again while the exchange is on offer.
    f->Form_Activate();
    EXPECT_EQ(f->modello().Fase(), 1);
    EXPECT_FALSE(f->PulsanteCambioDaH()->isVisible());
    EXPECT_FALSE(f->PulsanteCambioUDa()->isVisible());
    f->PulsanteCambioDaH_Click();
    EXPECT_EQ(f->modello().Fase(), 1);
    EXPECT_EQ(attese.count(4.0), 0);
}

TEST_F(FinestreBlocchi, UnComandoDelFilmatoInRitardoORipetutoNonCambiaUnAltraUnione)
{
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 2);
    ASSERT_TRUE(f);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    Clic(f->PulsanteConferma());
    // The movie does not finish in the 4 seconds: the window completes the
    // exchange itself.
    duranteAttesa = [&](double) {
        FilmatoNativo *m = f->ShockwaveFlash3()->filmato();
        for (int i = 0; i < 5; ++i)
            m->avanza();
    };
    Clic(f->PulsanteCambio());
    const int tot = f->modello().Totale();
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot);
    EXPECT_TRUE(f->TestoInput()->isVisible());
    EXPECT_EQ(f->ShockwaveFlash3()->filmato()->fotogramma(), 1);
    EXPECT_FALSE(f->ShockwaveFlash3()->filmato()->inRiproduzione());
    // The late command, repeated: nothing changes.
    emit f->ShockwaveFlash3()->FSCommand(QStringLiteral("FSCommand"), QStringLiteral("cambio"));
    emit f->ShockwaveFlash3()->FSCommand(QStringLiteral("FSCommand"), QStringLiteral("cambio"));
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), tot);
    // Next exercise: its union is not touched by a stray command either.
    QTest::keyClicks(f->TestoInput(), QString::number(tot));
    Invio(f->TestoInput());
    Clic(f->PulsanteAvanti());
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    Clic(f->PulsanteConferma());
    const int u = f->modello().Unita1() + f->modello().Unita2();
    emit f->ShockwaveFlash3()->FSCommand(QStringLiteral("FSCommand"), QStringLiteral("cambio"));
    EXPECT_EQ(Mostrati(f->ShockwaveFlash3(), QStringLiteral("u")), u) << "no exchange under way";
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), f->modello().Totale());
}

TEST_F(FinestreBlocchi, IncollareEFiltratoComeDigitareEUnInvioTenutoContaUnaVolta)
{
    QPointer<FormHLU> f = Apri<FormHLU>(QStringLiteral("FormHLU"), 1);
    ASSERT_TRUE(f);
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    Clic(f->PulsanteConferma());
    CasellaTotale *box = f->TestoInput();
    ASSERT_TRUE(box->isVisible());
    QApplication::clipboard()->setText(QStringLiteral("a1 b2-c3d4"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("123")) << "digits only, at most three";
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    box->incolla();
    EXPECT_EQ(box->text(), QStringLiteral("9"));
    // Text set by any other way keeps only digits too.
    box->setText(QStringLiteral("4z"));
    EXPECT_EQ(box->text(), QStringLiteral("4"));

    // A held Enter: one press, repeats, one release: one answer.
    box->setText(QString::number(f->modello().Totale() + 1));
    tasti_prova::Abbassa(box, Qt::Key_Return);
    tasti_prova::Ripeti(box, Qt::Key_Return, 5);
    tasti_prova::Alza(box, Qt::Key_Return);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(suoni.count(QStringLiteral("no")), 1);
    // A release without its press in the box counts nothing.
    tasti_prova::Alza(box, Qt::Key_Return);
    EXPECT_EQ(NumeroErrati, 1);
    // Enter on a blank box counts nothing.
    box->clear();
    Invio(box);
    EXPECT_EQ(NumeroErrati, 1);
}

TEST_F(FinestreBlocchi, LeFinestreSonoRegistratePerIlMenuDeiBlocchi)
{
    EXPECT_TRUE(FinestraRegistrata(QStringLiteral("FormLU")));
    EXPECT_TRUE(FinestraRegistrata(QStringLiteral("FormHLU")));
    // The block buttons have the colours of the blocks; the tenth click of a
    // kind changes nothing.
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 1);
    ASSERT_TRUE(f);
    for (int i = 0; i < 10; ++i)
        Clic(f->PulsanteDa());
    EXPECT_EQ(Mostrati(f->ShockwaveFlash1(), QStringLiteral("da")), 9);
    EXPECT_EQ(f->modello().Lunghi1(), 9);
    // The heading of a kind out of range leaves the log as it was.
    const QString log = f->TestoLog();
    TipoEsercizio = 7;
    f->Form_Activate();
    EXPECT_EQ(f->TestoLog(), log);
    EXPECT_EQ(f->modello().Fase(), 1);
}

TEST_F(FinestreBlocchi, UnNuovoEsercizioDuranteUnAttesaNonEToccatoDalPassoCheAspettava)
{
    QPointer<FormHLU> f = Apri<FormHLU>(QStringLiteral("FormHLU"), 5);
    ASSERT_TRUE(f);
    // During the wait before the union the window is activated again: a new
    // exercise starts, and the union of the old one must not appear on it.
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    duranteAttesa = [&](double) {
        f->Form_Activate();
        f->ShockwaveFlash3()->impostaTimerAttivo(false);
    };
    Clic(f->PulsanteConferma());
    EXPECT_EQ(f->modello().Fase(), 1);
    EXPECT_TRUE(f->ShockwaveFlash3()->isHidden());
    EXPECT_TRUE(f->ShockwaveFlash1()->isVisible());
    EXPECT_TRUE(f->PulsanteCambioUDa()->isHidden());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), 0);
    EXPECT_TRUE(f->PicturePulsanti()->isVisible());

    // The same during an exchange: the old exchange's end and the old movie's
    // command leave the new exercise alone.
    duranteAttesa = nullptr;
    Costruisci(f, f->modello().Addendo1());
    Clic(f->PulsanteConferma());
    Costruisci(f, f->modello().Addendo2());
    Clic(f->PulsanteConferma());
    ASSERT_TRUE(f->PulsanteCambioUDa()->isVisible());
    QPointer<FilmatoNativo> vecchio = f->ShockwaveFlash3()->filmato();
    duranteAttesa = [&](double) {
        vecchio->avanza();
        f->Form_Activate();
        f->ShockwaveFlash3()->impostaTimerAttivo(false);
        // The replaced movie plays on until it is deleted: its command reaches nobody.
        if (vecchio)
            FinoAllaFine(f->ShockwaveFlash3());
        while (vecchio && vecchio->inRiproduzione())
            vecchio->avanza();
    };
    Clic(f->PulsanteCambioUDa());
    EXPECT_EQ(f->modello().Fase(), 1);
    EXPECT_TRUE(f->TestoInput()->isHidden());
    EXPECT_TRUE(f->PulsanteCambioDaH()->isHidden());
    EXPECT_EQ(Valore(f->ShockwaveFlash3()), 0);
    EXPECT_EQ(Valore(f->ShockwaveFlash1()), 0);
    EXPECT_EQ(NumeroErrati + NumeroEsatti, 0);
}

TEST_F(FinestreBlocchi, IlMenuDeiBlocchiApreLeFinestreDelMouseEEsciTorna)
{
    ModalitaInput = InputMouse;
    Form *menu = CreaFinestra(QStringLiteral("FormMenuPLU"));
    ASSERT_NE(menu, nullptr);
    GestoreFinestre::istanza().mostra(menu);
    // "con il cambio", up to 99.
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "Command3_Click"));
    QPointer<FormLU> lu = qobject_cast<FormLU *>(GestoreFinestre::istanza().attiva());
    ASSERT_TRUE(lu);
    EXPECT_EQ(TipoEsercizio, 2);
    EXPECT_EQ(lu->modello().Fase(), 1);
    EXPECT_TRUE(lu->ShockwaveFlash1()->isVisible());
    lu->mnuEsci_Click();
    menu = GestoreFinestre::istanza().attiva();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("FormMenuPLU"));
    // "con due cambi", up to 999.
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "Command10_Click"));
    auto *hlu = qobject_cast<FormHLU *>(GestoreFinestre::istanza().attiva());
    ASSERT_NE(hlu, nullptr);
    EXPECT_EQ(TipoEsercizio, 5);
    EXPECT_TRUE(hlu->PulsanteH()->isVisible());
}

namespace {

// Held keys as the display server sends them (pairs of a release and a press
// not marked as repeats) act once: a held Space or Enter on a block button
// adds one block; a held Enter in the total box counts one answer; Enter on
// the focused "avanti" starts the next exercise once, and counts nothing.
class BlocchiTastiTenuti : public FinestreBlocchi {
protected:
    template <class F> void UnTastoTenutoAgisceUnaVolta(F *f);
};

template <class F> void BlocchiTastiTenuti::UnTastoTenutoAgisceUnaVolta(F *f)
{
    using namespace tasti_prova;
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f);
    unsigned long long t = 100000;
    const int a1 = f->modello().Addendo1(), a2 = f->modello().Addendo2(), tot = a1 + a2;
    for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return}) {
        f->PulsanteU()->setFocus();
        t = TieniPremuto(Ingresso(f->PulsanteU()), tasto, 20, t);
        EXPECT_EQ(Valore(f->ShockwaveFlash1()), 1) << "key " << tasto;
        f->PulsanteCestino_Click();
    }
    f->PulsanteConferma_Click();   // a wrong first addend, counted once
    EXPECT_EQ(NumeroErrati, a1 == 0 ? 0 : 1);
    NumeroErrati = 0;
    f->PulsanteCestino_Click();
    Costruisci(f, a1);
    f->PulsanteConferma_Click();
    ASSERT_EQ(f->modello().Fase(), 2);
    Costruisci(f, a2);
    f->PulsanteConferma_Click();
    ASSERT_EQ(f->modello().Fase(), 3);
    ASSERT_TRUE(f->TestoInput()->isVisible()) << "kind 1 needs no exchange";
    f->TestoInput()->setFocus();
    QTest::keyClicks(f->TestoInput(), QString::number(tot + 1));
    t = TieniPremuto(Ingresso(f->TestoInput()), Qt::Key_Return, 20, t);
    EXPECT_EQ(NumeroErrati, 1);
    f->TestoInput()->clear();
    QTest::keyClicks(f->TestoInput(), QString::number(tot));
    t = TieniPremuto(Ingresso(f->TestoInput()), Qt::Key_Return, 20, t);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    ASSERT_TRUE(f->PulsanteAvanti()->isEnabled());
    ASSERT_EQ(f->focusWidget(), f->PulsanteAvanti());
    suoni.clear();
    t = TieniPremuto(Ingresso(f->PulsanteAvanti()), Qt::Key_Return, 20, t);
    EXPECT_EQ(f->modello().Fase(), 1);
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_TRUE(suoni.isEmpty());
}

TEST_F(BlocchiTastiTenuti, FormLUUnTastoTenutoAgisceUnaVoltaEInvioPremeAvanti)
{
    QPointer<FormLU> f = Apri<FormLU>(QStringLiteral("FormLU"), 1);
    UnTastoTenutoAgisceUnaVolta(f.data());
}

TEST_F(BlocchiTastiTenuti, FormHLUUnTastoTenutoAgisceUnaVoltaEInvioPremeAvanti)
{
    QPointer<FormHLU> f = Apri<FormHLU>(QStringLiteral("FormHLU"), 1);
    UnTastoTenutoAgisceUnaVolta(f.data());
}

} // namespace
