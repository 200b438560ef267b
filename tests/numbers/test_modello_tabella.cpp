// The hundred-square model: the five kinds of question over many draws (the
// numbers of each kind, results from 0 to 99, the order of the draws and of
// the redraws), the numbers the cells show at each level, the check of a
// clicked cell with red cells and a solved question, the log texts.
#include "exercises/numbers/modello_tabella.h"
#include "frame/casuale.h"
#include "frame/stato.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class ModelloTabellaProva : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        SegnoPiu = QStringLiteral(" + ");
        SegnoUguale = QStringLiteral(" = ");
    }
};

struct Tipo {
    int tipo;
    int aMax;                          // a from 0 to aMax
    int bMin, bMax, bPasso;            // b from bMin to bMax in steps
    int risultatoMin, risultatoMax;    // the results that can come out
};

const Tipo kTipi[] = {
    {0, 97, 1, 1, 1, 1, 98},
    {1, 89, 10, 10, 1, 10, 99},
    {5, 89, 0, 9, 1, 0, 98},
    {6, 89, 0, 90, 10, 0, 99},
    {10, 98, 0, 98, 1, 0, 99},
};

// Every kind over many draws: its numbers, a result from 0 to 99, the
// shared NumeroDaTrovare, the question's text.
TEST_F(ModelloTabellaProva, OgniTipoMoltiSorteggi)
{
    for (const Tipo &t : kTipi) {
        SCOPED_TRACE(t.tipo);
        ASSERT_TRUE(ModelloTabella::TipoValido(t.tipo));
        ModelloTabella m;
        std::set<int> risultati, primi, secondi;
        for (int i = 0; i < 20000; ++i) {
            m.NuovaDomanda(t.tipo);
            ASSERT_TRUE(m.haDomanda());
            ASSERT_GE(m.a(), 0);
            ASSERT_LE(m.a(), t.aMax);
            ASSERT_GE(m.b(), t.bMin);
            ASSERT_LE(m.b(), t.bMax);
            ASSERT_EQ((m.b() - t.bMin) % t.bPasso, 0);
            const int somma = m.a() + m.b();
            ASSERT_GE(somma, 0);
            ASSERT_LE(somma, 99);
            ASSERT_EQ(NumeroDaTrovare, somma);
            // The cell of the sum is the right one, and no cell next to it.
            if (i % 50 == 0) {
                ASSERT_EQ(m.Clic(somma < 99 ? somma + 1 : somma - 2), ModelloTabella::Esito::Sbagliata);
                ASSERT_EQ(m.Clic(somma > 0 ? somma - 1 : somma + 2), ModelloTabella::Esito::Sbagliata);
            }
            ASSERT_EQ(m.Clic(somma), ModelloTabella::Esito::Giusta);
            ASSERT_EQ(m.domanda(), QStringLiteral(" %1 +  %2 = ").arg(m.a()).arg(m.b()));
            risultati.insert(m.NumeroDaTrovare());
            primi.insert(m.a());
            secondi.insert(m.b());
        }
        // Every result of the kind comes out, and no other.
        EXPECT_EQ(*risultati.begin(), t.risultatoMin);
        EXPECT_EQ(*risultati.rbegin(), t.risultatoMax);
        EXPECT_EQ(int(risultati.size()), t.risultatoMax - t.risultatoMin + 1);
        EXPECT_EQ(int(primi.size()), t.aMax + 1);
        EXPECT_EQ(int(secondi.size()), (t.bMax - t.bMin) / t.bPasso + 1);
    }
}

// The draws in their order: a first, then b; for kinds 6 and 10 a sum above
// 99 draws a again, then b again.
TEST_F(ModelloTabellaProva, OrdineDelleEstrazioni)
{
    ModelloTabella m;
    CopioneCasuale({Per(42, 98)});
    m.Es_Caso0();
    EXPECT_EQ(m.a(), 42);
    EXPECT_EQ(m.b(), 1);
    CopioneCasuale({Per(97, 98)});
    m.Es_Caso0();
    EXPECT_EQ(m.NumeroDaTrovare(), 98);   // never 99

    CopioneCasuale({Per(89, 90)});
    m.Es_Caso1();
    EXPECT_EQ(m.a(), 89);
    EXPECT_EQ(m.b(), 10);

    CopioneCasuale({Per(30, 90), Per(7, 10)});
    m.Es_Caso5();
    EXPECT_EQ(m.a(), 30);
    EXPECT_EQ(m.b(), 7);

    // 89 + 50 > 99: again 89 + 90 > 99: again 9 + 30.
    CopioneCasuale({Per(89, 90), Per(5, 10), Per(89, 90), Per(9, 10), Per(9, 90), Per(3, 10)});
    m.Es_Caso6();
    EXPECT_EQ(m.a(), 9);
    EXPECT_EQ(m.b(), 30);
    // 0 as the second number, and the sum 99 exactly accepted.
    CopioneCasuale({Per(9, 90), Per(9, 10)});
    m.Es_Caso6();
    EXPECT_EQ(m.NumeroDaTrovare(), 99);
    CopioneCasuale({Per(55, 90), Per(0, 10)});
    m.Es_Caso6();
    EXPECT_EQ(m.b(), 0);

    // 98 + 98 > 99: again 19 + 29.
    CopioneCasuale({Per(98, 99), Per(98, 99), Per(19, 99), Per(29, 99)});
    m.Es_Caso10();
    EXPECT_EQ(m.a(), 19);
    EXPECT_EQ(m.b(), 29);
    // 0 + 0: the answer is cell 0.
    CopioneCasuale({0.0, 0.0});
    m.Es_Caso10();
    EXPECT_EQ(m.NumeroDaTrovare(), 0);
    EXPECT_EQ(m.domanda(), " 0 +  0 = ");
    EXPECT_EQ(m.Clic(0), ModelloTabella::Esito::Giusta);

    // A kind the menu does not send asks a question of the first kind.
    CopioneCasuale({Per(12, 98)});
    m.NuovaDomanda(3);
    EXPECT_EQ(m.a(), 12);
    EXPECT_EQ(m.b(), 1);
    EXPECT_FALSE(ModelloTabella::TipoValido(3));
}

// Kinds 6 and 10 keep every accepted pair equally likely: the first number
// 0 is about as frequent as any other that can always be kept.
TEST_F(ModelloTabellaProva, RiestrazioniUniformi)
{
    ModelloTabella m;
    const int giri = 60000;
    std::array<int, 100> conta{};
    for (int i = 0; i < giri; ++i) {
        m.Es_Caso10();
        ++conta[size_t(m.a())];
    }
    // Accepted pairs (a, b), both from 0 to 98, a + b <= 99: a = 0 keeps 99
    // of them, a = k >= 1 keeps 100 - k; 5 048 in all.
    const double coppie = 5048.0;
    const double atteso0 = giri * 99.0 / coppie;
    const double atteso50 = giri * 50.0 / coppie;
    EXPECT_NEAR(conta[0], atteso0, atteso0 * 0.25);
    EXPECT_NEAR(conta[50], atteso50, atteso50 * 0.3);
}

// What the cells show at each level.
TEST_F(ModelloTabellaProva, DidascaliePerLivello)
{
    int media = 0;
    for (int n = 0; n < 100; ++n) {
        const QString numero = QStringLiteral(" ") + QString::number(n);
        EXPECT_EQ(ModelloTabella::DidascaliaCella(n, LivelloTabella::Facile), numero);
        EXPECT_EQ(ModelloTabella::DidascaliaCella(n, LivelloTabella::Difficile), QString());
        const bool bordo = n < 10 || n % 10 == 0;
        EXPECT_EQ(ModelloTabella::DidascaliaCella(n, LivelloTabella::Media), bordo ? numero : QString()) << n;
        media += ModelloTabella::CellaNumerata(n, LivelloTabella::Media);
    }
    EXPECT_EQ(media, 19);
    EXPECT_EQ(ModelloTabella::DidascaliaCella(0, LivelloTabella::Media), " 0");
    EXPECT_EQ(ModelloTabella::DidascaliaCella(90, LivelloTabella::Media), " 90");
    EXPECT_EQ(ModelloTabella::DidascaliaCella(99, LivelloTabella::Media), "");
    EXPECT_EQ(ModelloTabella::DidascaliaCella(100, LivelloTabella::Facile), "");
}

// Clicks over many questions of every kind: each wrong cell turns red once
// and counts once, the right cell stays clickable until found; afterwards
// nothing takes a click.
TEST_F(ModelloTabellaProva, ClicGiustiESbagliati)
{
    for (const Tipo &t : kTipi) {
        SCOPED_TRACE(t.tipo);
        ModelloTabella m;
        for (int i = 0; i < 200; ++i) {
            m.NuovaDomanda(t.tipo);
            const int giusto = m.NumeroDaTrovare();
            for (int n = 0; n < 100; ++n)
                ASSERT_EQ(m.stato(n), StatoCella::Libera);
            // A few wrong cells, one of them twice.
            const int sbagliati[] = {(giusto + 1) % 100, (giusto + 37) % 100, (giusto + 99) % 100};
            for (int s : sbagliati) {
                ASSERT_EQ(m.Clic(s), ModelloTabella::Esito::Sbagliata);
                ASSERT_EQ(m.stato(s), StatoCella::Sbagliata);
                ASSERT_FALSE(m.cliccabile(s));
            }
            ASSERT_EQ(m.Clic(sbagliati[0]), ModelloTabella::Esito::Ignorata);
            ASSERT_EQ(m.errori(), 3);
            ASSERT_TRUE(m.cliccabile(giusto));
            ASSERT_FALSE(m.risolta());
            ASSERT_EQ(m.Clic(giusto), ModelloTabella::Esito::Giusta);
            ASSERT_TRUE(m.risolta());
            ASSERT_EQ(m.stato(giusto), StatoCella::Giusta);
            ASSERT_EQ(m.RigaLog(giusto), QStringLiteral(" %1 +  %2 =  %3").arg(m.a()).arg(m.b()).arg(giusto));
            for (int n = 0; n < 100; ++n)
                ASSERT_EQ(m.Clic(n), ModelloTabella::Esito::Ignorata);
            ASSERT_EQ(m.stato(sbagliati[1]), StatoCella::Sbagliata);
        }
    }
    ModelloTabella vuoto;
    EXPECT_EQ(vuoto.Clic(0), ModelloTabella::Esito::Ignorata);
    ModelloTabella m;
    m.Es_Caso0();
    EXPECT_EQ(m.Clic(-1), ModelloTabella::Esito::Ignorata);
    EXPECT_EQ(m.Clic(100), ModelloTabella::Esito::Ignorata);
}

// The log line of the example and the heading from key "0040".
TEST_F(ModelloTabellaProva, TestiDelLog)
{
    ModelloTabella m;
    CopioneCasuale({Per(5, 98)});
    m.Es_Caso0();
    EXPECT_EQ(m.domanda(), " 5 +  1 = ");
    EXPECT_EQ(m.RigaLog(6), " 5 +  1 =  6");

    EXPECT_EQ(ModelloTabella::IntestazioneLog(), "\r\n\r\n\r\n");   // no language file
    scriviFile(QStringLiteral("Prova.lng"), QByteArray("[Strings]\n0040=Tabella del cento\n"));
    LinguaCorrente = QStringLiteral("Prova");
    EXPECT_EQ(ModelloTabella::IntestazioneLog(), "\r\nTabella del cento\r\n\r\n");
}

} // namespace
