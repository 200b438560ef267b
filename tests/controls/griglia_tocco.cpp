#include "controls/griglia_tocco.h"

#include <gtest/gtest.h>

namespace {

struct CasoTocco {
    const GrigliaTocco *griglia;
    int x, y, tasto;
};

// Cells written as the device's letters: 'A' is 1.
constexpr int L(char c) { return c - 64; }

TEST(GrigliaTocco, TastiEVuotiDelleTreGriglie)
{
    const GrigliaTocco *bn = &GrigliaBarreNumeri();
    const GrigliaTocco *bl = &GrigliaBlocchi();
    const GrigliaTocco *ab = &GrigliaAbaco();
    const CasoTocco casi[] = {
        // bars and numbers: the corners of the zones and the gaps around them
        {bn, L('B'), L('B'), 1}, {bn, L('W'), L('V'), 16}, {bn, L('E'), L('F'), 1},
        {bn, L('H'), L('G'), 6}, {bn, L('Q'), L('P'), 11}, {bn, L('B'), L('V'), 13},
        {bn, L('O'), L('K'), 7},
        {bn, L('A'), L('A'), 0}, {bn, L('F'), L('B'), 0}, {bn, L('B'), L('L'), 0},
        {bn, L('B'), L('Q'), 0}, {bn, L('X'), L('B'), 0}, {bn, L('B'), L('W'), 0},
        {bn, L('o'), L('k'), 0}, {bn, -16, 3, 0}, {bn, 0, 0, 0},
        // blocks
        {bl, 2, 2, 1}, {bl, 7, 7, 1}, {bl, 10, 9, 5}, {bl, 23, 21, 9}, {bl, 18, 2, 3},
        {bl, 8, 2, 0}, {bl, 9, 2, 0}, {bl, 16, 2, 0}, {bl, 17, 2, 0}, {bl, 24, 2, 0},
        {bl, 2, 8, 0}, {bl, 2, 15, 0}, {bl, 2, 22, 0}, {bl, 1, 1, 0},
        // abacus
        {ab, 2, 2, 1}, {ab, 23, 7, 4}, {ab, 8, 10, 6}, {ab, 20, 22, 12}, {ab, 14, 17, 11},
        {ab, 2, 8, 0}, {ab, 2, 9, 0}, {ab, 2, 15, 0}, {ab, 2, 16, 0}, {ab, 2, 23, 0},
        {ab, 6, 2, 0}, {ab, 24, 2, 0},
    };
    for (const CasoTocco &c : casi)
        EXPECT_EQ(c.griglia->Tasto(c.x, c.y), c.tasto) << "cell " << c.x << "," << c.y;
}

// Every key has exactly one zone, the zones do not overlap, and the key of a
// zone's cells is the key the zone's row and column give back.
TEST(GrigliaTocco, OgniTastoHaUnaZonaSola)
{
    for (const GrigliaTocco *g : {&GrigliaBarreNumeri(), &GrigliaBlocchi(), &GrigliaAbaco()}) {
        std::vector<int> celle(std::size_t(g->numeroTasti() + 1), 0);
        for (int y = -2; y <= 30; ++y)
            for (int x = -2; x <= 30; ++x)
                ++celle[std::size_t(g->Tasto(x, y))];
        for (int t = 1; t <= g->numeroTasti(); ++t) {
            const IntervalloTocco &r = g->righe[std::size_t(g->RigaDelTasto(t))];
            const IntervalloTocco &c = g->colonne[std::size_t(g->ColonnaDelTasto(t))];
            EXPECT_EQ(celle[std::size_t(t)], (r.ultimo - r.primo + 1) * (c.ultimo - c.primo + 1)) << "key " << t;
            EXPECT_EQ(g->Tasto(c.primo, r.primo), t);
            EXPECT_EQ(g->Tasto(c.ultimo, r.ultimo), t);
        }
        for (std::size_t i = 1; i < g->righe.size(); ++i)
            EXPECT_GT(g->righe[i].primo, g->righe[i - 1].ultimo);
        for (std::size_t i = 1; i < g->colonne.size(); ++i)
            EXPECT_GT(g->colonne[i].primo, g->colonne[i - 1].ultimo);
    }
}

}   // namespace
