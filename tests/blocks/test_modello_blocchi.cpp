// The block exercise model: building, confirming, joining and exchanging, for
// the sums up to 99 and up to 999, checked against the clips it asks the
// movies to show.
#include "exercises/blocks/modello_blocchi.h"
#include "frame/stato.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
using Stadio = ModelloBlocchi::Stadio;
using EsitoConferma = ModelloBlocchi::EsitoConferma;
using EsitoTotale = ModelloBlocchi::EsitoTotale;

class ModelloBlocchiProva : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        CaricaTestiCondivisi();
    }
};

// Clicks the blocks of a number into the addend being built.
void Costruisci(ModelloBlocchi &m, int numero)
{
    for (int i = 0; i < numero / 100; ++i)
        ASSERT_TRUE(m.Aggiungi(Blocco::Piatto).has_value());
    for (int i = 0; i < numero / 10 % 10; ++i)
        ASSERT_TRUE(m.Aggiungi(Blocco::Lungo).has_value());
    for (int i = 0; i < numero % 10; ++i)
        ASSERT_TRUE(m.Aggiungi(Blocco::Unita).has_value());
}

// The clips of a kind shown in a movie are exactly 1..n.
::testing::AssertionResult MostraDa1A(const ModelloBlocchi &m, int filmato, const QString &prefisso, int da, int a)
{
    int contati = m.visibiliDi(filmato, prefisso);
    if (contati != std::max(0, a - da + 1))
        return ::testing::AssertionFailure() << prefisso.toStdString() << ": " << contati << " shown, expected "
                                             << da << ".." << a;
    for (int i = da; i <= a; ++i)
        if (!m.visibile(filmato, prefisso + QString::number(i)))
            return ::testing::AssertionFailure() << prefisso.toStdString() << i << " not shown";
    return ::testing::AssertionSuccess();
}

// The value the union movie shows.
int ValoreMostrato(const ModelloBlocchi &m)
{
    return 100 * m.visibiliDi(3, QStringLiteral("h")) + 10 * m.visibiliDi(3, QStringLiteral("da")) +
           m.visibiliDi(3, QStringLiteral("u"));
}

struct Percorso {
    int cambiUnita = 0;
    int cambiLunghi = 0;
};

// One whole exercise from a drawn addition, checking the blocks on screen at
// every step. conComando: the movie's command arrives; otherwise the window
// completes the exchange at the end of its wait.
Percorso EseguiEsercizio(ModelloBlocchi &m, bool conComando)
{
    Percorso p;
    const int a1 = m.Addendo1(), a2 = m.Addendo2();
    EXPECT_EQ(m.stadio(), Stadio::Addendo1);
    Costruisci(m, a1);
    EXPECT_EQ(m.Costruito(1), a1);
    EXPECT_EQ(m.Conferma(), EsitoConferma::PrimoGiusto);
    EXPECT_EQ(m.stadio(), Stadio::Addendo2);
    Costruisci(m, a2);
    EXPECT_EQ(m.Conferma(), EsitoConferma::SecondoGiusto);
    EXPECT_EQ(m.stadio(), Stadio::UnioneInArrivo);
    EXPECT_EQ(m.Fase(), 3);

    const int u = a1 % 10 + a2 % 10;
    const int l = a1 / 10 % 10 + a2 / 10 % 10;
    const int h = a1 / 100 + a2 / 100;
    m.MostraUnione();
    EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("u"), 1, u));
    EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("da"), 1, l));
    EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("h"), 1, h));
    EXPECT_EQ(ValoreMostrato(m), m.Totale());

    const VarianteBlocchi &v = m.variante();
    if (u >= 10) {
        EXPECT_EQ(m.stadio(), Stadio::CambioUnitaOfferto);
        EXPECT_FALSE(m.IniziaCambio(TipoCambio::Lunghi).has_value());
        EXPECT_EQ(m.IniziaCambio(TipoCambio::Unita), 2);
        EXPECT_EQ(m.stadio(), Stadio::CambioUnitaInCorso);
        EXPECT_FALSE(m.IniziaCambio(TipoCambio::Unita).has_value()) << "no exchange starts twice";
        if (conComando) {
            EXPECT_FALSE(m.CompletaCambio(v.argsCambioUnita).isEmpty());
            EXPECT_TRUE(m.CompletaCambio(v.argsCambioUnita).isEmpty()) << "a completion is applied once";
        }
        m.FineAttesaCambio();
        ++p.cambiUnita;
        // The units left are u11 upward; one more long, right after the others.
        EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("u"), 11, u));
        EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("da"), 1, l + 1));
        EXPECT_EQ(ValoreMostrato(m), m.Totale());
        // A late command of the exchange just completed changes nothing.
        EXPECT_TRUE(m.CompletaCambio(v.argsCambioUnita).isEmpty());
    }
    const int lunghiOra = l + p.cambiUnita;
    if (v.conPiatti && lunghiOra >= 10) {
        EXPECT_EQ(m.stadio(), Stadio::CambioLunghiOfferto);
        EXPECT_EQ(m.IniziaCambio(TipoCambio::Lunghi), 51);
        // The command of the other exchange does nothing here.
        EXPECT_TRUE(m.CompletaCambio(v.argsCambioUnita).isEmpty());
        if (conComando) {
            EXPECT_FALSE(m.CompletaCambio(v.argsCambioLunghi).isEmpty());
        }
        m.FineAttesaCambio();
        ++p.cambiLunghi;
        // The longs left are da11 upward (the one gained included); one more flat.
        EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("da"), 11, lunghiOra));
        EXPECT_TRUE(MostraDa1A(m, 3, QStringLiteral("h"), 1, h + 1));
        EXPECT_EQ(ValoreMostrato(m), m.Totale());
    }
    // Nothing left to exchange: each kind shows at most nine blocks.
    EXPECT_LE(m.visibiliDi(3, QStringLiteral("u")), 9);
    EXPECT_LE(m.visibiliDi(3, QStringLiteral("da")), 9);
    EXPECT_LE(m.visibiliDi(3, QStringLiteral("h")), 9);
    EXPECT_EQ(ValoreMostrato(m), m.Totale());
    return p;
}
} // namespace

TEST_F(ModelloBlocchiProva, OgniTipoMoltiSorteggiIBlocchiVisibiliCorrispondonoAiNumeri)
{
    for (const VarianteBlocchi *v : {&VarianteBlocchi::Entro99(), &VarianteBlocchi::Entro999()}) {
        for (int tipo = 1; tipo <= v->numeroTipi; ++tipo) {
            ModelloBlocchi m(*v);
            int cambiUnita = 0, cambiLunghi = 0;
            for (int n = 0; n < 400; ++n) {
                m.NuovoEsercizio(tipo);
                ASSERT_EQ(m.Totale(), ::Totale);
                ASSERT_TRUE(m.visibili(1).isEmpty() && m.visibili(2).isEmpty() && m.visibili(3).isEmpty());
                const Percorso p = EseguiEsercizio(m, n % 3 != 0);
                cambiUnita += p.cambiUnita;
                cambiLunghi += p.cambiLunghi;
                ASSERT_EQ(m.stadio(), Stadio::TotaleRichiesto) << "kind " << tipo << " draw " << n;
                EXPECT_EQ(m.ControllaTotale(QString::number(m.Totale() + 1)), EsitoTotale::Sbagliato);
                EXPECT_EQ(m.stadio(), Stadio::TotaleRichiesto);
                EXPECT_EQ(m.ControllaTotale(QString::number(m.Totale())), EsitoTotale::Giusto);
                EXPECT_EQ(m.stadio(), Stadio::Risolto);
                if (HasFailure())
                    return;
            }
            // The kinds that always or never need an exchange.
            const bool entro99 = !v->conPiatti;
            if (entro99 && tipo == 2) {
                EXPECT_EQ(cambiUnita, 400);
            }
            if ((entro99 && (tipo == 1 || tipo == 5)) || (!entro99 && (tipo == 1 || tipo == 9))) {
                EXPECT_EQ(cambiUnita + cambiLunghi, 0) << "kind " << tipo;
            }
            if (!entro99 && tipo == 2) {
                EXPECT_EQ(cambiUnita, 400);
                EXPECT_EQ(cambiLunghi, 0);
            }
            if (!entro99 && tipo == 3) {
                EXPECT_EQ(cambiUnita, 0);
                EXPECT_EQ(cambiLunghi, 400);
            }
            if (!entro99 && tipo == 5) {
                EXPECT_EQ(cambiUnita, 400);
                EXPECT_EQ(cambiLunghi, 400);
            }
        }
    }
}

TEST_F(ModelloBlocchiProva, SenzaTotaleScrittoLEsercizioERisoltoQuandoNonRestaNullaDaCambiare)
{
    for (const VarianteBlocchi *v : {&VarianteBlocchi::Entro99(), &VarianteBlocchi::Entro999()}) {
        ModelloBlocchi m(*v, false);
        for (int tipo = 1; tipo <= v->numeroTipi; ++tipo) {
            for (int n = 0; n < 50; ++n) {
                m.NuovoEsercizio(tipo);
                EseguiEsercizio(m, true);
                EXPECT_EQ(m.stadio(), Stadio::Risolto);
                EXPECT_EQ(m.ControllaTotale(QString::number(m.Totale())), EsitoTotale::Nulla);
            }
        }
    }
}

TEST_F(ModelloBlocchiProva, CateneDiCambiConNome)
{
    struct Caso {
        int a1, a2;
        int cambiUnita, cambiLunghi;
    };
    const Caso casi[] = {
        {45, 55, 1, 1},   // 10 units and 9 longs: the gained long makes ten
        {95, 5, 1, 1},    // the nine longs of the first addend alone
        {350, 260, 0, 1}, // longs only
        {99, 0, 0, 0},    // 9 units and 9 longs: nothing to exchange
        {459, 459, 1, 1}, // 18 units, 10 longs: both, the long gained stays (da11)
        {5, 5, 1, 0},     // exactly ten units: none left after the exchange
    };
    for (const Caso &c : casi) {
        ModelloBlocchi m(VarianteBlocchi::Entro999());
        m.NuovoEsercizio(c.a1, c.a2);
        const Percorso p = EseguiEsercizio(m, true);
        EXPECT_EQ(p.cambiUnita, c.cambiUnita) << c.a1 << "+" << c.a2;
        EXPECT_EQ(p.cambiLunghi, c.cambiLunghi) << c.a1 << "+" << c.a2;
    }
    // 45 + 55: one flat and nothing else.
    ModelloBlocchi m(VarianteBlocchi::Entro999());
    m.NuovoEsercizio(45, 55);
    EseguiEsercizio(m, true);
    EXPECT_EQ(m.visibili(3), QSet<QString>{QStringLiteral("h1")});
    // Up to 99: 5 + 5 leaves one long and no unit.
    ModelloBlocchi m99(VarianteBlocchi::Entro99());
    m99.NuovoEsercizio(5, 5);
    EseguiEsercizio(m99, true);
    EXPECT_EQ(m99.visibili(3), QSet<QString>{QStringLiteral("da1")});
    // 9 units ask for the total at once; 10 offer the exchange.
    m99.NuovoEsercizio(4, 5);
    Costruisci(m99, 4);
    m99.Conferma();
    Costruisci(m99, 5);
    m99.Conferma();
    m99.MostraUnione();
    EXPECT_EQ(m99.stadio(), Stadio::TotaleRichiesto);
}

TEST_F(ModelloBlocchiProva, UnDecimoBloccoDiUnTipoNonCambiaNulla)
{
    for (const VarianteBlocchi *v : {&VarianteBlocchi::Entro99(), &VarianteBlocchi::Entro999()}) {
        ModelloBlocchi m(*v);
        m.NuovoEsercizio(1, 1);
        QList<Blocco> tipi = {Blocco::Lungo, Blocco::Unita};
        if (v->conPiatti)
            tipi.prepend(Blocco::Piatto);
        for (Blocco b : tipi)
            for (int i = 1; i <= 9; ++i) {
                const auto passo = m.Aggiungi(b);
                ASSERT_TRUE(passo.has_value());
                EXPECT_EQ(passo->filmato, 1);
                EXPECT_TRUE(passo->visibile);
                EXPECT_TRUE(passo->clip.endsWith(QString::number(i)));
            }
        const QSet<QString> prima = m.visibili(1);
        const int valore = m.Costruito(1);
        for (Blocco b : tipi)
            EXPECT_FALSE(m.Aggiungi(b).has_value());
        EXPECT_EQ(m.visibili(1), prima);
        EXPECT_EQ(m.Costruito(1), valore);
        EXPECT_EQ(valore, v->conPiatti ? 999 : 99);
        // No flats up to 99.
        if (!v->conPiatti) {
            EXPECT_FALSE(m.Aggiungi(Blocco::Piatto).has_value());
        }
    }
}

TEST_F(ModelloBlocchiProva, StradeGiusteESbagliateDiOgniStadio)
{
    ModelloBlocchi m(VarianteBlocchi::Entro99());
    m.NuovoEsercizio(23, 45);
    // Stage 1: a wrong addend changes nothing, and can be corrected.
    Costruisci(m, 24);
    EXPECT_EQ(m.Conferma(), EsitoConferma::Sbagliato);
    EXPECT_EQ(m.stadio(), Stadio::Addendo1);
    EXPECT_EQ(m.Costruito(1), 24);
    EXPECT_EQ(m.Svuota().size(), 18);
    EXPECT_TRUE(m.visibili(1).isEmpty());
    Costruisci(m, 23);
    EXPECT_EQ(m.Conferma(), EsitoConferma::PrimoGiusto);
    // Stage 2: the trash clears addend 2 only.
    Costruisci(m, 40);
    m.Svuota();
    EXPECT_EQ(m.visibili(1).size(), 5);
    EXPECT_TRUE(m.visibili(2).isEmpty());
    EXPECT_EQ(m.Conferma(), EsitoConferma::Sbagliato);
    Costruisci(m, 45);
    EXPECT_EQ(m.Conferma(), EsitoConferma::SecondoGiusto);
    // Stage 3: the building steps do nothing.
    EXPECT_EQ(m.Conferma(), EsitoConferma::Nulla);
    EXPECT_FALSE(m.Aggiungi(Blocco::Unita).has_value());
    EXPECT_TRUE(m.Svuota().isEmpty());
    EXPECT_EQ(m.ControllaTotale(QStringLiteral("68")), EsitoTotale::Nulla) << "the total is not asked yet";
    m.MostraUnione();
    EXPECT_TRUE(m.MostraUnione().isEmpty()) << "the union is shown once";
    EXPECT_EQ(m.stadio(), Stadio::TotaleRichiesto);
    EXPECT_FALSE(m.IniziaCambio(TipoCambio::Unita).has_value());
    EXPECT_EQ(m.ControllaTotale(QStringLiteral("   ")), EsitoTotale::Nulla);
    EXPECT_EQ(m.ControllaTotale(QString()), EsitoTotale::Nulla);
    EXPECT_EQ(m.ControllaTotale(QStringLiteral("86")), EsitoTotale::Sbagliato);
    EXPECT_EQ(m.ultimoValore(), 86);
    EXPECT_EQ(m.ControllaTotale(QStringLiteral("68")), EsitoTotale::Giusto);
    EXPECT_EQ(m.ControllaTotale(QStringLiteral("68")), EsitoTotale::Nulla) << "solved: no second count";
    EXPECT_EQ(m.RigaRisolta(m.ultimoValore()), QStringLiteral(" 23 +  45 =  68"));

    // An addend of 0 is right with no block; a leading zero counts by its value.
    m.NuovoEsercizio(0, 7);
    EXPECT_EQ(m.Conferma(), EsitoConferma::PrimoGiusto);
    Costruisci(m, 7);
    EXPECT_EQ(m.Conferma(), EsitoConferma::SecondoGiusto);
    m.MostraUnione();
    EXPECT_EQ(m.ControllaTotale(QStringLiteral("07")), EsitoTotale::Giusto);
    EXPECT_EQ(m.ultimoValore(), 7);
    EXPECT_EQ(m.RigaRisolta(m.ultimoValore()), QStringLiteral(" 0 +  7 =  7"));
}

TEST_F(ModelloBlocchiProva, IComandiAgisconoSoloSulCambioInCorso)
{
    ModelloBlocchi m(VarianteBlocchi::Entro999());
    m.NuovoEsercizio(45, 55);
    // No exchange under way: every command is ignored.
    for (const char *a : {"cambio", "cambiouda", "cambiodah", ""})
        EXPECT_TRUE(m.CompletaCambio(QString::fromLatin1(a)).isEmpty());
    Costruisci(m, 45);
    m.Conferma();
    Costruisci(m, 55);
    m.Conferma();
    m.MostraUnione();
    m.IniziaCambio(TipoCambio::Unita);
    // Case matters, and the other family's command does nothing.
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("CAMBIOUDA")).isEmpty());
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("cambio")).isEmpty());
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("cambiodah")).isEmpty());
    const PassiFilmato passi = m.CompletaCambio(QStringLiteral("cambiouda"));
    ASSERT_EQ(passi.size(), 11);
    EXPECT_EQ(passi[0], (PassoFilmato{3, QStringLiteral("da10"), true, 0}));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(passi[i], (PassoFilmato{3, QStringLiteral("u%1").arg(i), false, 0}));
    EXPECT_TRUE(m.FineAttesaCambio().isEmpty()) << "completed already: nothing more at the end of the wait";
    m.IniziaCambio(TipoCambio::Lunghi);
    // A stray command of the units exchange would show da10 again among the
    // longs this exchange removes: it must not.
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("cambiouda")).isEmpty());
    m.CompletaCambio(QStringLiteral("cambiodah"));
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("cambiouda")).isEmpty());
    m.FineAttesaCambio();
    EXPECT_EQ(m.visibili(3), QSet<QString>{QStringLiteral("h1")});

    // A command that never came: the end of the wait completes the exchange
    // and puts the movie at the end of its animation; the late command is ignored.
    m.NuovoEsercizio(8, 7);
    Costruisci(m, 8);
    m.Conferma();
    Costruisci(m, 7);
    m.Conferma();
    m.MostraUnione();
    m.IniziaCambio(TipoCambio::Unita);
    const PassiFilmato fine = m.FineAttesaCambio();
    ASSERT_FALSE(fine.isEmpty());
    EXPECT_EQ(fine.last(), (PassoFilmato{3, QString(), false, 50}));
    EXPECT_EQ(m.stadio(), Stadio::TotaleRichiesto);
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("cambiouda")).isEmpty());
    EXPECT_EQ(ValoreMostrato(m), 15);

    // Up to 99 the union movie goes back to frame 1, between the new long and
    // the hidden units.
    ModelloBlocchi m99(VarianteBlocchi::Entro99());
    m99.NuovoEsercizio(18, 7);
    Costruisci(m99, 18);
    m99.Conferma();
    Costruisci(m99, 7);
    m99.Conferma();
    m99.MostraUnione();
    m99.IniziaCambio(TipoCambio::Unita);
    const PassiFilmato p99 = m99.CompletaCambio(QStringLiteral("cambio"));
    ASSERT_EQ(p99.size(), 12);
    EXPECT_EQ(p99[0], (PassoFilmato{3, QStringLiteral("da2"), true, 0}));
    EXPECT_EQ(p99[1], (PassoFilmato{3, QString(), false, 1}));
    EXPECT_EQ(p99[11], (PassoFilmato{3, QStringLiteral("u10"), false, 0}));
}

TEST_F(ModelloBlocchiProva, OrdiniDiNascondiTuttoEDelCestino)
{
    auto nomi = [](const PassiFilmato &p) {
        QStringList r;
        for (const PassoFilmato &s : p) {
            EXPECT_FALSE(s.visibile);
            r << s.clip;
        }
        return r;
    };
    ModelloBlocchi m99(VarianteBlocchi::Entro99());
    ModelloBlocchi m999(VarianteBlocchi::Entro999());
    const QStringList sw1 = nomi(m99.EliminaNumero(1));
    ASSERT_EQ(sw1.size(), 18);
    EXPECT_EQ(sw1.mid(0, 4), (QStringList{"da1", "u1", "da2", "u2"}));
    const QStringList sw3 = nomi(m99.EliminaNumero(3));
    ASSERT_EQ(sw3.size(), 28);
    EXPECT_EQ(sw3[8], QStringLiteral("da9"));
    EXPECT_EQ(sw3[9], QStringLiteral("u1"));
    EXPECT_EQ(sw3.last(), QStringLiteral("u19"));
    const QStringList hsw2 = nomi(m999.EliminaNumero(2));
    ASSERT_EQ(hsw2.size(), 27);
    EXPECT_EQ(hsw2.mid(0, 3), (QStringList{"h1", "da1", "u1"}));
    const QStringList hsw3 = nomi(m999.EliminaNumero(3));
    ASSERT_EQ(hsw3.size(), 9 + 38);
    EXPECT_EQ(hsw3[8], QStringLiteral("h9"));
    EXPECT_EQ(hsw3.mid(9, 2), (QStringList{"da1", "u1"}));
    EXPECT_EQ(hsw3.last(), QStringLiteral("u19"));
    m999.NuovoEsercizio(1, 1);
    const QStringList cestino = nomi(m999.Svuota());
    EXPECT_EQ(cestino.mid(0, 3), (QStringList{"u1", "da1", "h1"}));
    EXPECT_EQ(cestino.size(), 27);
    for (const PassoFilmato &s : m999.Svuota())
        EXPECT_EQ(s.filmato, 1);
}

TEST_F(ModelloBlocchiProva, TestiEIntestazioni)
{
    TitoloStampaLU = QStringLiteral("Lunghi e unità fino a 99");
    TitoloConCambio = QStringLiteral("con cambio");
    TitoloStampaHLU = QStringLiteral("Piatti");
    TitoloSoloCentinaia = QStringLiteral("solo centinaia");
    ModelloBlocchi m(VarianteBlocchi::Entro99());
    m.NuovoEsercizio(23, 45);
    EXPECT_EQ(m.testoOperazione(), QStringLiteral(" 23 +  45 = "));
    EXPECT_EQ(m.IntestazioneLog(2), QStringLiteral("\r\n     Lunghi e unità fino a 99 - con cambio\r\n\r\n"));
    EXPECT_FALSE(m.IntestazioneLog(0).has_value());
    EXPECT_FALSE(m.IntestazioneLog(6).has_value());
    ModelloBlocchi h(VarianteBlocchi::Entro999());
    EXPECT_EQ(h.IntestazioneLog(9), QStringLiteral("\r\n     Piatti - solo centinaia\r\n\r\n"));
    EXPECT_FALSE(h.IntestazioneLog(10).has_value());
    h.NuovoEsercizio(350, 260);
    EXPECT_EQ(h.RigaRisolta(610), QStringLiteral(" 350 +  260 =  610"));
}

// The solved line, blank by blank, of sums up to 99 and up to 999, with and
// without exchanges, as the pupil types the total (a leading zero counts by
// its value) and, for the windows that reveal it, as the total itself.
TEST_F(ModelloBlocchiProva, LaRigaRisoltaDiOgniSomma)
{
    struct Caso {
        bool entro999;
        int a1, a2;
        const char *digitato;
        const char *riga;
    };
    const Caso casi[] = {
        {false, 23, 45, "68", " 23 +  45 =  68"},       // no exchange
        {false, 38, 47, "85", " 38 +  47 =  85"},       // the exchange of units
        {false, 5, 4, "9", " 5 +  4 =  9"},             // one digit each
        {false, 0, 7, "07", " 0 +  7 =  7"},            // an addend of 0, a leading zero
        {false, 9, 90, "99", " 9 +  90 =  99"},         // the largest total
        {true, 123, 456, "579", " 123 +  456 =  579"},  // no exchange
        {true, 105, 6, "111", " 105 +  6 =  111"},      // the exchange of units
        {true, 350, 260, "610", " 350 +  260 =  610"},  // the exchange of longs
        {true, 178, 278, "456", " 178 +  278 =  456"},  // both exchanges
        {true, 40, 60, "0100", " 40 +  60 =  100"},     // a total of three digits from two
        {true, 999, 0, "999", " 999 +  0 =  999"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        const VarianteBlocchi &v = c.entro999 ? VarianteBlocchi::Entro999() : VarianteBlocchi::Entro99();
        ModelloBlocchi digitato(v);
        digitato.NuovoEsercizio(c.a1, c.a2);
        EseguiEsercizio(digitato, true);
        ASSERT_EQ(digitato.ControllaTotale(QString::fromLatin1(c.digitato)), EsitoTotale::Giusto);
        EXPECT_EQ(digitato.RigaRisolta(digitato.ultimoValore()), QString::fromUtf8(c.riga));

        ModelloBlocchi rivelato(v, false);
        rivelato.NuovoEsercizio(c.a1, c.a2);
        EseguiEsercizio(rivelato, false);
        ASSERT_EQ(rivelato.stadio(), Stadio::Risolto);
        EXPECT_EQ(rivelato.RigaRisolta(rivelato.Totale()), QString::fromUtf8(c.riga));
    }
}

TEST_F(ModelloBlocchiProva, OgniNuovoEsercizioContaERipartePulito)
{
    ModelloBlocchi m(VarianteBlocchi::Entro999());
    m.NuovoEsercizio(45, 55);
    const uint64_t primo = m.esercizio();
    Costruisci(m, 45);
    m.Conferma();
    Costruisci(m, 55);
    m.Conferma();
    m.MostraUnione();
    m.IniziaCambio(TipoCambio::Unita);
    // A new exercise in the middle of an exchange.
    const PassiFilmato passi = m.NuovoEsercizio(1, 2);
    EXPECT_EQ(m.esercizio(), primo + 1);
    EXPECT_EQ(passi.size(), 27 + 27 + 47);
    EXPECT_EQ(m.stadio(), Stadio::Addendo1);
    EXPECT_TRUE(m.visibili(3).isEmpty());
    EXPECT_EQ(m.Unita1() + m.Unita2() + m.Lunghi1() + m.Lunghi2() + m.Piatti1() + m.Piatti2(), 0);
    // The old exchange's end and command touch nothing.
    EXPECT_TRUE(m.FineAttesaCambio().isEmpty());
    EXPECT_TRUE(m.CompletaCambio(QStringLiteral("cambiouda")).isEmpty());
    EXPECT_EQ(m.stadio(), Stadio::Addendo1);
}
