#pragma once
// One key of a scanning keypad: a raised button face in a colour, with a
// caption or a picture. It takes neither the focus nor the mouse: the keypad
// alone decides which key is highlighted and chosen.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// The pictures of the keys (our own drawings, in the program's resources).
namespace ImmaginiTasti {
inline const char *const Cestino = ":/immagini/cestino.svg";
inline const char *const Aiuto = ":/immagini/aiuto.svg";
inline const char *const Conferma = ":/immagini/conferma.svg";
inline const char *const Avanti = ":/immagini/avanti.svg";
}

class TastoScansione : public QWidget {
    Q_OBJECT
public:
    // A key shows its caption, or the picture at percorsoImmagine when one is
    // given. A missing or unreadable picture leaves the face plain.
    TastoScansione(const QString &didascalia, const QString &percorsoImmagine, QWidget *parent);
    ~TastoScansione() override;

    // The face colour; an invalid colour shows the style's button colour.
    void impostaColore(const QColor &colore);
    QColor colore() const { return m_colore; }
    // The colour the face is painted in.
    QColor coloreDipinto() const;

    QString didascalia() const { return m_didascalia; }
    bool haImmagine() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage immagine(const QSize &dimensione, bool abilitato);

    QString m_didascalia;
    std::unique_ptr<QSvgRenderer> m_svg;
    QColor m_colore;
    QImage m_cache;
    QSize m_cacheDimensione;
    bool m_cacheAbilitato = true;
};
