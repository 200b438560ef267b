#pragma once
// The four block movies of the base-ten block windows, drawn by us:
//
//   "dau.swf"        an addend up to 99:  longs da1..da9, units u1..u9
//   "hdau.swf"       an addend up to 999: flats h1..h9, longs da1..da9, units u1..u9
//   "unione.swf"     the union up to 99:  longs da1..da9, units u1..u19
//   "unionehdau.swf" the union up to 999: flats h1..h9, longs da1..da19, units u1..u19
//
// Every block is a clip that the window shows or hides by its name; the n-th
// block of a kind is always clip n of that kind. Units are small blue cubes,
// longs red bars of ten cubes, flats green squares of ten by ten cubes (drawn
// smaller than ten longs side by side, so that the units of the 999 movies
// stay large enough to count): the colours of the windows' block buttons.
// Each kind has its own area of the stage (a faint mat of its colour: flats
// on the left, then longs, then units; in "hdau.swf" the flats lie in two
// rows above the longs and the units), and its blocks stand in places filled
// in order, in groups of five, so that a
// child counts them at a glance: the k-th block of a kind that is shown
// stands in place k. After an exchange the blocks left over therefore close
// up to the front of their area, and the new block stands right after the
// others of its kind. No block ever covers another.
//
// Every clip starts hidden: a movie shows nothing until the window shows its
// blocks (the windows hide every clip at the start of each exercise anyway).
//
// Frames (the player numbers them from 1):
// - "dau.swf", "hdau.swf": one still frame; going to a frame or playing does
//   nothing.
// - "unione.swf": frame 1 still; frames 2 to 50 the exchange of ten units for
//   a long. Played from frame 2 it raises args "cambio" on its last frame and
//   stops there.
// - "unionehdau.swf": frame 1 still; frames 2 to 50 the exchange of ten units
//   for a long (args "cambiouda" at frame 50); frames 51 to 116 the exchange
//   of ten longs for a flat (args "cambiodah" at frame 116). Each animation
//   stops by itself at its end.
// At 30 frames a second the exchange of units lasts 1.6 s and that of longs
// 2.2 s, well inside the 4 seconds the windows allow.
//
// An exchange animates only the clips that are shown: the shown ones among
// the ten (u1..u10, or da1..da10) close up, join into one block, take the
// colour of the next kind (a new flat then shrinks to a flat's size) and
// slide to the place after the last block of that kind; then the blocks left
// over close up. Its last frame shows the blocks
// at rest as they were: the window's answer to the command (the new block
// shown, the ten hidden) gives the picture the animation ended on. Playing
// from a frame that is not inside an animation does nothing. Whatever the
// frame, a clip keeps the visibility the window last gave it.
#include "platform/filmato.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace FilmatiBlocchi {
// Frames the windows use.
constexpr int FotogrammaFermo = 1;
constexpr int InizioCambioUnita = 2;
constexpr int FineCambioUnita = 50;
constexpr int InizioCambioLunghi = 51;
constexpr int FineCambioLunghi = 116;

// The colours of the three kinds: those of the block buttons "h", "da", "u".
QColor ColorePiatto();   // RGB(0, 255, 0)
QColor ColoreLungo();    // RGB(255, 0, 0)
QColor ColoreUnita();    // RGB(0, 0, 255)

// Registers the four movies with the player (done once by a static
// initialiser; calling it again is harmless).
void Registra();
} // namespace FilmatiBlocchi

class FilmatoBlocchi : public FilmatoNativo {
    Q_OBJECT
public:
    enum class Tipo { Dau, Hdau, Unione, UnioneHdau };
    enum class Genere { Piatto, Lungo, Unita };

    // One shape drawn on the stage at the current frame.
    struct Forma {
        Genere genere;
        QRectF rettangolo;     // stage coordinates
        QString clip;          // the clip drawn at its place; "" for a block on the move
        double opacita = 1.0;  // 0 to 1
        bool inVolo = false;   // drawn lifted, with a shadow
        // 0: a block at rest; 1: the ten exchanged and the block they make
        // (they join on purpose); 2: a block closing up after the exchange.
        int gruppo = 0;
        // How much of the block is drawn, from the bottom up (a block taking
        // the place of the ones under it fills up in its own colour).
        double riempimento = 1.0;
    };

    explicit FilmatoBlocchi(Tipo tipo);
    ~FilmatoBlocchi() override;

    Tipo tipo() const { return m_tipo; }
    static QString NomeFile(Tipo tipo);

    QSizeF dimensioneScena() const override;
    void disegna(QPainter &p) override;
    void vaiAlFotogramma(int fotogramma) override;
    void riproduci() override;
    void avanza() override;

    // Every clip of the movie, flats then longs then units, each in filling order.
    const QStringList &clip() const { return m_nomi; }
    bool haClip(const QString &nome) const
    {
        int i = 0;
        return areaDi(nome, &i) != nullptr;
    }
    // Where the clip stands at rest, shown as the clips are shown now (an
    // empty rectangle for a name the movie lacks).
    QRectF rettangoloCasa(const QString &nome) const;
    // Place k (from 1) of a kind's area.
    QRectF posto(Genere genere, int k) const;
    // The mats of the three kinds (empty where the movie has no such kind).
    QRectF tappeto(Genere genere) const;
    // What the current frame draws, bottom to top.
    QList<Forma> forme() const;
    // The animation under way (or at the current frame): 0 none, 1 units, 2 longs.
    int animazione() const;

private:
    struct Area {
        Genere genere;
        QString prefisso;
        QList<QRectF> posti;   // place k at index k - 1
        QRectF tappeto;
    };
    void disponiDau();
    void disponiHdau();
    void disponiUnione();
    void disponiUnioneHdau();
    void completaArea(Area &a);
    const Area *area(Genere g) const;
    const Area *areaDi(const QString &nome, int *indice) const;
    // Shown clips of the area with a number from da to a.
    int mostrati(const Area &a, int da, int a_) const;
    void formeArea(const Area &a, int anim, double t, QList<Forma> &forme) const;
    void formeCambioUnita(double t, QList<Forma> &forme) const;
    void formeCambioLunghi(double t, QList<Forma> &forme) const;
    static void disegnaForma(QPainter &p, const Forma &f);
    void disegnaFermi(QPainter &p, const QList<Forma> &fermi) const;
    // The blocks on the move at the current frame.
    QList<Forma> mobili() const;

    Tipo m_tipo;
    QSizeF m_scena;
    QStringList m_nomi;
    QList<Area> m_aree;   // flats, longs, units (those the movie has)
    // The blocks at rest as last drawn, at the painter's scale.
    QPixmap m_fondo;
    qreal m_fondoDpr = 1;
    QList<Forma> m_fondoForme;
};
