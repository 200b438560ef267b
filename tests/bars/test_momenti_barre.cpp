// The bar family as its input windows see it: a small window built on
// FinestraBarre whose moments write into a diary, with what the window shows
// at each, so the order of activation, of a new addition and of the answer
// check is seen. The answer check is the one every bar window uses, the
// scanning windows with the open slot left to their answer box.
#include "exercises/bars/formbarre10tastiera.h"
#include "finestre_barre_prova.h"
#include "tests/support/casuale_prova.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class BarreDiProva : public FinestraBarre {
public:
    BarreDiProva(QStringList &diario, bool slotAllaCasella)
        : FinestraBarre(QStringLiteral("FormBarreProva"), 10, FormBarre10Tastiera::Disegno(),
                        OpzioniPer(Famiglia::Barre)),
          m_diario(diario)
    {
        if (slotAllaCasella)
            LasciaSlotApertoAllaCasella();
    }
    using FinestraBarre::Conferma;
    using FinestraBarre::NuovoEsercizio;

protected:
    void PosaInput() override
    {
        m_diario << QStringLiteral("PosaInput quadretti:%1").arg(elementiAiuto(Barra::Somma));
    }
    void DopoAttivazione() override { m_diario << "DopoAttivazione"; }
    void PreparaNuovoEsercizio() override
    {
        m_diario << QStringLiteral("PreparaNuovoEsercizio avanti:%1").arg(PulsanteAvanti()->isEnabled());
    }
    void OccupaSlot(int slot) override
    {
        m_diario << QStringLiteral("OccupaSlot %1 [%2]").arg(slot).arg(n3()->text());
    }
    void DopoNuovoEsercizio() override
    {
        m_diario << QStringLiteral("DopoNuovoEsercizio avanti:%1").arg(PulsanteAvanti()->isEnabled());
    }
    void PassoInputRispostaGiusta() override { m_diario << "passo giusta"; }
    void PassoInputRispostaSbagliata() override { m_diario << "passo sbagliata"; }
    void ApriProssima() override
    {
        m_diario << "ApriProssima [" + n3()->text() + "]";
        FinestraBarre::ApriProssima();
    }
    void DopoRispostaGiusta() override
    {
        m_diario << "DopoRispostaGiusta [" + TestoLog().section("\r\n", -2, -2) + "] [" + Label4(4)->text() + "]";
    }
    void DopoRispostaSbagliata() override { m_diario << "DopoRispostaSbagliata"; }

private:
    QStringList &m_diario;
};

class MomentiBarre : public FinestreBarreProva, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        FinestreBarreProva::SetUp();
        ImpostaRegistroSuoni([this](const QString &nome) { diario << nome; });
    }
    QStringList diario;
};

} // namespace

// Activation, the answer (wrong, right, once more) and the next addition, in
// the family's order; the open slot gets its number unless the answer box
// keeps it.
TEST_P(MomentiBarre, NelLoroOrdine)
{
    const bool slotAllaCasella = GetParam();
    CopioneCasuale({0.55, 0.5});   // 6 = 3 + 3, the sum covered
    auto *f = new BarreDiProva(diario, slotAllaCasella);
    GestoreFinestre::istanza().mostra(f);
    EXPECT_EQ(diario, (QStringList{"PosaInput quadretti:10", "PreparaNuovoEsercizio avanti:1", "OccupaSlot 4 [?]",
                                   "DopoNuovoEsercizio avanti:0", "DopoAttivazione"}));

    diario.clear();
    EXPECT_FALSE(f->Conferma(5));
    EXPECT_EQ(diario, (QStringList{"passo sbagliata", "no", "DopoRispostaSbagliata"}));

    diario.clear();
    EXPECT_TRUE(f->Conferma(6));
    EXPECT_EQ(diario, (QStringList{"si", "passo giusta", "ApriProssima [ 6]",
                                   QStringLiteral("DopoRispostaGiusta [     3 +  3 =  6] [%1]")
                                       .arg(slotAllaCasella ? "" : "6")}));
    EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());

    // A solved addition takes no further answer.
    diario.clear();
    EXPECT_FALSE(f->Conferma(6));
    EXPECT_FALSE(f->Conferma(5));
    EXPECT_TRUE(diario.isEmpty());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);

    f->NuovoEsercizio();
    ASSERT_EQ(diario.size(), 3);
    EXPECT_EQ(diario[0], "PreparaNuovoEsercizio avanti:1");
    EXPECT_TRUE(diario[1].startsWith("OccupaSlot "));
    EXPECT_EQ(diario[2], "DopoNuovoEsercizio avanti:0");
}

INSTANTIATE_TEST_SUITE_P(Barre, MomentiBarre, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return i.param ? std::string("SlotAllaCasella") : std::string("SlotScritto");
                         });
