#pragma once
// The movie player control of the block and abacus windows. It speaks the
// operations the windows use (Movie, TSetProperty, GotoFrame, Play and the
// FSCommand event) and plays native movies of ours, drawn with QPainter: the
// file name given to Movie ("dau.swf", "abaco.swf", ...) picks the movie from a
// registry; a name nobody registered shows an empty stage and raises nothing.
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

// A native movie: named clips with visibility and transparency, a current
// frame, and commands raised at the end of its animations or on clicks.
class FilmatoNativo : public QObject {
    Q_OBJECT
public:
    FilmatoNativo();
    ~FilmatoNativo() override;

    // The stage's own size (its coordinate system); the player scales it into
    // its area keeping the ratio ("show all").
    virtual QSizeF dimensioneScena() const = 0;
    // Draws the whole stage in stage coordinates.
    virtual void disegna(QPainter &p) = 0;
    // A click at a point of the stage; raises the clip's command if it has one.
    virtual void cliccato(QPointF /*puntoScena*/) {}

    // Frames: the player's numbering starts at 1.
    virtual void vaiAlFotogramma(int fotogramma);
    virtual void riproduci();
    virtual void ferma();
    int fotogramma() const { return m_fotogramma; }
    bool inRiproduzione() const { return m_inRiproduzione; }
    // Advances one frame while playing (the player's timer calls it; tests too).
    virtual void avanza();
    // Frames per second of the animations.
    virtual int fotogrammiAlSecondo() const { return 30; }

    // Clip properties; a clip never addressed is visible at full opacity.
    bool visibile(const QString &clip) const;
    double alfa(const QString &clip) const;   // 0 to 100
    void impostaVisibile(const QString &clip, bool si);
    void impostaAlfa(const QString &clip, double alfa);

signals:
    void comando(const QString &command, const QString &args);
    void cambiato();   // something to redraw
    // Only this part of the stage (stage coordinates) needs redrawing: an
    // animation frame that moves a few shapes over a still picture.
    void cambiatoZona(const QRectF &zonaScena);

protected:
    void impostaFotogramma(int f) { m_fotogramma = f; }
    void impostaRiproduzione(bool si) { m_inRiproduzione = si; }

private:
    QHash<QString, bool> m_visibile;
    QHash<QString, double> m_alfa;
    int m_fotogramma = 1;
    bool m_inRiproduzione = false;
};

class ShockwaveFlash : public QWidget {
    Q_OBJECT
public:
    explicit ShockwaveFlash(QWidget *parent = nullptr);
    ~ShockwaveFlash() override;

    using Costruttore = std::function<std::unique_ptr<FilmatoNativo>()>;
    // Movies register themselves by file name (case-insensitive, without path).
    static void RegistraFilmato(const QString &nomeFile, Costruttore costruttore);

    // Loads the movie named by the path's file name; it starts on frame 1 and
    // plays (a movie that must stand still stops itself). The movie it
    // replaces is released later, so a movie may be replaced from a handler of
    // its own command.
    void setMovie(const QString &percorso);
    QString Movie() const { return m_percorso; }
    // property 7: visibility ("0"/"1"); property 6: alpha ("0" to "100").
    // Unknown properties, clips or values are ignored.
    void TSetProperty(const QString &target, int property, const QString &value);
    void GotoFrame(int fotogramma);
    void Play();

    FilmatoNativo *filmato() const { return m_filmato.get(); }
    // Where the stage is drawn inside the control ("show all").
    QRectF areaScena() const;
    // A part of the stage mapped onto the control.
    QRect rettangoloControllo(const QRectF &zonaScena) const;

    // Tests step the movie without its timer.
    void impostaTimerAttivo(bool si);
    bool timerAttivo() const { return m_timerAttivo; }
    // Frames advanced by the player's timer since the movie last started
    // playing (benchmarks read it).
    qint64 fotogrammiAvanzati() const { return m_fotogrammiFatti; }

signals:
    void FSCommand(const QString &command, const QString &args);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void aggiornaTimer();
    void passoTimer();
    std::unique_ptr<FilmatoNativo> m_filmato;
    QString m_percorso;
    class QTimer *m_timer;
    bool m_timerAttivo = true;
    // The clock of the animation under way: a tick that comes late advances
    // the frames that were due, so an animation keeps its length.
    QElapsedTimer m_orologio;
    qint64 m_fotogrammiFatti = 0;
    quint64 m_avvii = 0;
};
