#pragma once
// The number windows for the Zefirpad touch keyboard: FormNumeriTotaleZF and
// FormNumeriAddendoZF, the number-column exercise with the link to the
// device service.
//
// The answer box TestoInput is a digits-only box that holds at most the
// level's longest answer. The pupil fills it by touching the keys of the key
// sheet laid on the Zefirpad, or by typing (with no device, the window works
// from the keyboard and the mouse alone):
//   1 to 10  the digits 0 to 9 (typed: the digit keys)
//   13       the bin: the box emptied (typed: Backspace deletes one digit)
//   15       confirm (typed: Enter)
//   16       "avanti": the next addition (or a click on it)
// Digits, bin and confirm act while the addition is open ("avanti"
// disabled), 16 while "avanti" could be clicked; keys 11, 12 and 14 and
// touches between the zones (key 0) do nothing; nothing acts behind the log
// panel. A right answer shows the number with the pattern "### ###" in the
// locked box and the whole operation above it.
#include "exercises/numbers/finestra_numeri.h"

class CasellaCifre;

class FinestraNumeriZF : public FinestraNumeri {
    Q_OBJECT
public:
    // testoInput: the answer box's designed place, in twips.
    FinestraNumeriZF(const QString &nome, TipoNumeri tipo, const QRect &testoInput);
    ~FinestraNumeriZF() override;

    // The key table above (a touch's key, by the grid of the bars and numbers).
    void InterpretaSegnaleZF(int MessaggioTastieraZF);

    CasellaCifre *TestoInput() const { return m_testoInput; }
    // The key-sheet item: its question, Yes shows FormStampaFoglioNumeri2.
    QAction *mnuStampaZF() const { return VoceFoglioTastiera(); }

protected:
    // The box's own steps: unlocked and emptied for a new addition; the
    // level's longest answer as its length; after a right answer, locked
    // and showing the number.
    void SvuotaCasella() override;
    void ImpostaLunghezzaCasella(int16_t lunghezza) override;
    void PrimaDellaRispostaGiusta(long long valore) override;
    // A new addition, last: the focus to the box.
    void DopoNuovoEsercizio() override;
    // Right: the focus to "avanti".
    void DopoRispostaGiusta() override;

private:
    // The check of the box's digits (an empty box: nothing).
    void Conferma();
    bool aperta() const;   // the addition takes digits, bin and confirm

    CasellaCifre *m_testoInput = nullptr;
};
