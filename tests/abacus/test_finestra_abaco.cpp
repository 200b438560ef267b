// The abacus family as the scanning and Zefirpad windows will use it: small
// windows built on FinestraAbaco with those rules, whose hooks write into a
// diary, so the order of the family's steps and the input's slots is seen.
#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/finestra_abaco.h"
#include "frame/casuale.h"
#include "frame/numeri.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/gestore_finestre.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window with the scanning rules (or the Zefirpad's): every hook writes
// what it is and, for the answer, what the window shows at that moment.
class AbacoDiProva : public FinestraAbaco {
public:
    // conPresa: a touch keyboard's link that writes into the diary too.
    AbacoDiProva(const RegoleAbaco &regole, const DisegnoAbaco &d, QStringList &diario, bool conPresa = false)
        : FinestraAbaco(QStringLiteral("FormAbacoProva"), regole, d, opzioni()), m_diario(diario)
    {
        if (conPresa)
            ImpostaPresaTocco(std::make_unique<PresaToccoFinta>(diario), QStringLiteral("mnuStampaZW"));
    }
    static Opzioni opzioni()
    {
        Opzioni o = OpzioniAbaco();
        o.avanti = Avanti::Assente;
        return o;
    }
    // The scanning window's design: the box right of the addition, the
    // addition completed by a right answer, no bin button.
    static DisegnoAbaco scansione()
    {
        DisegnoAbaco d;
        d.Label1 = QRect(120, 120, 8175, 5415);
        d.EtOperazione = QRect(120, 5640, 5775, 735);
        d.allineamentoOperazione = Qt::AlignCenter;
        d.puntiOperazione = 26.25;
        d.TestoInput = QRect(6720, 5400, 2055, 1215);
        d.sovrapposizioneCasella = 0;
        d.PulsanteCestino = QRect();
        d.operazioneCompletata = true;
        return d;
    }
    // The Zefirpad window's: the addition in a panel, no answer box.
    static DisegnoAbaco zefirpad()
    {
        DisegnoAbaco d;
        d.Label1 = QRect(120, 120, 7935, 6255);
        d.Picture1 = QRect(120, 6480, 7815, 975);
        d.EtOperazione = QRect(120, 120, 5055, 735);
        d.puntiOperazione = 26.25;
        d.TestoInput = QRect();
        d.PulsanteCestino = QRect(8760, 3960, 1815, 975);
        return d;
    }

    using FinestraAbaco::Conferma;
    using FinestraAbaco::ConfermaAbaco;
    using FinestraAbaco::Inserisci;
    bool registraAggiornamenti = false;

protected:
    void PosaInput() override { scrivi("PosaInput"); }
    void DopoAttivazione() override { scrivi("DopoAttivazione"); }
    void PreparaNuovoEsercizio() override { scrivi("PreparaNuovoEsercizio"); }
    void DopoNuovoEsercizio() override { scrivi("DopoNuovoEsercizio"); }
    void AbacoAggiornato() override
    {
        if (registraAggiornamenti)
            scrivi(QStringLiteral("AbacoAggiornato %1").arg(modello().valore()));
    }
    void CambioAvviato(int rigaBassa) override { scrivi(QStringLiteral("CambioAvviato %1").arg(rigaBassa)); }
    void CambiTerminati() override { scrivi(QStringLiteral("CambiTerminati %1").arg(modello().valore())); }
    void PassoInputRispostaGiusta() override
    {
        scrivi(QStringLiteral("passo giusta esatti:%1 [%2]").arg(NumeroEsatti).arg(EtichettaEsatti()->text()));
    }
    void PassoInputRispostaSbagliata() override
    {
        scrivi(QStringLiteral("passo sbagliata no:%1").arg(!ImgNo()->isHidden()));
    }
    void ApriProssima() override { scrivi("ApriProssima [" + EtOperazione()->text() + "]"); }
    void DopoRispostaGiusta() override { scrivi("DopoRispostaGiusta [" + TestoLog().section("\r\n", -2, -2) + "]"); }
    void DopoRispostaSbagliata() override { scrivi("DopoRispostaSbagliata"); }

private:
    void scrivi(const QString &voce) { m_diario << voce; }
    QStringList &m_diario;
};

class FamigliaAbaco : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        TestiESuoniDelProgramma(diario);
        TitoloEsercizio = QStringLiteral("Abaco");
        InizializzaCasuale(11);
    }
    AbacoDiProva *apri(const RegoleAbaco &regole, const FinestraAbaco::DisegnoAbaco &d, int tipo,
                       bool conPresa = false)
    {
        TipoEsercizio = int16_t(tipo);
        auto *f = new AbacoDiProva(regole, d, diario, conPresa);
        f->animazione()->impostaTimerAttivo(false);
        GestoreFinestre::istanza().mostra(f);
        return f;
    }
    static int finisci(AbacoDiProva *f)
    {
        int passi = 0;
        while (f->cambioInCorso() && passi < 1000) {
            f->animazione()->tick();
            ++passi;
        }
        return passi;
    }
    QStringList diario;
};

} // namespace

TEST_F(FamigliaAbaco, LAttivazioneFaIPassiDellInputIntornoAllaPrimaAddizione)
{
    // With a touch link: opened at load, asked for touches first thing.
    // Kind 7 draws the column sums 3, 4 and 15 and from them 127 + 228.
    CopioneCasuale({Per(3, 10), Per(4, 9), Per(5, 9), Per(1, 3), Per(2, 4), Per(7, 15)});
    AbacoDiProva *f = apri(RegoleAbaco::Scansione(), AbacoDiProva::scansione(), 7, true);
    EXPECT_EQ(diario, (QStringList{"Apri", "RichiediTocco", "PosaInput", "PreparaNuovoEsercizio",
                                   "DopoNuovoEsercizio", "DopoAttivazione"}));
    // The box just right of the addition (no overlap), half its width, in its font size.
    const QRect op = f->EtOperazione()->geometry();
    const QRect box = f->TestoInput()->geometry();
    EXPECT_TRUE(f->TestoInput()->isVisible());
    EXPECT_NEAR(box.left(), op.left() + op.width(), 1);
    EXPECT_NEAR(box.width(), op.width() / 2.0, 1.5);
    EXPECT_EQ(box.top(), op.top());
    EXPECT_EQ(f->TestoInput()->MaxLength(), 3);
    EXPECT_EQ(f->PulsanteCestino(), nullptr);
    EXPECT_EQ(f->EtOperazione()->text(), " 127 +  228 = ");
    EXPECT_EQ(f->modello().totale(), 355);
    EXPECT_EQ(Totale, 355);
}

// The scanning rules: the tenth unit with nine tens starts the exchange at
// once, which chains into the tens; the input hears one start and one end.
TEST_F(FamigliaAbaco, UnInserimentoCheFaDieciAvviaLaCatenaTraUnInizioEUnaFine)
{
    AbacoDiProva *f = apri(RegoleAbaco::Scansione(), AbacoDiProva::scansione(), 17);
    for (int i = 0; i < 9; ++i)
        f->InserisciDecina();
    for (int i = 0; i < 9; ++i)
        f->InserisciUnita();
    diario.clear();
    f->InserisciUnita();
    EXPECT_EQ(diario, QStringList{QStringLiteral("CambioAvviato %1").arg(int(RigaUnita))});
    ASSERT_TRUE(f->cambioInCorso());
    // Nothing moves while the exchange runs.
    f->InserisciDecina();
    f->CambioDaH();
    f->RimuoviUnita();
    EXPECT_EQ(f->modello().valore(), 100);
    EXPECT_EQ(finisci(f), 400);
    EXPECT_EQ(diario.size(), 2);
    EXPECT_EQ(diario.last(), "CambiTerminati 100");
    EXPECT_EQ(f->modello().PallineCentinaia(), 1);

    // The next rod already full: no exchange, the input is back at once.
    f->EliminaNumeroSW1();
    for (int i = 0; i < 9; ++i)
        f->InserisciMigliaio();
    for (int i = 0; i < 10; ++i)
        f->InserisciCentinaio();   // the tenth hundred is exchanged into the tenth thousand
    finisci(f);
    ASSERT_EQ(f->modello().PallineMigliaia(), 10);
    for (int i = 0; i < 9; ++i)
        f->InserisciCentinaio();
    diario.clear();
    f->InserisciCentinaio();
    EXPECT_FALSE(f->cambioInCorso());
    EXPECT_EQ(f->modello().PallineCentinaia(), 10);
    EXPECT_EQ(diario, QStringList{"CambiTerminati 11000"});
}

// The right answer of a scanning window: the frame's sequence with the
// keypad's slot after the sound, then the way on, the completed addition,
// the log line; a solved addition takes no more answers.
TEST_F(FamigliaAbaco, IlControlloDellaRispostaNelSuoOrdine)
{
    AbacoDiProva *f = apri(RegoleAbaco::Scansione(), AbacoDiProva::scansione(), 17);
    const QString operazione = f->EtOperazione()->text();
    diario.clear();
    EXPECT_EQ(f->Conferma(Valuta::daIntero32(Totale + 1), QString::number(Totale + 1)),
              ModelloAbaco::Esito::Sbagliata);
    EXPECT_EQ(diario, (QStringList{"passo sbagliata no:1", "no", "DopoRispostaSbagliata"}));
    EXPECT_EQ(NumeroErrati, 1);

    diario.clear();
    const QString risposta = FormattaNumero(Totale, QStringLiteral("### ### ##0")).trimmed();
    EXPECT_EQ(f->Conferma(Valuta::daIntero32(Totale), risposta), ModelloAbaco::Esito::Giusta);
    const QString riga = operazione + Spazio + risposta;
    EXPECT_EQ(diario, (QStringList{"si", "passo giusta esatti:1 [" + TestoEsatti + Spazio + " 0]",
                                   "ApriProssima [" + operazione + "]", "DopoRispostaGiusta [" + riga + "]"}));
    EXPECT_EQ(f->EtOperazione()->text(), riga);
    EXPECT_TRUE(f->TestoLog().endsWith(riga + "\r\n"));

    diario.clear();
    EXPECT_EQ(f->Conferma(Valuta::daIntero32(Totale), risposta), ModelloAbaco::Esito::Ignorata);
    EXPECT_TRUE(diario.isEmpty());
    EXPECT_EQ(NumeroEsatti, 1);
}

// The Zefirpad window: the addition in its panel, the bin, and the check of
// the abacus itself, logged with the total in the number pattern.
TEST_F(FamigliaAbaco, IlControlloZefirpadLeggeLAbaco)
{
    AbacoDiProva *f = apri(RegoleAbaco::Zefirpad(), AbacoDiProva::zefirpad(), 16);
    ASSERT_NE(f->Picture1(), nullptr);
    EXPECT_EQ(f->EtOperazione()->parentWidget(), f->Picture1());
    EXPECT_EQ(f->TestoInput(), nullptr);
    ASSERT_NE(f->PulsanteCestino(), nullptr);
    const QString operazione = f->EtOperazione()->text();
    diario.clear();
    EXPECT_EQ(f->ConfermaAbaco(), ModelloAbaco::Esito::Sbagliata);
    for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
        const int cifra = r == RigaMigliaia ? Totale / 1000
                          : r == RigaCentinaia ? Totale / 100 % 10
                          : r == RigaDecine    ? Totale / 10 % 10
                                               : Totale % 10;
        for (int i = 0; i < cifra; ++i)
            f->Inserisci(r);
    }
    ASSERT_EQ(f->modello().valore(), Totale);
    EXPECT_EQ(f->ConfermaAbaco(), ModelloAbaco::Esito::Giusta);
    EXPECT_TRUE(f->TestoLog().endsWith(operazione + Spazio + FormattaNumero(Totale, FormatoNumero) + "\r\n"));
    EXPECT_EQ(f->EtOperazione()->text(), operazione);   // the Zefirpad window leaves it
    // The bin empties the abacus; the addition stays solved.
    f->PulsanteCestino_Click();
    EXPECT_EQ(f->modello().valore(), 0);
    EXPECT_EQ(f->ConfermaAbaco(), ModelloAbaco::Esito::Ignorata);
}
