#pragma once
// The scanning numeric keypad: one row of 14 keys, the digits 0 to 9 (keys
// 0 to 9), a bin (10), a help face (11), a confirm tick (12) and a next arrow
// (13). A chosen key is reported with ComunicaPulsante and its position; what
// it means is the host's business.
//
// Design data keys, read in this order with these defaults: "ColoreSfondo"
// 14737632, "ColoreScansione" 255, "AiutoVisibile" True, "ScansioneAutomatica"
// False, "TempoScansione" 4, "AvantiAttivo" True. A freshly loaded keypad is
// therefore frozen with the highlight on key 0: hosts unfreeze it with
// DisattivaAvanti.
#include "controls/tastiera_scansione.h"

#include <functional>

class TastieraNumericaScansione : public TastieraScansione {
    Q_OBJECT
public:
    static constexpr int Tasti = 14;
    enum : int16_t { TastoCestino = 10, TastoAiuto = 11, TastoConferma = 12, TastoAvanti = 13 };

    // What a window does with each key. A step left empty leaves its key
    // without effect (the help key where it is hidden, or a key the window
    // does not take at this moment).
    struct Passi {
        std::function<void(int cifra)> cifra{};   // keys 0 to 9, with the digit
        std::function<void()> cestino{};
        std::function<void()> aiuto{};
        std::function<void()> conferma{};
        std::function<void()> avanti{};
    };
    // Runs the step of the chosen key; any other number does nothing.
    static void Esegui(int16_t QualeTasto, const Passi &passi);

    // dati: what the host stored for this instance (an empty store: every default).
    explicit TastieraNumericaScansione(QWidget *parent = nullptr, const DatiProgetto &dati = {});

    // Key 11 shown and usable (default True).
    bool AiutoVisibile() const { return m_aiutoVisibile; }
    void setAiutoVisibile(bool Visibile);
    // The freeze (default True): while True the highlight does not move,
    // neither by the step timer nor by Space in stepped scanning; choosing
    // still works.
    bool AvantiAttivo() const { return m_avantiAttivo; }
    void setAvantiAttivo(bool Visibile);

    // Freezes the highlight on key 13 and enables it.
    void AttivaAvanti();
    // Disables key 13 and ends the freeze; the highlight goes back to key 0.
    void DisattivaAvanti();
    // Puts the highlight on the bin (key 10).
    void SelezionaCestino();

    // Key 13 is enabled (it is at first; AttivaAvanti and DisattivaAvanti switch it).
    bool AvantiAbilitato() const { return m_avantiAbilitato; }

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const DatiProgetto &PropBag) override;
    void UserControl_WriteProperties(DatiProgetto &PropBag) const override;
    void impostaTastiVariabili() override;

private:
    bool m_aiutoVisibile = true;
    bool m_avantiAttivo = true;
    bool m_avantiAbilitato = true;
};
