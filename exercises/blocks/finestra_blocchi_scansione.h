#pragma once
// The block windows for pupils who work with one or two switches (Space and
// Enter): FormLUScansione (sums up to 99) and FormHLUScansione (up to 999).
//
// Two keypads and the exchange buttons take the place of the mouse window's
// controls, and only one of them listens to the switches at a time:
// - the place-value keypad TastieraHDUScansione1 builds the addends ("h",
//   "da", "u", the bin, the confirm key); it stands under the addend being
//   built, and runs from every new exercise until the second addend is right;
// - an exchange button, once offered, takes the keyboard focus, so that the
//   switch presses it (no keypad runs then);
// - the numeric keypad TastieraNumericaScansione1 types the total into the
//   locked answer box, confirms it, and after a right total holds its
//   highlight on the next key, which draws a new addition.
// The log panel stops both keypads and gives "Chiudi" the focus; closing it
// starts a new exercise. A step that resumes after a wait while the panel is
// open shows what it offers under the panel but starts no keypad and takes
// no focus: the switch still closes the panel.
//
// The two windows differ only in their design data below.
#include "exercises/blocks/finestra_blocchi.h"

#include <cstdint>

class CasellaTotale;
class QLabel;
class TastieraHDUScansione;
class TastieraNumericaScansione;

class FinestraBlocchiScansione : public FinestraBlocchi {
    Q_OBJECT
public:
    // Designed places in twips and what sets the two windows apart.
    struct DisegnoScansione {
        QRect TastieraHDUScansione1;
        bool KVisibile = false;   // stored on the keypad instance
        bool HVisibile = false;
        QRect LabelDimensioneTastiera;
        QRect TastieraNumericaScansione1;
        QRect LabelPerTastieraNumerica;
        QString nomeCambioUnita;   // "PulsanteCambio" or "PulsanteCambioUDa"
        QRect PulsanteCambioUDa;
        QRect PulsanteCambioDaH;   // empty: no exchange of longs
        QRect TestoInput;
        double puntiTestoInput = 24;
        int MaxLength = 2;
        FinestraEsercizio::Puntatore puntatore = FinestraEsercizio::Puntatore::Mai;
        // Up to 999: the answer box stays locked for the window's life and
        // has no Enter check; a new exercise turns the numeric keypad's next
        // key off, and asking for the total starts the keypad, then sets up
        // its scanning. Up to 99: the box is unlocked at a new exercise
        // (hidden), locked when the total is asked, and Enter released in it
        // checks the total; asking for the total sets up the scanning, starts
        // the keypad and then turns its next key off.
        bool casellaSempreBloccata = false;
        // Up to 99: after a right second addend the place-value keypad is
        // stopped, pending events run, and then it is hidden.
        bool eventiPrimaDiNascondere = false;
    };

    FinestraBlocchiScansione(const QString &nome, const VarianteBlocchi &variante, const DisegnoScansione &disegno);
    ~FinestraBlocchiScansione() override;

    // Handlers.
    void TastieraHDUScansione1_ComunicaPulsante(int16_t QualeTasto);
    void TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto);
    void PulsanteCambioUDa_Click();
    void PulsanteCambioDaH_Click();
    void TestoInput_KeyUp(int KeyCode, int Shift);

    TastieraHDUScansione *TastieraHDUScansione1() const { return m_hdu; }
    TastieraNumericaScansione *TastieraNumericaScansione1() const { return m_numerica; }
    QLabel *LabelDimensioneTastiera() const { return m_segnapostoHDU; }
    QLabel *LabelPerTastieraNumerica() const { return m_segnapostoNumerica; }
    PulsanteCornice *PulsanteCambioUDa() const { return m_cambioUDa; }
    PulsanteCornice *PulsanteCambioDaH() const { return m_cambioDaH; }   // nullptr up to 99
    CasellaTotale *TestoInput() const { return m_testoInput; }

protected:
    void PosaInput() override;               // both keypads over their placeholders
    void PreparaNuovoEsercizio() override;   // the numeric keypad stopped and hidden, the box emptied,
                                             // the place-value keypad under addend 1
    void DopoNuovoEsercizio() override;      // the place-value keypad scanning
    void PrimoAddendoGiusto() override;      // the place-value keypad under addend 2
    void SecondoAddendoGiusto() override;    // the place-value keypad stopped and hidden
    void OffriProssimoPasso() override;      // the exchange button focused, or the total asked
    void DopoRispostaGiusta() override;      // the highlight held on the next key
    void PrimaDiAprireStampa() override;
    void DopoChiusuraStampa() override;

private:
    // The total typed with the numeric keypad (key 12, or Enter in the box).
    void Conferma();
    void ChiediTotale();
    void OffriCambio(PulsanteCornice *pulsante);
    void spostaTastieraHDU(const QLabel *addendo);

    DisegnoScansione m_d;
    TastieraHDUScansione *m_hdu = nullptr;
    TastieraNumericaScansione *m_numerica = nullptr;
    QLabel *m_segnapostoHDU = nullptr;
    QLabel *m_segnapostoNumerica = nullptr;
    PulsanteCornice *m_cambioUDa = nullptr;
    PulsanteCornice *m_cambioDaH = nullptr;
    CasellaTotale *m_testoInput = nullptr;
};
