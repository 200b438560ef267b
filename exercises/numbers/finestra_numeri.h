#pragma once
// What every number-column window shares, whatever its input: the label
// EtOperazione with the question, the model (level, addition, check,
// completed operation, log), the log heading, and the answer check with its
// feedback. The input variants (mouse and keyboard, scanning, Zefirpad) add
// only their answer box and keys through the hooks below.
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
    TipoNumeri tipo() const { return m_modello.tipo(); }
    // The sought number of the addition on show (Totale or Addendo2).
    int NumeroCercato() const { return m_modello.NumeroCercato(); }

protected:
    // The log starts again with its heading (CR LF, TitoloEsercizio, CR LF, CR LF).
    void ScriviIntestazioneLog();
    // The generator of the level (TipoEsercizio) draws the addition; the
    // longest answer of the level is returned for the answer box.
    int16_t GeneraAddizioneDelLivello();
    // EtOperazione shows the question.
    void MostraDomanda();

    // The answer check. Right, in this order: PrimaDellaRispostaGiusta, the
    // frame's right feedback, ApriProssima (the way to the next addition),
    // EtOperazione = the completed operation, the log line, then
    // DopoRispostaGiusta. Wrong: the frame's wrong feedback, then
    // DopoRispostaSbagliata. A solved addition takes no further answer.
    ModelloNumeri::Esito Conferma(const Valuta &valore, const QString &numeroFormattato);
    ModelloNumeri::Esito Conferma(long long valore);

    // Whether the answer box is the numeric entry box: then the total
    // windows complete the operation with the box's text.
    virtual bool ConCasellaNumerica() const { return false; }
    virtual void PrimaDellaRispostaGiusta(long long valore) { (void)valore; }
    // Mouse and Zefirpad: "avanti" enabled. Scanning: the keypad frozen on next.
    virtual void ApriProssima();
    virtual void DopoRispostaGiusta() {}
    virtual void DopoRispostaSbagliata() {}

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
    virtual void TestoInput_Confermato();

    // The placeholder's font size in whole points, as the resizer left it.
    int DimensioneSegnaposto() const;

    void Form_Resize() override;

protected:
    bool ConCasellaNumerica() const override { return true; }
    // TestoInput hidden until it is placed (the family's loading step).
    void ImpostazioneFamiglia() override;
    // Steps of every activation up to the first addition, the first thing of
    // the mouse and scanning windows' Form_Activate: the frame's first step
    // (IniziaAttivazione), the log heading, pending events dispatched, the
    // box's font size and place from the placeholder, the box shown. False
    // when the window is on its way out.
    bool PreparaCasella();
    // The box takes the placeholder's place (top, left, width, height) and
    // font size.
    void PosaCasella();

private:
    TestoInputNumerico *m_testoInput = nullptr;
    QLineEdit *m_segnaposto = nullptr;
    bool m_posata = false;
};
