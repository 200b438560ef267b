#pragma once
// FormAbaco: the abacus exercise with the mouse. The pupil builds the sum on
// the abacus movie (a click on a tray bead moves it onto its rod, a click on
// a rod bead sends the rod's top bead back), exchanges ten beads of a rod for
// one of the next rod with the exchange buttons below the abacus, and types
// the total in the answer box. The abacus is a help: the typed number alone
// is the answer.
//
// An exchange fades for 6 s, driven by a timer. While it runs, every input
// that would change the abacus (beads, exchange buttons) is ignored and the
// exchange buttons are disabled; the bin, "avanti" and "Esci" first finish it
// at once. The exchange buttons are enabled exactly while their rod holds ten
// beads and no exchange runs.
#include "exercises/abacus/finestra_abaco.h"

#include <QRect>

class QLabel;
class TestoInputNumerico;

class FormAbaco : public FinestraAbaco {
    Q_OBJECT
public:
    // Designed places (twips) of the window's own controls.
    struct DisegnoAbaco {
        QRect Label1{120, 120, 7815, 5415};
        QRect PulsanteCambioHK{960, 5760, 1815, 735};
        QRect PulsanteCambioDaH{3240, 5760, 1815, 735};
        QRect PulsanteCambioUDa{5520, 5760, 1815, 735};
        QRect EtOperazione{120, 6720, 4815, 735};
        QRect TestoInput{5160, 6720, 2175, 735};
        QRect PulsanteCestino{8640, 3000, 1695, 735};
    };
    FormAbaco();
    ~FormAbaco() override;

    void Form_Activate() override;
    void Form_Resize() override;

    // Public procedures.
    void EliminaNumeroSW1();
    void InserisciMigliaio(const QString &OggettoCliccato);
    void InserisciCentinaio(const QString &OggettoCliccato);
    void InserisciDecina(const QString &OggettoCliccato);
    void InserisciUnita(const QString &OggettoCliccato);
    void RimuoviMigliaio();
    void RimuoviCentinaio();
    void RimuoviDecina();
    void RimuoviUnita();
    void ImpostaFrecce();

    // Handlers.
    void ShockwaveFlash1_FSCommand(const QString &command, const QString &args);
    void PulsanteCambioUDa_Click();
    void PulsanteCambioDaH_Click();
    void PulsanteCambioHK_Click();
    void PulsanteCestino_Click();
    void TestoInput_Confermato();

    // Controls (tests).
    PulsanteCornice *PulsanteCambioHK() const { return m_cambioHK; }
    PulsanteCornice *PulsanteCambioDaH() const { return m_cambioDaH; }
    PulsanteCornice *PulsanteCambioUDa() const { return m_cambioUDa; }
    PulsanteCornice *PulsanteCestino() const { return m_cestino; }
    QLabel *EtOperazione() const { return m_etOperazione; }
    TestoInputNumerico *TestoInput() const { return m_testoInput; }

protected:
    void NuovoEsercizio() override;
    void ImpostazioneFamiglia() override;

private:
    void Inserisci(int riga, const QString &OggettoCliccato);
    void Rimuovi(int riga);
    void Cambio(int rigaBassa);
    PulsanteCornice *pulsanteCambio(int rigaBassa) const;
    // Each exchange button enabled while its rod holds ten beads and no
    // exchange runs.
    void AggiornaPulsantiCambio();
    // The answer box writes in the addition's font size (as the resizer scaled it).
    void AdattaCarattereRisposta();

    DisegnoAbaco m_d;
    PulsanteCornice *m_cambioHK;
    PulsanteCornice *m_cambioDaH;
    PulsanteCornice *m_cambioUDa;
    QLabel *m_etOperazione;
    TestoInputNumerico *m_testoInput;
    PulsanteCornice *m_cestino;
};
