// The scanning block windows driven by Space and Enter only (and the step
// timer in automatic scanning), stepped and automatic: the whole exercise
// with its exchanges to the log line, wrong addends and totals with the way
// back, the log panel in every stage and during the waits, held keys on the
// exchange button, and the two keypads never running at once.
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "exercises/blocks/casella_totale.h"
#include "exercises/blocks/filmati_blocchi.h"
#include "frame/stato.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "tests/scanning/righe_blocchi.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

std::vector<int> Piu(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Counts, at every key event that reaches the program, the keypads that run
// at that moment: never more than one.
class OsservaTastiere : public QObject {
public:
    explicit OsservaTastiere(const PilotaScansione &p) : m_p(p) { qApp->installEventFilter(this); }
    ~OsservaTastiere() override { qApp->removeEventFilter(this); }
    int massimo = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            int n = 0;
            for (TastieraScansione *t : m_p.tastiere())
                n += t->attivata() ? 1 : 0;
            massimo = std::max(massimo, n);
        }
        return QObject::eventFilter(o, e);
    }

private:
    const PilotaScansione &m_p;
};

class BlocchiScansione : public ProvaScansione, public testing::WithParamInterface<RigaScansione> {
protected:
    bool apri()
    {
        if (!ProvaScansione::apri(GetParam()))
            return false;
        f = qobject_cast<FinestraBlocchiScansione *>(finestra);
        osserva = std::make_unique<OsservaTastiere>(*pilota);
        ImpostaAttesaProva([this](double secondi) {
            attese << secondi;
            AttesaBlocchi(secondi);
            if (duranteAttesa)
                duranteAttesa(secondi);
        });
        return f != nullptr;
    }
    void TearDown() override
    {
        if (osserva) {
            EXPECT_LE(osserva->massimo, 1) << "two keypads ran at once";
        }
        osserva.reset();
        ProvaScansione::TearDown();
    }

    const ModelloBlocchi &m() const { return f->modello(); }
    TastieraHDUScansione *hdu() const { return f->TastieraHDUScansione1(); }
    TastieraNumericaScansione *numerica() const { return f->TastieraNumericaScansione1(); }
    bool entro999() const { return m().variante().conPiatti; }
    int cambi() const { return static_cast<const EsercizioBlocchi &>(*esercizio).cambi(); }
    int primoTasto() const { return entro999() ? TastieraHDUScansione::TastoH : TastieraHDUScansione::TastoDa; }

    // The value the union movie shows, from its visible clips.
    int valoreUnione() const
    {
        auto *film = qobject_cast<FilmatoBlocchi *>(f->ShockwaveFlash3()->filmato());
        int v = 0;
        for (const QString &clip : film->clip()) {
            if (!film->visibile(clip))
                continue;
            v += clip.startsWith(QLatin1Char('h')) ? 100 : (clip.startsWith(QLatin1String("da")) ? 10 : 1);
        }
        return v;
    }

    // The keys the switch highlights one after the other, from the highlight now.
    std::vector<int> giro(int passi)
    {
        std::vector<int> r;
        for (int i = 0; i < passi; ++i) {
            r.push_back(pilota->attiva()->posizioneEvidenziata());
            pilota->muovi();
        }
        return r;
    }

    // Builds and confirms both addends: the union comes after the wait.
    void addendi()
    {
        ASSERT_TRUE(pilota->scegliTasti(TastiBlocchi(m().Addendo1())));
        ASSERT_TRUE(pilota->scegliTasto(TastieraHDUScansione::TastoConferma));
        ASSERT_TRUE(pilota->scegliTasti(TastiBlocchi(m().Addendo2())));
        ASSERT_TRUE(pilota->scegliTasto(TastieraHDUScansione::TastoConferma));
    }

    // The panel is open over a window whose keypads are all stopped, and the
    // switch that chooses closes it on a new addition.
    void pannelloChiusoDalloInterruttore()
    {
        ASSERT_TRUE(finestra->pannelloStampaAperto());
        EXPECT_EQ(pilota->attiva(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), finestra->CommandChiudi());
        std::vector<int> prima;
        for (TastieraScansione *t : pilota->tastiere()) {
            EXPECT_FALSE(t->attivata());
            EXPECT_FALSE(t->passoInCorso());
            prima.push_back(t->posizioneEvidenziata());
        }
        pilota->passo();
        std::vector<int> dopo;
        for (TastieraScansione *t : pilota->tastiere())
            dopo.push_back(t->posizioneEvidenziata());
        EXPECT_EQ(dopo, prima) << "a stopped keypad does not step";
        const int n = esercizio->addizioni();
        pilota->scegli();
        EXPECT_FALSE(finestra->pannelloStampaAperto());
        EXPECT_EQ(esercizio->addizioni(), n + 1);
        EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo1);
        EXPECT_EQ(pilota->attiva(), hdu());
        EXPECT_EQ(hdu()->posizioneEvidenziata(), primoTasto());
        EXPECT_FALSE(numerica()->isVisible());
        EXPECT_FALSE(f->PulsanteCambioUDa()->isVisible());
    }

    FinestraBlocchiScansione *f = nullptr;
    std::unique_ptr<OsservaTastiere> osserva;
    QList<double> attese;
    std::function<void(double)> duranteAttesa;
};

} // namespace

TEST_P(BlocchiScansione, EsercizioConICambiFinoAllaRigaDelLog)
{
    ASSERT_TRUE(apri());
    const bool automatica = pilota->automatica();
    const QString titolo = entro999() ? TitoloDueCambi : TitoloConCambio;
    EXPECT_EQ(finestra->TestoLog(), QStringLiteral("\r\n     ") + (entro999() ? TitoloStampaHLU : TitoloStampaLU) +
                                        Trattino + titolo + QStringLiteral("\r\n\r\n"));

    // Addend 1: the place-value keypad runs under it, from its first key shown.
    ASSERT_EQ(pilota->attiva(), hdu());
    EXPECT_EQ(hdu()->ScansioneAutomatica(), automatica);
    EXPECT_EQ(hdu()->passoInCorso(), automatica);
    EXPECT_EQ(hdu()->x(), f->Label1()->x());
    EXPECT_EQ(hdu()->y(), f->LabelDimensioneTastiera()->y());
    EXPECT_FALSE(numerica()->isVisible());
    EXPECT_FALSE(numerica()->attivata());
    EXPECT_TRUE(f->Shape1()->isVisible());
    if (entro999()) {
        EXPECT_EQ(giro(6), (std::vector<int>{1, 2, 3, 4, 5, 1}));
    } else {
        EXPECT_EQ(giro(5), (std::vector<int>{2, 3, 4, 5, 2}));
    }

    // A right first addend: under addend 2, scanning on from the confirm key.
    ASSERT_TRUE(pilota->scegliTasti(Piu(TastiBlocchi(m().Addendo1()), {5})));
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo2);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("si")});
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(pilota->attiva(), hdu());
    EXPECT_EQ(hdu()->x(), f->Label2()->x());
    EXPECT_EQ(hdu()->posizioneEvidenziata(), TastieraHDUScansione::TastoConferma);

    // A right second addend: the wait, the union, the exchange of units on
    // offer on the focused button, no keypad running.
    ASSERT_TRUE(pilota->scegliTasti(Piu(TastiBlocchi(m().Addendo2()), {5})));
    EXPECT_EQ(attese, QList<double>{2.0});
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::CambioUnitaOfferto);
    EXPECT_FALSE(hdu()->isVisible());
    EXPECT_EQ(pilota->attiva(), nullptr);
    EXPECT_FALSE(f->ShockwaveFlash1()->isVisible());
    EXPECT_TRUE(f->ShockwaveFlash3()->isVisible());
    EXPECT_EQ(valoreUnione(), m().Totale());
    ASSERT_TRUE(f->PulsanteCambioUDa()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->PulsanteCambioUDa());

    // The switch presses it: the animation plays, its command comes during
    // the wait; ten units became a long.
    ASSERT_TRUE(pilota->scegliTasto(PilotaScansione::PulsanteConFuoco));
    EXPECT_EQ(attese, (QList<double>{2.0, 4.0}));
    EXPECT_FALSE(f->PulsanteCambioUDa()->isVisible());
    EXPECT_EQ(valoreUnione(), m().Totale());
    auto *unione = qobject_cast<FilmatoBlocchi *>(f->ShockwaveFlash3()->filmato());
    EXPECT_FALSE(unione->visibile(QStringLiteral("u1")));
    EXPECT_TRUE(unione->visibile(QStringLiteral("da%1").arg(m().Lunghi1() + m().Lunghi2() + 1)));
    if (entro999()) {
        ASSERT_EQ(m().stadio(), ModelloBlocchi::Stadio::CambioLunghiOfferto);
        EXPECT_EQ(pilota->attiva(), nullptr);
        ASSERT_TRUE(f->PulsanteCambioDaH()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->PulsanteCambioDaH());
        ASSERT_TRUE(pilota->scegliTasto(PilotaScansione::PulsanteConFuoco));
        EXPECT_EQ(attese, (QList<double>{2.0, 4.0, 4.0}));
        EXPECT_FALSE(unione->visibile(QStringLiteral("da1")));
        EXPECT_TRUE(unione->visibile(QStringLiteral("h%1").arg(m().Piatti1() + m().Piatti2() + 1)));
        EXPECT_EQ(valoreUnione(), m().Totale());
    }

    // The total: the numeric keypad from key 0, its next and help keys off.
    ASSERT_EQ(m().stadio(), ModelloBlocchi::Stadio::TotaleRichiesto);
    ASSERT_EQ(pilota->attiva(), numerica());
    EXPECT_EQ(numerica()->posizioneEvidenziata(), 0);
    EXPECT_EQ(numerica()->ScansioneAutomatica(), automatica);
    EXPECT_TRUE(f->TestoInput()->isVisible());
    EXPECT_TRUE(f->TestoInput()->isReadOnly());
    EXPECT_TRUE(f->TestoInput()->text().isEmpty());
    std::vector<int> tasti = giro(13);
    EXPECT_EQ(tasti, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 0}));
    ASSERT_TRUE(pilota->scegliTasti(Piu(TastiCifre(m().Totale()), {12})));
    EXPECT_TRUE(esercizio->risolta());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(suoni, (QStringList{QStringLiteral("si"), QStringLiteral("si"), QStringLiteral("si")}));
    EXPECT_EQ(f->EtOperazione()->text(), esercizio->rigaLog());
    EXPECT_TRUE(finestra->TestoLog().endsWith(esercizio->rigaLog() + QStringLiteral("\r\n")));

    // Held on the next key; choosing it draws a new addition.
    EXPECT_EQ(giro(3), (std::vector<int>{13, 13, 13}));
    const QString log = finestra->TestoLog();
    const int n = esercizio->addizioni();
    ASSERT_TRUE(pilota->scegliTasto(13));
    EXPECT_EQ(esercizio->addizioni(), n + 1);
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo1);
    EXPECT_EQ(pilota->attiva(), hdu());
    EXPECT_EQ(hdu()->x(), f->Label1()->x());
    EXPECT_EQ(hdu()->posizioneEvidenziata(), primoTasto());
    EXPECT_FALSE(numerica()->isVisible());
    EXPECT_FALSE(numerica()->attivata());
    EXPECT_FALSE(f->TestoInput()->isVisible());
    EXPECT_FALSE(f->ShockwaveFlash3()->isVisible());
    EXPECT_EQ(finestra->TestoLog(), log);
}

TEST_P(BlocchiScansione, SbagliEModiDiRimediare)
{
    ASSERT_TRUE(apri());
    // A wrong first addend counts, the blocks stay, the scan goes on.
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaSbagliata()));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_TRUE(f->ImgNo()->isVisible());
    const int costruito = m().Costruito(1);
    EXPECT_NE(costruito, 0);
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo1);
    EXPECT_EQ(pilota->attiva(), hdu());
    // The bin empties it; a tenth block of a kind is refused.
    ASSERT_TRUE(pilota->scegliTasto(TastieraHDUScansione::TastoCestino));
    EXPECT_EQ(m().Costruito(1), 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(pilota->scegliTasto(TastieraHDUScansione::TastoU));
    EXPECT_EQ(m().Unita1(), 9);
    ASSERT_TRUE(pilota->scegliTasto(TastieraHDUScansione::TastoCestino));

    // Right addends; a wrong second one in between.
    ASSERT_TRUE(pilota->scegliTasti(Piu(TastiBlocchi(m().Addendo1()), {5})));
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaSbagliata()));
    EXPECT_EQ(NumeroErrati, 2);
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo2);
    EXPECT_EQ(m().Costruito(1), m().Addendo1()) << "addend 1 keeps its blocks";
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    ASSERT_TRUE(esercizio->risolta());
    ASSERT_TRUE(pilota->scegliTasti(esercizio->prossima()));

    // Up to the total, then a wrong one: counted, the entry stays.
    std::vector<int> finoAlTotale = esercizio->rispostaGiusta();
    finoAlTotale.resize(finoAlTotale.size() - TastiCifre(m().Totale()).size() - 1);
    ASSERT_TRUE(pilota->scegliTasti(finoAlTotale));
    ASSERT_EQ(m().stadio(), ModelloBlocchi::Stadio::TotaleRichiesto);
    // Confirming an empty entry does nothing.
    ASSERT_TRUE(pilota->scegliTasto(TastieraNumericaScansione::TastoConferma));
    EXPECT_EQ(NumeroErrati, 2);
    const QString sbagliato = QString::number(m().Totale() == 1 ? 2 : 1);
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaSbagliata()));
    EXPECT_EQ(NumeroErrati, 3);
    EXPECT_EQ(f->TestoInput()->text(), sbagliato);
    EXPECT_EQ(pilota->attiva(), numerica());
    // No more digits than the box takes (two up to 99, three up to 999);
    // the bin empties it.
    ASSERT_TRUE(pilota->scegliTasto(TastieraNumericaScansione::TastoCestino));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(pilota->scegliTasto(7));
    const bool entro99 = riga.finestra == QStringLiteral("FormLUScansione");
    ASSERT_TRUE(entro99 || riga.finestra == QStringLiteral("FormHLUScansione"));
    EXPECT_EQ(f->TestoInput()->text(), entro99 ? QStringLiteral("77") : QStringLiteral("777"));
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    EXPECT_TRUE(esercizio->risolta());
    EXPECT_EQ(NumeroEsatti, 2);
    EXPECT_EQ(NumeroErrati, 3);
    EXPECT_EQ(finestra->TestoLog().count(QStringLiteral("\r\n")), 3 + 2);
}

// The log panel, opened from the menu in every stage, stops both keypads
// where they are; "Chiudi" holds the focus and the switch closes it on a new
// addition.
TEST_P(BlocchiScansione, PannelloInOgniStadio)
{
    ASSERT_TRUE(apri());
    // After the first addend, at the exchange on offer, at the total, solved:
    // each time on a new addition.
    for (int stadio = 0; stadio < 4; ++stadio) {
        SCOPED_TRACE(stadio);
        const std::vector<int> giusta = esercizio->rispostaGiusta();
        const size_t a1 = TastiBlocchi(m().Addendo1()).size() + 1;
        const size_t a2 = a1 + TastiBlocchi(m().Addendo2()).size() + 1;
        const size_t fino[] = {a1, a2, a2 + size_t(cambi()), giusta.size()};
        ASSERT_TRUE(pilota->scegliTasti(std::vector<int>(giusta.begin(), giusta.begin() + long(fino[stadio]))));
        const bool hduVisibile = hdu()->isVisible();
        const bool numericaVisibile = numerica()->isVisible();
        const QPoint dove = hdu()->pos();
        finestra->mnuStampa()->trigger();
        EXPECT_EQ(hdu()->isVisible(), hduVisibile) << "the keypads stay where they are";
        EXPECT_EQ(numerica()->isVisible(), numericaVisibile);
        EXPECT_EQ(hdu()->pos(), dove);
        pannelloChiusoDalloInterruttore();
    }
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(finestra->TestoLog().count(QStringLiteral("\r\n")), 3 + 1) << "the log keeps its line";
}

// A step that resumes after a wait while the log panel is open shows what it
// offers under the panel, but starts no keypad and takes no focus: the switch
// still closes the panel.
TEST_P(BlocchiScansione, PannelloApertoDuranteLeAttese)
{
    ASSERT_TRUE(apri());
    for (int attesa = 0; attesa < 1 + cambi(); ++attesa) {
        SCOPED_TRACE(attesa);
        int contate = 0;
        duranteAttesa = [&, attesa](double) {
            if (contate++ == attesa)
                finestra->mnuStampa()->trigger();
        };
        for (int tasto : esercizio->rispostaGiusta()) {
            if (finestra->pannelloStampaAperto())
                break;
            ASSERT_TRUE(pilota->scegliTasto(tasto));
        }
        duranteAttesa = nullptr;
        ASSERT_TRUE(finestra->pannelloStampaAperto());
        EXPECT_TRUE(f->ShockwaveFlash3()->isVisible());
        if (m().stadio() == ModelloBlocchi::Stadio::TotaleRichiesto) {
            EXPECT_TRUE(numerica()->isVisible());
        } else {
            QWidget *offerto = m().stadio() == ModelloBlocchi::Stadio::CambioUnitaOfferto ? f->PulsanteCambioUDa()
                                                                                          : f->PulsanteCambioDaH();
            ASSERT_NE(offerto, nullptr);
            EXPECT_TRUE(offerto->isVisible());
        }
        pannelloChiusoDalloInterruttore();
    }
}

// A key held for two seconds on the exchange button, its repeats coming as
// X11 sends them: the exchange runs once, and the keypad that starts after it
// takes nothing of that key.
TEST_P(BlocchiScansione, TastoTenutoSulPulsanteDelCambio)
{
    ASSERT_TRUE(apri());
    addendi();
    ASSERT_EQ(m().stadio(), ModelloBlocchi::Stadio::CambioUnitaOfferto);
    QSignalSpy scelti(numerica(), &TastieraScansione::ComunicaPulsante);
    int cambiati = 0;
    QObject::connect(f->PulsanteCambioUDa(), &QPushButton::clicked, finestra, [&] { ++cambiati; });
    const Qt::Key tasto = pilota->automatica() ? Qt::Key_Space : Qt::Key_Return;
    pilota->premi(tasto, PilotaScansione::Pressione::TenutoX11);
    EXPECT_EQ(cambiati, 1);
    EXPECT_EQ(attese.count(4.0), 1);
    EXPECT_NE(m().stadio(), ModelloBlocchi::Stadio::CambioUnitaOfferto);
    EXPECT_EQ(scelti.count(), 0);
    if (!entro999()) {
        ASSERT_EQ(pilota->attiva(), numerica());
        EXPECT_EQ(numerica()->posizioneEvidenziata(), 0);
        EXPECT_TRUE(f->TestoInput()->text().isEmpty());
    }
    // Held on the confirm key of a built addend, the switch confirms once.
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    ASSERT_TRUE(pilota->scegliTasto(13));
    ASSERT_TRUE(pilota->scegliTasti(TastiBlocchi(m().Addendo1())));
    while (hdu()->posizioneEvidenziata() != TastieraHDUScansione::TastoConferma)
        pilota->muovi();
    pilota->premi(pilota->automatica() ? Qt::Key_Space : Qt::Key_Return, PilotaScansione::Pressione::TenutoX11);
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo2);
    EXPECT_EQ(m().Costruito(2), 0);
    EXPECT_EQ(suoni.count(QStringLiteral("si")), 3 + 1);
}

// The window resized: the place-value keypad stays under the addend being
// built, and the keypad held on its next key stays there.
TEST_P(BlocchiScansione, RidimensionataInCorso)
{
    ASSERT_TRUE(apri());
    ASSERT_TRUE(pilota->scegliTasti(Piu(TastiBlocchi(m().Addendo1()), {5})));
    finestra->resize(finestra->size() * 0.8);
    QCoreApplication::processEvents();
    EXPECT_NEAR(hdu()->x(), f->Label2()->x(), 1);
    EXPECT_EQ(pilota->attiva(), hdu());
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    finestra->resize(finestra->size() / 0.8);
    QCoreApplication::processEvents();
    EXPECT_EQ(numerica()->posizioneEvidenziata(), 13);
    ASSERT_TRUE(pilota->scegliTasto(13));
    EXPECT_NEAR(hdu()->x(), f->Label1()->x(), 1);
    EXPECT_NEAR(hdu()->y(), f->LabelDimensioneTastiera()->y(), 1);
}

// Events that run while the place-value keypad goes away after the second
// addend (up to 99 they run between stopping and hiding it, up to 999 after
// the union): a new exercise started there keeps its keypad running, and the
// window left there ends the step.
TEST_P(BlocchiScansione, EventiMentreLaTastieraSiFerma)
{
    ASSERT_TRUE(apri());
    auto finoAllaConferma = [&] {
        ASSERT_TRUE(pilota->scegliTasti(Piu(TastiBlocchi(m().Addendo1()), {5})));
        ASSERT_TRUE(pilota->scegliTasti(TastiBlocchi(m().Addendo2())));
        while (hdu()->posizioneEvidenziata() != TastieraHDUScansione::TastoConferma)
            pilota->muovi();
    };
    finoAllaConferma();
    const int n = esercizio->addizioni();
    QMetaObject::invokeMethod(
        finestra,
        [this] {
            finestra->mnuStampa()->trigger();
            finestra->CommandChiudi_Click();
        },
        Qt::QueuedConnection);
    pilota->scegli();
    EXPECT_EQ(esercizio->addizioni(), n + 1);
    EXPECT_EQ(m().stadio(), ModelloBlocchi::Stadio::Addendo1);
    EXPECT_EQ(pilota->attiva(), hdu());
    EXPECT_TRUE(hdu()->isVisible());
    EXPECT_FALSE(f->PulsanteCambioUDa()->isVisible());
    EXPECT_FALSE(numerica()->isVisible());

    finoAllaConferma();
    QPointer<FinestraEsercizio> guardia(finestra);
    QMetaObject::invokeMethod(finestra, [this] { finestra->mnuEsci()->trigger(); }, Qt::QueuedConnection);
    pilota->scegli();
    EXPECT_TRUE(!guardia || guardia->scaricata());
}

// Enter released in the answer box checks the total up to 99, as the confirm
// key does (the box has the focus only while no keypad keeps it); up to 999
// the box has no such check.
TEST_P(BlocchiScansione, InvioNellaCasella)
{
    ASSERT_TRUE(apri());
    std::vector<int> giusta = esercizio->rispostaGiusta();
    giusta.pop_back();
    ASSERT_TRUE(pilota->scegliTasti(giusta));
    ASSERT_EQ(f->TestoInput()->text(), QString::number(m().Totale()));
    numerica()->Disattiva();
    f->TestoInput()->setFocus();
    QTest::keyClick(f->TestoInput(), Qt::Key_Return);
    EXPECT_EQ(esercizio->risolta(), !entro999());
    EXPECT_EQ(NumeroEsatti, entro999() ? 0 : 1);
}

// The pointer setting runs only up to 999, and only while the system pointer
// is asked for: up to 99 every control keeps its designed pointer.
TEST_P(BlocchiScansione, PuntatoreDiSistema)
{
    CursoreSistema = true;
    ASSERT_TRUE(apri());
    const Qt::CursorShape forma = f->PulsanteCambioUDa()->cursor().shape();
    if (entro999()) {
        EXPECT_NE(forma, Qt::BitmapCursor);
    } else {
        EXPECT_EQ(forma, Qt::BitmapCursor);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocchi, BlocchiScansione, testing::ValuesIn(RigheBlocchiCambi()), NomeRiga);
