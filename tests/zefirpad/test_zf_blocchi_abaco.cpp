// The Zefirpad windows of the blocks and of the abacus driven by touches, as
// a pupil drives them: one test body over the three windows and a table of
// touch scripts. Each script works an addition drawn for its kind: keys
// pressed as many times as the digits of an addend or of the total ask,
// and, at every moment, the keys that must do nothing there pressed too
// (also keys outside the grid, inside the waits and during an exchange).
// Touches travel as reports from a stand-in service over a real loopback
// socket, after its "OK"; only key numbers that no grid gives go to the key
// procedure directly.
#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/formabacozf.h"
#include "exercises/blocks/formhluzf.h"
#include "exercises/blocks/formluzf.h"
#include "frame/casuale.h"
#include "frame/numeri.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"
#include "tests/zefirpad/servizio_finto.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <QMap>

namespace {

// How many times a key is pressed: a digit of the first addend, of the
// second or of the total (place 0 the units), plus piu; or piu alone.
struct Volte {
    char numero = 0;   // 0, '1', '2' or 'T'
    int posto = 0;
    int piu = 1;
};
Volte Cifra(char numero, int posto, int piu = 0) { return {numero, posto, piu}; }

// One step of a script: keys pressed (each `volte` times), then keys that
// must change nothing now, then keys that must only play "no".
struct Passo {
    QList<int> tasti = {};
    Volte volte = {};
    QList<int> inerti = {};
    QList<int> soloNo = {};
    bool clic = false;           // the keys' buttons clicked with the mouse instead
    bool fineCambio = false;     // the abacus exchange fades to its end first
    bool cifre = false;          // then the digits of the total are shown
    int vale = -1;               // then the abacus, or the addend being built, holds this value
};

enum class Esito { Risolto, Sbagliato };

struct Copione {
    const char *nome;
    const char *finestra;
    int tipo;
    QList<Passo> passi;
    Esito esito;
    QList<double> attese;   // the waits asked, in order
    int tastoConDomanda;    // a key that acts at the end (pressed while the key-sheet question is open)
    const char *riga;       // the addition drawn (seed 11) as its solved line: in the log, or not, by the outcome
};

// Every key of a grid, a cell in a gap (key 0), and numbers no grid gives.
const QList<int> Blocchi0a9 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
const QList<int> Abaco0a12 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1};

QList<int> Tranne(const QList<int> &tutti, const QList<int> &attivi)
{
    QList<int> r;
    for (int t : tutti)
        if (!attivi.contains(t))
            r << t;
    return r;
}

const Copione Copioni[] = {
    {"LU_cambio_al_tocco",
     "FormLUZF",
     2,
     {{.inerti = Tranne(Blocchi0a9, {2, 3, 7, 8})},
      {.tasti = {2}, .volte = Cifra('1', 1)},
      {.tasti = {3}, .volte = Cifra('1', 0)},
      {.tasti = {8}, .inerti = Tranne(Blocchi0a9, {2, 3, 7, 8})},
      {.tasti = {3}, .volte = {0, 0, 2}},
      {.tasti = {7}, .vale = 0},   // the bin empties addend 2 only
      {.tasti = {2}, .volte = Cifra('2', 1)},
      // units clicked: a click and a touch fill one count
      {.tasti = {3}, .volte = Cifra('2', 0), .clic = true},
      {.tasti = {8}, .inerti = Tranne(Blocchi0a9, {6})},
      {.tasti = {6}, .inerti = Tranne(Blocchi0a9, {9}), .cifre = true},
      {.tasti = {9}}},
     Esito::Risolto,
     {2.0, 4.0},
     3,
     " 5 +  29 =  34"},
    {"LU_senza_cambio",
     "FormLUZF",
     5,   // only tens added: the digits come right after the union
     {{.tasti = {2}, .volte = Cifra('1', 1)},
      {.tasti = {3}, .volte = Cifra('1', 0)},
      {.tasti = {8}},
      {.tasti = {2}, .volte = Cifra('2', 1)},
      {.tasti = {8}, .inerti = Tranne(Blocchi0a9, {9}), .cifre = true},
      {.tasti = {9}}},
     Esito::Risolto,
     {2.0},
     3,
     " 16 +  0 =  16"},
    {"LU_addendo_sbagliato",
     "FormLUZF",
     5,
     {{.tasti = {2}, .volte = Cifra('1', 1, 1)}, {.tasti = {3}, .volte = Cifra('1', 0)}, {.tasti = {8}}},
     Esito::Sbagliato,
     {},
     7,
     " 16 +  0 =  16"},
    {"HLU_due_cambi",
     "FormHLUZF",
     5,
     {{.inerti = Tranne(Blocchi0a9, {1, 2, 3, 7, 8})},
      {.tasti = {1}, .volte = Cifra('1', 2)},
      {.tasti = {2}, .volte = Cifra('1', 1)},
      {.tasti = {3}, .volte = Cifra('1', 0)},
      {.tasti = {8}},
      {.tasti = {1}, .volte = Cifra('2', 2)},
      {.tasti = {2}, .volte = Cifra('2', 1)},
      {.tasti = {3}, .volte = Cifra('2', 0)},
      {.tasti = {8}, .inerti = Tranne(Blocchi0a9, {6})},   // units first: key 5 does nothing yet
      {.tasti = {6}, .inerti = Tranne(Blocchi0a9, {5})},
      {.tasti = {5}, .inerti = Tranne(Blocchi0a9, {9}), .cifre = true},
      {.tasti = {9}}},
     Esito::Risolto,
     {2.0, 4.0, 4.0},
     3,
     " 75 +  139 =  214"},
    {"HLU_solo_lunghi",
     "FormHLUZF",
     3,   // only the longs need an exchange: key 5 is offered at once, key 6 never
     {{.tasti = {1}, .volte = Cifra('1', 2)},
      {.tasti = {2}, .volte = Cifra('1', 1)},
      {.tasti = {3}, .volte = Cifra('1', 0)},
      {.tasti = {8}},
      {.tasti = {1}, .volte = Cifra('2', 2)},
      {.tasti = {2}, .volte = Cifra('2', 1)},
      {.tasti = {3}, .volte = Cifra('2', 0)},
      {.tasti = {8}, .inerti = Tranne(Blocchi0a9, {5})},
      {.tasti = {5}, .inerti = Tranne(Blocchi0a9, {9}), .cifre = true},
      {.tasti = {9}}},
     Esito::Risolto,
     {2.0, 4.0},
     3,
     " 71 +  133 =  204"},
    {"HLU_addendo_sbagliato",
     "FormHLUZF",
     1,
     {{.tasti = {1}, .volte = Cifra('1', 2, 1)}, {.tasti = {8}}},
     Esito::Sbagliato,
     {},
     7,
     " 101 +  103 =  204"},
    {"Abaco_cambio_al_tocco",
     "FormAbacoZF",
     2,
     // A total below 100: keys 1 and 2 only play "no".
     {{.inerti = Tranne(Abaco0a12, {1, 2, 3, 4, 10, 11}), .soloNo = {1, 2}},
      // ten units wait for key 8; an eleventh does nothing
      {.tasti = {4}, .volte = {0, 0, 10}, .inerti = {4, 6, 7}, .vale = 10},
      {.tasti = {8}, .inerti = Abaco0a12},   // every key dropped while the exchange fades
      {.tasti = {4}, .volte = Cifra('T', 0), .fineCambio = true},
      {.tasti = {3}, .volte = Cifra('T', 1, -1), .inerti = Tranne(Abaco0a12, {1, 2, 3, 4, 10, 11})},
      {.tasti = {11}, .inerti = Tranne(Abaco0a12, {1, 2, 3, 4, 10, 12}), .soloNo = {1, 2}, .cifre = true},
      {.tasti = {12}}},
     Esito::Risolto,
     {},
     4,
     " 5 +  29 =   34"},
    {"Abaco_aste_piene",
     "FormAbacoZF",
     18,   // three exchanges: the total has thousands
     {{.tasti = {3}, .volte = {0, 0, 10}},
      // Key 8 waits while the tens are full; no rod takes an eleventh bead.
      {.tasti = {4}, .volte = {0, 0, 10}, .inerti = {8, 4, 3}},
      {.tasti = {7}, .inerti = Abaco0a12},
      {.tasti = {8}, .fineCambio = true},
      // At most nine thousands from the tray...
      {.tasti = {1}, .volte = {0, 0, 10}, .fineCambio = true, .vale = 9110},
      {.tasti = {2}, .volte = {0, 0, 9}, .inerti = {2}},
      // ... the tenth comes from the hundreds.
      {.tasti = {6}},
      {.tasti = {11}, .fineCambio = true, .vale = 10010}},
     Esito::Sbagliato,
     {},
     10,
     "1 894 + 6 887 =  8 781"},
    {"Abaco_migliaia_e_cestino",
     "FormAbacoZF",
     16,
     {{.tasti = {1}, .volte = Cifra('T', 3)},
      {.tasti = {2}, .volte = Cifra('T', 2)},
      {.tasti = {3}, .volte = Cifra('T', 1)},
      {.tasti = {4}, .volte = Cifra('T', 0, 1)},
      {.tasti = {11}},                               // one unit too many: wrong, the abacus stays
      {.tasti = {10}, .vale = 0},                   // the bin by touch
      {.tasti = {4}, .volte = {0, 0, 3}},
      {.tasti = {10}, .clic = true, .vale = 0}},    // and by the mouse
     Esito::Sbagliato,
     {},
     4,
     "8 147 + 1 804 =  9 951"},
};

void PrintTo(const Copione &c, std::ostream *os) { *os << c.nome; }

class ZefirpadBlocchiAbaco : public FinestreDiProva, public testing::WithParamInterface<Copione> {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        TestiESuoniDelProgramma(suoni);
        TitoloEsercizio = QStringLiteral("Abaco - prova");
        InizializzaCasuale(11);
        DomandaFoglioTastiera = QStringLiteral("Vuoi stampare il foglio?");
        MessaggioTastieraCollegata = QStringLiteral("Tastiera collegata");
        ImpostaAttesaProva([this](double s) { inAttesa(s); });
    }
    void TearDown() override
    {
        FinestreDiProva::TearDown();
        for (auto it = vecchie.begin(); it != vecchie.end(); ++it)
            SostituisciFinestra(it.key(), it.value());
    }
    // A window of the registry replaced by an empty one that notes its making.
    void sostituisci(const QString &nome)
    {
        CostruttoreForm vecchio = SostituisciFinestra(nome, [this, nome] {
            fatte << nome;
            return new FormVuota(nome);
        });
        if (!vecchie.contains(nome))
            vecchie.insert(nome, vecchio);
    }
    class FormVuota : public Form {
    public:
        explicit FormVuota(const QString &nome) : Form(nome, 3000, 2000) {}
        void Form_Load() override { registraLayout(); }
    };

    // The window's state as the pupil sees it, and what its key does.
    QString stato() const
    {
        QString s = QStringLiteral("ok=%1 no=%2 log=%3 si=%4 avanti=%5 op=%6 ")
                        .arg(NumeroEsatti)
                        .arg(NumeroErrati)
                        .arg(f->TestoLog())
                        .arg(f->ImgSi()->isVisible())
                        .arg(f->PulsanteAvanti()->isEnabled())
                        .arg(etOperazione()->text());
        if (blocchi) {
            const ModelloBlocchi &m = blocchi->modello();
            s += QStringLiteral("stadio=%1 h=%2,%3 da=%4,%5 u=%6,%7 es=%8 cambio=%9,%10")
                     .arg(int(m.stadio()))
                     .arg(m.Piatti1())
                     .arg(m.Piatti2())
                     .arg(m.Lunghi1())
                     .arg(m.Lunghi2())
                     .arg(m.Unita1())
                     .arg(m.Unita2())
                     .arg(m.esercizio())
                     .arg(blocchi->PulsanteCambioUDa()->isVisible())
                     .arg(blocchi->PulsanteCambioDaH() && blocchi->PulsanteCambioDaH()->isVisible());
        } else {
            const ModelloAbaco &m = abaco->modello();
            s += QStringLiteral("aste=%1,%2,%3,%4 cambio=%5 conferma=%6")
                     .arg(m.PallineMigliaia())
                     .arg(m.PallineCentinaia())
                     .arg(m.PallineDecine())
                     .arg(m.PallineUnita())
                     .arg(abaco->CambioInCorso())
                     .arg(abaco->PulsanteConferma()->isEnabled());
        }
        return s;
    }
    QLabel *etOperazione() const { return blocchi ? blocchi->EtOperazione() : abaco->EtOperazione(); }
    const GrigliaTocco &griglia() const { return blocchi ? GrigliaBlocchi() : GrigliaAbaco(); }

    // A touch on the zone of a key (its first or last cell by turns), on a
    // gap for key 0, sent by the service as a report; a number that no grid
    // gives goes to the key procedure.
    void tocca(int tasto)
    {
        const GrigliaTocco &g = griglia();
        if (tasto < 0 || tasto > g.numeroTasti()) {
            blocchi ? blocchi->InterpretaSegnaleZF(tasto) : abaco->InterpretaSegnale(tasto);
            return;
        }
        int x = g.colonne[0].ultimo + 1, y = g.righe[0].primo;   // between the first two columns
        if (tasto > 0) {
            const IntervalloTocco &c = g.colonne[g.ColonnaDelTasto(tasto)];
            const IntervalloTocco &r = g.righe[g.RigaDelTasto(tasto)];
            x = ++tocchi % 2 ? c.primo : c.ultimo;
            y = tocchi % 3 ? r.primo : r.ultimo;
        }
        ASSERT_EQ(g.Tasto(x, y), tasto);
        const char rapporto[] = {char(64 + x), char(64 + y), '1'};
        ASSERT_TRUE(servizio.Invia(QByteArray(rapporto, 3))) << "key " << tasto;
    }

    QAbstractButton *pulsanteDelTasto(int tasto) const
    {
        if (abaco)
            return tasto == 10 ? abaco->PulsanteCestino() : tasto == 11 ? abaco->PulsanteConferma() : abaco->PulsanteAvanti();
        const auto disegno = qobject_cast<FormLUZF *>(blocchi) ? FormLUZF::Disegno() : FormHLUZF::Disegno();
        for (const auto &t : disegno.tasti)
            if (t.tasto == tasto)
                return (blocchi->*t.pulsante)();
        return nullptr;
    }

    // Keys that must change nothing now (and play nothing, or only "no").
    void inerti(const QList<int> &tasti, const QString &suono = QString())
    {
        for (int t : tasti) {
            const QString prima = stato();
            const int suoniPrima = int(suoni.size());
            tocca(t);
            EXPECT_EQ(stato().toStdString(), prima.toStdString()) << "key " << t;
            EXPECT_EQ(suoni.mid(suoniPrima), suono.isEmpty() ? QStringList() : QStringList{suono}) << "key " << t;
        }
    }

    // Inside every wait (before the union, during an exchange) no key acts;
    // the exchange's movie then plays to its end.
    void inAttesa(double secondi)
    {
        attese << secondi;
        inerti(Blocchi0a9);
        if (secondi == 4.0)
            for (int i = 0; i < 1000 && blocchi->ShockwaveFlash3()->filmato()->inRiproduzione(); ++i)
                blocchi->ShockwaveFlash3()->filmato()->avanza();
    }

    QList<QLabel *> cifre() const
    {
        QList<QLabel *> l;
        for (int i = 0; i < (blocchi ? 3 : 4); ++i)
            l << (blocchi ? blocchi->Label4(i) : abaco->Label2(i));
        return l;
    }

    // The digits of the total, highest place first: a place above the total
    // shows nothing (blocks) or is hidden (abacus); the 99 window never shows
    // its hundreds place.
    void controllaCifre(int totale)
    {
        const QList<QLabel *> l = cifre();
        const bool centinaia = blocchi && blocchi->modello().variante().conPiatti;
        int peso = 1;
        for (int i = int(l.size()) - 1; i >= 0; --i, peso *= 10) {
            const bool ha = totale >= peso || peso == 1;
            const QString cifra = QString::number(totale / peso % 10);
            if (abaco) {
                EXPECT_EQ(l[i]->isVisible(), ha) << i;
                EXPECT_EQ(l[i]->text(), cifra) << i;
            } else {
                EXPECT_EQ(l[i]->isVisible(), i > 0 || centinaia) << i;
                if (i > 0 || centinaia) {
                    EXPECT_EQ(l[i]->text(), ha ? cifra : QString()) << i;
                }
            }
        }
        // Where the exchange button was: no button over the digits.
        if (blocchi) {
            EXPECT_FALSE(blocchi->PulsanteCambioUDa()->isVisible());
        }
    }

    int volte(const Volte &v) const
    {
        if (!v.numero)
            return v.piu;
        const int n = v.numero == '1' ? a1 : v.numero == '2' ? a2 : a1 + a2;
        int peso = 1;
        for (int i = 0; i < v.posto; ++i)
            peso *= 10;
        return n / peso % 10 + v.piu;
    }

    QPointer<FinestraEsercizio> f;
    FinestraBlocchiZF *blocchi = nullptr;
    FormAbacoZF *abaco = nullptr;
    int a1 = 0, a2 = 0;
    int tocchi = 0;
    QList<double> attese;
    ServizioFinto servizio;
    MessaggiDiProva messaggi;
    QStringList fatte;
    QMap<QString, CostruttoreForm> vecchie;
};

TEST_P(ZefirpadBlocchiAbaco, CopioneDiTocchi)
{
    const Copione &c = GetParam();
    TipoEsercizio = int16_t(c.tipo);
    f = qobject_cast<FinestraEsercizio *>(CreaFinestra(QString::fromLatin1(c.finestra)));
    ASSERT_TRUE(f);
    blocchi = qobject_cast<FinestraBlocchiZF *>(f);
    abaco = qobject_cast<FormAbacoZF *>(f);
    if (blocchi)
        for (ShockwaveFlash *sw : {blocchi->ShockwaveFlash1(), blocchi->ShockwaveFlash2(), blocchi->ShockwaveFlash3()})
            sw->impostaTimerAttivo(false);
    else
        abaco->animazione()->impostaTimerAttivo(false);
    GestoreFinestre::istanza().mostra(f);
    ASSERT_TRUE(f->isVisible());
    PresaZefirpad *presa = PresaDi(f);
    ASSERT_TRUE(presa);
    ASSERT_TRUE(servizio.AttendiConnessione());
    ASSERT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH"));
    ASSERT_TRUE(servizio.Accendi());
    ASSERT_TRUE(presa->TastieraCollegata());
    a1 = Addendo1;
    a2 = Addendo2;
    const int totale = a1 + a2;

    // The key-sheet item comes first and shares its access key with no other item.
    const QList<QAction *> voci = f->menuBar()->actions();
    ASSERT_FALSE(voci.isEmpty());
    EXPECT_EQ(voci.first(), blocchi ? blocchi->mnuStampaZF() : abaco->mnuStampaZW());
    QStringList accessi;
    for (QAction *a : voci) {
        const qsizetype i = a->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(i, 0) << a->text().toStdString();
        accessi << a->text().mid(i + 1, 1).toLower();
    }
    EXPECT_EQ(QSet<QString>(accessi.begin(), accessi.end()).size(), accessi.size()) << accessi.join(',').toStdString();

    for (const Passo &p : c.passi) {
        if (p.fineCambio)
            abaco->animazione()->finisciSubito();
        for (int t : p.tasti)
            for (int i = volte(p.volte); i > 0; --i) {
                if (p.clic) {
                    QAbstractButton *b = pulsanteDelTasto(t);
                    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << "key " << t;
                    QTest::mouseClick(b, Qt::LeftButton);
                } else {
                    tocca(t);
                }
            }
        inerti(p.inerti);
        inerti(p.soloNo, QStringLiteral("no"));
        if (p.vale >= 0) {
            EXPECT_EQ(abaco ? abaco->modello().valore() : blocchi->modello().Costruito(blocchi->modello().Fase()), p.vale);
        }
        if (p.cifre)
            controllaCifre(totale);
    }
    EXPECT_EQ(attese, c.attese);

    const QString riga = QString::fromLatin1(c.riga);
    if (c.esito == Esito::Sbagliato) {
        EXPECT_EQ(NumeroEsatti, 0);
        EXPECT_GE(NumeroErrati, 1);
        EXPECT_TRUE(f->ImgNo()->isVisible());
        EXPECT_FALSE(f->TestoLog().contains(riga));
        EXPECT_TRUE(suoni.contains(QStringLiteral("no")));
    } else {
        // Solved and moved on by touch: one right answer, its log line, a
        // new addition with its digits hidden again.
        EXPECT_EQ(NumeroEsatti, 1);
        EXPECT_EQ(NumeroErrati, 0);
        EXPECT_TRUE(f->TestoLog().endsWith(riga + QStringLiteral("\r\n"))) << f->TestoLog().toStdString();
        EXPECT_EQ(suoni.count(QStringLiteral("si")), blocchi ? 3 : 1);   // blocks: two addends and the union
        EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
        EXPECT_NE(etOperazione()->text(), riga);
        for (QLabel *l : cifre())
            EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
    }
    const int esatti = NumeroEsatti, errati = NumeroErrati;

    // The key-sheet question: a touch while it is open acts; Yes shows the
    // family's sheet.
    const QString foglio = QString::fromLatin1(blocchi ? (qobject_cast<FormLUZF *>(blocchi) ? "FormStampaLU" : "FormStampaPLU")
                                                       : "FormStampaAbaco");
    sostituisci(foglio);
    messaggi.durante = [&] {
        const QString prima = stato();
        tocca(c.tastoConDomanda);
        EXPECT_NE(stato().toStdString(), prima.toStdString()) << "the touch under the question";
    };
    messaggi.risposta = QMessageBox::Yes;
    servizio.DimenticaRicevuto();
    voci.first()->trigger();
    EXPECT_EQ(messaggi.testi().join(QLatin1Char('|')).toStdString(),
              (MessaggioTastieraCollegata + QLatin1Char('|') + DomandaFoglioTastiera).toStdString());
    EXPECT_EQ(fatte.join(QLatin1Char('|')).toStdString(), foglio.toStdString());

    // Back from the sheet the window is activated again: the touch request
    // again, a new addition and a fresh log, the counters kept.
    f->Form_Activate();
    EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-TOUCH"));
    EXPECT_EQ(f->TestoLog().count(QStringLiteral("\r\n")), 3) << f->TestoLog().toStdString();
    EXPECT_EQ(NumeroEsatti, esatti);
    EXPECT_EQ(NumeroErrati, errati);
    EXPECT_FALSE(cifre().first()->isVisible());

    // "Esci": the default request reaches the service, the link closes, the
    // family's menu comes back.
    const QString menu = f->opzioni().menuUscita;
    EXPECT_EQ(menu.toStdString(), abaco ? "FormMenu" : "FormMenuPLU");
    sostituisci(menu);
    f->mnuEsci_Click();
    EXPECT_TRUE(servizio.AttendiRicevuto("02#REQ-DEFAULT"));
    EXPECT_TRUE(servizio.AttendiFine());
    EXPECT_EQ(fatte.last().toStdString(), menu.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Copioni, ZefirpadBlocchiAbaco, testing::ValuesIn(Copioni),
                         [](const testing::TestParamInfo<Copione> &i) { return std::string(i.param.nome); });

} // namespace
