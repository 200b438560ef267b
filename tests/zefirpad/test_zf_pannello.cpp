// The log panel over the Zefirpad windows of every family: while it is open
// no touch acts on the exercise behind it, as no click does; once "Chiudi"
// has closed it the same touch acts again. One body over a table of the
// windows: each window is driven through its exercise one key at a time, and
// before every key the panel is opened and that very key touched behind it,
// in the state where it then acts. Touches travel as reports from a
// stand-in service over a real loopback socket.
#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/formabacozf.h"
#include "exercises/bars/finestra_barre_zf.h"
#include "exercises/blocks/finestra_blocchi_zf.h"
#include "exercises/numbers/finestra_numeri_zf.h"
#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"
#include "tests/zefirpad/servizio_finto.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Famiglia { Barre, Numeri, Blocchi, Abaco };

struct RigaPannello {
    const char *finestra;
    Famiglia famiglia;
    int tipo;                     // NumeroMassimo (bars), TipoEsercizio (the others)
    std::vector<double> casuali;  // the random fractions; then the seeded source
    unsigned seme;
};

const RigaPannello kRighe[] = {
    // 4 + 4, the sum covered.
    {"FormBarre20ZF", Famiglia::Barre, 20, {0.35, 0.6}, 1},
    // 6 + 4: the answer 10, two digits.
    {"FormBarre10ZF", Famiglia::Barre, 10, {0.95, 0.6}, 1},
    // 7 + 5.
    {"FormNumeriTotaleZF", Famiglia::Numeri, 2, {Per(7, 11), Per(5, 11)}, 1},
    // 3 + ____ = 7.
    {"FormNumeriAddendoZF", Famiglia::Numeri, 2, {Per(6, 10), Per(3, 7)}, 1},
    // Within 99 with an exchange of units.
    {"FormLUZF", Famiglia::Blocchi, 2, {}, 11},
    // Within 999 with both exchanges.
    {"FormHLUZF", Famiglia::Blocchi, 5, {}, 11},
    // Within 9 999: every rod is used.
    {"FormAbacoZF", Famiglia::Abaco, 18, {}, 11},
};

void PrintTo(const RigaPannello &r, std::ostream *os) { *os << r.finestra; }

// One key, pressed `volte` times in a row.
struct Passo {
    int tasto;
    int volte = 1;
};

class PannelloZF : public FinestreDiProva, public testing::WithParamInterface<RigaPannello> {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        ASSERT_NE(servizio.porta(), 0);
        MessaggioTastieraCollegata = QStringLiteral("Tastiera collegata");
        TitoloEsercizio = QStringLiteral("prova");
        // The "touch on" box stays open all along.
        messaggi.osservaAvvisi();
        // No real seconds; the exchange of blocks plays its movie to the end.
        ImpostaAttesaProva([this](double secondi) {
            if (blocchi && secondi == 4.0)
                for (int i = 0; i < 1000 && blocchi->ShockwaveFlash3()->filmato()->inRiproduzione(); ++i)
                    blocchi->ShockwaveFlash3()->filmato()->avanza();
        });
    }
    void TearDown() override
    {
        messaggi.chiudiAvvisi();
        FinestreDiProva::TearDown();
    }

    bool apri(const RigaPannello &r)
    {
        InizializzaCasuale(r.seme);
        if (!r.casuali.empty())
            CopioneCasuale(r.casuali);
        NumeroMassimo = int16_t(r.tipo);
        TipoEsercizio = int16_t(r.tipo);
        Form *form = CreaFinestra(QString::fromLatin1(r.finestra));
        if (!form)
            return false;
        f = qobject_cast<FinestraEsercizio *>(form);
        barre = qobject_cast<FinestraBarreZF *>(form);
        numeri = qobject_cast<FinestraNumeriZF *>(form);
        blocchi = qobject_cast<FinestraBlocchiZF *>(form);
        abaco = qobject_cast<FormAbacoZF *>(form);
        if (blocchi)
            for (ShockwaveFlash *sw : {blocchi->ShockwaveFlash1(), blocchi->ShockwaveFlash2(), blocchi->ShockwaveFlash3()})
                sw->impostaTimerAttivo(false);
        if (abaco)
            abaco->animazione()->impostaTimerAttivo(false);
        GestoreFinestre::istanza().mostra(form);
        QApplication::setActiveWindow(form);
        PresaZefirpad *presa = PresaDi(f);
        return presa && servizio.AttendiConnessione() && servizio.AttendiRicevuto("02#REQ-TOUCH") &&
               servizio.Accendi() && presa->TastieraCollegata();
    }

    const GrigliaTocco &griglia() const
    {
        return blocchi ? GrigliaBlocchi() : abaco ? GrigliaAbaco() : GrigliaBarreNumeri();
    }

    // A touch on the key's zone, or between the zones for key 0.
    void tocca(int tasto)
    {
        const GrigliaTocco &g = griglia();
        QByteArray rapporto = ServizioFinto::Rapporto(g, tasto == 0 ? 1 : tasto);
        if (tasto == 0) {
            const int x = g.colonne[0].ultimo + 1, y = g.righe[0].primo;
            ASSERT_EQ(g.Tasto(x, y), 0);
            const char gap[] = {char(64 + x), char(64 + y), '1'};
            rapporto = QByteArray(gap, 3);
        }
        ASSERT_TRUE(servizio.Invia(rapporto)) << "key " << tasto;
    }

    // Everything the pupil could see change, and what the window counts.
    QString stato() const
    {
        QStringList s;
        s << QString::number(NumeroEsatti) << QString::number(NumeroErrati) << f->TestoLog()
          << QString::number(suoni.size());
        for (const QWidget *w : f->findChildren<QWidget *>()) {
            QString t;
            if (auto *l = qobject_cast<const QLabel *>(w))
                t = l->text();
            else if (auto *e = qobject_cast<const QLineEdit *>(w))
                t = e->text() + (e->isReadOnly() ? "|ro" : "");
            else if (auto *b = qobject_cast<const QAbstractButton *>(w))
                t = b->text();
            s << QStringLiteral("%1:%2:%3%4:%5")
                     .arg(w->objectName())
                     .arg(w->property("indice").toInt())
                     .arg(w->isVisibleTo(f) ? 'v' : 'h')
                     .arg(w->isEnabled() ? 'e' : 'd')
                     .arg(t);
        }
        if (blocchi) {
            const ModelloBlocchi &m = blocchi->modello();
            s << QStringLiteral("stadio=%1 h=%2,%3 da=%4,%5 u=%6,%7")
                     .arg(int(m.stadio()))
                     .arg(m.Piatti1())
                     .arg(m.Piatti2())
                     .arg(m.Lunghi1())
                     .arg(m.Lunghi2())
                     .arg(m.Unita1())
                     .arg(m.Unita2());
        }
        if (abaco) {
            const ModelloAbaco &m = abaco->modello();
            s << QStringLiteral("aste=%1,%2,%3,%4 cambio=%5")
                     .arg(m.PallineMigliaia())
                     .arg(m.PallineCentinaia())
                     .arg(m.PallineDecine())
                     .arg(m.PallineUnita())
                     .arg(abaco->CambioInCorso());
        }
        return s.join(QLatin1Char('\n'));
    }

    // The panel opened from the menu: the keys touched behind it change
    // nothing, and play nothing; "Chiudi" clicked closes it.
    void dietroIlPannello(const QList<int> &tasti)
    {
        f->mnuStampa()->trigger();
        ASSERT_TRUE(f->pannelloStampaAperto());
        const QString prima = stato();
        for (int t : tasti) {
            tocca(t);
            EXPECT_EQ(stato().toStdString(), prima.toStdString()) << "key " << t << " acted behind the log panel";
        }
        QTest::mouseClick(f->CommandChiudi(), Qt::LeftButton);
        ASSERT_FALSE(f->pannelloStampaAperto());
    }

    // The key touched behind the panel first, then pressed after "Chiudi":
    // there it acts.
    void passo(const Passo &p)
    {
        if (p.volte <= 0)
            return;
        SCOPED_TRACE(testing::Message() << "key " << p.tasto << " x" << p.volte);
        dietroIlPannello({p.tasto});
        const QString prima = stato();
        tocca(p.tasto);
        EXPECT_NE(stato().toStdString(), prima.toStdString()) << "key " << p.tasto << " does nothing after Chiudi";
        for (int i = 1; i < p.volte; ++i)
            tocca(p.tasto);
        if (abaco && abaco->CambioInCorso())
            abaco->animazione()->finisciSubito();
    }

    static int cifra(int numero, int peso) { return numero / peso % 10; }
    // The digit keys of the bars and the numbers: 1 for 0, ..., 10 for 9.
    static QList<Passo> tastiCifre(int numero)
    {
        QList<Passo> r;
        for (QChar c : QString::number(numero))
            r << Passo{c.digitValue() + 1};
        return r;
    }

    // The exercise of the bars and the numbers: every digit key, then the
    // bin; the help of the bars; a wrong answer, the bin, the right one,
    // "avanti".
    QList<Passo> passiBarreNumeri() const
    {
        QList<Passo> r;
        for (int k = 1; k <= 10; ++k)
            r << Passo{k} << Passo{13};
        if (barre)
            r << Passo{14};
        const int giusta = barre ? barre->RispostaEsatta() : numeri->modello().numeroCercato();
        r << tastiCifre(giusta == 1 ? 2 : 1) << Passo{15} << Passo{13} << tastiCifre(giusta) << Passo{15}
          << Passo{16};
        return r;
    }

    // The blocks: each block key, then the bin; the two addends built and
    // confirmed; then the exchanges on offer (see eseguiScambi), "avanti".
    QList<Passo> passiAddendiBlocchi() const
    {
        const bool piatti = blocchi->modello().variante().conPiatti;
        const int a1 = blocchi->modello().Addendo1(), a2 = blocchi->modello().Addendo2();
        QList<Passo> r;
        for (int k : piatti ? QList<int>{1, 2, 3} : QList<int>{2, 3})
            r << Passo{k} << Passo{7};
        for (int a : {a1, a2}) {
            if (piatti)
                r << Passo{1, cifra(a, 100)};
            r << Passo{2, cifra(a, 10)} << Passo{3, cifra(a, 1)} << Passo{8};
        }
        return r;
    }
    void scambiBlocchi()
    {
        for (int i = 0; i < 3 && blocchi->modello().stadio() != ModelloBlocchi::Stadio::Risolto; ++i) {
            if (blocchi->PulsanteCambioUDa()->isVisible())
                passo({6});
            else if (blocchi->PulsanteCambioDaH() && blocchi->PulsanteCambioDaH()->isVisible())
                passo({5});
        }
    }

    // The abacus: a thousand, then the bin; each exchange from ten beads,
    // then the bin; the total built, confirmed, "avanti".
    QList<Passo> passiAbaco() const
    {
        const int t = Totale;
        return {{1},     {10},    {2, 10}, {6}, {10}, {3, 10}, {7}, {10}, {4, 10}, {8}, {10},
                {1, cifra(t, 1000)}, {2, cifra(t, 100)}, {3, cifra(t, 10)}, {4, cifra(t, 1)}, {11}, {12}};
    }

    ServizioFinto servizio;
    MessaggiDiProva messaggi;
    QPointer<FinestraEsercizio> f;
    FinestraBarreZF *barre = nullptr;
    FinestraNumeriZF *numeri = nullptr;
    FinestraBlocchiZF *blocchi = nullptr;
    FormAbacoZF *abaco = nullptr;
};

TEST_P(PannelloZF, NessunToccoAgisceDietroIlPannelloDelRegistro)
{
    ASSERT_TRUE(apri(GetParam()));
    // Every key of the grid and a touch between the zones.
    QList<int> tutti;
    for (int k = 0; k <= griglia().numeroTasti(); ++k)
        tutti << k;
    dietroIlPannello(tutti);

    switch (GetParam().famiglia) {
    case Famiglia::Barre:
    case Famiglia::Numeri:
        for (const Passo &p : passiBarreNumeri())
            passo(p);
        break;
    case Famiglia::Blocchi:
        for (const Passo &p : passiAddendiBlocchi())
            passo(p);
        scambiBlocchi();
        ASSERT_EQ(blocchi->modello().stadio(), ModelloBlocchi::Stadio::Risolto);
        passo({9});
        break;
    case Famiglia::Abaco:
        ASSERT_GE(Totale, 1000);
        for (const Passo &p : passiAbaco())
            passo(p);
        break;
    }
    // Solved once, by touches alone, and on to a new addition.
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, GetParam().famiglia == Famiglia::Barre || GetParam().famiglia == Famiglia::Numeri ? 1 : 0);
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Finestre, PannelloZF, testing::ValuesIn(kRighe),
                         [](const testing::TestParamInfo<RigaPannello> &i) { return std::string(i.param.finestra); });

} // namespace
