#pragma once
// The five Zefirpad key sheets as they are designed, written out by hand for
// the tests that check where their squares come out (on the screen, in the
// picture made for the print, on the printed page). Nothing here is read from
// the program: a test that takes its expected squares from these tables fails
// when the program puts a square anywhere else.
#include <QRect>

#include <cstring>
#include <vector>

namespace fogli_attesi {

struct FoglioAtteso {
    const char *nome;
    std::vector<int> sinistre;   // left edge of each column of squares, grid units
    std::vector<int> alti;       // top edge of each row of squares, grid units
    int larghezza = 0;           // every square, grid units
    int altezza = 0;
    // By square (square i is device key i + 1, row by row): 'c' a digit,
    // 'l' a place-value letter, 'i' a picture, '.' hidden (the key does nothing).
    const char *contenuti;
    int bordoPixel = 0;          // the outline's width on a 1024 x 768 screen

    int numero() const { return int(std::strlen(contenuti)); }
    bool visibile(int i) const { return contenuti[i] != '.'; }
    char contenuto(int i) const { return contenuti[i]; }
    int colonna(int i) const { return sinistre[i % sinistre.size()]; }
    int riga(int i) const { return alti[i / sinistre.size()]; }
    // Square i in twips for grid units of unitaX x unitaY twips.
    QRect quadrato(int i, int unitaX, int unitaY) const
    {
        return QRect(colonna(i) * unitaX, riga(i) * unitaY, larghezza * unitaX, altezza * unitaY);
    }
};

// Grid of 24 columns and 23 rows of units; squares and what they show.
inline const FoglioAtteso kFogli[] = {
    {"FormStampaFoglioNumeri", {1, 7, 13, 19}, {2, 7, 12, 17}, 4, 4, "cccccccccc..iiii", 5},
    {"FormStampaFoglioNumeri2", {1, 7, 13, 19}, {2, 7, 12, 17}, 4, 4, "cccccccccc..i.ii", 5},
    {"FormStampaLU", {1, 9, 17}, {1, 8, 15}, 6, 6, ".ll..iiii", 9},
    {"FormStampaPLU", {1, 9, 17}, {1, 8, 15}, 6, 6, "lll.iiiii", 9},
    {"FormStampaAbaco", {1, 7, 13, 19}, {2, 9, 16}, 4, 5, "llll.iii.iii", 9},
};

inline const FoglioAtteso *AttesoDiNome(const char *nome)
{
    for (const FoglioAtteso &f : kFogli)
        if (std::strcmp(f.nome, nome) == 0)
            return &f;
    return nullptr;
}

} // namespace fogli_attesi
