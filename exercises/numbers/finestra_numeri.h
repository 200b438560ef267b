#pragma once
// What every number-column window shares, whatever its input: the label
// EtOperazione with the question, the model (level, addition, check,
// completed operation, log), the log heading, the answer check with its
// feedback, and the order of the steps. The input windows (mouse and
// keyboard, scanning, Zefirpad) fill the frame's moments:
//
//   Form_Activate: IniziaAttivazione, the log heading, the answer box made
//     ready (PreparaCasella), PosaInput, the first addition, DopoAttivazione.
//   NuovoEsercizio: PreparaNuovoEsercizio; where the window has "avanti",
//     the pending events run and "avanti" is disabled; the box emptied
//     (SvuotaCasella); the level's addition with the box's length
//     (ImpostaLunghezzaCasella); the question; DopoNuovoEsercizio.
//   The answer (Conferma): PrimaDellaRispostaGiusta, the frame's right
//     feedback, ApriProssima, the completed operation, the log line,
//     DopoRispostaGiusta; or the frame's wrong feedback, DopoRispostaSbagliata.
//
// The answer box is the numeric entry box of FinestraNumeriCasella (mouse and
// scanning) or the Zefirpad window's digits box: its own steps fill
// PreparaCasella, SvuotaCasella and ImpostaLunghezzaCasella.
//
// FinestraNumeriCasella adds what the mouse and the scanning windows share:
// the numeric entry box TestoInput as the answer box, placed at every
// activation over its hidden placeholder TestoInputInvisibile, which carries
// the box's place and font size as designed and rescaled.
#include "exercises/numbers/modello_numeri.h"
#include "frame/finestra_esercizio.h"

#include <QRect>

class QLabel;
class QLineEdit;
class TestoInputNumerico;

class FinestraNumeri : public FinestraEsercizio {
    Q_OBJECT
public:
    // Designed places in twips.
    struct DisegnoNumeri {
        int larghezza = 10725;   // client area
        int altezza = 7365;
        QRect EtOperazione{960, 600, 7935, 975};
        FinestraEsercizio::Disegno cornice = CorniceNumeri();
    };
    // The frame's controls as the number windows place them.
    static FinestraEsercizio::Disegno CorniceNumeri();

    FinestraNumeri(const QString &nome, TipoNumeri tipo, const DisegnoNumeri &disegno, const Opzioni &opzioni);
    ~FinestraNumeri() override;

    QLabel *EtOperazione() const { return m_etOperazione; }
    const ModelloNumeri &modello() const { return m_modello; }

    // The steps of every activation (see above). The window may go on its way
    // out while pending events run: the steps stop there.
    void Form_Activate() override;

protected:
    // A new addition (see above); the next button calls it.
    void NuovoEsercizio() override;

    // The answer check. Right, in this order: PrimaDellaRispostaGiusta, the
    // frame's right feedback, ApriProssima (the way to the next addition),
    // EtOperazione = the completed operation, the log line, then
    // DopoRispostaGiusta. Wrong: the frame's wrong feedback, then
    // DopoRispostaSbagliata. A solved addition takes no further answer.
    ModelloNumeri::Esito Conferma(const Valuta &valore, const QString &numeroFormattato);
    ModelloNumeri::Esito Conferma(long long valore);

    // The answer box's own steps. At activation, before PosaInput: false
    // when the window is on its way out (no box to place: true).
    virtual bool PreparaCasella() { return true; }
    // A new addition: the box emptied for the answer, then, once the addition
    // is drawn, its length (the level's longest answer).
    virtual void SvuotaCasella() = 0;
    virtual void ImpostaLunghezzaCasella(int16_t lunghezza) = 0;
    // Whether the answer box is the numeric entry box: then the total
    // windows complete the operation with the box's text.
    virtual bool ConCasellaNumerica() const { return false; }
    // A right answer, before the frame's feedback: the number as the box shows it.
    virtual void PrimaDellaRispostaGiusta(long long valore) { (void)valore; }

private:
    ModelloNumeri::Esito concludi(ModelloNumeri::Esito esito, long long valore, const QString &numeroFormattato);

    ModelloNumeri m_modello;
    QLabel *m_etOperazione = nullptr;
};

class FinestraNumeriCasella : public FinestraNumeri {
    Q_OBJECT
public:
    struct DisegnoCasella {
        QRect TestoInputInvisibile{3360, 2760, 2655, 1095};
        double punti = 36;   // the placeholder's font size
    };

    FinestraNumeriCasella(const QString &nome, TipoNumeri tipo, const DisegnoNumeri &disegno,
                          const DisegnoCasella &casella, const Opzioni &opzioni);

    TestoInputNumerico *TestoInput() const { return m_testoInput; }
    QLineEdit *TestoInputInvisibile() const { return m_segnaposto; }

    // The check of a confirmed entry (the entry box's Confermato).
    void TestoInput_Confermato();

    // The placeholder's font size in whole points, as the resizer left it.
    int dimensioneSegnaposto() const;

    void Form_Resize() override;

protected:
    bool ConCasellaNumerica() const override { return true; }
    // TestoInput hidden until it is placed (the family's loading step).
    void ImpostazioneFamiglia() override;
    // At every activation: pending events dispatched, then the box's font
    // size and place from the placeholder, the box shown.
    bool PreparaCasella() override;
    // Reimposta; the box's MaxLength.
    void SvuotaCasella() override;
    void ImpostaLunghezzaCasella(int16_t lunghezza) override;

private:
    // The box takes the placeholder's place (top, left, width, height) and
    // font size.
    void PosaCasella();

    TestoInputNumerico *m_testoInput = nullptr;
    QLineEdit *m_segnaposto = nullptr;
    bool m_posata = false;
};
