// The bar model on its own: additions and their invariants, the kinds of
// exercise, the covered bar and the right answer, the board's geometry in
// whole squares, the captions and the log.
#include "exercises/bars/modello_barre.h"
#include "frame/casuale.h"
#include "frame/stato.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class ModelloBarreProva : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        TitoloStampaBarre = QStringLiteral("Esercizi con le barre");
        Trattino = QStringLiteral(" - ");
        TitoloBarre10 = QStringLiteral("somme fino a 10");
        TitoloBarre20 = QStringLiteral("somme fino a 20");
        SegnoPiu = QStringLiteral(" + ");
        SegnoUguale = QStringLiteral(" = ");
        IstruzioneBarraRossa = QStringLiteral("rossa");
        IstruzioneBarraGialla = QStringLiteral("gialla");
        IstruzioneBarraVerde = QStringLiteral("verde");
    }
};

// After every new addition, of every kind, in both sizes: the numbers stay
// in range, the shared state holds them, the covered bar fits its kind, the
// right answer is its number and only its caption is "?".
TEST_F(ModelloBarreProva, InvariantiDopoOgniAddizione)
{
    for (int massimo : {10, 20}) {
        for (int tipo : {1, 2, 3}) {
            ModelloBarre m(massimo);
            std::map<int, int> totali;
            for (int k = 0; k < 3000; ++k) {
                m.NuovaAddizione(tipo);
                SCOPED_TRACE(testing::Message() << "massimo " << massimo << " tipo " << tipo << " n. " << k);
                ASSERT_GE(m.totale(), 1);
                ASSERT_LE(m.totale(), massimo);
                ASSERT_GE(m.addendo1(), 0);
                ASSERT_LE(m.addendo1(), m.totale() - 1);
                ASSERT_GE(m.addendo2(), 1);
                ASSERT_LE(m.addendo2(), m.totale());
                ASSERT_EQ(m.addendo1() + m.addendo2(), m.totale());
                ASSERT_EQ(Totale, m.totale());
                ASSERT_EQ(Addendo1, m.addendo1());
                ASSERT_EQ(Addendo2, m.addendo2());
                ASSERT_FALSE(m.risolta());
                if (tipo == 1) {
                    ASSERT_EQ(m.coperta(), Barra::Somma);
                }
                if (tipo == 2) {
                    ASSERT_NE(m.coperta(), Barra::Somma);
                }
                // The right answer is the number of the hidden bar.
                const int nascosto = m.coperta() == Barra::Somma      ? m.totale()
                                     : m.coperta() == Barra::Addendo1 ? m.addendo1()
                                                                      : m.addendo2();
                ASSERT_EQ(m.RispostaEsatta(), nascosto);
                for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma})
                    ASSERT_EQ(m.didascalia(b) == "?", b == m.coperta());
                ++totali[m.totale()];
            }
            // Every sum from 1 to the largest comes up.
            EXPECT_EQ(int(totali.size()), massimo);
        }
    }
}

// Kind 3: the sum covered in about half of the additions, each addend in
// about a quarter; kind 2 splits its additions between the two addends.
TEST_F(ModelloBarreProva, Tipo3MescolaSommaEAddendi)
{
    constexpr int n = 8000;
    for (int tipo : {2, 3}) {
        ModelloBarre m(20);
        std::map<Barra, int> conta;
        for (int k = 0; k < n; ++k) {
            m.NuovaAddizione(tipo);
            ++conta[m.coperta()];
        }
        const double somma = double(conta[Barra::Somma]) / n;
        const double a1 = double(conta[Barra::Addendo1]) / n;
        const double a2 = double(conta[Barra::Addendo2]) / n;
        if (tipo == 3) {
            EXPECT_NEAR(somma, 0.5, 0.03);
            EXPECT_NEAR(a1, 0.25, 0.03);
            EXPECT_NEAR(a2, 0.25, 0.03);
        } else {
            EXPECT_EQ(conta[Barra::Somma], 0);
            EXPECT_NEAR(a1, 0.5, 0.03);
        }
    }
}

// The order of the draws: the sum, then the first addend; kind 2 tosses its
// coin before the numbers, kind 3 tosses once more before that.
TEST_F(ModelloBarreProva, OrdineDelleEstrazioni)
{
    struct Caso {
        int tipo;
        std::initializer_list<double> frazioni;
        int totale, addendo1;
        Barra coperta;
    };
    const Caso casi[] = {
        {1, {0.3, 0.5}, 7, 3, Barra::Somma},             // 0.3 * 20 + 1 = 7, 0.5 * 7 = 3
        {1, {0.999, 0.999}, 20, 19, Barra::Somma},
        {1, {0.0, 0.9}, 1, 0, Barra::Somma},             // the smallest addition: 0 + 1
        {2, {0.2, 0.55, 0.25}, 12, 3, Barra::Addendo2},  // coin 1: the second addend
        {2, {0.7, 0.55, 0.25}, 12, 3, Barra::Addendo1},  // coin 2: the first addend
        {3, {0.4, 0.3, 0.5}, 7, 3, Barra::Somma},        // coin 1: GeneraCaso1
        {3, {0.6, 0.7, 0.55, 0.0}, 12, 0, Barra::Addendo1},
    };
    for (const Caso &c : casi) {
        CopioneCasuale(c.frazioni);
        ModelloBarre m(20);
        m.NuovaAddizione(c.tipo);
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " totale " << c.totale);
        EXPECT_EQ(m.totale(), c.totale);
        EXPECT_EQ(m.addendo1(), c.addendo1);
        EXPECT_EQ(m.addendo2(), c.totale - c.addendo1);
        EXPECT_EQ(m.coperta(), c.coperta);
    }
}

TEST_F(ModelloBarreProva, BarraCopertaRispostaSlotEIstruzione)
{
    ModelloBarre m(10);
    CopioneCasuale({0.3, 0.5, 0.5});   // coin 1 (second addend), 0.5 * 10 + 1 = 6, 0.5 * 6 = 3
    m.NuovaAddizione(2);
    EXPECT_EQ(m.coperta(), Barra::Addendo2);
    EXPECT_EQ(m.RispostaEsatta(), 3);
    EXPECT_EQ(m.slotAperto(), 2);
    EXPECT_EQ(m.testoIstruzione(), "verde");
    EXPECT_EQ(m.testoSlot(0), "3");
    EXPECT_EQ(m.testoSlot(1), "+");
    EXPECT_EQ(m.testoSlot(2), "");
    EXPECT_EQ(m.testoSlot(3), "=");
    EXPECT_EQ(m.testoSlot(4), "6");
    EXPECT_EQ(m.didascalia(Barra::Addendo1), " 3");
    EXPECT_EQ(m.didascalia(Barra::Addendo2), "?");
    EXPECT_EQ(m.didascalia(Barra::Somma), " 6");

    CopioneCasuale({0.9, 0.5, 0.0});   // coin 2: the first addend, which is 0
    m.NuovaAddizione(2);
    EXPECT_EQ(m.coperta(), Barra::Addendo1);
    EXPECT_EQ(m.RispostaEsatta(), 0);
    EXPECT_EQ(m.slotAperto(), 0);
    EXPECT_EQ(m.testoIstruzione(), "gialla");

    CopioneCasuale({0.9, 0.5});
    m.NuovaAddizione(1);
    EXPECT_EQ(m.coperta(), Barra::Somma);
    EXPECT_EQ(m.slotAperto(), 4);
    EXPECT_EQ(m.testoIstruzione(), "rossa");

    // Any other kind draws as kind 1.
    for (int tipo : {0, 4, -1}) {
        m.NuovaAddizione(tipo);
        EXPECT_EQ(m.coperta(), Barra::Somma);
    }
}

// A wrong answer changes nothing; a right one solves the addition, shows
// every number, and no further answer is taken.
TEST_F(ModelloBarreProva, RisposteGiusteESbagliate)
{
    CopioneCasuale({0.3, 0.5});   // 7 = 3 + 4, sum covered
    ModelloBarre m(20);
    EXPECT_FALSE(m.Rispondi(0));   // no addition yet
    m.GeneraCaso1();
    ASSERT_EQ(m.RispostaEsatta(), 7);
    for (int sbagliata : {0, 6, 8, 17, 70, -7}) {
        EXPECT_FALSE(m.Rispondi(sbagliata));
        EXPECT_FALSE(m.risolta());
        EXPECT_EQ(m.didascalia(Barra::Somma), "?");
        EXPECT_EQ(m.testoSlot(4), "");
    }
    EXPECT_TRUE(m.Rispondi(7));
    EXPECT_TRUE(m.risolta());
    EXPECT_EQ(m.didascalia(Barra::Somma), " 7");
    EXPECT_EQ(m.testoSlot(4), "7");
    EXPECT_FALSE(m.Rispondi(7));   // counted once
    EXPECT_TRUE(m.risolta());
    m.GeneraCaso1();
    EXPECT_FALSE(m.risolta());
}

// The board in whole squares: a bar of n squares is n sides wide; n2 starts
// where n1 ends; the sum bar starts under the first addend, one row lower;
// the help squares line up square by square under their bars.
TEST_F(ModelloBarreProva, GeometriaInQuadretti)
{
    struct Caso {
        int lato, alto, sinistro;
    };
    for (const Caso &g : {Caso{465, 240, 240}, Caso{705, 0, 0}, Caso{690, 345, 330}}) {
        for (int massimo : {10, 20}) {
            ModelloBarre m(massimo);
            m.ImpostaGeometria(g.lato, g.alto, g.sinistro);
            for (int k = 0; k < 300; ++k) {
                m.NuovaAddizione(3);
                const int l = g.lato;
                const QRect r1 = m.rettangoloBarra(Barra::Addendo1);
                const QRect r2 = m.rettangoloBarra(Barra::Addendo2);
                const QRect r3 = m.rettangoloBarra(Barra::Somma);
                ASSERT_EQ(r1, QRect(g.sinistro, g.alto, m.addendo1() * l, l));
                ASSERT_EQ(r2, QRect(g.sinistro + m.addendo1() * l, g.alto, m.addendo2() * l, l));
                ASSERT_EQ(r3, QRect(g.sinistro, g.alto + l, m.totale() * l, l));
                ASSERT_EQ(r1.x() + r1.width(), r2.x());
                ASSERT_EQ(r2.x() + r2.width(), r3.x() + r3.width());
                // Help rows: as many squares as the bar's number, each one side.
                for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma}) {
                    const QRect bar = m.rettangoloBarra(b);
                    ASSERT_EQ(m.quadrettiAiuto(b), m.numeroDellaBarra(b));
                    for (int i = 0; i < m.quadrettiAiuto(b); ++i) {
                        const QRect q = m.quadrettoAiuto(b, i);
                        ASSERT_EQ(q.size(), QSize(l, l));
                        ASSERT_EQ(q.x(), bar.x() + i * l);
                    }
                }
                // Addend squares 10 twips under the sum bar; sum squares a row
                // lower, overlapping them by 10 twips.
                ASSERT_EQ(m.quadrettoAiuto(Barra::Addendo2, 0).y(), g.alto + 2 * l + 10);
                ASSERT_EQ(m.quadrettoAiuto(Barra::Somma, 0).y(), g.alto + 3 * l);
            }
            EXPECT_EQ(m.xSegnoDecina(), 10 * g.lato + g.sinistro);
            EXPECT_EQ(m.haSegnoDecina(), massimo == 20);
        }
    }
}

TEST_F(ModelloBarreProva, PrimoAddendoZero)
{
    CopioneCasuale({0.5, 0.0});   // 11 = 0 + 11
    ModelloBarre m(20);
    m.ImpostaGeometria(465, 240, 240);
    m.GeneraCaso1();
    ASSERT_EQ(m.addendo1(), 0);
    EXPECT_EQ(m.rettangoloBarra(Barra::Addendo1).width(), 0);
    EXPECT_EQ(m.rettangoloBarra(Barra::Addendo2).x(), 240);
    EXPECT_EQ(m.rettangoloBarra(Barra::Addendo2).width(), m.rettangoloBarra(Barra::Somma).width());
    EXPECT_EQ(m.quadrettiAiuto(Barra::Addendo1), 0);
}

// The side is reduced only when the longest bar or the four rows would leave
// the board (a board much taller than designed, on a narrow screen).
TEST_F(ModelloBarreProva, LatoCheEntraNellaTavola)
{
    // The designed boards keep their side.
    EXPECT_EQ(ModelloBarre::LatoCheEntra(465, 240, 240, 10455, 3495, 20), 465);
    EXPECT_EQ(ModelloBarre::LatoCheEntra(705, 240, 240, 10455, 3495, 10), 705);
    EXPECT_EQ(ModelloBarre::LatoCheEntra(705, 0, 0, 10455, 3495, 10), 705);
    // Narrow board: 20 squares must fit in the width beyond the margin.
    const int l = ModelloBarre::LatoCheEntra(900, 240, 240, 6240, 9000, 20);
    EXPECT_EQ(l, 300);
    EXPECT_LE(240 + 20 * l, 6240);
    // Low board: four rows and the 10 twips gap under the top margin.
    const int h = ModelloBarre::LatoCheEntra(900, 240, 240, 30000, 2650, 10);
    EXPECT_LE(240 + 4 * h + 10, 2650);
    EXPECT_EQ(h, 600);
    EXPECT_GE(ModelloBarre::LatoCheEntra(900, 240, 240, 10, 10, 20), 1);
}

TEST_F(ModelloBarreProva, IntestazioneERigheDelLog)
{
    ModelloBarre venti(20), dieci(10);
    EXPECT_EQ(venti.intestazioneLog(), "\r\n     Esercizi con le barre - somme fino a 20\r\n\r\n");
    EXPECT_EQ(dieci.intestazioneLog(), "\r\n     Esercizi con le barre - somme fino a 10\r\n\r\n");

    // 7 + 5 = 12: five blanks before the 7, two after each sign.
    CopioneCasuale({0.55, 0.6});   // 0.55 * 20 + 1 = 12, 0.6 * 12 = 7
    venti.GeneraCaso1();
    ASSERT_TRUE(venti.Rispondi(12));
    EXPECT_EQ(venti.rigaLog(), "     7 +  5 =  12");

    // 0 + 3 = 3, first addend covered.
    CopioneCasuale({0.9, 0.25, 0.0});
    dieci.GeneraCaso2();
    ASSERT_EQ(dieci.coperta(), Barra::Addendo1);
    ASSERT_TRUE(dieci.Rispondi(0));
    EXPECT_EQ(dieci.rigaLog(), "     0 +  3 =  3");
}

} // namespace
