#pragma once
// The abacus movie "abaco.swf": four rods (thousands, hundreds, tens, units)
// in a wooden frame, each with its tray of ten beads below it. Its clips are
// the beads: rod clips "k0".."k9", "h0".."h9", "da0".."da9", "u0".."u9" (slot
// n is the (n + 1)-th bead from the bottom) and tray clips "ka0".."ka9",
// "ha0".., "daa0".., "ua0".. (two rows of five in the tray). A click on a
// shown clip raises the command named after the clip, with the row's text
// ("unitainattesa" for a units tray bead, "unitainserita" for a units rod
// bead, ...). Hidden clips draw nothing and raise nothing.
//
// Each rod has its colour (thousands yellow, hundreds green, tens red, units
// blue, as the digit labels and the exchange pictures), and the beads come in
// groups of five, the second five lighter and a little apart, so that a
// child counts them at a glance. A column whose rod and tray are both empty
// (a place the exercise does not use) is drawn faint.
#include "platform/filmato.h"

#include <QPixmap>
#include <QRectF>
#include <QString>

#include <array>

class FilmatoAbaco : public FilmatoNativo {
    Q_OBJECT
public:
    FilmatoAbaco();
    ~FilmatoAbaco() override;

    // Registers the movie with the player as "abaco.swf" (done at start-up;
    // calling it again changes nothing).
    static void Registra();

    QSizeF dimensioneScena() const override;
    void disegna(QPainter &p) override;
    void cliccato(QPointF puntoScena) override;
    // The abacus has no frames to play.
    void riproduci() override {}

    // Where a clip lies on the stage (an empty rectangle for a name that is
    // not a clip of the movie). Tests click in the middle.
    static QRectF rettangoloClip(const QString &nome);
    // The clip at a point of the stage, whether shown or not ("" for none).
    static QString clipInPunto(QPointF puntoScena);

private:
    // The board, the frame, the rods and the trays without beads.
    static void disegnaSfondo(QPainter &p, const std::array<bool, 4> &inUso);
    // The picture of a bead (rod or tray, first or second five) at a size.
    const QPixmap &pallina(int riga, int gruppo, bool vassoio, const QSizeF &dimensione, double dpr);
    bool colonnaInUso(int riga) const;

    QPixmap m_sfondo;
    double m_sfondoDpr = 0;
    std::array<bool, 4> m_sfondoInUso{};
    struct Pallina {
        QPixmap immagine;
        double dpr = 0;
    };
    std::array<std::array<std::array<Pallina, 2>, 2>, 4> m_palline;

    // Clip names by row (index row - 1) and slot, built once.
    std::array<std::array<QString, 10>, 4> m_aste;
    std::array<std::array<QString, 10>, 4> m_vassoi;
};
