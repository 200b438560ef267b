// The exercise generators: the order of their draws (pinned with a scripted
// random source), the additions each one may and may not give, and the table
// that picks a generator for a family and a kind.
#include "frame/casuale.h"
#include "frame/generatori.h"
#include "frame/stato.h"
#include "tests/support/support.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Scripted source -------------------------------------------------------

struct CopioneFinito {};

// A script of draws written as R(k) = v, listed as the rules read (R(0) and
// R(1) included, although they take nothing from the source and are left out
// of the script). Each becomes the fraction (v + 1/2)/k,
// so a generator that asks for a different k most likely reads a different
// value and the case fails. Running past the end throws, so a generator that
// keeps drawing cannot hang the test.
class Copione {
public:
    // Drops the R(0) and R(1) entries, because those calls never reach the source, then installs a
    // source that hands out the remaining entries in order. The lambda captures `this`, so the
    // script must outlive every draw made while it is installed.
    explicit Copione(std::vector<std::pair<int, int>> estrazioni)
    {
        for (const auto &e : estrazioni)
            if (e.first > 1)
                estrazioni_.push_back(e);
        ImpostaSorgenteCasuale([this] {
            // An overrun throws instead of returning a value. A generator that rejects and redraws
            // in a loop therefore ends with CopioneFinito rather than spinning forever.
            if (usate_ >= estrazioni_.size())
                throw CopioneFinito{};
            const auto [k, v] = estrazioni_[usate_++];
            // Each fraction sits in the middle of its slot. For example, R(10) = 9 becomes 0.95,
            // halfway through [0.9, 1.0), so small rounding cannot move it into a neighbouring
            // value.
            return (v + 0.5) / k;
        });
    }
    // Copies are forbidden because the installed source holds this object's address. A copy would
    // share it, and destroying either object would clear the source for both.
    Copione(const Copione &) = delete;
    Copione &operator=(const Copione &) = delete;
    // Clearing the source on destruction keeps later cases and tests from calling into a destroyed
    // script.
    ~Copione() { ImpostaSorgenteCasuale({}); }
    // Together with lunghezza, this lets a case check that every scripted draw was consumed, not
    // just that the script was not overrun.
    size_t usate() const { return usate_; }
    size_t lunghezza() const { return estrazioni_.size(); }

private:
    std::vector<std::pair<int, int>> estrazioni_;
    size_t usate_ = 0;
};

struct CasoCopione {
    const char *descrizione;
    Generatore genera;
    // Entries with k of 0 or 1 stay here for readability. The Copione constructor strips them.
    std::vector<std::pair<int, int>> estrazioni;  // R(k) = v, in the order drawn
    // These are the addition the generator must leave in the globals once the script has been
    // fully consumed.
    int totale, addendo1, addendo2;
};

using GeneraCopione = StatoPulito;

TEST_F(GeneraCopione, OrdineDelleEstrazioniERiestrazioniSecondoLeRegole)
{
    // Each row pins one draw sequence. For example, "complete 20" scripts R(20) = 19 and expects
    // 20 = 19 + 1. "Addend past 10" first draws 19 and 2, rejects the sum 21, then draws 19 and 1.
    const std::vector<CasoCopione> casi = {
        {"total 1 gives 0 + 1 (R(1) takes no draw)", GeneraEntro10, {{10, 0}, {1, 0}}, 1, 0, 1},
        {"compose 10", GeneraComponi10, {{10, 0}}, 10, 0, 10},
        {"addends within 10, first then second", GeneraAddendiEntro10, {{11, 10}, {11, 3}}, 13, 10, 3},
        {"ten plus", GeneraDieciPiu, {{11, 0}}, 10, 10, 0},
        {"complete 20", GeneraCompleta20, {{20, 19}}, 20, 19, 1},
        {"addend past 10: 19 + 2 rejected, both drawn again", GeneraAddendoOltre10,
         {{10, 9}, {10, 2}, {10, 9}, {10, 1}}, 20, 19, 1},
        {"no carry within 99: totals 11 and 1 redrawn, first addend 0 redrawn", GeneraEntro99SenzaCambio,
         {{10, 1}, {10, 1}, {10, 0}, {10, 1}, {10, 1}, {10, 2}, {1, 0}, {2, 0}, {1, 0}, {2, 1}}, 12, 1, 11},
        {"carry within 99: total and first addend drawn again together", GeneraEntro99ConCambio,
         {{79, 9}, {19, 0}, {79, 35}, {45, 2}}, 55, 7, 48},
        {"with or without carry within 99", GeneraEntro99ConESenzaCambio, {{99, 98}, {99, 42}}, 99, 42, 57},
        {"units only within 99", GeneraEntro99SoloUnita, {{98, 97}, {10, 2}, {98, 96}, {10, 1}}, 98, 97, 1},
        {"tens only within 99: 88 + 20 rejected", GeneraEntro99SoloDecine, {{88, 87}, {10, 2}, {88, 0}, {10, 9}},
         91, 1, 90},
        {"no carry within 999: 111 redrawn, then 200 only as 100 + 100", GeneraEntro999SenzaCambio,
         {{9, 0}, {10, 1}, {10, 1}, {9, 1}, {10, 0}, {10, 0}, {2, 0}, {0, 0}, {0, 0}, {2, 1}, {0, 0}, {0, 0}}, 200,
         100, 100},
        {"carry at the units: column sums, then digits, units split redrawn", GeneraEntro999CambioUnita,
         {{10, 3}, {9, 4}, {9, 2}, {3, 0}, {4, 3}, {12, 1}, {12, 10}, {12, 5}}, 352, 35, 317},
        {"carry at the units: a total below 100", GeneraEntro999CambioUnita,
         {{10, 0}, {9, 0}, {9, 8}, {0, 0}, {0, 0}, {18, 8}, {18, 9}}, 18, 9, 9},
        {"carry at the tens: hundreds, tens split, units", GeneraEntro999CambioDecine,
         {{9, 2}, {9, 8}, {10, 7}, {2, 1}, {18, 8}, {18, 9}, {7, 3}}, 387, 193, 194},
        {"one carry within 999, k = 1: at the units", GeneraEntro999UnCambio,
         {{2, 0}, {10, 0}, {9, 0}, {9, 0}, {0, 0}, {0, 0}, {10, 1}}, 10, 1, 9},
        {"one carry within 999, k = 2: at the tens", GeneraEntro999UnCambio,
         {{2, 1}, {9, 0}, {9, 0}, {10, 0}, {0, 0}, {10, 0}, {10, 1}, {0, 0}}, 100, 10, 90},
        {"two carries within 999: tens split before units split", GeneraEntro999DueCambi,
         {{9, 0}, {9, 0}, {9, 8}, {0, 0}, {10, 0}, {10, 1}, {18, 9}}, 118, 19, 99},
        {"with or without carries within 999", GeneraEntro999ConESenzaCambi, {{988, 987}, {988, 0}}, 988, 0, 988},
        {"units only within 999", GeneraEntro999SoloUnita, {{988, 987}, {10, 9}}, 997, 988, 9},
        {"tens only within 999: 988 + 20 rejected", GeneraEntro999SoloDecine, {{988, 987}, {10, 2}, {988, 900}, {10, 9}},
         991, 901, 90},
        {"hundreds only within 999", GeneraEntro999SoloCentinaia, {{988, 987}, {10, 1}, {988, 56}, {10, 0}}, 57, 57, 0},
        {"no carry within 9 999: 1011 redrawn, first addend 0 redrawn", GeneraEntro9999SenzaCambio,
         {{10, 1}, {10, 0}, {10, 1}, {10, 1}, {10, 3}, {10, 0}, {10, 0}, {10, 5},
          {3, 0}, {0, 0}, {0, 0}, {5, 0}, {3, 2}, {0, 0}, {0, 0}, {5, 4}}, 3005, 2004, 1001},
        {"one carry, c = 0: 1 + 9", GeneraEntro9999UnCambio,
         {{3, 0}, {10, 1}, {10, 9}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}}, 10, 1, 9},
        {"one carry, c = 1: each column's pair redrawn together", GeneraEntro9999UnCambio,
         {{3, 1}, {10, 5}, {10, 5}, {10, 4}, {10, 5}, {10, 3}, {10, 3}, {10, 7}, {10, 8},
          {10, 4}, {10, 5}, {10, 0}, {10, 0}, {10, 9}, {10, 1}, {10, 2}, {10, 7}}, 9159, 2074, 7085},
        {"one carry, c = 2: thousands at most 8", GeneraEntro9999UnCambio,
         {{3, 2}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 5}, {10, 5}, {10, 8}, {10, 1}, {10, 1}, {10, 7}}, 9000,
         1500, 7500},
        {"two carries, c = 0", GeneraEntro9999DueCambi,
         {{3, 0}, {10, 5}, {10, 5}, {10, 9}, {10, 0}, {10, 9}, {10, 1}, {10, 0}, {10, 0}, {10, 9}, {10, 0}}, 9110,
         9095, 15},
        {"two carries, c = 2: tens at most 8 under a carry", GeneraEntro9999DueCambi,
         {{3, 2}, {10, 9}, {10, 0}, {10, 9}, {10, 1}, {10, 4}, {10, 5}, {10, 4}, {10, 4},
          {10, 1}, {10, 8}, {10, 5}, {10, 5}, {10, 8}, {10, 1}, {10, 0}, {10, 8}}, 9090, 549, 8541},
        {"three carries: no choice drawn", GeneraEntro9999TreCambi,
         {{10, 1}, {10, 8}, {10, 1}, {10, 9}, {10, 9}, {10, 9}, {10, 5}, {10, 6}, {10, 4}, {10, 5}, {10, 0}, {10, 0}},
         1290, 591, 699},
        {"three carries: the smallest, 111 + 999", GeneraEntro9999TreCambi,
         {{10, 1}, {10, 9}, {10, 1}, {10, 9}, {10, 1}, {10, 9}, {10, 0}, {10, 0}}, 1110, 111, 999},
        {"with or without carries within 9 999: at most 9 888", GeneraEntro9999ConESenzaCambi, {{9888, 9887}, {9888, 5}},
         9888, 5, 9883},
        {"units only within 9 999: 9 999 + 1 rejected", GeneraEntro9999SoloUnita, {{9999, 9998}, {10, 1}, {9999, 9998}, {10, 0}},
         9999, 9999, 0},
        {"tens only within 9 999", GeneraEntro9999SoloDecine, {{9989, 9988}, {10, 1}}, 9999, 9989, 10},
        {"hundreds only within 9 999", GeneraEntro9999SoloCentinaia, {{9899, 9898}, {10, 2}, {9899, 9898}, {10, 1}},
         9999, 9899, 100},
        {"thousands only: 8 999 + 1 000", GeneraEntro9999SoloMigliaia, {{8999, 8998}, {10, 1}}, 9999, 8999, 1000},
        {"thousands only: 8 999 + 2 000 rejected, then 1 + 0", GeneraEntro9999SoloMigliaia,
         {{8999, 8998}, {10, 2}, {8999, 0}, {10, 0}}, 1, 1, 0},
    };
    for (const CasoCopione &c : casi) {
        // The scoped trace labels every failure inside this iteration with the case description.
        SCOPED_TRACE(c.descrizione);
        // Resetting the globals to -1 makes a generator that writes nothing fail here. Otherwise
        // the previous case's values could pass unnoticed.
        Totale = Addendo1 = Addendo2 = -1;
        // The script lives only for this iteration. Its destructor clears the source even when
        // `continue` skips the checks below.
        Copione copione(c.estrazioni);
        try {
            c.genera();
        } catch (const CopioneFinito &) {
            ADD_FAILURE() << "drew more than the " << copione.lunghezza() << " scripted values";
            // After an overrun the globals may hold a half-built addition, so comparing them would
            // add only noise.
            continue;
        }
        // An overrun is caught above and an underrun here. Between them, the generator must read
        // exactly the scripted number of draws.
        EXPECT_EQ(copione.usate(), copione.lunghezza()) << "left scripted draws unused";
        EXPECT_EQ(Totale, c.totale);
        EXPECT_EQ(Addendo1, c.addendo1);
        EXPECT_EQ(Addendo2, c.addendo2);
    }
}

TEST_F(GeneraCopione, RZeroEUnoNonEstraggonoNulla)
{
    // The two R(10) entries are separated by R(1) calls below. Any of those calls that consumed a
    // draw would shift the values that R(10) returns.
    Copione copione({{10, 9}, {10, 0}});
    // R(0) and R(1) return 0 before the first scripted draw is used.
    EXPECT_EQ(R(0), 0);
    EXPECT_EQ(R(1), 0);
    EXPECT_EQ(R(10), 9);
    // The R(1) between the two R(10) calls must not consume the second entry. If it did, R(10)
    // would throw CopioneFinito.
    EXPECT_EQ(R(1), 0);
    EXPECT_EQ(R(10), 0);
    // Only the two R(10) calls read from the source.
    EXPECT_EQ(copione.usate(), 2u);
    // Fractions a script could give outside [0, 1) still land inside the range.
    ImpostaSorgenteCasuale([] { return 1.0; });
    EXPECT_EQ(R(7), 6);
    // A negative fraction gives 0, not a negative value. The copione destructor still clears this
    // replacement source at the end of the test.
    ImpostaSorgenteCasuale([] { return -0.25; });
    EXPECT_EQ(R(7), 0);
}

// ---- Properties over many draws --------------------------------------------

int Cifra(int n, int colonna)
{
    // Column 0 is the units. For example, Cifra(352, 1) drops one digit to get 35 and returns 5.
    for (; colonna > 0; --colonna)
        n /= 10;
    return n % 10;
}

// One column of an addition, by the sum of the two addends' digits before any
// carry is added. `copre`: the second addend's digit is not 0 where the sum is
// not 0 (the first addend's digit was drawn below the column's total).
struct Colonna {
    // These are inclusive bounds on the sum of the two addends' digits in one column, taken before
    // any incoming carry.
    int minimo, massimo;
    bool copre = false;
};
// A free column's digit sum stays within 9, so it never carries, and its second digit is nonzero
// wherever the sum is.
constexpr Colonna Libera{0, 9, true};   // no carry, digits drawn below the total's
// A digit sum from 10 to 18 always produces a carry.
constexpr Colonna Riporta{10, 18};      // the column carries
constexpr Colonna AlPiu9{0, 9};
// Capping the sum at 8 means an incoming carry lifts it to at most 9, so the column still does not
// carry.
constexpr Colonna AlPiu8{0, 8};         // no carry although one arrives

// Columns from the units up; both addends have no digits past the last column.
bool Colonne(int a1, int a2, const std::vector<Colonna> &colonne)
{
    // limite grows to 10 to the power of the number of columns. The final check uses it to reject
    // addends with digits beyond the listed columns.
    int limite = 1;
    for (size_t i = 0; i < colonne.size(); ++i) {
        const int x = Cifra(a1, int(i)), y = Cifra(a2, int(i));
        const Colonna &c = colonne[i];
        // Example with two columns {Riporta, AlPiu8}: for 7 + 48, the units give 7 + 8 = 15, which
        // carries, and the tens give 0 + 4 = 4, which is at most 8. Both addends are below 100, so
        // the addition is accepted.
        if (x + y < c.minimo || x + y > c.massimo || (c.copre && x + y > 0 && y == 0))
            return false;
        limite *= 10;
    }
    // Besides ruling out extra digits, this also rejects negative addends whatever their column
    // sums were.
    return a1 >= 0 && a2 >= 0 && a1 < limite && a2 < limite;
}

// Both ends of the range are inclusive.
bool Tra(int v, int da, int a) { return v >= da && v <= a; }

// Total first: total in range, first addend below it.
std::function<bool(int, int)> TotalePrima(int da, int a)
{
    // The second addend must be at least 1. For example, TotalePrima(10, 10) admits 0 + 10 through
    // 9 + 1, but not 10 + 0.
    return [=](int a1, int a2) { return Tra(a1 + a2, da, a) && a1 >= 0 && a2 >= 1; };
}

// Add only units, tens, ...: the first addend in its range, the second `passo`
// times a digit, the sum within the limit.
std::function<bool(int, int)> Solo(int massimoPrimo, int passo, int limite)
{
    // The second addend must be an exact multiple of passo with a single-digit quotient. For
    // example, Solo(88, 10, 99) accepts 88 + 10 but rejects 88 + 20, because 108 exceeds 99.
    return [=](int a1, int a2) {
        return Tra(a1, 1, massimoPrimo) && a2 % passo == 0 && Tra(a2 / passo, 0, 9) && a1 + a2 <= limite;
    };
}

// What must appear among the draws.
enum class Copertura {
    // With this value, every admissible (first, second) pair up to massimo must be drawn at least
    // once.
    Coppie,  // every admissible addition
    // With this value, only the set of totals must match, because listing every pair would be too
    // costly or too sparse.
    Totali,  // every admissible total
    // With this value, no coverage is checked beyond maiTotali and schemi.
    Nessuna, // too many to list: only the rules and the carry patterns
};

struct Proprieta {
    const char *nome;
    Generatore genera;
    std::function<bool(int, int)> ammessa;
    Copertura copertura;
    // This value bounds the pair enumeration in both coverage checks. TotaliAmmessi also uses it
    // to choose between listing pairs and trying a few second addends per total.
    int massimo = 0;                               // largest addend, for enumerating the admissible set
    // Each listed pattern must be matched by at least one drawn addition, which proves that every
    // carry position is reachable.
    std::vector<std::vector<Colonna>> schemi = {};  // the carry patterns, one of which each addition follows
    std::vector<int> maiTotali = {};               // totals that must never occur
};

// The result accepts an addition if any one pattern matches it. The patterns are captured by
// value, so the returned function does not depend on the caller's vector.
std::function<bool(int, int)> UnoDegliSchemi(std::vector<std::vector<Colonna>> schemi)
{
    return [schemi](int a1, int a2) {
        for (const auto &s : schemi)
            if (Colonne(a1, a2, s))
                return true;
        return false;
    };
}

std::vector<Proprieta> TabellaProprieta()
{
    // This pattern carries at the units, keeps the tens at most 8 with a nonzero second digit, and
    // leaves the hundreds free. For example, 35 + 317 = 352 fits it, with columns 12, 4 and 3.
    const std::vector<Colonna> unita999{Riporta, {0, 8, true}, Libera};
    // This pattern carries at the tens, caps the hundreds at 8, and leaves the units free.
    const std::vector<Colonna> decine999{Libera, Riporta, {0, 8, true}};
    // The single carry can fall in the units, tens or hundreds. The column just above it must stay
    // at most 8, so the carry does not cascade.
    const std::vector<std::vector<Colonna>> unCambio9999{
        {Riporta, AlPiu8, AlPiu9, AlPiu9}, {AlPiu9, Riporta, AlPiu8, AlPiu9}, {AlPiu9, AlPiu9, Riporta, AlPiu8}};
    // The carries are in adjacent pairs (units and tens, tens and hundreds) or split between units
    // and hundreds. Each carry again leaves the column above it at most 8.
    const std::vector<std::vector<Colonna>> dueCambi9999{
        {Riporta, Riporta, AlPiu8, AlPiu9}, {AlPiu9, Riporta, Riporta, AlPiu8}, {Riporta, AlPiu8, Riporta, AlPiu8}};
    // With three carries the thousands column must stay at most 8. That cap is what keeps the
    // total within 9 999.
    const std::vector<std::vector<Colonna>> treCambi9999{{Riporta, Riporta, Riporta, AlPiu8}};

    return {
        {"GeneraEntro10", GeneraEntro10, TotalePrima(1, 10), Copertura::Coppie, 20},
        {"GeneraComponi10", GeneraComponi10, TotalePrima(10, 10), Copertura::Coppie, 20},
        {"GeneraAddendiEntro10", GeneraAddendiEntro10, [](int a1, int a2) { return Tra(a1, 0, 10) && Tra(a2, 0, 10); },
         Copertura::Coppie, 20},
        {"GeneraDieciPiu", GeneraDieciPiu, [](int a1, int a2) { return a1 == 10 && Tra(a2, 0, 10); },
         Copertura::Coppie, 20},
        {"GeneraAddendoOltre10", GeneraAddendoOltre10,
         [](int a1, int a2) { return Tra(a1, 10, 19) && Tra(a2, 0, 9) && a1 + a2 <= 20; }, Copertura::Coppie, 20},
        {"GeneraCompleta20", GeneraCompleta20, TotalePrima(20, 20), Copertura::Coppie, 20},

        {"GeneraEntro99SenzaCambio", GeneraEntro99SenzaCambio,
         [](int a1, int a2) { return a1 >= 1 && Colonne(a1, a2, {Libera, Libera}); }, Copertura::Coppie, 99, {},
         {1, 10, 11}},
        {"GeneraEntro99ConCambio", GeneraEntro99ConCambio,
         [](int a1, int a2) {
             const int t = a1 + a2;
             // The total runs from 20 to 98 and the first addend from 5 to t - 6, so the second
             // addend is at least 6. Since the units always carry, the total's units digit is at
             // most 8, which is why totals ending in 9 are listed as never occurring.
             return Tra(t, 20, 98) && Tra(a1, 5, t - 6) && Colonne(a1, a2, {Riporta, AlPiu8});
         },
         Copertura::Coppie, 99, {}, {29, 39, 49, 59, 69, 79, 89}},
        {"GeneraEntro99ConESenzaCambio", GeneraEntro99ConESenzaCambio, TotalePrima(1, 99), Copertura::Coppie, 99},
        {"GeneraEntro99SoloUnita", GeneraEntro99SoloUnita, Solo(98, 1, 99), Copertura::Coppie, 99},
        {"GeneraEntro99SoloDecine", GeneraEntro99SoloDecine, Solo(88, 10, 99), Copertura::Coppie, 99},

        {"GeneraEntro999SenzaCambio", GeneraEntro999SenzaCambio,
         [](int a1, int a2) { return a1 >= 1 && a1 + a2 >= 100 && Colonne(a1, a2, {Libera, Libera, Libera}); },
         Copertura::Totali, 999, {}, {100, 101, 110, 111}},
        {"GeneraEntro999CambioUnita", GeneraEntro999CambioUnita, UnoDegliSchemi({unita999}), Copertura::Totali, 999},
        {"GeneraEntro999CambioDecine", GeneraEntro999CambioDecine, UnoDegliSchemi({decine999}), Copertura::Totali,
         999},
        {"GeneraEntro999UnCambio", GeneraEntro999UnCambio, UnoDegliSchemi({unita999, decine999}), Copertura::Totali,
         999, {unita999, decine999}},
        {"GeneraEntro999DueCambi", GeneraEntro999DueCambi, UnoDegliSchemi({{Riporta, Riporta, {0, 8, true}}}),
         Copertura::Totali, 999},
        {"GeneraEntro999ConESenzaCambi", GeneraEntro999ConESenzaCambi, TotalePrima(1, 988), Copertura::Totali, 999},
        {"GeneraEntro999SoloUnita", GeneraEntro999SoloUnita, Solo(988, 1, 999), Copertura::Totali, 999},
        {"GeneraEntro999SoloDecine", GeneraEntro999SoloDecine, Solo(988, 10, 999), Copertura::Totali, 999},
        {"GeneraEntro999SoloCentinaia", GeneraEntro999SoloCentinaia, Solo(988, 100, 999), Copertura::Totali, 999},

        {"GeneraEntro9999SenzaCambio", GeneraEntro9999SenzaCambio,
         [](int a1, int a2) { return a1 >= 1 && Colonne(a1, a2, {Libera, Libera, Libera, Libera}); },
         Copertura::Nessuna, 9999, {{Libera, Libera, Libera, Libera}},
         {1, 10, 11, 100, 101, 110, 111, 1000, 1001, 1010, 1011, 1100, 1101, 1110, 1111}},
        {"GeneraEntro9999UnCambio", GeneraEntro9999UnCambio, UnoDegliSchemi(unCambio9999), Copertura::Nessuna, 9999,
         unCambio9999},
        {"GeneraEntro9999DueCambi", GeneraEntro9999DueCambi, UnoDegliSchemi(dueCambi9999), Copertura::Nessuna, 9999,
         dueCambi9999},
        {"GeneraEntro9999TreCambi", GeneraEntro9999TreCambi, UnoDegliSchemi(treCambi9999), Copertura::Nessuna, 9999,
         treCambi9999},
        {"GeneraEntro9999ConESenzaCambi", GeneraEntro9999ConESenzaCambi, TotalePrima(1, 9888), Copertura::Totali,
         9999},
        {"GeneraEntro9999SoloUnita", GeneraEntro9999SoloUnita, Solo(9999, 1, 9999), Copertura::Nessuna, 9999},
        {"GeneraEntro9999SoloDecine", GeneraEntro9999SoloDecine, Solo(9989, 10, 9999), Copertura::Nessuna, 9999},
        {"GeneraEntro9999SoloCentinaia", GeneraEntro9999SoloCentinaia, Solo(9899, 100, 9999), Copertura::Nessuna,
         9999},
        {"GeneraEntro9999SoloMigliaia", GeneraEntro9999SoloMigliaia, Solo(8999, 1000, 9999), Copertura::Nessuna, 9999},
    };
}

// Every admissible total, as flags over 0 to 9 999. Within 999 by listing
// every pair; within 9 999 (only "total first" kinds list their totals) by
// trying a few second addends for each total.
std::vector<bool> TotaliAmmessi(const Proprieta &p)
{
    // The vector is indexed directly by the total, so every total from 0 to 9 999 has a slot.
    std::vector<bool> totali(10000, false);
    // Listing every pair is about a million rule calls at most, which is affordable up to 999.
    if (p.massimo <= 999) {
        for (int a1 = 0; a1 <= p.massimo; ++a1)
            for (int a2 = 0; a2 <= p.massimo; ++a2)
                if (p.ammessa(a1, a2))
                    totali[size_t(a1 + a2)] = true;
        return totali;
    }
    // A total counts as admissible as soon as any second addend from 0 to 9 passes. This is enough
    // for TotalePrima rules, where a second addend of 1 always works once the total is in range.
    for (int t = 0; t <= 9999; ++t)
        for (int a2 = 0; a2 <= t && a2 < 10 && !totali[size_t(t)]; ++a2)
            totali[size_t(t)] = p.ammessa(t - a2, a2);
    return totali;
}

// Reports the first few places where the drawn flags differ from the expected.
void ConfrontaInsiemi(const std::vector<bool> &visti, const std::vector<bool> &attesi,
                      const std::function<std::string(size_t)> &nome)
{
    ASSERT_EQ(visti.size(), attesi.size());
    int differenze = 0;
    // Reporting stops after five differences, so one broken generator cannot flood the output.
    for (size_t i = 0; i < visti.size() && differenze < 5; ++i)
        if (visti[i] != attesi[i]) {
            ++differenze;
            // An expected flag means the drawn set misses an admissible case. Otherwise the
            // generator produced something the rule forbids.
            ADD_FAILURE() << nome(i) << (attesi[i] ? " never drawn" : " drawn but not admissible");
        }
}

using GeneraProprieta = StatoPulito;

TEST_F(GeneraProprieta, OgniGeneratoreRispettaLeSueRegoleEArrivaDovePuo)
{
    // With this many draws, the coverage checks expect every admissible case to appear at least
    // once.
    constexpr int estrazioni = 200000;
    for (const Proprieta &p : TabellaProprieta()) {
        SCOPED_TRACE(p.nome);
        // Reseeding for each generator makes each run reproducible and independent of the order of
        // the table.
        InizializzaCasuale(20240611u);
        const size_t lato = size_t(p.massimo) + 1;
        // Pair flags are allocated only for Coppie kinds. Their massimo is at most 99, which gives
        // 100 by 100 flags, whereas 9 999 would need about 10^8.
        std::vector<bool> coppie(p.copertura == Copertura::Coppie ? lato * lato : 0, false);
        std::vector<bool> totali(10000, false);
        std::vector<bool> schemiVisti(p.schemi.size(), false);
        int errori = 0;
        // The loop stops after five inadmissible results, so a failing generator reports briefly.
        for (int i = 0; i < estrazioni && errori < 5; ++i) {
            p.genera();
            const int t = Totale, a1 = Addendo1, a2 = Addendo2;
            // A result that fails either the sum or the rule is reported and left out of every
            // coverage set. This keeps bad indices out of the flag vectors.
            if (t != a1 + a2 || !p.ammessa(a1, a2)) {
                ADD_FAILURE() << t << " = " << a1 << " + " << a2 << " is not admissible";
                ++errori;
                continue;
            }
            totali[size_t(t)] = true;
            if (!coppie.empty())
                coppie[size_t(a1) * lato + size_t(a2)] = true;
            for (size_t s = 0; s < p.schemi.size(); ++s)
                schemiVisti[s] = schemiVisti[s] || Colonne(a1, a2, p.schemi[s]);
        }
        for (const int t : p.maiTotali)
            EXPECT_FALSE(totali[size_t(t)]) << "total " << t << " must never occur";
        if (p.copertura == Copertura::Coppie) {
            // The expected pairs are computed with the same rule over the same grid, so the two
            // vectors line up index for index.
            std::vector<bool> attese(lato * lato, false);
            for (size_t a1 = 0; a1 < lato; ++a1)
                for (size_t a2 = 0; a2 < lato; ++a2)
                    attese[a1 * lato + a2] = p.ammessa(int(a1), int(a2));
            ConfrontaInsiemi(coppie, attese, [lato](size_t i) {
                // The flag index is turned back into its pair. For example, with lato 21, index 50
                // reads "2 + 8".
                return std::to_string(i / lato) + " + " + std::to_string(i % lato);
            });
        } else if (p.copertura == Copertura::Totali) {
            // The rule's totals are compared with the totals drawn across the whole run.
            ConfrontaInsiemi(totali, TotaliAmmessi(p), [](size_t i) { return "total " + std::to_string(i); });
        }
        for (size_t s = 0; s < p.schemi.size(); ++s)
            EXPECT_TRUE(schemiVisti[s]) << "carry pattern " << s << " never drawn";
    }
}

// The pairs of "addend past 10" are equally likely: each of the 64 turns up
// near 1/64 of the time.
TEST_F(GeneraProprieta, AddendoOltreDieciOgniCoppiaUgualmenteProbabile)
{
    // With 1 000 expected per pair, the 800 to 1 200 band allows about 20% deviation.
    constexpr int estrazioni = 64000;
    std::map<std::pair<int, int>, int> conteggi;
    for (int i = 0; i < estrazioni; ++i) {
        GeneraAddendoOltre10();
        ++conteggi[{Addendo1, Addendo2}];
    }
    // There are 64 pairs: the first addends 10 and 11 allow 10 second addends each, then 12
    // through 19 allow 9 down to 2, which gives 10 + 10 + 9 + ... + 2. An exact count of 64 rules
    // out both missing and extra pairs.
    ASSERT_EQ(conteggi.size(), 64u);
    for (const auto &[coppia, n] : conteggi)
        EXPECT_TRUE(Tra(n, 800, 1200)) << coppia.first << " + " << coppia.second << ": " << n;
}

// ---- Selection -------------------------------------------------------------

struct Riga {
    Generatore genera;
    // Each field is the kind number that selects this generator in one family's numbering.
    int totale, addendo, lu, hlu, abaco;  // 0: not in that column
};

// The selection table of the five families with generators, row by row.
const std::vector<Riga> &TabellaSelezione()
{
    // In each column the nonzero kinds run from 1 upward without gaps. So the count of nonzero
    // entries in a column is the family's number of kinds.
    static const std::vector<Riga> righe = {
        {GeneraEntro10, 1, 2, 0, 0, 0},
        {GeneraComponi10, 0, 1, 0, 0, 0},
        {GeneraAddendiEntro10, 2, 0, 0, 0, 0},
        {GeneraDieciPiu, 3, 3, 0, 0, 0},
        {GeneraAddendoOltre10, 4, 0, 0, 0, 0},
        {GeneraCompleta20, 0, 4, 0, 0, 0},
        {GeneraEntro99SenzaCambio, 5, 0, 1, 0, 1},
        {GeneraEntro99ConCambio, 6, 0, 2, 0, 2},
        {GeneraEntro99ConESenzaCambio, 7, 0, 3, 0, 3},
        {GeneraEntro99SoloUnita, 8, 0, 4, 0, 4},
        {GeneraEntro99SoloDecine, 9, 0, 5, 0, 5},
        {GeneraEntro999SenzaCambio, 10, 0, 0, 1, 6},
        {GeneraEntro999CambioUnita, 11, 0, 0, 2, 7},
        {GeneraEntro999CambioDecine, 12, 0, 0, 3, 8},
        {GeneraEntro999UnCambio, 13, 0, 0, 4, 9},
        {GeneraEntro999DueCambi, 14, 0, 0, 5, 10},
        {GeneraEntro999ConESenzaCambi, 15, 0, 0, 6, 11},
        {GeneraEntro999SoloUnita, 16, 0, 0, 7, 12},
        {GeneraEntro999SoloDecine, 17, 0, 0, 8, 13},
        {GeneraEntro999SoloCentinaia, 18, 0, 0, 9, 14},
        {GeneraEntro9999SenzaCambio, 19, 0, 0, 0, 15},
        {GeneraEntro9999UnCambio, 20, 0, 0, 0, 16},
        {GeneraEntro9999DueCambi, 21, 0, 0, 0, 17},
        {GeneraEntro9999TreCambi, 22, 0, 0, 0, 18},
        {GeneraEntro9999ConESenzaCambi, 23, 0, 0, 0, 19},
        {GeneraEntro9999SoloUnita, 24, 0, 0, 0, 20},
        {GeneraEntro9999SoloDecine, 25, 0, 0, 0, 21},
        {GeneraEntro9999SoloCentinaia, 26, 0, 0, 0, 22},
        {GeneraEntro9999SoloMigliaia, 27, 0, 0, 0, 23},
    };
    return righe;
}

// Each family is paired with a member pointer to its column. The selection tests can then walk
// every family over the same table.
const std::vector<std::pair<Famiglia, int Riga::*>> colonneSelezione = {
    {Famiglia::EsercizioNumeriTotale, &Riga::totale}, {Famiglia::EsercizioNumeriAddendo, &Riga::addendo},
    {Famiglia::EsercizioLU, &Riga::lu},               {Famiglia::EsercizioHLU, &Riga::hlu},
    {Famiglia::EsercizioAbaco, &Riga::abaco},
};

using GeneraSelezione = StatoPulito;

TEST_F(GeneraSelezione, OgniTipoDiOgniFamigliaHaIlSuoGeneratore)
{
    // SCOPED_TRACE prints the family as its integer value, because the enum has no printable name
    // here.
    for (const auto &[famiglia, colonna] : colonneSelezione) {
        SCOPED_TRACE(int(famiglia));
        int tipi = 0;
        for (const Riga &r : TabellaSelezione()) {
            // The member pointer picks this family's kind number out of the row.
            const int tipo = r.*colonna;
            if (tipo == 0)
                continue;
            ++tipi;
            // Every numbered kind must map to exactly the generator in that row.
            EXPECT_EQ(GeneratorePer(famiglia, tipo), r.genera) << "kind " << tipo;
        }
        // Matching the count keeps the family from having kinds that the table does not list.
        EXPECT_EQ(NumeroTipi(famiglia), tipi);
    }
    // These two families have no kinds, so every kind number, including 0, yields no generator.
    for (const Famiglia f : {Famiglia::EsercizioBarre, Famiglia::EsercizioTabella}) {
        EXPECT_EQ(NumeroTipi(f), 0);
        for (int tipo = 0; tipo <= 10; ++tipo)
            EXPECT_EQ(GeneratorePer(f, tipo), nullptr);
    }
}

TEST_F(GeneraSelezione, UnTipoNotoEstraeColSuoGeneratore)
{
    for (const auto &[famiglia, colonna] : colonneSelezione)
        for (const Riga &r : TabellaSelezione()) {
            const int tipo = r.*colonna;
            if (tipo == 0)
                continue;
            // The generator is run once directly from a fixed seed to record the expected
            // addition.
            InizializzaCasuale(99u);
            r.genera();
            const int attesi[] = {Totale, Addendo1, Addendo2};
            // Reseeding and clearing the globals means GeneraAddizione must repeat the same draws
            // from the start and write every value itself. Any extra draw before the generator
            // runs would change the result.
            InizializzaCasuale(99u);
            Totale = Addendo1 = Addendo2 = -1;
            EXPECT_TRUE(GeneraAddizione(famiglia, tipo));
            EXPECT_EQ(Totale, attesi[0]);
            EXPECT_EQ(Addendo1, attesi[1]);
            EXPECT_EQ(Addendo2, attesi[2]);
        }
}

// A kind the family does not have must not leave the old addition on screen:
// the family's first kind draws instead, and the caller hears false.
TEST_F(GeneraSelezione, UnTipoSconosciutoEstraeIlPrimoTipoDellaFamiglia)
{
    for (const auto &[famiglia, colonna] : colonneSelezione) {
        SCOPED_TRACE(int(famiglia));
        // The invalid kinds are zero, a negative value, one past the last kind, and a large value.
        for (const int tipo : {0, -1, NumeroTipi(famiglia) + 1, 32767}) {
            InizializzaCasuale(7u);
            // The expected result is kind 1 drawn from the same seed, because the fallback must
            // draw exactly like the first kind.
            GeneratorePer(famiglia, 1)();
            const int attesi[] = {Totale, Addendo1, Addendo2};
            InizializzaCasuale(7u);
            // These sentinels lie outside any generated range, so an addition left unchanged is
            // caught.
            Totale = 30000, Addendo1 = 20000, Addendo2 = 10000;
            // The fallback still draws, but it reports false so the caller knows the requested
            // kind was not used.
            EXPECT_FALSE(GeneraAddizione(famiglia, tipo)) << "kind " << tipo;
            EXPECT_EQ(Totale, attesi[0]);
            EXPECT_EQ(Addendo1, attesi[1]);
            EXPECT_EQ(Addendo2, attesi[2]);
        }
    }
    // The bars and the hundred square draw their own additions: nothing here
    // touches theirs.
    for (const Famiglia f : {Famiglia::EsercizioBarre, Famiglia::EsercizioTabella}) {
        // No reseed is needed here because neither family draws. The values just have to survive
        // the call unchanged.
        Totale = 7, Addendo1 = 3, Addendo2 = 4;
        EXPECT_FALSE(GeneraAddizione(f, 1));
        EXPECT_EQ(Totale, 7);
        EXPECT_EQ(Addendo1, 3);
        EXPECT_EQ(Addendo2, 4);
    }
}

} // namespace
