/*
 * Drives one abacus exchange, or a chain of them, by running the model's steps from a single-shot
 * timer whose timeouts are measured against a clock started in avvia. passo advances the model one
 * step and counts it. When the model reports the exchange over, dopoCambio emits cambioTerminato
 * and then either starts the next exchange of a chain or stops the timer and emits terminata. tick
 * and finisciSubito run the same steps by hand. With the timer off, programmaProssimo only stops
 * it.
 */
#include "exercises/abacus/animazione_cambio.h"

#include "exercises/abacus/modello_abaco.h"

#include <QTimer>

#include <algorithm>

AnimazioneCambio::AnimazioneCambio(ModelloAbaco &modello, QObject *parent)
    : QObject(parent), m_modello(modello), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_modello.cambioInCorso())
            return;
        // Every step that is due by now (one, unless the timer came late).
        const qint64 dovuti = m_orologio.elapsed() / IntervalloMs;
        do {
            passo();
        } while (m_modello.cambioInCorso() && m_passi < dovuti);
        programmaProssimo();
    });
}

AnimazioneCambio::~AnimazioneCambio() = default;

bool AnimazioneCambio::inCorso() const { return m_modello.cambioInCorso(); }

bool AnimazioneCambio::avvia(int rigaBassa)
{
    if (!m_modello.avviaCambio(rigaBassa))
        return false;
    m_passi = 0;
    m_orologio.start();
    programmaProssimo();
    return true;
}

void AnimazioneCambio::programmaProssimo()
{
    if (!m_timerAttivo || !m_modello.cambioInCorso()) {
        m_timer->stop();
        return;
    }
    // Step n falls at n × 30 ms from the start: after three steps the next is due at 120 ms. At
    // 130 ms elapsed the timer starts with 0.
    const qint64 prossimo = qint64(m_passi + 1) * IntervalloMs;
    m_timer->start(int(std::max<qint64>(0, prossimo - m_orologio.elapsed())));
}

void AnimazioneCambio::tick()
{
    if (!m_modello.cambioInCorso())
        return;
    passo();
    programmaProssimo();
}

void AnimazioneCambio::passo()
{
    const int riga = m_modello.rigaCambio();
    ++m_passi;
    if (!m_modello.passoCambio())
        dopoCambio(riga);
}

void AnimazioneCambio::dopoCambio(int rigaBassa)
{
    emit cambioTerminato(rigaBassa);
    // A handler of the signal may have reset the abacus or started something.
    if (m_modello.cambioInCorso())
        return;
    const int alta = RigaSuperiore(rigaBassa);
    if (m_modello.regole().cambiInCatena && alta != RigaMigliaia && alta != 0 &&
        m_modello.conteggio(alta) == PosizioniPerRiga && m_modello.avviaCambio(alta))
        return;
    m_timer->stop();
    emit terminata();
}

void AnimazioneCambio::finisciSubito()
{
    // Bounded: a chain has at most three exchanges of 200 steps each.
    for (int giri = 0; m_modello.cambioInCorso() && giri < 4 * 201; ++giri)
        passo();
    m_timer->stop();
}

void AnimazioneCambio::impostaTimerAttivo(bool si)
{
    m_timerAttivo = si;
    programmaProssimo();
}
