#pragma once
// The mouse-and-keyboard block window, up to 99 (FormLU) and up to 999
// (FormHLU): a panel of block buttons under the addend being built (flats,
// longs, units, the trash and the confirm button), the exchange buttons that
// appear on the union, and the total's entry box with its Enter check.
// The Zefirpad block windows build on it: the same panel and buttons, no
// total box.
#include "exercises/blocks/finestra_blocchi.h"

class CasellaTotale;
class QWidget;

class FinestraBlocchiMouse : public FinestraBlocchi {
    Q_OBJECT
public:
    // Designed places in twips; an empty rectangle: the control is not part
    // of the window.
    struct DisegnoMouse {
        QRect PicturePulsanti;
        QRect PulsanteH;   // inside the panel
        QRect PulsanteDa;
        QRect PulsanteU;
        QRect PulsanteCestino;
        QRect PulsanteConferma;
        QString nomeCambioUnita;   // "PulsanteCambio" or "PulsanteCambioUDa"
        QRect PulsanteCambioUDa;
        QRect PulsanteCambioDaH;
        // Empty: no total to type; the exercise is solved once nothing is
        // left to exchange (the Zefirpad windows reveal the total).
        QRect TestoInput;
        int MaxLength = 2;
    };

    FinestraBlocchiMouse(const QString &nome, const VarianteBlocchi &variante, const DisegnoMouse &disegno);
    ~FinestraBlocchiMouse() override;

    // Handlers.
    void PulsanteH_Click();
    void PulsanteDa_Click();
    void PulsanteU_Click();
    void PulsanteCestino_Click();
    void PulsanteConferma_Click();
    void PulsanteCambioUDa_Click();
    void PulsanteCambioDaH_Click();
    void TestoInput_KeyUp(int KeyCode, int Shift);

    // Controls (nullptr where the window has none).
    QWidget *PicturePulsanti() const { return m_pannello; }
    PulsanteCornice *PulsanteH() const { return m_h; }
    PulsanteCornice *PulsanteDa() const { return m_da; }
    PulsanteCornice *PulsanteU() const { return m_u; }
    PulsanteCornice *PulsanteCestino() const { return m_cestino; }
    PulsanteCornice *PulsanteConferma() const { return m_conferma; }
    PulsanteCornice *PulsanteCambioUDa() const { return m_cambioUDa; }
    PulsanteCornice *PulsanteCambioDaH() const { return m_cambioDaH; }
    CasellaTotale *TestoInput() const { return m_testoInput; }

protected:
    void PreparaNuovoEsercizio() override;   // the box emptied and hidden, the panel under addend 1
    void PrimoAddendoGiusto() override;      // the panel under addend 2
    void SecondoAddendoGiusto() override;    // the panel hidden
    void OffriProssimoPasso() override;      // the exchange button shown, or the box with the focus
    void DopoRispostaGiusta() override;      // the box locked, "avanti" focused

private:
    void spostaPannello(const QRect &segnaposto);

    DisegnoMouse m_d;
    QWidget *m_pannello = nullptr;
    PulsanteCornice *m_h = nullptr;
    PulsanteCornice *m_da = nullptr;
    PulsanteCornice *m_u = nullptr;
    PulsanteCornice *m_cestino = nullptr;
    PulsanteCornice *m_conferma = nullptr;
    PulsanteCornice *m_cambioUDa = nullptr;
    PulsanteCornice *m_cambioDaH = nullptr;
    CasellaTotale *m_testoInput = nullptr;
};
