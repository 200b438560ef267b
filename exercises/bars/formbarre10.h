#pragma once
// Bars up to 10 with number buttons: the pupil clicks one of the buttons 0 to
// 10 under the board. The buttons take the colour of the open slot; a wrong
// button is disabled, so the pupil goes on among the others; a right one
// greys and disables the rest. "Utilizza la tastiera" moves on to the typed
// window FormBarre10Tastiera with the counts as they are.
#include "exercises/bars/finestra_barre.h"

#include <array>

class FormBarre10 : public FinestraBarre {
    Q_OBJECT
public:
    FormBarre10();
    static DisegnoBarre Disegno();

    // The colour of the buttons after a right answer, but the clicked one.
    static QColor ColoreSpento() { return QColor(224, 224, 224); }

    void PulsanteNumero_Click(int Index);
    void mnuTastiera_Click();

    PulsanteCornice *PulsanteNumero(int i) const;
    QColor colorePulsante(int i) const;
    QAction *mnuTastiera() const { return m_mnuTastiera; }

protected:
    void PreparaNuovoEsercizio() override; // buttons 0 to NumeroMassimo enabled
    void OccupaSlot(int slot) override;   // buttons in the open slot's colour
    void DopoRispostaGiusta() override;   // all disabled, the others grey; focus to "avanti"
    void DopoRispostaSbagliata() override; // the clicked button disabled

private:
    void coloraPulsanti(const QColor &c);

    std::array<PulsanteCornice *, 11> m_pulsanti{};
    std::array<QColor, 11> m_colori{};
    QAction *m_mnuTastiera = nullptr;
    int m_cliccato = -1;
    bool m_passaggio = false;
};
