// The number-column model over many draws of every level of both kinds: the
// question shows every number but the sought one, the check takes exactly
// the sought number, the completed operation reads as the windows show it;
// the answer always fits the answer box.
#include "exercises/numbers/modello_numeri.h"
#include "frame/casuale.h"
#include "frame/generatori.h"
#include "frame/stato.h"
#include "tests/support/casuale_prova.h"
#include "tests/support/support.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class ModelloNumeriProva : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        Spazio = QStringLiteral(" ");
        SegnoPiu = QStringLiteral(" + ");
        SegnoUguale = QStringLiteral(" = ");
        FormatoNumero = QStringLiteral("# ##0");
        TitoloEsercizio = QStringLiteral("Solo numeri - Trova il totale entro 999:  cambio alle decine");
    }
    void TearDown() override
    {
        ImpostaEstrazioneProva({});
        StatoPulito::TearDown();
    }
};

// "# ##0" written out by hand: one blank before a number below 1 000, a
// blank between thousands and the last three digits otherwise.
QString Atteso(int n)
{
    if (n < 1000)
        return QStringLiteral(" ") + QString::number(n);
    return QString::number(n / 1000) + QStringLiteral(" ") + QStringLiteral("%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
}

// The entry box's text of a confirmed whole value ("### ### ##0", trimmed).
QString Raggruppato(int n)
{
    if (n < 1000)
        return QString::number(n);
    return QString::number(n / 1000) + QStringLiteral(" ") + QStringLiteral("%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
}

int Cifre(int n) { return QString::number(n).size(); }

struct Livello {
    TipoNumeri tipo;
    int livello;
};

std::vector<Livello> TuttiILivelli()
{
    std::vector<Livello> v;
    for (int l = 1; l <= 27; ++l)
        v.push_back({TipoNumeri::Totale, l});
    for (int l = 1; l <= 4; ++l)
        v.push_back({TipoNumeri::Addendo, l});
    return v;
}

// Every level, many draws: question, check, completed operation, log line.
TEST_F(ModelloNumeriProva, OgniLivelloMoltiSorteggi)
{
    for (const Livello &lv : TuttiILivelli()) {
        SCOPED_TRACE(testing::Message() << (lv.tipo == TipoNumeri::Totale ? "totale " : "addendo ") << lv.livello);
        ModelloNumeri m(lv.tipo);
        const int lunghezza = ModelloNumeri::LunghezzaMassima(lv.tipo, lv.livello);
        const int limite = lunghezza == 2 ? 99 : lunghezza == 3 ? 999 : 99999;
        for (int i = 0; i < 400; ++i) {
            const unsigned seme = 1000u + unsigned(i);
            InizializzaCasuale(seme);
            m.NuovaAddizione(lv.livello);
            ASSERT_TRUE(m.haAddizione());
            ASSERT_FALSE(m.risolta());
            const int a1 = m.addendo1(), a2 = m.addendo2(), t = m.totale();
            ASSERT_EQ(a1 + a2, t);
            // The addition is the one the level's kind of its family draws
            // from the same random numbers (the generators' tests check each
            // kind against its rules).
            InizializzaCasuale(seme);
            Totale = Addendo1 = Addendo2 = -1;
            ASSERT_TRUE(GeneraAddizione(lv.tipo == TipoNumeri::Totale ? Famiglia::EsercizioNumeriTotale
                                                                      : Famiglia::EsercizioNumeriAddendo,
                                        lv.livello));
            ASSERT_EQ(Addendo1, a1);
            ASSERT_EQ(Addendo2, a2);
            ASSERT_EQ(Totale, t);
            const int cercato = lv.tipo == TipoNumeri::Totale ? t : a2;
            ASSERT_EQ(m.numeroCercato(), cercato);
            ASSERT_EQ(m.lunghezzaMassima(), lunghezza);
            // The answer always fits the box.
            ASSERT_LE(Cifre(cercato), lunghezza);

            // The question: every number but the sought one.
            const QString domanda = m.domanda();
            if (lv.tipo == TipoNumeri::Totale)
                ASSERT_EQ(domanda, Atteso(a1) + " + " + Atteso(a2) + " = ");
            else
                ASSERT_EQ(domanda, Atteso(a1) + " + ____ = " + Atteso(t));

            // The check takes the sought number and no other.
            ASSERT_TRUE(m.Verifica(cercato));
            ASSERT_TRUE(m.Verifica(*Valuta::daIntero(cercato)));
            if (lunghezza <= 3 && i % 20 == 0) {
                for (int v = 0; v <= limite; ++v)
                    ASSERT_EQ(m.Verifica(v), v == cercato) << v;
            } else {
                for (int v : {cercato - 1, cercato + 1, cercato + 10, cercato - 10, cercato + 1000, 0, limite})
                    if (v >= 0 && v != cercato) {
                        ASSERT_FALSE(m.Verifica(v)) << v;
                    }
            }
            // A value with decimals is not the number.
            ASSERT_FALSE(m.Verifica(Valuta{cercato * Valuta::Scala + 5000}));

            // The completed operation.
            const QString completa = Atteso(a1) + " + " + Atteso(a2) + " = " + Atteso(t);
            ASSERT_EQ(m.operazioneCompleta(), completa);
            const QString risolta = m.OperazioneRisolta(Raggruppato(cercato), true);
            if (lv.tipo == TipoNumeri::Totale)
                ASSERT_EQ(risolta, Atteso(a1) + " + " + Atteso(a2) + " =  " + Raggruppato(t));
            else
                ASSERT_EQ(risolta, completa);
            // Without the entry box (the Zefirpad windows) it is written out in full.
            ASSERT_EQ(m.OperazioneRisolta(QString(), false), completa);

            // Answering: wrong, then right, then nothing more.
            const int sbagliato = cercato == 0 ? 1 : cercato - 1;
            ASSERT_EQ(m.Rispondi(sbagliato), ModelloNumeri::Esito::Sbagliata);
            ASSERT_FALSE(m.risolta());
            ASSERT_EQ(m.Rispondi(*Valuta::daIntero(cercato)), ModelloNumeri::Esito::Giusta);
            ASSERT_TRUE(m.risolta());
            ASSERT_EQ(m.Rispondi(cercato), ModelloNumeri::Esito::Ignorata);
            ASSERT_EQ(m.Rispondi(sbagliato), ModelloNumeri::Esito::Ignorata);
        }
    }
}

// The longest answer of each level.
TEST_F(ModelloNumeriProva, LunghezzaMassimaPerLivello)
{
    for (int l = 1; l <= 27; ++l)
        EXPECT_EQ(ModelloNumeri::LunghezzaMassima(TipoNumeri::Totale, l), l <= 9 ? 2 : l <= 18 ? 3 : 5) << l;
    for (int l = 1; l <= 4; ++l)
        EXPECT_EQ(ModelloNumeri::LunghezzaMassima(TipoNumeri::Addendo, l), 2) << l;
    EXPECT_EQ(ModelloNumeri::NumeroLivelli(TipoNumeri::Totale), 27);
    EXPECT_EQ(ModelloNumeri::NumeroLivelli(TipoNumeri::Addendo), 4);
}

// The texts of the examples, blank by blank.
TEST_F(ModelloNumeriProva, TestiDegliEsempi)
{
    struct Caso {
        int a1, a2;
        const char *domandaTotale, *domandaAddendo, *completa, *conCasella;
    };
    const Caso casi[] = {
        {7, 5, " 7 +  5 = ", " 7 + ____ =  12", " 7 +  5 =  12", " 7 +  5 =  12"},
        {0, 0, " 0 +  0 = ", " 0 + ____ =  0", " 0 +  0 =  0", " 0 +  0 =  0"},
        {10, 0, " 10 +  0 = ", " 10 + ____ =  10", " 10 +  0 =  10", " 10 +  0 =  10"},
        {120, 45, " 120 +  45 = ", " 120 + ____ =  165", " 120 +  45 =  165", " 120 +  45 =  165"},
        {1234, 5678, "1 234 + 5 678 = ", "1 234 + ____ = 6 912", "1 234 + 5 678 = 6 912", "1 234 + 5 678 =  6 912"},
        {999, 1, " 999 +  1 = ", " 999 + ____ = 1 000", " 999 +  1 = 1 000", " 999 +  1 =  1 000"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.completa);
        SempreLAddizione(c.a1, c.a2);
        ModelloNumeri totale(TipoNumeri::Totale);
        totale.NuovaAddizione(27);
        EXPECT_EQ(totale.domanda(), c.domandaTotale);
        EXPECT_EQ(totale.operazioneCompleta(), c.completa);
        EXPECT_EQ(totale.OperazioneRisolta(Raggruppato(c.a1 + c.a2), true), c.conCasella);
        EXPECT_EQ(totale.OperazioneRisolta(QString(), false), c.completa);
        ModelloNumeri addendo(TipoNumeri::Addendo);
        addendo.NuovaAddizione(4);
        EXPECT_EQ(addendo.domanda(), c.domandaAddendo);
        EXPECT_EQ(addendo.OperazioneRisolta(Raggruppato(c.a2), true), c.completa);
        EXPECT_EQ(addendo.OperazioneRisolta(QString(), false), c.completa);
    }
    ImpostaEstrazioneProva({});
    // Total level 2 draws its addends first, R(11) and R(11): 0 + 0 is possible.
    CopioneCasuale({0.0, 0.0});
    ModelloNumeri totale(TipoNumeri::Totale);
    totale.NuovaAddizione(2);
    EXPECT_EQ(totale.domanda(), " 0 +  0 = ");
    EXPECT_TRUE(totale.Verifica(0));
    EXPECT_EQ(totale.OperazioneRisolta("0", true), " 0 +  0 =  0");
    // 7 + 5 at level 2: R(11) = 7 and 5.
    CopioneCasuale({7.0 / 11 + 1e-9, 5.0 / 11 + 1e-9});
    totale.NuovaAddizione(2);
    EXPECT_EQ(totale.domanda(), " 7 +  5 = ");
    EXPECT_EQ(totale.OperazioneRisolta("12", true), " 7 +  5 =  12");
    // Addend level 3 (10 + R(11)): 10 + 0, the sought addend 0.
    CopioneCasuale({0.0});
    ModelloNumeri addendo(TipoNumeri::Addendo);
    addendo.NuovaAddizione(3);
    EXPECT_EQ(addendo.domanda(), " 10 + ____ =  10");
    EXPECT_EQ(addendo.numeroCercato(), 0);
    EXPECT_TRUE(addendo.Verifica(0));
    EXPECT_FALSE(addendo.Verifica(10));
    EXPECT_EQ(addendo.OperazioneRisolta("0", true), " 10 +  0 =  10");
}

// The Zefirpad box's pattern "### ###" and the log heading.
TEST_F(ModelloNumeriProva, RispostaZefirpadEIntestazione)
{
    EXPECT_EQ(ModelloNumeri::RispostaZefirpad(0), " ");
    EXPECT_EQ(ModelloNumeri::RispostaZefirpad(7), " 7");
    EXPECT_EQ(ModelloNumeri::RispostaZefirpad(12), " 12");
    EXPECT_EQ(ModelloNumeri::RispostaZefirpad(123), " 123");
    EXPECT_EQ(ModelloNumeri::RispostaZefirpad(1234), "1 234");
    EXPECT_EQ(ModelloNumeri::RispostaZefirpad(12345), "12 345");
    EXPECT_EQ(ModelloNumeri::IntestazioneLog(),
              "\r\nSolo numeri - Trova il totale entro 999:  cambio alle decine\r\n\r\n");
    TitoloEsercizio.clear();
    EXPECT_EQ(ModelloNumeri::IntestazioneLog(), "\r\n\r\n\r\n");
}

// 012 is 12: the value counts, not the typed text.
TEST_F(ModelloNumeriProva, ZeriIniziali)
{
    ModelloNumeri m(TipoNumeri::Totale);
    m.NuovaAddizione(19);
    const auto letto = ValValuta(QStringLiteral("0") + QString::number(m.totale()));
    ASSERT_TRUE(letto.has_value());
    EXPECT_TRUE(m.Verifica(*letto));
}

// A level the kind does not have draws as level 1 rather than keep the
// last addition; nothing is answered before a first addition.
TEST_F(ModelloNumeriProva, LivelloSconosciuto)
{
    ModelloNumeri m(TipoNumeri::Addendo);
    EXPECT_EQ(m.Rispondi(0), ModelloNumeri::Esito::Ignorata);
    EXPECT_FALSE(m.Verifica(0));
    for (int livello : {0, 5, -3, 28}) {
        for (int i = 0; i < 50; ++i) {
            m.NuovaAddizione(livello);
            EXPECT_EQ(m.livello(), 1);
            EXPECT_EQ(m.totale(), 10);   // addend level 1: make 10
            EXPECT_EQ(m.lunghezzaMassima(), 2);
        }
    }
    ModelloNumeri t(TipoNumeri::Totale);
    for (int livello : {0, 28, 100}) {
        t.NuovaAddizione(livello);
        EXPECT_EQ(t.livello(), 1);
        EXPECT_LE(t.totale(), 10);
        EXPECT_EQ(ModelloNumeri::LunghezzaMassima(TipoNumeri::Totale, livello), 2);
    }
}

} // namespace
