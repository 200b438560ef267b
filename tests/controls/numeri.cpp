// Reading numbers from text and number patterns.
#include "frame/numeri.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// One Val case: the text and the number expected back.
struct CasoVal {
    const char *testo;
    double atteso;
};

// Val skips blanks, tabs and newlines between digits ("1 234" gives 1234). It stops at the first
// character that cannot continue the number ("1,5" gives 1, "1.2.3" gives 1.2). It takes e, E or D
// as the exponent ("1D2" gives 100) and drops an exponent with no digits ("1e+" gives 1). "--3"
// and "&H10" give 0.
TEST(Numeri, ValLeggeIlNumeroInTestaComeIlRuntime)
{
    const CasoVal casi[] = {
        {"", 0},          {"abc", 0},       {".", 0},         {"-", 0},          {"7", 7},
        {"007", 7},       {"  42", 42},     {"1 234", 1234},  {"1\t2\n3", 123},  {"12.5", 12.5},
        {".5", 0.5},      {"5.", 5},        {"1,5", 1},       {"12abc", 12},     {"1.2.3", 1.2},
        {"-3", -3},       {"+3", 3},        {" - 3", -3},     {"--3", 0},        {"1e3", 1000},
        {"1D2", 100},     {"2.5E-1", 0.25}, {"1e", 1},        {"1e+", 1},        {"&H10", 0},
        {"0.0004", 0.0004},
    };
    for (const auto &c : casi)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.testo)), c.atteso) << "testo: \"" << c.testo << "\"";
}

// Too large clamps to the largest finite double with its sign, too small goes to 0, and a run of
// 5000 nines also clamps rather than giving infinity.
TEST(Numeri, ValNonDaMaiUnInfinito)
{
    EXPECT_EQ(Val(QStringLiteral("1e999999")), DBL_MAX);
    EXPECT_EQ(Val(QStringLiteral("-1e999999")), -DBL_MAX);
    EXPECT_EQ(Val(QStringLiteral("1e-999999")), 0.0);
    EXPECT_EQ(Val(QString(5000, QLatin1Char('9'))), DBL_MAX);
}

// entra false means ValValuta must give no value. diecimillesimi is the value times 10000.
struct CasoValuta {
    const char *testo;
    bool entra;
    int64_t diecimillesimi;
};

// The fifth decimal is rounded half to even: 0.00015 is 1.5 ten-thousandths and gives 2, and
// 0.00025 is 2.5 and also gives 2. The range ends at the 64-bit limits, and one ten-thousandth
// past the top fails. Text with no number ("abc") gives 0, not a failure.
TEST(Numeri, ValValutaEsattaAQuattroDecimali)
{
    const CasoValuta casi[] = {
        {"7", true, 70000},
        {"12.5", true, 125000},
        {"2.3456", true, 23456},
        {"2.0004", true, 20004},
        {"0.00005", true, 0},            // half to even: 0
        {"0.00015", true, 2},            // half to even: 2
        {"0.000151", true, 2},
        {"0.00025", true, 2},
        {"0.00026", true, 3},
        {"1 234", true, 12340000},
        {"-1.5", true, -15000},
        {"922337203685477.5807", true, INT64_MAX},
        {"-922337203685477.5808", true, INT64_MIN},
        {"922337203685477.5808", false, 0},
        {"99999999999999999999", false, 0},
        {"1e20", false, 0},
        {"abc", true, 0},
    };
    for (const auto &c : casi) {
        const auto v = ValValuta(QString::fromUtf8(c.testo));
        // ASSERT stops this case at a mismatch, so v is dereferenced only when present.
        ASSERT_EQ(v.has_value(), c.entra) << c.testo;
        if (v) {
            EXPECT_EQ(v->diecimillesimi, c.diecimillesimi) << c.testo;
        }
    }
}

// Half goes to even: 2.5 gives 2 and 3.5 gives 4. Empty text gives 0. Both bounds are inclusive,
// so -32768 fits, while 32768 and 1e30 give nullopt.
TEST(Numeri, ValInteroArrotondaEControllaIlCampo)
{
    EXPECT_EQ(ValIntero(QStringLiteral("12"), -32768, 32767), 12);
    EXPECT_EQ(ValIntero(QStringLiteral("2.5"), -32768, 32767), 2);
    EXPECT_EQ(ValIntero(QStringLiteral("3.5"), -32768, 32767), 4);
    EXPECT_EQ(ValIntero(QStringLiteral(""), -32768, 32767), 0);
    EXPECT_EQ(ValIntero(QStringLiteral("32768"), -32768, 32767), std::nullopt);
    EXPECT_EQ(ValIntero(QStringLiteral("-32768"), -32768, 32767), -32768);
    EXPECT_EQ(ValIntero(QStringLiteral("1e30"), -32768, 32767), std::nullopt);
}

// Each value is read through ValValuta, so it reaches FormattaNumero exact to four decimals.
struct CasoFormato {
    const char *pattern;
    const char *valore;   // read with ValValuta
    const char *atteso;
};

// A "#" with no digit for it vanishes, while blanks and other literals stay. So "### ### ##0" with
// 7 gives "  7": two blanks, then the "0" place. A "0" place is always filled, and decimal "0"
// places pad. Dropped decimals still leave the point ("2.0004" gives "2."). The sign goes in
// front, and an empty pattern writes the plain value.
TEST(Numeri, FormattaNumeroConIPatternDelProgramma)
{
    const CasoFormato casi[] = {
        {"# ##0", "7", " 7"},
        {"# ##0", "1234", "1 234"},
        {"# ##0", "12", " 12"},
        {"# ##0", "0", " 0"},
        {"# ##0", "12345", "12 345"},          // digits beyond the leftmost place go in front
        {"# ##0", "1234567", "1234 567"},
        {"### ###", "1234", "1 234"},
        {"### ###", "0", " "},                   // no "0" place: only the blank for zero
        {"### ### ##0", "7", "  7"},
        {"### ### ##0", "1234", " 1 234"},
        {"### ### ##0", "1234567", "1 234 567"},
        {"### ### ##0", "1234567890", "1234 567 890"},
        {"### ### ##0", "2.5", "  3"},          // half away from zero
        {"### ### ##0", "-7", "-  7"},
        {"### ### ##0.###", "12.5", "  12.5"},
        {"### ### ##0.###", "2.3456", "  2.346"},
        {"### ### ##0.###", "2.0004", "  2."},
        {"### ### ##0.###", "0.9996", "  1."},
        {"### ### ##0.###", "1234.125", " 1 234.125"},
        {"0.00", "1.5", "1.50"},
        {"#.##", "0.5", ".5"},
        {"0.0#", "1.5", "1.5"},
        {"0.#0", "1.5", "1.50"},
        {".##", "12.5", "12.5"},
        {"x#", "123", "x123"},
        {"", "12.5", "12.5"},
        {"", "-0.0001", "-0.0001"},
        {"0", "-0.4", "0"},                     // a value that rounds to zero has no sign
    };
    for (const auto &c : casi) {
        const auto v = ValValuta(QString::fromUtf8(c.valore));
        ASSERT_TRUE(v) << c.valore;
        EXPECT_EQ(FormattaNumero(*v, QString::fromUtf8(c.pattern), QStringLiteral(".")), QString::fromUtf8(c.atteso))
            << "pattern \"" << c.pattern << "\" value " << c.valore;
    }
}

// The third argument is the decimal point written out.
TEST(Numeri, FormattaNumeroUsaIlSeparatoreDato)
{
    EXPECT_EQ(FormattaNumero(*ValValuta(QStringLiteral("12.5")), QStringLiteral("##0.###"), QStringLiteral(",")),
              QStringLiteral("12,5"));
}

// Integers of each width and doubles each have their own call. INT64_MIN keeps all its digits, a
// double is rounded to the pattern (1234.6 gives "1 235"), and NaN gives an empty string.
TEST(Numeri, FormattaNumeroInteriEDoubleSenzaAmbiguita)
{
    const QString p = QStringLiteral("# ##0");
    EXPECT_EQ(FormattaNumero(int16_t(1234), p), QStringLiteral("1 234"));
    EXPECT_EQ(FormattaNumero(int32_t(7), p), QStringLiteral(" 7"));
    EXPECT_EQ(FormattaNumero(int64_t(9999), p), QStringLiteral("9 999"));
    EXPECT_EQ(FormattaNumero(INT64_MIN, p), QStringLiteral("-9223372036854775 808"));
    EXPECT_EQ(FormattaNumero(1234.6, p), QStringLiteral("1 235"));
    EXPECT_EQ(FormattaNumero(0.126, QStringLiteral("0.00"), QStringLiteral(".")), QStringLiteral("0.13"));
    EXPECT_EQ(FormattaNumero(std::numeric_limits<double>::quiet_NaN(), p), QString());
}

// testo drops trailing zeros (125000 gives "12.5") and keeps INT64_MIN exact. daIntero fails once
// the integer times 10000 leaves int64, as 922337203685478 does. daIntero32 always fits, so it
// returns a plain value.
TEST(Numeri, ValutaInTesto)
{
    EXPECT_EQ(Valuta{125000}.testo(), QStringLiteral("12.5"));
    EXPECT_EQ(Valuta{-30000}.testo(), QStringLiteral("-3"));
    EXPECT_EQ(Valuta{4}.testo(), QStringLiteral("0.0004"));
    EXPECT_EQ(Valuta{INT64_MIN}.testo(), QStringLiteral("-922337203685477.5808"));
    EXPECT_FALSE(Valuta::daIntero(922337203685478).has_value());
    EXPECT_EQ(Valuta::daIntero(-12)->diecimillesimi, -120000);
    EXPECT_EQ(Valuta::daIntero32(INT32_MIN).diecimillesimi, int64_t(INT32_MIN) * 10000);
    EXPECT_EQ(*ValValuta(QStringLiteral("007")), Valuta::daIntero32(7));
}

} // namespace
