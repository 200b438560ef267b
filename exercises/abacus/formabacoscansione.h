#pragma once
// FormAbacoScansione: the abacus exercise with one or two switches. The pupil
// builds the sum with the place-value keypad (one bead from the tray onto the
// thousands, hundreds, tens or units rod, the bin, the end of the building),
// then types the total with the numeric keypad and confirms it; after a right
// answer the numeric keypad's next key starts the next addition. Ten beads on
// a rod are exchanged at once for one on the next rod, with the fades of the
// exchange; the exchanges chain while they make ten, and the place-value
// keypad, hidden and stopped meanwhile, comes back at the end.
//
// One keypad at most runs at any time, the one of the addition's phase, and
// none while an exchange fades or the log panel is open. The panel stops the
// running keypad; "Chiudi" starts the phase's keypad again with its scanning
// set-up (a solved addition keeps its highlight on the next key), and the
// panel's "Chiudi" holds the focus so that a switch closes it.
//
// After a wrong answer the box keeps showing the confirmed number: the next
// digit starts a new answer in sight, and confirming the number on show
// checks it and counts it again, as every wrong confirmation counts.
#include "exercises/abacus/finestra_abaco.h"

class QLabel;
class TastieraHDUScansione;
class TastieraNumericaScansione;

class FormAbacoScansione : public FinestraAbaco {
    Q_OBJECT
public:
    // The phases of an addition. Cambio: an exchange fades, no keypad.
    enum class Fase { Costruzione, Cambio, Risposta, Risolta };

    FormAbacoScansione();
    ~FormAbacoScansione() override;

    // The place-value keypad back after the exchanges, its scan on the first
    // key shown.
    void RiattivaTastiera();

    // Handlers.
    void TastieraHDUScansione1_ComunicaPulsante(int16_t QualeTasto);
    void TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto);

    // Controls and state (tests).
    QLabel *LabelDimensioneTastiera() const { return m_labelDimensione; }
    TastieraHDUScansione *TastieraHDUScansione1() const { return m_hdu; }
    TastieraNumericaScansione *TastieraNumericaScansione1() const { return m_numerica; }
    Fase fase() const { return m_fase; }

protected:
    void PosaInput() override;
    void DopoAttivazione() override;
    void PrimaDiUscire() override;
    void PreparaNuovoEsercizio() override;
    void DopoNuovoEsercizio() override;
    void CambioAvviato(int rigaBassa) override;
    void CambiTerminati() override;
    void DopoRispostaGiusta() override;
    void PassoInputRispostaGiusta() override;
    void PrimaDiAprireStampa() override;
    void DopoChiusuraStampa() override;

private:
    // Stops both keypads.
    void FermaTastiere();
    // The keypad of the phase shown (the other hidden) and, unless the log
    // panel is open or an exchange fades, started with the scanning of the
    // settings; the other one is stopped first.
    void AvviaTastieraDellaFase();

    QLabel *m_labelDimensione;
    TastieraHDUScansione *m_hdu;
    TastieraNumericaScansione *m_numerica;
    Fase m_fase = Fase::Costruzione;
};
