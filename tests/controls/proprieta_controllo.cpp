// The design data of reusable controls and their colour numbers.
#include "platform/proprieta_controllo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A value is stored only when it differs from the default. Comparison is by value across types, so
// 14737632.0 against 14737632 is not stored. Names are matched without regard to case, so
// "aiutovisibile" clears "AiutoVisibile" and "TEXT" finds "Text".
TEST(ProprietaControllo, SoloIValoriDiversiDalPredefinitoRestano)
{
    DatiProgetto d;
    d.WriteProperty(QStringLiteral("TempoScansione"), 4, 4);
    d.WriteProperty(QStringLiteral("AiutoVisibile"), false, true);
    d.WriteProperty(QStringLiteral("ColoreSfondo"), 14737632.0, 14737632);
    d.WriteProperty(QStringLiteral("NomeFont"), QStringLiteral("Arial"), QStringLiteral("Tahoma"));
    EXPECT_EQ(d.nomi(), (QStringList{QStringLiteral("AiutoVisibile"), QStringLiteral("NomeFont")}));
    // Writing the default again removes a stored value.
    d.WriteProperty(QStringLiteral("aiutovisibile"), true, true);
    EXPECT_EQ(d.nomi(), QStringList{QStringLiteral("NomeFont")});
    // An empty text differs from a default text.
    d.WriteProperty(QStringLiteral("Text"), QString(), QStringLiteral("Text1"));
    EXPECT_TRUE(d.contiene(QStringLiteral("TEXT")));
    EXPECT_EQ(d.leggiTesto(QStringLiteral("Text"), QStringLiteral("Text1")), QString());
}

// Text is parsed into the asked type: "True", "false", 1 and "12" are read. A value that is
// unreadable or outside int16, such as "abc" or 100000, or NaN for a double, gives back the
// fallback.
TEST(ProprietaControllo, LetturaTipizzataConRipiego)
{
    const DatiProgetto d{{"Vero", "True"},          {"Falso", "false"},        {"Uno", 1},
                         {"Numero", "12"},          {"Parola", "abc"},         {"Enorme", 100000},
                         {"Colore", "16711680"},    {"NonNumero", std::nan("")}};
    EXPECT_TRUE(d.leggiBool(QStringLiteral("Vero"), false));
    EXPECT_FALSE(d.leggiBool(QStringLiteral("Falso"), true));
    EXPECT_TRUE(d.leggiBool(QStringLiteral("Uno"), false));
    EXPECT_TRUE(d.leggiBool(QStringLiteral("Parola"), true));
    EXPECT_TRUE(d.leggiBool(QStringLiteral("Manca"), true));
    EXPECT_EQ(d.leggiIntero16(QStringLiteral("Numero"), 4), 12);
    EXPECT_EQ(d.leggiIntero16(QStringLiteral("Parola"), 4), 4);
    EXPECT_EQ(d.leggiIntero16(QStringLiteral("Enorme"), 4), 4);
    EXPECT_EQ(d.leggiDouble(QStringLiteral("Colore"), 255), 16711680.0);
    EXPECT_EQ(d.leggiDouble(QStringLiteral("NonNumero"), 255), 255.0);
}

// A colour number puts red in the low byte, green in the middle byte and blue in the high byte:
// 14737632 splits into 224, 224, 224. A fractional number is rounded. Negative numbers, numbers of
// 16777216 and above, and infinity give the second argument, which is read the same way (65280 is
// green).
TEST(ProprietaControllo, ColoriConIlRossoNelByteBasso)
{
    EXPECT_EQ(ColoreProprieta(255, 0), QColor(255, 0, 0));
    EXPECT_EQ(ColoreProprieta(65280, 0), QColor(0, 255, 0));
    EXPECT_EQ(ColoreProprieta(16711680, 0), QColor(0, 0, 255));
    EXPECT_EQ(ColoreProprieta(14737632, 0), QColor(224, 224, 224));
    EXPECT_EQ(ColoreProprieta(254.6, 0), QColor(255, 0, 0));   // rounded
    EXPECT_EQ(ColoreProprieta(-1, 255), QColor(255, 0, 0));    // not a colour: the default
    EXPECT_EQ(ColoreProprieta(16777216, 255), QColor(255, 0, 0));
    EXPECT_EQ(ColoreProprieta(std::numeric_limits<double>::infinity(), 65280), QColor(0, 255, 0));
}

} // namespace
