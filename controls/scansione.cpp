/*
 * Keeps the scan's state in plain fields: a usable flag per key, the first key, the highlight, the
 * mode, the freeze, activity, held switches, and a timer flag with a restart count. Every move of
 * the highlight goes through prossimoUtilizzabile, so it lands only on usable keys from the first
 * key on. Choosing calls Comunica, and a shared flag tells Rilasciato whether the scan outlived
 * that call.
 */
#include "controls/scansione.h"

#include <algorithm>

// There is always at least one key, so numeroTasti() − 1 is never negative in the clamps below.
ScansioneTastiera::ScansioneTastiera(int numeroTasti)
    : m_utilizzabile(size_t(std::max(1, numeroTasti)), true), m_viva(std::make_shared<bool>(true))
{
}

ScansioneTastiera::~ScansioneTastiera() { *m_viva = false; }

void ScansioneTastiera::ImpostaUtilizzabile(int tasto, bool si)
{
    if (tasto >= 0 && tasto < numeroTasti())
        m_utilizzabile[size_t(tasto)] = si;
}

bool ScansioneTastiera::Utilizzabile(int tasto) const
{
    return tasto >= 0 && tasto < numeroTasti() && m_utilizzabile[size_t(tasto)];
}

void ScansioneTastiera::ImpostaPrimo(int tasto) { m_primo = std::clamp(tasto, 0, numeroTasti() - 1); }

int ScansioneTastiera::prossimoUtilizzabile(int da) const
{
    // From da onwards, wrapping from past the last key to the first key.
    int p = da;
    // numeroTasti() + 1 tries are enough to visit every key once, and wrapping goes to m_primo,
    // not to 0. With 6 keys, m_primo 2 and key 5 unusable, a search from 5 tries 5, then wraps to
    // 2.
    for (int giri = 0; giri <= numeroTasti(); ++giri) {
        if (p >= numeroTasti() || p < 0)
            p = m_primo;
        if (Utilizzabile(p))
            return p;
        ++p;
    }
    return std::clamp(da, 0, numeroTasti() - 1);   // no usable key at all: stay put
}

void ScansioneTastiera::ImpostaPosizione(int tasto)
{
    tasto = std::clamp(tasto, m_primo, numeroTasti() - 1);
    m_posizione = prossimoUtilizzabile(tasto);
}

void ScansioneTastiera::Reimposta()
{
    ImpostaPosizione(m_primo);
    AvviaPasso();
}

void ScansioneTastiera::Attiva()
{
    m_attiva = true;
    m_spazioPremuto = m_invioPremuto = false;
    ImpostaPosizione(m_primo);
    AvviaPasso();
}

void ScansioneTastiera::Disattiva()
{
    m_attiva = false;
    m_spazioPremuto = m_invioPremuto = false;
    m_timer = false;
}

void ScansioneTastiera::AvviaPasso()
{
    m_timer = m_attiva && m_automatica;
    if (m_timer)
        ++m_avvii;
}

void ScansioneTastiera::FermaPasso() { m_timer = false; }

bool ScansioneTastiera::Passo()
{
    if (m_bloccata)
        return false;
    const int prima = m_posizione;
    int p = m_posizione + 1;
    if (p >= numeroTasti())
        p = m_primo;
    m_posizione = prossimoUtilizzabile(p);
    // This is also false when the only usable key is the one already highlighted.
    return m_posizione != prima;
}

void ScansioneTastiera::Tick()
{
    if (m_timer)
        Passo();
}

bool ScansioneTastiera::Premuto(Interruttore tasto) const
{
    return tasto == Interruttore::Spazio ? m_spazioPremuto : m_invioPremuto;
}

void ScansioneTastiera::Premuto(Interruttore tasto, bool ripetuto)
{
    if (ripetuto || !m_attiva)
        return;
    if (tasto == Interruttore::Spazio) {
        // A second press with no release in between is ignored.
        if (m_spazioPremuto)
            return;
        m_spazioPremuto = true;
        if (m_automatica)
            FermaPasso();   // the highlight holds still while the switch is down
    } else {
        // Recorded in both modes so that the release is matched, but only stepped scanning chooses
        // on it.
        m_invioPremuto = true;
    }
}

void ScansioneTastiera::Rilasciato(Interruttore tasto, bool ripetuto)
{
    if (ripetuto || !m_attiva)
        return;
    if (tasto == Interruttore::Spazio) {
        if (!m_spazioPremuto)
            return;
        m_spazioPremuto = false;
        if (m_automatica) {
            // Copied before choosing: if the handler destroys this scan, the copy still holds the
            // flag that the destructor cleared, and no member is touched.
            const std::shared_ptr<bool> viva = m_viva;
            scegli();
            if (*viva)
                AvviaPasso();   // the next step comes one full step after the release
        } else {
            Passo();
        }
    } else {
        if (!m_invioPremuto)
            return;
        m_invioPremuto = false;
        if (!m_automatica)
            scegli();
    }
}

void ScansioneTastiera::scegli()
{
    // A copy: the handler may replace the callback or destroy this scan.
    const std::function<void(int)> comunica = Comunica;
    if (comunica)
        comunica(m_posizione);
}
