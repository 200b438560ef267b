// The abacus with switches, driven only by real Space and Enter key events:
// in stepped scanning Space moves the highlight and Enter chooses; in
// automatic scanning the keypad's step timer moves it (stepped here by hand,
// its real timer silenced) and Space chooses. The exchange fades are stepped
// by hand too.
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "controls/tasto_scansione.h"
#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/formabacoscansione.h"
#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/gestore_finestre.h"
#include "tests/support/support.h"
#include "tests/support/tasti_prova.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

namespace {

using Fase = FormAbacoScansione::Fase;

class AbacoScansione : public ConFinestre<StatoPulito>, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        TestiESuoniDelProgramma(suoni);
        TitoloEsercizio = QStringLiteral("Abaco");
        InizializzaCasuale(7);
        ModalitaInput = int16_t(GetParam());
        DurataPassoScansione = 4;
    }

    bool automatica() const { return GetParam() == InputScansioneAutomatica; }

    FormAbacoScansione *apri(int tipo)
    {
        TipoEsercizio = int16_t(tipo);
        f = static_cast<FormAbacoScansione *>(CreaFinestra(QStringLiteral("FormAbacoScansione")));
        f->animazione()->impostaTimerAttivo(false);
        for (TastieraScansione *t : f->findChildren<TastieraScansione *>())
            t->findChild<QTimer *>(QStringLiteral("TimerScansione"))->blockSignals(true);
        GestoreFinestre::istanza().mostra(f);
        return f;
    }

    // The keypad that takes the switches now (nullptr: none).
    TastieraScansione *attiva() const
    {
        TastieraScansione *trovata = nullptr;
        for (TastieraScansione *t : f->findChildren<TastieraScansione *>())
            if (t->attivata() && t->isVisible())
                trovata = t;
        return trovata;
    }

    // The widget of the window that has the focus, or the window.
    QWidget *fuoco() const
    {
        QWidget *w = QApplication::focusWidget();
        return w && w->window() == f ? w : f;
    }
    // A switch pressed and released, each to the widget with the focus then.
    void tasto(Qt::Key k)
    {
        tasti_prova::Abbassa(fuoco(), k);
        tasti_prova::Alza(fuoco(), k);
    }
    // One step of every keypad whose timer would step, as the timer would.
    void passoTimer()
    {
        for (TastieraScansione *t : f->findChildren<TastieraScansione *>())
            if (t->passoInCorso())
                QMetaObject::invokeMethod(t, "TimerScansione_Timer", Qt::DirectConnection);
    }
    // A switch held down for two seconds, its repeats as X11 sends them.
    void tieni(Qt::Key k) { tempo = tasti_prova::TieniPremuto(tasti_prova::Ingresso(fuoco()), k, 38, tempo + 1000); }
    void muovi() { automatica() ? passoTimer() : tasto(Qt::Key_Space); }
    Qt::Key tastoScelta() const { return automatica() ? Qt::Key_Space : Qt::Key_Return; }
    void scegli() { tasto(tastoScelta()); }
    // Moves the highlight of the running keypad onto key k and chooses it
    // (tenuto: with the choosing switch held down).
    bool scegliTasto(int k, bool tenuto = false)
    {
        TastieraScansione *t = attiva();
        if (!t)
            return false;
        for (int i = 0; i < 40 && t->posizioneEvidenziata() != k; ++i)
            muovi();
        if (t->posizioneEvidenziata() != k)
            return false;
        tenuto ? tieni(tastoScelta()) : scegli();
        return true;
    }
    int finisciFade()
    {
        int passi = 0;
        while (f->cambioInCorso() && passi < 2000) {
            f->animazione()->tick();
            ++passi;
        }
        return passi;
    }
    bool scriviNumero(int n)
    {
        for (QChar c : QString::number(n))
            if (!scegliTasto(c.digitValue()))
                return false;
        return true;
    }
    void controllaUnaTastiera() const
    {
        EXPECT_FALSE(f->TastieraHDUScansione1()->attivata() && f->TastieraNumericaScansione1()->attivata());
        EXPECT_FALSE(f->TastieraHDUScansione1()->isVisible() && f->TastieraNumericaScansione1()->isVisible());
        if (f->pannelloStampaAperto() || f->cambioInCorso()) {
            EXPECT_FALSE(f->TastieraHDUScansione1()->attivata());
            EXPECT_FALSE(f->TastieraNumericaScansione1()->attivata());
        }
    }

    FormAbacoScansione *f = nullptr;
    QStringList suoni;
    unsigned long long tempo = 100000;   // the time of the held keys, in ms
};

TEST_P(AbacoScansione, TastiDellaTastieraHDUPerTipoELaScansioneParteDalPrimoVisibile)
{
    // Every kind: within 99 tens and units, within 999 the hundreds too,
    // within 9 999 the thousands too.
    const struct {
        int tipo;
        int primo;
    } casi[] = {{1, 2},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 1},  {7, 1},  {8, 1},
                {9, 1},  {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 0}, {16, 0},
                {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}};
    for (const auto &c : casi) {
        apri(c.tipo);
        ASSERT_EQ(attiva(), f->TastieraHDUScansione1()) << c.tipo;
        EXPECT_EQ(f->TastieraHDUScansione1()->KVisibile(), c.primo == 0) << c.tipo;
        EXPECT_EQ(f->TastieraHDUScansione1()->HVisibile(), c.primo <= 1) << c.tipo;
        EXPECT_EQ(f->TastieraHDUScansione1()->Prossimo(), c.primo) << c.tipo;
        EXPECT_FALSE(f->TastieraNumericaScansione1()->isVisible());
        EXPECT_EQ(f->TastieraHDUScansione1()->ScansioneAutomatica(), automatica());
        ScaricaFinestreDiProva();
    }
}

TEST_P(AbacoScansione, UnAddizioneGiustaConUnaCatenaDiCambiFinoAllaRigaDelLog)
{
    // Thousands only (kind 23): the first addend R(8999) + 1 = 1234, the
    // second 1000 x R(10) = 2000.
    ImpostaSorgenteCasuale([n = 0]() mutable { return n++ % 2 ? 0.25 : 1233.5 / 8999; });
    apri(23);
    ASSERT_EQ(f->EtOperazione()->text(), QStringLiteral("1 234 + 2 000 = "));
    // Nine tens, then ten units: the tenth unit is exchanged into the tens,
    // and the tenth ten at once into the hundreds.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoDa));
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoU));
    EXPECT_FALSE(f->cambioInCorso());
    ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoU));
    ASSERT_TRUE(f->cambioInCorso());
    EXPECT_EQ(f->fase(), Fase::Cambio);
    EXPECT_EQ(attiva(), nullptr) << "no keypad during the fades";
    EXPECT_FALSE(f->TastieraHDUScansione1()->isVisible());
    // Switches during the fades do nothing.
    tasto(Qt::Key_Space);
    tasto(Qt::Key_Return);
    passoTimer();
    EXPECT_EQ(finisciFade(), 400) << "two exchanges of two fades of 100 steps";
    EXPECT_EQ(f->modello().valore(), 100);
    ASSERT_EQ(attiva(), f->TastieraHDUScansione1());
    EXPECT_EQ(f->TastieraHDUScansione1()->Prossimo(), 0) << "back on the first key shown";

    ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoConferma));
    ASSERT_EQ(attiva(), f->TastieraNumericaScansione1());
    EXPECT_FALSE(f->TastieraHDUScansione1()->isVisible());
    EXPECT_FALSE(f->TastieraNumericaScansione1()->Tasto(TastieraNumericaScansione::TastoAiuto)->isVisible());
    EXPECT_EQ(f->TastieraNumericaScansione1()->ScansioneAutomatica(), automatica());
    ASSERT_TRUE(scriviNumero(3234));
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma));

    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(suoni.last(), QStringLiteral("si"));
    EXPECT_EQ(f->fase(), Fase::Risolta);
    const QString riga = QStringLiteral("1 234 + 2 000 =  3 234");
    EXPECT_EQ(f->EtOperazione()->text(), riga);
    EXPECT_TRUE(f->TestoLog().endsWith(riga + QStringLiteral("\r\n"))) << f->TestoLog().toStdString();
    // Only the next key: moving does not leave it, choosing starts the next addition.
    EXPECT_EQ(f->TastieraNumericaScansione1()->posizioneEvidenziata(), TastieraNumericaScansione::TastoAvanti);
    muovi();
    muovi();
    EXPECT_EQ(f->TastieraNumericaScansione1()->posizioneEvidenziata(), TastieraNumericaScansione::TastoAvanti);
    scegli();
    EXPECT_EQ(f->fase(), Fase::Costruzione);
    EXPECT_EQ(attiva(), f->TastieraHDUScansione1());
    EXPECT_FALSE(f->TastieraNumericaScansione1()->isVisible());
    EXPECT_EQ(f->modello().valore(), 0);
    EXPECT_TRUE(f->TestoInput()->Text().isEmpty());
}

// A wrong answer stays in sight; confirming it again checks it and counts it
// again, once per press of the switch however long it is held; the next
// digit starts a new answer.
TEST_P(AbacoScansione, UnaRispostaSbagliataRestaInVistaEContaDiNuovoUnaVoltaPerConferma)
{
    apri(6);
    ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoConferma));
    const int sbagliato = Totale == 1 ? 2 : 1;
    ASSERT_TRUE(scriviNumero(sbagliato));
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("no")});
    EXPECT_TRUE(f->TestoInput()->VistaOutput()) << "the judged answer stays shown";
    // Confirming the number on show: wrong again, one more count each time.
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma, true));
    EXPECT_EQ(NumeroErrati, 2) << "a held switch confirms once";
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma));
    EXPECT_EQ(NumeroErrati, 3);
    EXPECT_EQ(suoni, QStringList(3, QStringLiteral("no")));
    EXPECT_TRUE(f->ImgNo()->isVisible());
    EXPECT_TRUE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->NumeroFormattato, QString::number(sbagliato));
    EXPECT_EQ(f->fase(), Fase::Risposta);
    // The next digit starts a new answer, in sight.
    const int prima = QString::number(Totale).at(0).digitValue();
    ASSERT_TRUE(scegliTasto(prima));
    EXPECT_FALSE(f->TestoInput()->VistaOutput());
    EXPECT_EQ(f->TestoInput()->Text(), QString::number(prima));
    // The bin clears it; then the right answer, confirmed with a held switch.
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoCestino));
    EXPECT_TRUE(f->TestoInput()->Text().isEmpty());
    ASSERT_TRUE(scriviNumero(Totale));
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma, true));
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 3);
    EXPECT_EQ(f->fase(), Fase::Risolta);
    EXPECT_EQ(f->TestoLog().count(QStringLiteral("\r\n")), 3 + 1);
}

TEST_P(AbacoScansione, IlPannelloDelRegistroFermaLaTastieraEChiudiLaRiavvia)
{
    apri(15);
    // Building.
    f->mnuStampa()->trigger();
    ASSERT_TRUE(f->pannelloStampaAperto());
    EXPECT_EQ(attiva(), nullptr);
    EXPECT_FALSE(f->TastieraHDUScansione1()->attivata());
    EXPECT_EQ(QApplication::focusWidget(), f->CommandChiudi());
    tasto(Qt::Key_Space);   // a switch on the focused "Chiudi"
    EXPECT_FALSE(f->pannelloStampaAperto());
    ASSERT_EQ(attiva(), f->TastieraHDUScansione1());
    EXPECT_EQ(f->TastieraHDUScansione1()->ScansioneAutomatica(), automatica());

    // Answering.
    ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoConferma));
    f->mnuStampa()->trigger();
    EXPECT_EQ(attiva(), nullptr);
    f->CommandChiudi()->click();
    ASSERT_EQ(attiva(), f->TastieraNumericaScansione1());

    // Solved: the highlight comes back on the next key.
    ASSERT_TRUE(scriviNumero(Totale));
    ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma));
    f->mnuStampa()->trigger();
    EXPECT_EQ(attiva(), nullptr);
    f->CommandChiudi()->click();
    ASSERT_EQ(attiva(), f->TastieraNumericaScansione1());
    EXPECT_EQ(f->TastieraNumericaScansione1()->posizioneEvidenziata(), TastieraNumericaScansione::TastoAvanti);

    // An exchange that ends behind the panel leaves the keypad stopped until "Chiudi".
    scegli();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoU));
    ASSERT_TRUE(f->cambioInCorso());
    f->mnuStampa()->trigger();
    finisciFade();
    EXPECT_EQ(attiva(), nullptr);
    EXPECT_FALSE(f->TastieraHDUScansione1()->attivata());
    f->CommandChiudi()->click();
    ASSERT_EQ(attiva(), f->TastieraHDUScansione1());
    EXPECT_EQ(f->modello().valore(), 10);
}

// From any state that switches, fades, the log panel and resizing reach, the
// switches alone lead to a new addition.
TEST_P(AbacoScansione, NessunoStatoBloccaChiUsaGliInterruttori)
{
    std::mt19937 caso(1234u + unsigned(GetParam()));
    for (int giro = 0; giro < 24; ++giro) {
        apri(giro % 2 ? 23 : 3);
        const QSize prima = f->size();
        for (int azione = 0; azione < 80; ++azione) {
            switch (caso() % 12) {
            case 0: case 1: case 2: tasto(Qt::Key_Space); break;
            case 3: case 4: case 5: tasto(Qt::Key_Return); break;
            case 6: case 7: passoTimer(); break;
            case 8: for (int i = 0; i < 70 && f->cambioInCorso(); ++i) f->animazione()->tick(); break;
            case 9: if (caso() % 4 == 0) f->mnuStampa()->trigger(); break;
            case 10: if (f->pannelloStampaAperto()) f->CommandChiudi()->click(); break;
            case 11: f->resize(caso() % 2 ? prima : prima * 1.25); break;
            }
            controllaUnaTastiera();
        }
        // The way out, with switches only (and time for the fades and the timer).
        bool nuova = false;
        for (int passo = 0; passo < 60 && !nuova; ++passo) {
            controllaUnaTastiera();
            if (f->pannelloStampaAperto()) {
                tasto(Qt::Key_Space);
                continue;
            }
            if (f->cambioInCorso()) {
                finisciFade();
                continue;
            }
            TastieraScansione *t = attiva();
            ASSERT_NE(t, nullptr) << "round " << giro << ": no keypad takes the switches";
            if (t == f->TastieraHDUScansione1()) {
                ASSERT_TRUE(scegliTasto(TastieraHDUScansione::TastoConferma)) << giro;
            } else if (f->fase() == Fase::Risolta) {
                ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoAvanti)) << giro;
                nuova = f->fase() == Fase::Costruzione;
            } else {
                ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoCestino)) << giro;
                ASSERT_TRUE(scriviNumero(Totale)) << giro;
                ASSERT_TRUE(scegliTasto(TastieraNumericaScansione::TastoConferma)) << giro;
                ASSERT_EQ(f->fase(), Fase::Risolta) << giro;
            }
        }
        EXPECT_TRUE(nuova) << "round " << giro;
        ScaricaFinestreDiProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, AbacoScansione, testing::Values(int(InputScansioneManuale), int(InputScansioneAutomatica)),
                         [](const testing::TestParamInfo<int> &i) {
                             return std::string(i.param == InputScansioneManuale ? "Passo" : "Automatica");
                         });

} // namespace
