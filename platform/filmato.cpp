/*
 * Plays registered native movies inside a widget. A registry maps lower-cased file names to
 * constructors; setMovie builds the movie named by the path and wires its command and redraw
 * signals to the player. The widget fits the stage into a centred area that keeps its ratio, draws
 * the movie through that transform and maps clicks back into stage coordinates. A precise timer
 * advances frames at the movie's rate, using a clock to catch up on late ticks. The timer runs
 * only while the movie plays and the timer is enabled.
 */
#include "platform/filmato.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
QHash<QString, ShockwaveFlash::Costruttore> &registro()
{
    // Created on first use, so it exists whenever RegistraFilmato is first called, even from
    // another file's static initializer.
    static QHash<QString, ShockwaveFlash::Costruttore> r;
    return r;
}
} // namespace

// ---------------------------------------------------------------- FilmatoNativo

FilmatoNativo::FilmatoNativo() = default;
FilmatoNativo::~FilmatoNativo() = default;

void FilmatoNativo::vaiAlFotogramma(int fotogramma)
{
    // Frames below 1 become 1, so GotoFrame(0) shows frame 1.
    m_fotogramma = fotogramma < 1 ? 1 : fotogramma;
    emit cambiato();
}

void FilmatoNativo::riproduci()
{
    m_inRiproduzione = true;
    emit cambiato();
}

// Emits nothing: a running timer stops on its next tick, when passoTimer checks inRiproduzione
// again.
void FilmatoNativo::ferma() { m_inRiproduzione = false; }

void FilmatoNativo::avanza()
{
    if (!m_inRiproduzione)
        return;
    ++m_fotogramma;
    emit cambiato();
}

bool FilmatoNativo::visibile(const QString &clip) const { return m_visibile.value(clip, true); }

double FilmatoNativo::alfa(const QString &clip) const { return m_alfa.value(clip, 100.0); }

void FilmatoNativo::impostaVisibile(const QString &clip, bool si)
{
    m_visibile.insert(clip, si);
    emit cambiato();
}

void FilmatoNativo::impostaAlfa(const QString &clip, double a)
{
    // Kept within 0 to 100: 150 becomes 100 and -5 becomes 0.
    m_alfa.insert(clip, a < 0 ? 0 : (a > 100 ? 100 : a));
    emit cambiato();
}

// ---------------------------------------------------------------- ShockwaveFlash

ShockwaveFlash::ShockwaveFlash(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { passoTimer(); });
}

ShockwaveFlash::~ShockwaveFlash() = default;

void ShockwaveFlash::RegistraFilmato(const QString &nomeFile, Costruttore costruttore)
{
    // Stored lower-cased, as setMovie looks names up; registering the same name again replaces the
    // first constructor.
    registro().insert(nomeFile.toLower(), std::move(costruttore));
}

void ShockwaveFlash::setMovie(const QString &percorso)
{
    m_percorso = percorso;
    // Windows build the path with backslashes: the file name is what counts.
    QString nome = percorso;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Example: "C:\Giochi\Dau.SWF" becomes "dau.swf".
    nome = QFileInfo(nome).fileName().toLower();
    if (m_filmato) {
        // The old movie may be the one whose command is being handled right
        // now (its code still on the stack): it is silenced and deleted later.
        FilmatoNativo *vecchio = m_filmato.release();
        vecchio->disconnect(this);
        // Parented to the player, so it is freed with the player even if the player is destroyed
        // before deleteLater runs.
        vecchio->setParent(this);
        vecchio->deleteLater();
    }
    const auto it = registro().constFind(nome);
    // An unregistered name or an empty constructor leaves no movie: nothing is drawn and property,
    // frame and play calls do nothing.
    if (it != registro().constEnd() && *it)
        m_filmato = (*it)();
    if (m_filmato) {
        connect(m_filmato.get(), &FilmatoNativo::comando, this, &ShockwaveFlash::FSCommand);
        connect(m_filmato.get(), &FilmatoNativo::cambiato, this, [this] {
            update();
            aggiornaTimer();
        });
        connect(m_filmato.get(), &FilmatoNativo::cambiatoZona, this, [this](const QRectF &zona) {
            update(rettangoloControllo(zona));
            aggiornaTimer();
        });
    }
    aggiornaTimer();
    update();
}

void ShockwaveFlash::TSetProperty(const QString &target, int property, const QString &value)
{
    if (!m_filmato)
        return;
    bool ok = false;
    // Values must be numbers, and surrounding spaces are allowed: " 1 " shows a clip, and "0.5"
    // also counts as visible.
    const double v = value.trimmed().toDouble(&ok);
    if (!ok)
        return;
    if (property == 7)
        m_filmato->impostaVisibile(target, v != 0);
    else if (property == 6)
        m_filmato->impostaAlfa(target, v);
}

void ShockwaveFlash::GotoFrame(int fotogramma)
{
    if (m_filmato)
        m_filmato->vaiAlFotogramma(fotogramma);
}

void ShockwaveFlash::Play()
{
    if (m_filmato)
        m_filmato->riproduci();
}

void ShockwaveFlash::impostaTimerAttivo(bool si)
{
    m_timerAttivo = si;
    aggiornaTimer();
}

void ShockwaveFlash::aggiornaTimer()
{
    const bool gira = m_timerAttivo && m_filmato && m_filmato->inRiproduzione();
    if (!gira) {
        m_timer->stop();
        return;
    }
    // Whole milliseconds: 30 fps gives 33 ms, and the clock in passoTimer makes up the drift.
    const int intervallo = 1000 / std::max(1, m_filmato->fotogrammiAlSecondo());
    // A fresh start resets the clock and the count; the new m_avvii value tells a tick that is
    // still in its loop that playing restarted.
    if (!m_timer->isActive()) {
        m_orologio.start();
        m_fotogrammiFatti = 0;
        ++m_avvii;
    }
    // Restarted only when stopped or when the rate changed, so repeated calls do not push the next
    // tick back.
    if (!m_timer->isActive() || m_timer->interval() != intervallo)
        m_timer->start(intervallo);
}

void ShockwaveFlash::passoTimer()
{
    // avanza may raise a command whose handler deletes this player; the guard protects both the
    // loop and the final call.
    const QPointer<ShockwaveFlash> vivo(this);
    FilmatoNativo *filmato = m_filmato.get();
    if (filmato && filmato->inRiproduzione()) {
        const qint64 fps = std::max(1, filmato->fotogrammiAlSecondo());
        // Frames due since the start, rounded: after 100 ms at 30 fps, (3000 + 500) / 1000 = 3, so
        // with 1 done, 2 are advanced.
        const qint64 dovuti = m_orologio.isValid() ? (m_orologio.elapsed() * fps + 500) / 1000 : m_fotogrammiFatti + 1;
        // At least one frame per tick; a late tick catches up a few frames.
        const qint64 passi = std::clamp<qint64>(dovuti - m_fotogrammiFatti, 1, 4);
        const quint64 avvio = m_avvii;
        for (qint64 i = 0; i < passi; ++i) {
            // The movie's command may stop it, restart it, send it elsewhere
            // or replace it: then this tick is over.
            if (!vivo || m_filmato.get() != filmato || !filmato->inRiproduzione() || m_avvii != avvio)
                break;
            ++m_fotogrammiFatti;
            filmato->avanza();
        }
    }
    if (vivo)
        aggiornaTimer();
}

QRectF ShockwaveFlash::areaScena() const
{
    if (!m_filmato)
        return QRectF(rect());
    const QSizeF scena = m_filmato->dimensioneScena();
    if (scena.isEmpty())
        return QRectF(rect());
    // Example: in a 400 x 300 control, an 800 x 400 stage shrinks to 400 x 200 and sits at (0,
    // 50).
    const QSizeF dentro = scena.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - dentro.width()) / 2, (height() - dentro.height()) / 2), dentro);
}

QRect ShockwaveFlash::rettangoloControllo(const QRectF &zona) const
{
    // With no movie or an empty zone, the whole control is repainted.
    if (!m_filmato || zona.isEmpty())
        return rect();
    const QRectF area = areaScena();
    const QSizeF scena = m_filmato->dimensioneScena();
    if (scena.isEmpty())
        return rect();
    const double sx = area.width() / scena.width(), sy = area.height() / scena.height();
    // With the areaScena example (scale 0.5, offset (0, 50)), zone (100, 100, 50, 50) maps to (50,
    // 100, 25, 25).
    const QRectF r(area.x() + zona.x() * sx, area.y() + zona.y() * sy, zona.width() * sx, zona.height() * sy);
    // A pixel more on every side for the antialiased edges.
    return r.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(rect());
}

void ShockwaveFlash::paintEvent(QPaintEvent *e)
{
    if (!m_filmato)
        return;
    QPainter p(this);
    // The part to repaint, as a clip the movie can read (clipBoundingRect,
    // clipRegion).
    p.setClipRegion(e->region());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = areaScena();
    const QSizeF scena = m_filmato->dimensioneScena();
    p.translate(area.topLeft());
    p.scale(area.width() / scena.width(), area.height() / scena.height());
    m_filmato->disegna(p);
}

void ShockwaveFlash::mousePressEvent(QMouseEvent *e)
{
    if (!m_filmato || e->button() != Qt::LeftButton)
        return;
    const QRectF area = areaScena();
    if (!area.contains(e->position()))
        return;
    const QSizeF scena = m_filmato->dimensioneScena();
    // The inverse of the drawing transform: with the areaScena example, a click at (200, 150)
    // reaches the stage at (400, 200).
    const QPointF p((e->position().x() - area.x()) * scena.width() / area.width(),
                    (e->position().y() - area.y()) * scena.height() / area.height());
    m_filmato->cliccato(p);
}

void ShockwaveFlash::contextMenuEvent(QContextMenuEvent *e) { e->accept(); }
