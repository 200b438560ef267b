#pragma once
// The touch zones of the Zefirpad, as data. The device reports the touched
// cell by column (CoorX) and row (CoorY), counted from 1 at the top left of
// its surface; a family's grid splits the surface into rows and columns of
// zones with gaps between them. The link decodes a touch with the grid of
// the window's family and the key sheets place each printed key over the
// zone of that key with the same table, so the two cannot drift apart.
#include <cstddef>
#include <string>
#include <vector>

// A range of cells, both ends included.
struct IntervalloTocco {
    int primo = 0;
    int ultimo = 0;
    bool contiene(int cella) const { return cella >= primo && cella <= ultimo; }
};

struct GrigliaTocco {
    std::vector<IntervalloTocco> righe;     // CoorY ranges, top to bottom
    std::vector<IntervalloTocco> colonne;   // CoorX ranges, left to right

    int numeroTasti() const { return int(righe.size() * colonne.size()); }
    // The key of the zone that holds the cell: (row - 1) x columns + column,
    // counted from 1; 0 (no key) for a cell in a gap or off the grid.
    int Tasto(int CoorX, int CoorY) const;
    // Zone of a key (1 .. numeroTasti()): its row and column, from 0.
    int RigaDelTasto(int tasto) const { return (tasto - 1) / int(colonne.size()); }
    int ColonnaDelTasto(int tasto) const { return (tasto - 1) % int(colonne.size()); }
    // What the device reports for a touch on the first cell of a key's zone:
    // its column and row as letters from "A" = 1, then the state "1" ("BB1"
    // for key 1 of the bars).
    std::string Rapporto(int tasto) const;
};

// The bar and number windows: 4 rows and 4 columns, keys 1 to 16.
const GrigliaTocco &GrigliaBarreNumeri();
// The block windows: 3 rows and 3 columns, keys 1 to 9.
const GrigliaTocco &GrigliaBlocchi();
// The abacus window: 3 rows and 4 columns, keys 1 to 12.
const GrigliaTocco &GrigliaAbaco();
