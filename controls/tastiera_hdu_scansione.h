#pragma once
// The scanning place-value keypad: six keys, "k" thousands (key 0), "h"
// hundreds (1), "da" tens (2), "u" units (3), a bin (4) and a confirm tick
// (5). "k" and "h" can be hidden; the scan starts, restarts and wraps at the
// first key shown, PrimoPulsante. There is no freeze. The highlighted
// position Prossimo is open to the host.
//
// Design data keys, read in this order with these defaults: "ColoreSfondo"
// 14737632, "ColoreScansione" 255, "KVisibile" True, "HVisibile" True,
// "ScansioneAutomatica" False, "TempoScansione" 4.
#include "controls/tastiera_scansione.h"

class TastieraHDUScansione : public TastieraScansione {
    Q_OBJECT
public:
    static constexpr int Tasti = 6;
    enum : int16_t { TastoK = 0, TastoH = 1, TastoDa = 2, TastoU = 3, TastoCestino = 4, TastoConferma = 5 };

    explicit TastieraHDUScansione(QWidget *parent = nullptr, const DatiProgetto &dati = {});

    // The first key shown: 0, 1 when "k" is hidden, 2 when "h" is hidden too.
    // (With "k" shown and "h" hidden, which no exercise asks for, it is 0 and
    // the scan runs 0, 2, 3, 4, 5, so every key shown can be reached.)
    int16_t PrimoPulsante() const;

    // "k" (key 0) and "h" (key 1) shown and usable (default True).
    bool KVisibile() const { return m_kVisibile; }
    void setKVisibile(bool Visibile);
    bool HVisibile() const { return m_hVisibile; }
    void setHVisibile(bool Visibile);

    // The highlighted position. Writing it moves the highlight there; the
    // next step goes on from it. A position outside the usable keys is
    // brought to the nearest one (below the first key: the first key; past
    // the last: the last; a hidden key: the next key shown).
    int16_t Prossimo() const { return int16_t(posizioneEvidenziata()); }
    void setProssimo(int16_t posizione);

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const DatiProgetto &PropBag) override;
    void UserControl_WriteProperties(DatiProgetto &PropBag) const override;
    void impostaTastiVariabili() override;

private:
    bool m_kVisibile = true;
    bool m_hVisibile = true;
};
