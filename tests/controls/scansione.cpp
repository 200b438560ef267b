// The scanning state machine, driven without widgets or timers.
#include "controls/scansione.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The next key from every position, "-" for a position the highlight can
// never be on ("1 2 - 0" means 0 -> 1, 1 -> 2, 3 -> 0).
std::vector<int> successori(const char *tabella)
{
    std::vector<int> r;
    std::istringstream in(tabella);
    std::string t;
    while (in >> t)
        r.push_back(t == "-" ? -1 : std::stoi(t));
    return r;
}

struct CasoNumerico {
    bool aiuto;       // key 11 shown
    bool avanti;      // key 13 enabled
    const char *successivi;
};

// Numeric keypad: 14 keys, wrap to 0; 11 is the help key, 13 the next key.
TEST(Scansione, TastoSuccessivoDellaTastieraNumerica)
{
    const CasoNumerico casi[] = {
        {true, true, "1 2 3 4 5 6 7 8 9 10 11 12 13 0"},
        {false, true, "1 2 3 4 5 6 7 8 9 10 12 - 13 0"},
        {true, false, "1 2 3 4 5 6 7 8 9 10 11 12 0 -"},
        {false, false, "1 2 3 4 5 6 7 8 9 10 12 - 0 -"},
    };
    for (const auto &c : casi) {
        const auto attesi = successori(c.successivi);
        ASSERT_EQ(attesi.size(), 14u);
        for (bool bloccata : {false, true}) {
            for (int p = 0; p < 14; ++p) {
                if (attesi[size_t(p)] < 0)
                    continue;
                ScansioneTastiera s(14);
                s.ImpostaUtilizzabile(11, c.aiuto);
                s.ImpostaUtilizzabile(13, c.avanti);
                s.ImpostaBloccata(bloccata);
                s.ImpostaPosizione(p);
                ASSERT_EQ(s.posizione(), p);
                s.Passo();
                EXPECT_EQ(s.posizione(), bloccata ? p : attesi[size_t(p)])
                    << "aiuto " << c.aiuto << " avanti " << c.avanti << " bloccata " << bloccata << " da " << p;
            }
        }
    }
}

struct CasoHDU {
    bool k, h;
    int primo;
    const char *successivi;
};

// Place-value keypad: 6 keys, wrap to the first key shown.
TEST(Scansione, TastoSuccessivoDellaTastieraHDU)
{
    const CasoHDU casi[] = {
        {true, true, 0, "1 2 3 4 5 0"},
        {false, true, 1, "- 2 3 4 5 1"},
        {false, false, 2, "- - 3 4 5 2"},
        {true, false, 0, "2 - 3 4 5 0"},   // no exercise asks for it: every key shown is reached
    };
    for (const auto &c : casi) {
        const auto attesi = successori(c.successivi);
        for (int p = 0; p < 6; ++p) {
            if (attesi[size_t(p)] < 0)
                continue;
            ScansioneTastiera s(6);
            s.ImpostaUtilizzabile(0, c.k);
            s.ImpostaUtilizzabile(1, c.h);
            s.ImpostaPrimo(c.primo);
            s.ImpostaPosizione(p);
            ASSERT_EQ(s.posizione(), p);
            s.Passo();
            EXPECT_EQ(s.posizione(), attesi[size_t(p)]) << "k " << c.k << " h " << c.h << " da " << p;
        }
    }
}

TEST(Scansione, UnaPosizioneFuoriDaiTastiUsabiliVieneRicondotta)
{
    ScansioneTastiera s(6);
    s.ImpostaUtilizzabile(0, false);
    s.ImpostaUtilizzabile(1, false);
    s.ImpostaPrimo(2);
    const int casi[][2] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {5, 5}, {6, 5}, {32767, 5}, {-32768, 2}};
    for (const auto &c : casi) {
        s.ImpostaPosizione(c[0]);
        EXPECT_EQ(s.posizione(), c[1]) << "scritto " << c[0];
    }
    // "k" shown and "h" hidden: a write of the hidden key goes on to "da".
    ScansioneTastiera t(6);
    t.ImpostaUtilizzabile(1, false);
    t.ImpostaPosizione(1);
    EXPECT_EQ(t.posizione(), 2);
}

// Switch sequences: "S"/"s" Space pressed/released, "E"/"e" Enter, a "*"
// after one marks an auto-repeated event, "T" a tick of the step timer.
struct CasoSequenza {
    bool automatica;
    const char *sequenza;
    std::vector<int> comunicati;
    int posizioneFinale;
};

void esegui(ScansioneTastiera &s, const std::string &sequenza)
{
    std::istringstream in(sequenza);
    std::string t;
    while (in >> t) {
        const bool ripetuto = t.size() > 1 && t[1] == '*';
        switch (t[0]) {
        case 'S': s.Premuto(Interruttore::Spazio, ripetuto); break;
        case 's': s.Rilasciato(Interruttore::Spazio, ripetuto); break;
        case 'E': s.Premuto(Interruttore::Invio, ripetuto); break;
        case 'e': s.Rilasciato(Interruttore::Invio, ripetuto); break;
        case 'T': s.Tick(); break;
        default: FAIL() << "token " << t;
        }
    }
}

TEST(Scansione, TastiComunicatiPerOgniSequenzaDiInterruttori)
{
    const CasoSequenza casi[] = {
        // stepped: Space moves, Enter chooses
        {false, "S s", {}, 1},
        {false, "S s S s E e", {2}, 2},
        {false, "s", {}, 0},                                  // a release without its press
        {false, "e", {}, 0},
        {false, "S S* s* S* s* S* s", {}, 1},                 // a held Space steps once
        {false, "E E* e* E* e* e", {0}, 0},                   // a held Enter chooses once
        {false, "E s e", {0}, 0},
        {false, "S E e s", {0}, 1},
        {false, "T T T", {}, 0},                              // no timer in stepped scanning
        {false, "S s S s S s S s S s S s S s S s S s S s S s S s S s S s", {}, 0},   // 14 steps wrap
        // automatic: the timer moves, Space chooses, Enter does nothing
        {true, "T T", {}, 2},
        {true, "T S s", {1}, 1},
        {true, "S T T s", {0}, 0},                            // held still while the switch is down
        {true, "S S* s* S* s* s", {0}, 0},
        {true, "E e", {}, 0},
        {true, "s", {}, 0},
        {true, "T S s T", {1}, 2},
        {true, "T S s T S s", {1, 2}, 2},
        {true, "S* s*", {}, 0},                               // only repeats: nothing
    };
    for (const auto &c : casi) {
        ScansioneTastiera s(14);
        std::vector<int> comunicati;
        s.Comunica = [&](int t) { comunicati.push_back(t); };
        s.ImpostaAutomatica(c.automatica);
        s.Attiva();
        esegui(s, c.sequenza);
        EXPECT_EQ(comunicati, c.comunicati) << (c.automatica ? "automatic: " : "stepped: ") << c.sequenza;
        EXPECT_EQ(s.posizione(), c.posizioneFinale) << c.sequenza;
    }
}

TEST(Scansione, BloccataSceglieMaNonSiMuove)
{
    for (bool automatica : {false, true}) {
        ScansioneTastiera s(14);
        std::vector<int> comunicati;
        s.Comunica = [&](int t) { comunicati.push_back(t); };
        s.ImpostaAutomatica(automatica);
        s.Attiva();
        s.ImpostaBloccata(true);
        s.ImpostaPosizione(13);
        esegui(s, automatica ? "T T S s T" : "S s T E e");
        EXPECT_EQ(s.posizione(), 13);
        EXPECT_EQ(comunicati, std::vector<int>{13});
    }
}

TEST(Scansione, InattivaNonSiMuoveENonComunica)
{
    for (bool automatica : {false, true}) {
        ScansioneTastiera s(14);
        std::vector<int> comunicati;
        s.Comunica = [&](int t) { comunicati.push_back(t); };
        s.ImpostaAutomatica(automatica);
        s.Reimposta();
        EXPECT_FALSE(s.timerInCorso());
        esegui(s, "S s E e T T");
        // A press seen while inactive does not make its release act later.
        s.Premuto(Interruttore::Spazio);
        s.Premuto(Interruttore::Invio);
        s.Attiva();
        esegui(s, "s e");
        s.Disattiva();
        esegui(s, "T S s E e");
        EXPECT_TRUE(comunicati.empty());
        EXPECT_EQ(s.posizione(), 0);
        EXPECT_FALSE(s.timerInCorso());
    }
}

TEST(Scansione, LaPressioneVistaPrimaDiDisattivaNonAgisce)
{
    ScansioneTastiera s(14);
    std::vector<int> comunicati;
    s.Comunica = [&](int t) { comunicati.push_back(t); };
    s.Attiva();
    esegui(s, "E S");
    s.Disattiva();
    s.Attiva();
    esegui(s, "e s");
    EXPECT_TRUE(comunicati.empty());
    EXPECT_EQ(s.posizione(), 0);
}

TEST(Scansione, IlTimerSegueModoEInterruttore)
{
    ScansioneTastiera s(6);
    s.ImpostaAutomatica(true);
    s.Reimposta();
    EXPECT_FALSE(s.timerInCorso()) << "not before Attiva";
    s.Attiva();
    EXPECT_TRUE(s.timerInCorso());
    const auto avvii = s.avviiTimer();
    s.Premuto(Interruttore::Spazio);
    EXPECT_FALSE(s.timerInCorso()) << "paused while Space is down";
    s.Rilasciato(Interruttore::Spazio);
    EXPECT_TRUE(s.timerInCorso());
    EXPECT_GT(s.avviiTimer(), avvii) << "restarted: a full step after the release";

    const auto prima = s.avviiTimer();
    s.Reimposta();   // a layout pass restarts it
    EXPECT_GT(s.avviiTimer(), prima);
    s.ImpostaAutomatica(false);
    s.Reimposta();
    EXPECT_FALSE(s.timerInCorso());
}

TEST(Scansione, IlGestoreCheCambiaTuttoNonRiavviaIlTimer)
{
    // The handler stops the scan: the restart after the choice must not happen.
    {
        ScansioneTastiera s(14);
        s.ImpostaAutomatica(true);
        s.Attiva();
        s.Comunica = [&](int) { s.Disattiva(); };
        esegui(s, "S s");
        EXPECT_FALSE(s.timerInCorso());
    }
    // The handler turns to stepped scanning (a layout pass): no timer either.
    {
        ScansioneTastiera s(14);
        s.ImpostaAutomatica(true);
        s.Attiva();
        s.Comunica = [&](int) {
            s.ImpostaAutomatica(false);
            s.Reimposta();
        };
        esegui(s, "S s");
        EXPECT_FALSE(s.timerInCorso());
    }
    // The handler destroys the scan.
    {
        auto s = std::make_unique<ScansioneTastiera>(14);
        s->ImpostaAutomatica(true);
        s->Attiva();
        int volte = 0;
        s->Comunica = [&](int) {
            ++volte;
            s.reset();
        };
        s->Premuto(Interruttore::Spazio);
        s->Rilasciato(Interruttore::Spazio);
        EXPECT_EQ(volte, 1);
        EXPECT_EQ(s, nullptr);
    }
}

TEST(Scansione, SenzaTastiUsabiliNonSiBlocca)
{
    ScansioneTastiera s(3);
    for (int i = 0; i < 3; ++i)
        s.ImpostaUtilizzabile(i, false);
    s.ImpostaPosizione(1);
    s.Passo();
    EXPECT_GE(s.posizione(), 0);
    EXPECT_LT(s.posizione(), 3);
}

} // namespace
