#pragma once
// FormAbaco: the abacus exercise with the mouse. The pupil builds the sum on
// the abacus movie (a click on a tray bead moves it onto its rod, a click on
// a rod bead sends the rod's top bead back), exchanges ten beads of a rod for
// one of the next rod with the exchange buttons below the abacus, and types
// the total in the answer box. The abacus is a help: the typed number alone
// is the answer.
//
// The window adds to the family (FinestraAbaco) only its mouse input: the
// movie's clicks and the exchange buttons. An exchange fades for 6 s, driven
// by a timer; while it runs, beads and exchange buttons are ignored and the
// exchange buttons are disabled; the bin, "avanti" and "Esci" first finish it
// at once. The exchange buttons are enabled exactly while their rod holds
// ten beads and no exchange runs.
#include "exercises/abacus/finestra_abaco.h"

#include <QRect>

class FormAbaco : public FinestraAbaco {
    Q_OBJECT
public:
    // Designed places (twips) of the window's own controls.
    struct DisegnoMouse {
        QRect PulsanteCambioHK{960, 5760, 1815, 735};
        QRect PulsanteCambioDaH{3240, 5760, 1815, 735};
        QRect PulsanteCambioUDa{5520, 5760, 1815, 735};
    };
    FormAbaco();
    ~FormAbaco() override;

    // The exchange buttons by kind, enabled by the counts.
    void ImpostaFrecce();

    // Handlers.
    void ShockwaveFlash1_FSCommand(const QString &command, const QString &args);
    void PulsanteCambioUDa_Click() { CambioUDa(); }
    void PulsanteCambioDaH_Click() { CambioDaH(); }
    void PulsanteCambioHK_Click() { CambioHK(); }

    // Controls (tests).
    PulsanteCornice *PulsanteCambioHK() const { return m_cambioHK; }
    PulsanteCornice *PulsanteCambioDaH() const { return m_cambioDaH; }
    PulsanteCornice *PulsanteCambioUDa() const { return m_cambioUDa; }

protected:
    void DopoNuovoEsercizio() override;
    void AbacoAggiornato() override { ImpostaFrecce(); }
    void DopoRispostaGiusta() override;
    void DopoRispostaSbagliata() override;

private:
    PulsanteCornice *m_cambioHK;
    PulsanteCornice *m_cambioDaH;
    PulsanteCornice *m_cambioUDa;
};
