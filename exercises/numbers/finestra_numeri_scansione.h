#pragma once
// The number windows for pupils who work with one or two switches:
// FormNumeriTotaleScansione and FormNumeriAddendoScansione.
//
// The pupil's only input is the scanning numeric keypad
// TastieraNumericaScansione1 (its help key hidden), placed at every
// activation over its hidden placeholder LabelPerTastieraNumerica: digits 0 to
// 9 go into the answer box (up to the level's MaxLength), 10 the bin empties
// it, 12 confirms it as Enter would, 13 draws the next addition. A right
// answer freezes the keypad on its next key. After a wrong answer the box
// shows the confirmed value: confirming again counts it again, and the next
// digit starts a new answer in sight (the typed text behind the shown value
// is dropped). Opening the log panel stops the keypad; closing it starts the
// keypad again on a new addition.
#include "exercises/numbers/finestra_numeri.h"

#include <cstdint>

class QLabel;
class TastieraNumericaScansione;

class FinestraNumeriScansione : public FinestraNumeriCasella {
    Q_OBJECT
public:
    FinestraNumeriScansione(const QString &nome, TipoNumeri tipo);

    // The keypad's chosen key.
    void TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto);

    TastieraNumericaScansione *TastieraNumericaScansione1() const { return m_tastiera; }
    QLabel *LabelPerTastieraNumerica() const { return m_segnaposto; }

protected:
    // The keypad placed over its placeholder and shown, before the first addition.
    void PosaInput() override;
    // A new addition, last: the keypad started with the scanning of the
    // settings and its next key off.
    void DopoNuovoEsercizio() override;
    void PassoInputRispostaGiusta() override;   // keypad frozen on its next key
    void PrimaDiAprireStampa() override;        // keypad stopped
    void PrimaDiChiudereStampa() override;      // keypad started
    void DopoChiusuraStampa() override;         // a new addition

private:
    TastieraNumericaScansione *m_tastiera = nullptr;
    QLabel *m_segnaposto = nullptr;
};
