#pragma once
// The cross-fade of an abacus exchange, driven by a timer instead of a busy
// wait: every 0.03 s one step of the model's two fades (100 steps each), so an
// exchange lasts 6 s while the program stays idle between steps.
//
// The steps are scheduled against the start of the animation, not one after
// the other: a late timer makes the next steps come sooner, so the fades end
// on time even when the machine is busy.
//
// When the rules chain exchanges (the scanning window), an exchange that
// brings the next rod (tens or hundreds) to ten starts that rod's exchange
// as soon as it ends.
//
// Tests switch the timer off and call tick() for each step.
#include <QElapsedTimer>
#include <QObject>

class ModelloAbaco;
class QTimer;

class AnimazioneCambio : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalloMs = 30;

    explicit AnimazioneCambio(ModelloAbaco &modello, QObject *parent = nullptr);
    ~AnimazioneCambio() override;

    // Starts the exchange of the lower row rigaBassa; false (nothing starts,
    // no signal) when the model refuses it or an exchange is under way.
    bool avvia(int rigaBassa);
    // One step of 0.03 s (nothing when no exchange is under way).
    void tick();
    // Runs every remaining step at once, chained exchanges included; the
    // signals come as they would at the end of the fades.
    void finisciSubito();
    bool inCorso() const;

    // Steps run since the last start (chained exchanges go on counting).
    int passiEseguiti() const { return m_passi; }

    // Off: no timer, the steps come only from tick() (tests, benchmarks).
    void impostaTimerAttivo(bool si);
    bool timerAttivo() const { return m_timerAttivo; }

signals:
    // One exchange has ended: the lower rod is empty, the upper has one more bead.
    void cambioTerminato(int rigaBassa);
    // The animation is over (after the last exchange of a chain).
    void terminata();

private:
    void passo();
    // After an exchange ended: the next one of a chain, or the end.
    void dopoCambio(int rigaBassa);
    void programmaProssimo();

    ModelloAbaco &m_modello;
    QTimer *m_timer;
    QElapsedTimer m_orologio;
    int m_passi = 0;
    bool m_timerAttivo = true;
};
