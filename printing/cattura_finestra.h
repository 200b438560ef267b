#pragma once
// The picture of a window for the print: the window is drawn at the size it
// will be printed, at print resolution, off the screen (a window that lays
// itself out from its size lays itself out for that size), never grabbed
// from the screen. And the drawing of that picture, scaled and in grey for a
// monochrome printer, into the dialog's preview.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QWidget;

// The resolution of the picture: 300 dots per inch, less for very large
// prints (never under 150 unless the picture would pass PixelMassimi).
constexpr int RisoluzioneCattura = 300;
constexpr int RisoluzioneMinima = 150;
constexpr qint64 PixelMassimi = 24'000'000;

// The size in pixels of the picture of a print of larghezzaMm x altezzaMm.
QSize DimensioneCattura(double larghezzaMm, double altezzaMm);

// Draws the window at `pixel` size into a picture, white where nothing is
// drawn, and gives the window back its size and layout. A window of the
// program lays itself out for that size while its client area is drawn off
// the screen (the screen keeps showing it as it was). A null picture when the
// window cannot be drawn.
QImage RendiFinestra(QWidget *finestra, QSize pixel);

// Captures the window into the engine's picture, at the print size given in
// millimetres. True when the picture was made.
bool CatturaOggetto(QWidget *finestra, QSizeF dimensioneMm);

// Tests: the most bytes a picture of the capture may take; a larger one is
// not made, as when the memory for it cannot be had. 0: no limit.
void ImpostaMemoriaCatturaProva(qint64 byteMassimi);

// Greys the pixels: each becomes the rounded mean of its three colours
// (10, 11, 13 -> 11, 11, 11; 1, 2, 2 -> 2, 2, 2).
void ConvertiInGrigi(QImage &immagine);

// The preview of a picture: a copy small enough to draw at once, in grey
// when grigio; made once per picture and kept.
class AnteprimaImmagine {
public:
    // The copy of `sorgente` for a preview whose longer side is at most
    // `lato` pixels (made again only when the picture or the colour changes).
    const QImage &copia(const QImage &sorgente, bool grigio, int lato);

private:
    qint64 m_chiave = 0;
    bool m_grigio = false;
    int m_lato = 0;
    QImage m_copia;
};

// Clears the panel's picture to white and draws the picture stretched onto
// the rectangle (in the panel's pixels). False when there is nothing to draw.
bool DisegnaDIB(QImage &pannello, const QRect &rettangolo, const QImage &immagine);
