#pragma once
// What every base-ten block window shares, whatever its input: the three
// movie players laid over their placeholders (the two addends and the union),
// the green frame round the part being worked on, the addition label, the log
// heading, the exchange buttons, and the family's steps:
// - activation (Form_Activate): IniziaAttivazione, the players placed, the
//   log heading, the movies loaded, PosaInput, a new addition, DopoAttivazione;
// - a new addition (NuovoEsercizio): the model's new addition, the exchange
//   buttons hidden, PreparaNuovoEsercizio, the addition shown, the frame
//   round addend 1, DopoNuovoEsercizio;
// - an addend confirmed (ConfermaAddendo): wrong, the frame's wrong answer;
//   the first right, PrimoAddendoGiusto and the frame round addend 2; the
//   second right, SecondoAddendoGiusto, the wait and the union;
// - after the union and after each exchange (EseguiCambio):
//   OffriProssimoPasso;
// - the total (ConfermaTotale): the frame's right or wrong answer, then
//   DopoRispostaGiusta or DopoRispostaSbagliata.
// The input layers (mouse, scanning, Zefirpad) fill those moments with their
// own controls only.
//
// Every step that resumes after a wait first checks that the window is still
// in use and that the exercise and its stage are still the ones the step
// started on; otherwise it ends without touching anything.
#include "exercises/blocks/modello_blocchi.h"
#include "frame/finestra_esercizio.h"

#include <QRect>
#include <QWidget>

class CasellaTotale;
class QLabel;
class ShockwaveFlash;

// A rectangle drawn as a border (the design's Shape control): the border is
// drawn inside the control, its width in design pixels scaled with the window.
class Riquadro : public QWidget {
    Q_OBJECT
public:
    Riquadro(Form *finestra, const QColor &colore, int spessore, QWidget *parent = nullptr);
    int BorderWidth() const { return m_spessore; }
    QColor BorderColor() const { return m_colore; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Form *m_finestra;
    QColor m_colore;
    int m_spessore;
};

class FinestraBlocchi : public FinestraEsercizio {
    Q_OBJECT
public:
    // Designed places, in twips (the same in every block window).
    struct DisegnoBlocchi {
        QRect Label1{840, 1320, 4575, 3975};
        QRect Label2{6000, 1320, 4575, 3975};
        QRect Label3{360, 1200, 10455, 4215};
        QRect EtOperazione{2280, 240, 7215, 735};
    };
    static constexpr int LarghezzaProgetto = 11145;
    static constexpr int AltezzaProgetto = 7995;

    // totaleDigitato: see ModelloBlocchi.
    FinestraBlocchi(const QString &nome, const VarianteBlocchi &variante, const Opzioni &opzioni,
                    bool totaleDigitato);
    ~FinestraBlocchi() override;

    // Public procedures: every clip of one movie hidden.
    void EliminaNumeroSW1();
    void EliminaNumeroSW2();
    void EliminaNumeroSW3();
    // The union movie's command: the end of an exchange.
    void ShockwaveFlash3_FSCommand(const QString &command, const QString &args);

    void Form_Activate() override;
    void Form_Unload() override;

    const ModelloBlocchi &modello() const { return m_modello; }

    QLabel *Label1() const { return m_label[0]; }
    QLabel *Label2() const { return m_label[1]; }
    QLabel *Label3() const { return m_label[2]; }
    ShockwaveFlash *ShockwaveFlash1() const { return m_filmato[0]; }
    ShockwaveFlash *ShockwaveFlash2() const { return m_filmato[1]; }
    ShockwaveFlash *ShockwaveFlash3() const { return m_filmato[2]; }
    Riquadro *Shape1() const { return m_shape1; }
    QLabel *EtOperazione() const { return m_etOperazione; }

protected:
    // The family's steps of a new addition, with the input's moments around them.
    void NuovoEsercizio() override;

    // Blocks of the addend being built.
    void AggiungiBlocco(Blocco blocco);
    void SvuotaAddendo();
    // Confirms the addend being built: the answer, the next addend, or the
    // wait and the union followed by OffriProssimoPasso.
    void ConfermaAddendo();
    // Runs the exchange on offer: hides the exchange buttons, plays the
    // animation, waits, completes the exchange if the movie has not, then
    // OffriProssimoPasso. Nothing when that exchange is not on offer.
    void EseguiCambio(TipoCambio tipo);

    // The total's check (the text of the answer box; blank, or the total not
    // asked: nothing). Right, in this order: the frame's right answer (the
    // input's step inside it), ApriProssima, EtOperazione completed with
    // Spazio and the total, the log line (that caption), DopoRispostaGiusta.
    // Wrong: the frame's wrong answer, then DopoRispostaSbagliata. A solved
    // exercise takes no further total.
    ModelloBlocchi::EsitoTotale ConfermaTotale(const QString &testo);
    // The solved exercise, the right branch above: the frame's right answer,
    // ApriProssima, EtOperazione completed with Spazio and the total, the log
    // line, DopoRispostaGiusta. The Zefirpad windows call it once nothing is
    // left to exchange, with the total they reveal.
    void EsercizioRisolto(long long totale);

    // Places an exchange button of the design: a picture button (ten units
    // for a long, or ten longs for a flat) with the program's pointer, hidden
    // until the exchange is offered.
    PulsanteCornice *CollocaPulsanteCambio(TipoCambio tipo, const QString &nome, const QRect &twips);
    // Places the total's answer box of the design: centred digits in Tahoma
    // of the given size, at most maxLength of them, "Text1" until a new
    // exercise empties it.
    CasellaTotale *CollocaCasellaTotale(const QRect &twips, double punti, int maxLength);

    // The family's own moments, filled by the input layers (empty by default).
    virtual void PrimoAddendoGiusto() {}        // the tools move under addend 2
    // The tools go away before the wait. Events may run inside it: the step
    // goes on only while the window and the exercise are still the same.
    virtual void SecondoAddendoGiusto() {}
    // After the union and after each exchange: the exchange now on offer, the
    // total asked, or the solved exercise (the model's stage says which).
    virtual void OffriProssimoPasso() {}

    const DisegnoBlocchi &disegnoBlocchi() const { return m_disegno; }

private:
    ShockwaveFlash *filmato(int n) const { return m_filmato[n - 1]; }
    void applicaPassi(const PassiFilmato &passi);
    // The frame (Shape1) round a placeholder, widened by its border width in twips.
    void Incornicia(const QRect &segnapostoTwips);
    // Every exchange button hidden.
    void NascondiPulsantiCambio();

    DisegnoBlocchi m_disegno;
    QList<PulsanteCornice *> m_pulsantiCambio;
    ModelloBlocchi m_modello;
    QLabel *m_label[3] = {};
    ShockwaveFlash *m_filmato[3] = {};
    Riquadro *m_shape1 = nullptr;
    QLabel *m_etOperazione = nullptr;
};
