#pragma once
// The scanning of a row of keys driven by switches, without widgets: which
// key is highlighted, how the highlight moves, what Space and Enter do, and
// whether the step timer should run. Both scanning keypads own one; tests
// drive it directly, with Tick() in place of the timer.
//
// Stepped scanning (two switches): a release of Space moves the highlight to
// the next usable key; a release of Enter chooses the highlighted key.
// Automatic scanning (one switch): the highlight moves by itself at every
// tick of the step timer; pressing Space pauses it, releasing Space chooses
// the highlighted key and restarts the timer; Enter does nothing.
//
// Rules that keep a pupil's switch from acting twice or on its own:
// - auto-repeated events of a held key are ignored;
// - a release acts only after a press that this scan saw while active;
// - an inactive scan neither steps nor chooses, and its timer is stopped.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class Interruttore { Spazio, Invio };

class ScansioneTastiera {
public:
    explicit ScansioneTastiera(int numeroTasti);
    ~ScansioneTastiera();
    ScansioneTastiera(const ScansioneTastiera &) = delete;
    ScansioneTastiera &operator=(const ScansioneTastiera &) = delete;

    int numeroTasti() const { return int(m_utilizzabile.size()); }

    // Keys the highlight may stop on (shown and enabled). All are usable at first.
    void ImpostaUtilizzabile(int tasto, bool si);
    bool Utilizzabile(int tasto) const;

    // Where the scan starts, restarts and wraps (0 at first).
    void ImpostaPrimo(int tasto);
    int primo() const { return m_primo; }

    // Freeze: while on, neither the timer nor Space in stepped scanning moves
    // the highlight; choosing still works.
    void ImpostaBloccata(bool si) { m_bloccata = si; }
    bool bloccata() const { return m_bloccata; }

    // The mode is read at each switch event; the timer follows it at the next
    // Reimposta, Attiva or AvviaPasso.
    void ImpostaAutomatica(bool si) { m_automatica = si; }
    bool Automatica() const { return m_automatica; }

    // The highlighted key.
    int posizione() const { return m_posizione; }
    // Moves the highlight without a step. A key before the first key goes to
    // the first key, one past the last to the last; a key that cannot be used
    // to the next usable key (wrapping to the first). Never out of range.
    void ImpostaPosizione(int tasto);

    // The reset of a layout pass: highlight on the first key; the step timer
    // (re)started in automatic scanning, stopped in stepped scanning.
    void Reimposta();

    // Activity: Attiva puts the highlight on the first key, forgets held
    // switches and (re)starts the timer in automatic scanning; Disattiva
    // stops the timer and forgets held switches.
    void Attiva();
    void Disattiva();
    bool attivata() const { return m_attiva; }

    // (Re)starts the step timer when active and automatic (stops it
    // otherwise); FermaPasso stops it.
    void AvviaPasso();
    void FermaPasso();

    // One step: unless frozen, the highlight moves to the next usable key,
    // from the last key back to the first. True when it moved.
    bool Passo();
    // The step timer fired: a step if the timer is meant to run.
    void Tick();

    // Switch events; ripetuto marks an auto-repeated event of a held key.
    void Premuto(Interruttore tasto, bool ripetuto = false);
    void Rilasciato(Interruttore tasto, bool ripetuto = false);
    bool Premuto(Interruttore tasto) const;

    // Called synchronously with the highlighted key when a switch chooses
    // it. The handler may change anything, even destroy this scan.
    std::function<void(int)> Comunica;

    // Whether the step timer should run, and how many times it was
    // (re)started: a change of the count means "restart it from zero".
    bool timerInCorso() const { return m_timer; }
    uint64_t avviiTimer() const { return m_avvii; }

private:
    int prossimoUtilizzabile(int da) const;
    void scegli();

    std::vector<bool> m_utilizzabile;
    int m_primo = 0;
    int m_posizione = 0;
    bool m_bloccata = false;
    bool m_automatica = false;
    bool m_attiva = false;
    bool m_timer = false;
    uint64_t m_avvii = 0;
    bool m_spazioPremuto = false;
    bool m_invioPremuto = false;
    std::shared_ptr<bool> m_viva;
};
