// The block family as the scanning and Zefirpad windows will use it: a small
// window built on FinestraBlocchi without the mouse's controls, whose moments
// write into a diary, so the order of activation, of a new addition, of the
// addends and of the total's check, with the input's slots, is seen.
#include "exercises/blocks/finestra_blocchi.h"
#include "frame/casuale.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class BlocchiDiProva : public FinestraBlocchi {
public:
    explicit BlocchiDiProva(QStringList &diario)
        : FinestraBlocchi(QStringLiteral("FormLUProva"), VarianteBlocchi::Entro99(), opzioni(), true),
          m_diario(diario)
    {
    }
    static Opzioni opzioni()
    {
        Opzioni o = OpzioniPer(Famiglia::Blocchi);
        o.avanti = Avanti::Assente;
        return o;
    }
    // The blocks of a number into the addend being built, then its confirmation.
    void costruisci(int n)
    {
        for (int i = 0; i < n / 10; ++i)
            AggiungiBlocco(Blocco::Lungo);
        for (int i = 0; i < n % 10; ++i)
            AggiungiBlocco(Blocco::Unita);
        ConfermaAddendo();
    }
    using FinestraBlocchi::ConfermaTotale;
    using FinestraBlocchi::NuovoEsercizio;

protected:
    // Where each moment comes: the addition drawn or not, the movies of the
    // addends shown, the frame round addend 1, the union hidden.
    QString stato() const
    {
        const QRect cornice = Shape1()->geometry();
        return QStringLiteral("[%1] addendi:%2 cornice sul primo:%3 unione:%4")
            .arg(EtOperazione()->text())
            .arg(!ShockwaveFlash1()->isHidden() && !ShockwaveFlash2()->isHidden())
            .arg(!Shape1()->isHidden() && cornice.contains(Label1()->geometry()) &&
                 !cornice.contains(Label2()->geometry()))
            .arg(!ShockwaveFlash3()->isHidden());
    }
    void PosaInput() override { m_diario << "PosaInput " + stato(); }
    void PreparaNuovoEsercizio() override { m_diario << "PreparaNuovoEsercizio " + stato(); }
    void DopoNuovoEsercizio() override { m_diario << "DopoNuovoEsercizio " + stato(); }
    void DopoAttivazione() override { m_diario << "DopoAttivazione"; }
    void PrimoAddendoGiusto() override { m_diario << "PrimoAddendoGiusto"; }
    void SecondoAddendoGiusto() override { m_diario << "SecondoAddendoGiusto"; }
    void OffriProssimoPasso() override { m_diario << "OffriProssimoPasso"; }
    void PassoInputRispostaGiusta() override
    {
        m_diario << QStringLiteral("passo giusta esatti:%1 [%2]").arg(NumeroEsatti).arg(EtichettaEsatti()->text());
    }
    void PassoInputRispostaSbagliata() override
    {
        m_diario << QStringLiteral("passo sbagliata no:%1").arg(!ImgNo()->isHidden());
    }
    void ApriProssima() override { m_diario << "ApriProssima [" + EtOperazione()->text() + "]"; }
    void DopoRispostaGiusta() override
    {
        m_diario << "DopoRispostaGiusta [" + TestoLog().section("\r\n", -2, -2) + "]";
    }
    void DopoRispostaSbagliata() override { m_diario << "DopoRispostaSbagliata"; }

private:
    QStringList &m_diario;
};

class FamigliaBlocchi : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        TestiESuoniDelProgramma(diario);
        ImpostaAttesaProva([](double) {});
        InizializzaCasuale(3);
    }
    // An addition with no exchange (the total is asked right after the
    // union), its movies holding still.
    BlocchiDiProva *apriSenzaCambio()
    {
        TipoEsercizio = 1;
        auto *f = new BlocchiDiProva(diario);
        GestoreFinestre::istanza().mostra(f);
        for (ShockwaveFlash *sw : {f->ShockwaveFlash1(), f->ShockwaveFlash2(), f->ShockwaveFlash3()})
            sw->impostaTimerAttivo(false);
        return f;
    }
    QStringList diario;
};

} // namespace

// The total's check, right and wrong, in the family's order with the input's
// slots; a blank entry and a second total after a right one change nothing.
TEST_F(FamigliaBlocchi, IlControlloDelTotaleNelSuoOrdine)
{
    // Kind 1 draws the total's digits 6 and 8, then 2 and 3 for addend 1: 23 + 45.
    CopioneCasuale({Per(6, 10), Per(8, 10), Per(2, 6), Per(3, 8)});
    auto *f = apriSenzaCambio();
    const ModelloBlocchi &m = f->modello();
    EXPECT_EQ(f->ConfermaTotale(QString::number(m.Totale())), ModelloBlocchi::EsitoTotale::Nulla)
        << "the total is not asked yet";
    f->costruisci(m.Addendo1());
    f->costruisci(m.Addendo2());
    ASSERT_EQ(m.stadio(), ModelloBlocchi::Stadio::TotaleRichiesto);
    EXPECT_EQ(diario.last(), "OffriProssimoPasso");
    const QString operazione = QStringLiteral(" 23 +  45 = ");
    EXPECT_EQ(f->EtOperazione()->text(), operazione);

    diario.clear();
    EXPECT_EQ(f->ConfermaTotale(QStringLiteral("  ")), ModelloBlocchi::EsitoTotale::Nulla);
    EXPECT_TRUE(diario.isEmpty());
    EXPECT_EQ(f->ConfermaTotale(QString::number(m.Totale() + 1)), ModelloBlocchi::EsitoTotale::Sbagliato);
    EXPECT_EQ(diario, (QStringList{"passo sbagliata no:1", "no", "DopoRispostaSbagliata"}));
    EXPECT_EQ(NumeroErrati, 1);

    diario.clear();
    EXPECT_EQ(f->ConfermaTotale(QStringLiteral("0") + QString::number(m.Totale())),
              ModelloBlocchi::EsitoTotale::Giusto);
    const QString riga = QStringLiteral(" 23 +  45 =  68");
    EXPECT_EQ(diario, (QStringList{"si", "passo giusta esatti:1 [" + TestoEsatti + Spazio + " 0]",
                                   "ApriProssima [" + operazione + "]", "DopoRispostaGiusta [" + riga + "]"}));
    EXPECT_EQ(f->EtOperazione()->text(), riga);
    EXPECT_TRUE(f->TestoLog().endsWith(riga + "\r\n"));

    diario.clear();
    EXPECT_EQ(f->ConfermaTotale(QString::number(m.Totale())), ModelloBlocchi::EsitoTotale::Nulla);
    EXPECT_TRUE(diario.isEmpty());
    EXPECT_EQ(NumeroEsatti, 1);
}

// Activation, the two addends and a new addition, in the family's order with
// the input's moments: the input's controls are placed before the first
// addition, a new addition is prepared before it is drawn and finished after,
// and activation ends after the first addition.
TEST_F(FamigliaBlocchi, AttivazioneAddendiENuovoEsercizioNelLoroOrdine)
{
    auto *f = apriSenzaCambio();
    const ModelloBlocchi &m = f->modello();
    const QString operazione = f->EtOperazione()->text();
    ASSERT_NE(operazione, "Label4");
    EXPECT_EQ(diario, (QStringList{
                          "PosaInput [Label4] addendi:0 cornice sul primo:0 unione:0",
                          "PreparaNuovoEsercizio [Label4] addendi:0 cornice sul primo:0 unione:0",
                          "DopoNuovoEsercizio [" + operazione + "] addendi:1 cornice sul primo:1 unione:0",
                          "DopoAttivazione",
                      }))
        << diario.join(" | ").toStdString();

    diario.clear();
    f->costruisci(m.Addendo1());
    EXPECT_EQ(diario, (QStringList{"PrimoAddendoGiusto", "si"})) << diario.join(" | ").toStdString();
    diario.clear();
    f->costruisci(m.Addendo2());
    EXPECT_EQ(diario, (QStringList{"SecondoAddendoGiusto", "si", "OffriProssimoPasso"}))
        << diario.join(" | ").toStdString();

    // A new addition: prepared while the union is already hidden and the
    // earlier addition still written, finished with the new one drawn.
    diario.clear();
    f->NuovoEsercizio();
    ASSERT_EQ(diario.size(), 2);
    EXPECT_EQ(diario[0], "PreparaNuovoEsercizio [" + operazione + "] addendi:0 cornice sul primo:0 unione:0")
        << diario[0].toStdString();
    EXPECT_TRUE(diario[1].startsWith("DopoNuovoEsercizio ")) << diario[1].toStdString();
    EXPECT_TRUE(diario[1].endsWith("] addendi:1 cornice sul primo:1 unione:0")) << diario[1].toStdString();
    EXPECT_EQ(m.Fase(), 1);
}
