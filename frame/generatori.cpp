#include "frame/generatori.h"

#include "frame/casuale.h"
#include "frame/stato.h"

#include <array>
#include <cassert>
#include <initializer_list>

namespace {

// Every value stays within 0 to 9 999 (well inside 16 bits); the sum is the
// callers' promise, checked in debug builds.
void Scrivi(int totale, int addendo1, int addendo2)
{
    assert(totale == addendo1 + addendo2);
    assert(totale >= 0 && totale <= 9999 && addendo1 >= 0 && addendo2 >= 0);
    Totale = static_cast<int16_t>(totale);
    Addendo1 = static_cast<int16_t>(addendo1);
    Addendo2 = static_cast<int16_t>(addendo2);
}

// Total first: the first addend below the total, the second the rest (never 0).
void TotalePrima(int totale)
{
    const int a1 = R(totale);
    Scrivi(totale, a1, totale - a1);
}

// True when every digit is 0 or 1: such a total admits no first addend but 0
// without a carry, so the no-carry kinds draw it again.
bool SoloZeriEUni(std::initializer_list<int> cifre)
{
    for (const int c : cifre)
        if (c > 1)
            return false;
    return true;
}

// No-carry digits: the first addend takes in every column a digit below the
// total's, highest column first, all of them drawn again while it is 0. The
// caller guarantees a digit of 2 or more, so the loop ends.
void CifreSenzaCambio(std::initializer_list<int> cifreTotale)
{
    int totale = 0;
    for (const int c : cifreTotale)
        totale = totale * 10 + c;
    int a1 = 0;
    do {
        a1 = 0;
        for (const int c : cifreTotale)
            a1 = a1 * 10 + R(c);
    } while (a1 == 0);
    Scrivi(totale, a1, totale - a1);
}

// Split of a carrying column sum s (10 to 18): the first addend's digit, drawn
// again until both digits are at most 9. The second digit is s minus it.
int DividiColonna(int s)
{
    int a = 0;
    do {
        a = R(s);
    } while (a > 9 || s - a > 9);
    return a;
}

// "Addends first" with a bound: both drawn again, together, until the sum is
// within the limit. The second addend is `passo` times a digit.
void AddendiEntro(int limite, int primoMassimo, int passo)
{
    int a1 = 0, a2 = 0;
    do {
        a1 = R(primoMassimo) + 1;
        a2 = passo * R(10);
    } while (a1 + a2 > limite);
    Scrivi(a1 + a2, a1, a2);
}

// Column rules of the carry kinds within 9 999.
enum Regola { Riporto, AlPiu9, AlPiu8 };

// Column pairs, units first: x and y drawn again, together, until their sum
// meets the column's rule. regole[0] is the units, regole[3] the thousands.
void ColonneConRegole(const std::array<Regola, 4> &regole)
{
    int a1 = 0, a2 = 0, peso = 1;
    for (const Regola regola : regole) {
        int x = 0, y = 0;
        for (;;) {
            x = R(10);
            y = R(10);
            const int s = x + y;
            if (regola == Riporto ? s >= 10 : s <= (regola == AlPiu9 ? 9 : 8))
                break;
        }
        a1 += peso * x;
        a2 += peso * y;
        peso *= 10;
    }
    Scrivi(a1 + a2, a1, a2);
}

} // namespace

// ---- Within 20 -------------------------------------------------------------

void GeneraEntro10() { TotalePrima(R(10) + 1); }

void GeneraComponi10() { TotalePrima(10); }

void GeneraAddendiEntro10()
{
    const int a1 = R(11);
    const int a2 = R(11);
    Scrivi(a1 + a2, a1, a2);
}

void GeneraDieciPiu()
{
    const int a2 = R(11);
    Scrivi(10 + a2, 10, a2);
}

void GeneraAddendoOltre10()
{
    int a1 = 0, a2 = 0;
    do {
        a1 = R(10) + 10;
        a2 = R(10);
    } while (a1 + a2 > 20);
    Scrivi(a1 + a2, a1, a2);
}

void GeneraCompleta20() { TotalePrima(20); }

// ---- Within 99 -------------------------------------------------------------

void GeneraEntro99SenzaCambio()
{
    int d = 0, u = 0;
    do {
        d = R(10);
        u = R(10);
    } while (SoloZeriEUni({d, u}));
    CifreSenzaCambio({d, u});
}

void GeneraEntro99ConCambio()
{
    int t = 0, a1 = 0, a2 = 0;
    do {
        t = R(79) + 20;
        a1 = R(t - 10) + 5;
        a2 = t - a1;
    } while (a1 % 10 + a2 % 10 <= 9);
    Scrivi(t, a1, a2);
}

void GeneraEntro99ConESenzaCambio() { TotalePrima(R(99) + 1); }

void GeneraEntro99SoloUnita() { AddendiEntro(99, 98, 1); }

void GeneraEntro99SoloDecine() { AddendiEntro(99, 88, 10); }

// ---- Within 999 ------------------------------------------------------------

void GeneraEntro999SenzaCambio()
{
    int h = 0, d = 0, u = 0;
    do {
        h = R(9) + 1;
        d = R(10);
        u = R(10);
    } while (SoloZeriEUni({h, d, u}));
    CifreSenzaCambio({h, d, u});
}

void GeneraEntro999CambioUnita()
{
    // Column sums; the tens stay at 8 at most so the carry makes no second one.
    const int h = R(10);
    const int d = R(9);
    const int u = R(9) + 10;
    const int t = 100 * h + 10 * d + u;
    const int ch = R(h);
    const int cd = R(d);
    const int cu = DividiColonna(u);
    const int a1 = 100 * ch + 10 * cd + cu;
    Scrivi(t, a1, t - a1);
}

void GeneraEntro999CambioDecine()
{
    const int h = R(9);
    const int d = R(9) + 10;
    const int u = R(10);
    const int t = 100 * h + 10 * d + u;
    const int ch = R(h);
    const int cd = DividiColonna(d);
    const int cu = R(u);
    const int a1 = 100 * ch + 10 * cd + cu;
    Scrivi(t, a1, t - a1);
}

void GeneraEntro999UnCambio()
{
    if (R(2) + 1 == 1)
        GeneraEntro999CambioUnita();
    else
        GeneraEntro999CambioDecine();
}

void GeneraEntro999DueCambi()
{
    const int h = R(9);
    const int d = R(9) + 10;
    const int u = R(9) + 10;
    const int t = 100 * h + 10 * d + u;
    const int ch = R(h);
    const int cd = DividiColonna(d);
    const int cu = DividiColonna(u);
    const int a1 = 100 * ch + 10 * cd + cu;
    Scrivi(t, a1, t - a1);
}

void GeneraEntro999ConESenzaCambi() { TotalePrima(R(988) + 1); }

void GeneraEntro999SoloUnita() { AddendiEntro(999, 988, 1); }

void GeneraEntro999SoloDecine() { AddendiEntro(999, 988, 10); }

void GeneraEntro999SoloCentinaia() { AddendiEntro(999, 988, 100); }

// ---- Within 9 999 ----------------------------------------------------------

void GeneraEntro9999SenzaCambio()
{
    int m = 0, h = 0, d = 0, u = 0;
    do {
        m = R(10);
        h = R(10);
        d = R(10);
        u = R(10);
    } while (SoloZeriEUni({m, h, d, u}));
    CifreSenzaCambio({m, h, d, u});
}

void GeneraEntro9999UnCambio()
{
    // Units, tens, hundreds, thousands; a carry arriving makes the next column
    // "at most 8" so it does not carry again.
    static constexpr std::array<std::array<Regola, 4>, 3> casi{{
        {Riporto, AlPiu8, AlPiu9, AlPiu9},
        {AlPiu9, Riporto, AlPiu8, AlPiu9},
        {AlPiu9, AlPiu9, Riporto, AlPiu8},
    }};
    ColonneConRegole(casi[static_cast<size_t>(R(3))]);
}

void GeneraEntro9999DueCambi()
{
    static constexpr std::array<std::array<Regola, 4>, 3> casi{{
        {Riporto, Riporto, AlPiu8, AlPiu9},
        {AlPiu9, Riporto, Riporto, AlPiu8},
        {Riporto, AlPiu8, Riporto, AlPiu8},
    }};
    ColonneConRegole(casi[static_cast<size_t>(R(3))]);
}

void GeneraEntro9999TreCambi() { ColonneConRegole({Riporto, Riporto, Riporto, AlPiu8}); }

void GeneraEntro9999ConESenzaCambi() { TotalePrima(R(9888) + 1); }

void GeneraEntro9999SoloUnita() { AddendiEntro(9999, 9999, 1); }

void GeneraEntro9999SoloDecine() { AddendiEntro(9999, 9989, 10); }

void GeneraEntro9999SoloCentinaia() { AddendiEntro(9999, 9899, 100); }

void GeneraEntro9999SoloMigliaia() { AddendiEntro(9999, 8999, 1000); }

// ---- Selection -------------------------------------------------------------

namespace {

// From GeneraEntro99SenzaCambio on, in this order: find-the-total numbers 5 to
// 27, abacus 1 to 23, blocks within 99 the first five, within 999 the next nine.
constexpr std::array<Generatore, 23> oltre20{
    GeneraEntro99SenzaCambio,      GeneraEntro99ConCambio,       GeneraEntro99ConESenzaCambio,
    GeneraEntro99SoloUnita,        GeneraEntro99SoloDecine,      GeneraEntro999SenzaCambio,
    GeneraEntro999CambioUnita,     GeneraEntro999CambioDecine,   GeneraEntro999UnCambio,
    GeneraEntro999DueCambi,        GeneraEntro999ConESenzaCambi, GeneraEntro999SoloUnita,
    GeneraEntro999SoloDecine,      GeneraEntro999SoloCentinaia,  GeneraEntro9999SenzaCambio,
    GeneraEntro9999UnCambio,       GeneraEntro9999DueCambi,      GeneraEntro9999TreCambi,
    GeneraEntro9999ConESenzaCambi, GeneraEntro9999SoloUnita,     GeneraEntro9999SoloDecine,
    GeneraEntro9999SoloCentinaia,  GeneraEntro9999SoloMigliaia,
};

constexpr std::array<Generatore, 4> totaleEntro20{
    GeneraEntro10, GeneraAddendiEntro10, GeneraDieciPiu, GeneraAddendoOltre10};

constexpr std::array<Generatore, 4> addendoEntro20{
    GeneraComponi10, GeneraEntro10, GeneraDieciPiu, GeneraCompleta20};

} // namespace

int NumeroTipi(Famiglia famiglia)
{
    switch (famiglia) {
    case Famiglia::EsercizioNumeriTotale:
        return int(totaleEntro20.size() + oltre20.size());
    case Famiglia::EsercizioNumeriAddendo:
        return int(addendoEntro20.size());
    case Famiglia::EsercizioLU:
        return 5;
    case Famiglia::EsercizioHLU:
        return 9;
    case Famiglia::EsercizioAbaco:
        return int(oltre20.size());
    case Famiglia::EsercizioBarre:
    case Famiglia::EsercizioTabella:
        break;
    }
    return 0;
}

Generatore GeneratorePer(Famiglia famiglia, int tipo)
{
    if (tipo < 1 || tipo > NumeroTipi(famiglia))
        return nullptr;
    const auto i = static_cast<size_t>(tipo - 1);
    switch (famiglia) {
    case Famiglia::EsercizioNumeriTotale:
        return i < totaleEntro20.size() ? totaleEntro20[i] : oltre20[i - totaleEntro20.size()];
    case Famiglia::EsercizioNumeriAddendo:
        return addendoEntro20[i];
    case Famiglia::EsercizioLU:
    case Famiglia::EsercizioAbaco:
        return oltre20[i];
    case Famiglia::EsercizioHLU:
        return oltre20[5 + i];
    case Famiglia::EsercizioBarre:
    case Famiglia::EsercizioTabella:
        break;
    }
    return nullptr;
}

namespace {
std::function<void(Generatore)> &estrazioneProva()
{
    static std::function<void(Generatore)> e;
    return e;
}

void Estrai(Generatore g)
{
    if (estrazioneProva())
        estrazioneProva()(g);
    else
        g();
}
} // namespace

void ImpostaEstrazioneProva(std::function<void(Generatore)> estrazione) { estrazioneProva() = std::move(estrazione); }

bool GeneraAddizione(Famiglia famiglia, int tipo)
{
    if (const Generatore g = GeneratorePer(famiglia, tipo)) {
        Estrai(g);
        return true;
    }
    // An unknown kind: the family's first kind, whose numbers fit every
    // answer box and layout of the family, rather than yesterday's addition.
    if (const Generatore primo = GeneratorePer(famiglia, 1))
        Estrai(primo);
    return false;
}
