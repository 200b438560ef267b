/*
 * Turns a touched cell into a key by finding the row range, then the column range, that holds it,
 * and rebuilds a key's device report from the first cells of its zone; each family grid is a
 * function-local static built once on first call.
 */
#include "controls/griglia_tocco.h"

int GrigliaTocco::Tasto(int CoorX, int CoorY) const
{
    for (std::size_t r = 0; r < righe.size(); ++r) {
        if (!righe[r].contiene(CoorY))
            continue;
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            if (colonne[c].contiene(CoorX))
                return int(r * colonne.size() + c + 1);
        }
    }
    return 0;
}

std::string GrigliaTocco::Rapporto(int tasto) const
{
    // A key outside 1 .. numeroTasti() makes at() throw std::out_of_range; key 0 gives column −1.
    const IntervalloTocco &riga = righe.at(std::size_t(RigaDelTasto(tasto)));
    const IntervalloTocco &colonna = colonne.at(std::size_t(ColonnaDelTasto(tasto)));
    return {char(64 + colonna.primo), char(64 + riga.primo), '1'};
}

const GrigliaTocco &GrigliaBarreNumeri()
{
    static const GrigliaTocco griglia{
        {{2, 6}, {7, 11}, {13, 16}, {18, 22}},
        {{2, 5}, {8, 11}, {14, 17}, {20, 23}},
    };
    return griglia;
}

const GrigliaTocco &GrigliaBlocchi()
{
    static const GrigliaTocco griglia{
        {{2, 7}, {9, 14}, {16, 21}},
        {{2, 7}, {10, 15}, {18, 23}},
    };
    return griglia;
}

const GrigliaTocco &GrigliaAbaco()
{
    static const GrigliaTocco griglia{
        {{2, 7}, {10, 14}, {17, 22}},
        {{2, 5}, {8, 11}, {14, 17}, {20, 23}},
    };
    return griglia;
}
