/*
 * Drives a scanning window's switches from the tests with synthetic key events, and opens and
 * closes a table row's window around each test. PilotaScansione holds its own clock, which moves
 * forward with each key event, and it silences the keypads' step timers before every press and
 * step, so the highlight moves only when the test asks. ProvaScansione::apri runs the row's
 * prepara, builds and shows the window, waits for it to become active, then creates the driver and
 * the row's adapter. chiudi drops the adapter and the driver before unloading the windows.
 */
#include "tests/scanning/pilota_scansione.h"

#include "frame/casuale.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/gestore_finestre.h"
#include "tests/support/tasti_prova.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMetaObject>
#include <QTest>
#include <QTimer>

void PrintTo(const RigaScansione &riga, std::ostream *os) { *os << riga.nome; }

std::string NomeRiga(const testing::TestParamInfo<RigaScansione> &info) { return info.param.nome; }

void SorgenteCiclica(std::vector<double> frazioni)
{
    // The values and the index sit in shared pointers so that each copy of the lambda advances one
    // common position. For {0.2, 0.7} the source returns 0.2, 0.7, 0.2 and so on; an empty list
    // always gives 0.5.
    auto valori = std::make_shared<std::vector<double>>(std::move(frazioni));
    auto indice = std::make_shared<size_t>(0);
    ImpostaSorgenteCasuale([valori, indice] {
        if (valori->empty())
            return 0.5;
        const double r = (*valori)[*indice % valori->size()];
        ++*indice;
        return r;
    });
}

// ---------------------------------------------------------------- PilotaScansione

PilotaScansione::PilotaScansione(FinestraEsercizio *finestra, bool automatica)
    : m_finestra(finestra), m_automatica(automatica)
{
    // The timers are silenced at once, so no step can happen before the test's first action.
    silenziaTimer();
}

QList<TastieraScansione *> PilotaScansione::tastiere() const
{
    return m_finestra ? m_finestra->findChildren<TastieraScansione *>() : QList<TastieraScansione *>();
}

TastieraScansione *PilotaScansione::attiva() const
{
    // The first keypad that is both activated and visible wins.
    for (TastieraScansione *t : tastiere())
        if (t->attivata() && t->isVisible())
            return t;
    return nullptr;
}

void PilotaScansione::silenziaTimer() const
{
    // The step timers run as in use, but only the tests' own steps move the
    // highlight: a loaded machine cannot slip a step in.
    for (TastieraScansione *t : tastiere())
        if (auto *timer = t->findChild<QTimer *>(QStringLiteral("TimerScansione")))
            timer->blockSignals(true);
}

void PilotaScansione::passo()
{
    silenziaTimer();
    // Calls each keypad's step slot directly and synchronously, as if its timer had fired.
    for (TastieraScansione *t : tastiere())
        QMetaObject::invokeMethod(t, "TimerScansione_Timer", Qt::DirectConnection);
}

void PilotaScansione::invia(QEvent::Type tipo, Qt::Key tasto, bool ripetuto)
{
    QWidget *fuoco = QApplication::focusWidget();
    // When focus lies outside this window, the event goes to the window itself.
    if (!fuoco || fuoco->window() != m_finestra)
        fuoco = m_finestra;
    tasti_prova::Invia(tasti_prova::Ingresso(fuoco), tipo, tasto, m_tempo, Qt::NoModifier, ripetuto);
}

PilotaScansione::Pressione PilotaScansione::prossimaPressione()
{
    static constexpr Pressione kGiro[] = {Pressione::Tocco, Pressione::TenutoX11, Pressione::Tocco,
                                          Pressione::TenutoRipetuto, Pressione::Tocco};
    // The five-step rotation gives a tap three times in five, and each held kind once in five.
    const Pressione p = kGiro[m_rotazione % int(std::size(kGiro))];
    ++m_rotazione;
    return p;
}

void PilotaScansione::premi(Qt::Key tasto, Pressione come)
{
    silenziaTimer();
    m_tempo += 300;
    invia(QEvent::KeyPress, tasto, false);
    if (come != Pressione::Tocco) {
        // Held for a while: the repeats, and the timer's steps that fall in
        // between (the scan holds still while Space is down).
        m_tempo += 500;
        // Starting from T, the press is at T+300 and the six release and press pairs fall at T+800
        // through T+1000. Steps at i = 2 and 5 add two timer steps while the key is held, and the
        // final release comes at T+1040.
        for (int i = 0; i < 6; ++i, m_tempo += 40) {
            if (come == Pressione::TenutoRipetuto) {
                invia(QEvent::KeyRelease, tasto, true);
                invia(QEvent::KeyPress, tasto, true);
            } else {
                invia(QEvent::KeyRelease, tasto, false);
                invia(QEvent::KeyPress, tasto, false);
            }
            if (i % 3 == 2)
                passo();
        }
    } else {
        // A tap is released 80 ms after its press.
        m_tempo += 80;
    }
    invia(QEvent::KeyRelease, tasto, false);
    // The last release goes on at once, as the filter's short wait would let it.
    if (FiltroTasti *f = FiltroTasti::Istanza())
        f->ConsegnaTrattenuto();
}

void PilotaScansione::muovi()
{
    if (m_automatica)
        passo();
    else
        spazio();
}

void PilotaScansione::scegli()
{
    if (m_automatica)
        spazio();
    else
        invio();
}

bool PilotaScansione::scegliTasto(int tasto)
{
    if (tasto == PulsanteConFuoco) {
        auto *pulsante = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        // The focused button is chosen only while no keypad runs and the button is visible in this
        // window.
        if (attiva() || !pulsante || !pulsante->isVisible() || pulsante->window() != m_finestra)
            return false;
        scegli();
        return true;
    }
    // The active keypad is read again on each step. After 64 steps without reaching the key, the
    // call gives up.
    for (int i = 0; i < 64; ++i) {
        TastieraScansione *t = attiva();
        if (!t)
            return false;
        if (t->posizioneEvidenziata() == tasto) {
            scegli();
            return true;
        }
        muovi();
    }
    return false;
}

bool PilotaScansione::scegliTasti(const std::vector<int> &tasti)
{
    for (int tasto : tasti)
        if (!scegliTasto(tasto))
            return false;
    return true;
}

// ---------------------------------------------------------------- FinestreScansione

void ProvaScansione::SetUp()
{
    FinestreDiProva::SetUp();
    DurataPassoScansione = 4;
}

void ProvaScansione::TearDown()
{
    chiudi();
    FinestreDiProva::TearDown();
}

bool ProvaScansione::apri(const RigaScansione &r)
{
    riga = r;
    ModalitaInput = riga.modalita;
    if (riga.prepara)
        riga.prepara();
    Form *f = CreaFinestra(riga.finestra);
    finestra = qobject_cast<FinestraEsercizio *>(f);
    // A form that is not an exercise window is deleted here, since nothing else would own it.
    if (!finestra) {
        delete f;
        return false;
    }
    GestoreFinestre::istanza().mostra(finestra);
    QApplication::setActiveWindow(finestra);
    // Key events are sent to the focused widget, so the window must be active within 2 s first.
    if (!QTest::qWaitForWindowActive(finestra, 2000))
        return false;
    // Any mode other than InputScansioneAutomatica is driven as stepped scanning.
    pilota = std::make_unique<PilotaScansione>(finestra, riga.modalita == InputScansioneAutomatica);
    esercizio = riga.esercizio(finestra);
    return esercizio != nullptr;
}

void ProvaScansione::chiudi()
{
    // The adapter and the driver point at the window, so they are released before the windows are
    // unloaded.
    esercizio.reset();
    pilota.reset();
    finestra = nullptr;
    ScaricaFinestreDiProva();
}

QStringList ProvaScansione::righeLog() const
{
    return finestra ? finestra->TestoLog().split(QStringLiteral("\r\n")) : QStringList();
}
