#include "controls/tastiera_scansione.h"

#include "controls/tasto_scansione.h"
#include "platform/tasti.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int IntervalloCustode = 10;   // ms between two checks of the focus keeper
constexpr int16_t TempoMinimo = 1;
constexpr int16_t TempoMassimo = 131;   // 131 x 250 ms still fits 16 bits
} // namespace

TastieraScansione::TastieraScansione(const QList<Faccia> &facce, const QString &nomeTasti, QSize dimensioneTwips,
                                     QPoint ricevitoreTwips, QWidget *parent)
    : ControlloUtente(parent), m_logica(int(facce.size()))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);

    for (int i = 0; i < facce.size(); ++i) {
        auto *t = new TastoScansione(facce[i].didascalia, facce[i].immagine, this);
        t->setObjectName(nomeTasti);
        t->setProperty("indice", i);
        m_tasti.append(t);
    }
    // The receiver of the switch keys lies below the band of keys, never seen.
    m_ricevitore = new QWidget(this);
    m_ricevitore->setObjectName(QStringLiteral("PictureScansione"));
    m_ricevitore->setFocusPolicy(Qt::StrongFocus);
    m_ricevitore->setGeometry(pixel(ricevitoreTwips.x()), pixel(ricevitoreTwips.y()), pixel(2295), pixel(1335));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(IntervalloCustode);
    connect(m_timer1, &QTimer::timeout, this, &TastieraScansione::Timer1_Timer);

    m_timerScansione = new QTimer(this);
    m_timerScansione->setObjectName(QStringLiteral("TimerScansione"));
    m_timerScansione->setTimerType(Qt::PreciseTimer);
    connect(m_timerScansione, &QTimer::timeout, this, &TastieraScansione::TimerScansione_Timer);

    QPointer<TastieraScansione> io(this);
    m_logica.Comunica = [io](int tasto) {
        if (io)
            emit io->ComunicaPulsante(int16_t(tasto));
    };

    resize(pixel(dimensioneTwips.width()), pixel(dimensioneTwips.height()));
}

TastieraScansione::~TastieraScansione()
{
    if (m_inAscolto && FiltroTasti::Istanza())
        FiltroTasti::Istanza()->RimuoviAscoltatore(this);
}

TastoScansione *TastieraScansione::Tasto(int indice) const
{
    return indice >= 0 && indice < m_tasti.size() ? m_tasti[indice] : nullptr;
}

QColor TastieraScansione::ColoreTasto(int indice) const
{
    const TastoScansione *t = Tasto(indice);
    return t ? t->coloreDipinto() : QColor();
}

bool TastieraScansione::passoInCorso() const { return m_timerScansione->isActive(); }

// ---------------------------------------------------------------- properties

void TastieraScansione::proprietaCambiata(const QString &nome)
{
    PropertyChanged(nome);
    // A setter lays the keypad out whole, whatever its size.
    m_larghezzaImpaginata = -1;
    UserControl_Resize();
}

void TastieraScansione::setTempoScansione(int16_t Numero)
{
    m_tempoScansione = std::clamp(Numero, TempoMinimo, TempoMassimo);
    proprietaCambiata(QStringLiteral("TempoScansione"));
}

void TastieraScansione::setScansioneAutomatica(bool Automatica)
{
    m_automatica = Automatica;
    proprietaCambiata(QStringLiteral("ScansioneAutomatica"));
}

void TastieraScansione::setColoreSfondo(double NewColor)
{
    m_coloreSfondo = NewColor;
    proprietaCambiata(QStringLiteral("ColoreSfondo"));
}

void TastieraScansione::setColoreScansione(double NewColor)
{
    m_coloreScansione = NewColor;
    proprietaCambiata(QStringLiteral("ColoreScansione"));
}

// ---------------------------------------------------------------- layout pass

void TastieraScansione::UserControl_Resize()
{
    if (m_impaginando)
        return;
    QScopedValueRollback<bool> guardia(m_impaginando, true);

    // In twips, as designed: keys of W \ (N + 1), one every W \ N; the
    // keypad is one pitch high.
    const int n = int(m_tasti.size());
    const int larghezza = twips(width());
    const int lato = larghezza / (n + 1);
    const int passo = larghezza / n;
    if (height() != pixel(passo))
        resize(width(), pixel(passo));
    for (int i = 0; i < n; ++i)
        m_tasti[i]->setGeometry(pixel(i * passo), 0, pixel(lato), pixel(lato));
    m_timer1->setInterval(IntervalloCustode);
    impaginazioneFatta();
    // Only the height changed (the window's resizer scales every control,
    // this one too): the keys are where they were, and so is the scan.
    if (larghezza == m_larghezzaImpaginata)
        return;
    m_larghezzaImpaginata = larghezza;

    m_logica.ImpostaAutomatica(m_automatica);
    impostaTastiVariabili();
    // Highlight on the first key; step timer by the mode. A frozen keypad
    // keeps its highlight (on the next key, where it froze): frozen on the
    // first key instead, the pupil could never reach the next one.
    const int evidenziato = m_logica.posizione();
    m_logica.Reimposta();
    if (m_logica.bloccata())
        m_logica.ImpostaPosizione(evidenziato);
    m_timerScansione->setInterval(IntervalloScansione());
    aggiorna();
}

void TastieraScansione::aggiorna()
{
    const QColor sfondo = ColoreProprieta(m_coloreSfondo, SfondoPredefinito);
    const QColor scansione = ColoreProprieta(m_coloreScansione, ScansionePredefinita);
    const int evidenziato = m_logica.posizione();
    for (int i = 0; i < m_tasti.size(); ++i)
        m_tasti[i]->impostaColore(i == evidenziato ? scansione : (m_tastiDipinti ? sfondo : QColor()));

    if (!m_logica.timerInCorso()) {
        m_timerScansione->stop();
    } else if (!m_timerScansione->isActive() || m_logica.avviiTimer() != m_avviiVisti) {
        m_timerScansione->start(IntervalloScansione());
    }
    m_avviiVisti = m_logica.avviiTimer();
}

// ---------------------------------------------------------------- methods

void TastieraScansione::Attiva()
{
    segnaTastiDipinti();
    m_logica.ImpostaAutomatica(m_automatica);
    m_logica.Attiva();
    aggiorna();
    // The latest keypad started hears the switches first.
    FiltroTasti::Installa().AggiungiAscoltatore(this, [this](QObject *o, QKeyEvent *k) { return tastoInterruttore(o, k); });
    m_inAscolto = true;
    m_timer1->start();
    Timer1_Timer();
}

void TastieraScansione::Disattiva()
{
    m_timer1->stop();
    if (m_inAscolto) {
        if (FiltroTasti::Istanza())
            FiltroTasti::Istanza()->RimuoviAscoltatore(this);
        m_inAscolto = false;
    }
    m_logica.Disattiva();
    aggiorna();
}

void TastieraScansione::AttivaAutomatica()
{
    m_logica.ImpostaAutomatica(m_automatica);
    m_logica.AvviaPasso();
    aggiorna();
}

void TastieraScansione::DisattivaAutomatica()
{
    m_logica.FermaPasso();
    aggiorna();
}

// ---------------------------------------------------------------- timers

void TastieraScansione::Timer1_Timer()
{
    if (!m_logica.attivata())
        return;
    // Only a shown receiver can hold the focus; menus and other windows
    // (a message box) keep theirs.
    if (!m_ricevitore->isVisible() || !m_ricevitore->isEnabled())
        return;
    if (QApplication::activePopupWidget())
        return;
    QWidget *modale = QApplication::activeModalWidget();
    if (modale && modale != window())
        return;
    if (m_ricevitore->hasFocus() || window()->focusWidget() == m_ricevitore)
        return;
    m_ricevitore->setFocus(Qt::OtherFocusReason);
}

void TastieraScansione::TimerScansione_Timer()
{
    m_logica.Tick();
    aggiorna();
}

// ---------------------------------------------------------------- switch keys

bool TastieraScansione::riceveInterruttori() const
{
    return m_logica.attivata() && isVisible();
}

bool TastieraScansione::tastoInterruttore(QObject *oggetto, QKeyEvent *k)
{
    const QEvent::Type tipo = k->type();
    Interruttore interruttore;
    switch (k->key()) {
    case Qt::Key_Space:
        interruttore = Interruttore::Spazio;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        interruttore = Interruttore::Invio;
        break;
    default:
        return false;
    }
    if (!oggetto->isWidgetType() || !riceveInterruttori())
        return false;
    auto *destinatario = static_cast<QWidget *>(oggetto);
    if (destinatario->window() != window() || QApplication::activePopupWidget())
        return false;

    if (tipo == QEvent::ShortcutOverride) {
        // The switch is ours: no shortcut of the window takes it.
        k->accept();
        return true;
    }
    QPointer<TastieraScansione> io(this);
    if (tipo == QEvent::KeyPress)
        m_logica.Premuto(interruttore, k->isAutoRepeat());
    else
        m_logica.Rilasciato(interruttore, k->isAutoRepeat());
    if (io)
        aggiorna();
    return true;
}
