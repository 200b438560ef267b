#pragma once
// What every bar window shares, whatever its input: the white board Picture1
// with the bars n1, n2, n3 and the help squares aiuto1, aiuto2, aiuto3, the
// ten mark Line1 of the bars of 20, the number sentence Label4(0..4), the
// instruction Label3, the help button, the menu "Tipo esercizio" with its
// three kinds (F1 to F3), the activation set-up, the new addition, the help,
// what a right answer reveals and the log. The windows of each input mode add
// only their answer widget (a typed box, number buttons, a keypad, the
// Zefirpad), filling the frame's moments and the bars' own two:
//
// - Activation (Form_Activate): IniziaAttivazione; the board's geometry, the
//   log heading, the help squares; PosaInput; the slots' colours; the first
//   addition; DopoAttivazione.
// - A new addition (NuovoEsercizio): PreparaNuovoEsercizio; the ten mark and
//   the help squares hidden, "avanti" disabled; the addition drawn and laid
//   out, the answer widget onto the open slot (OccupaSlot); DopoNuovoEsercizio.
// - The answer (Conferma, the pupil's number): RispostaGiusta, the bars'
//   numbers, ApriProssima, the log line, the open slot, DopoRispostaGiusta; or
//   RispostaSbagliata, DopoRispostaSbagliata.
// - A resize: the board laid out again, the answer widget back over the open
//   slot (AllineaRisposta).
//
// The board's geometry is read from n1 at every activation (and again when the
// window is resized): one square is as high as n1 stands, in whole pixels, so
// bars and help squares line up square by square.
#include "exercises/bars/modello_barre.h"
#include "frame/casella_cifre.h"
#include "frame/finestra_esercizio.h"

#include <QRect>

#include <array>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;

// The answer box of the bar windows: the program's digits-only answer box
// (frame/casella_cifre.h), one line, centred, at most two digits as designed,
// with a border like the number slots'.
class CasellaRisposta : public CasellaCifre {
    Q_OBJECT
public:
    explicit CasellaRisposta(QWidget *parent = nullptr);

protected:
    // A border like the number slots'; thicker and blue while the box waits
    // for digits with the focus, so the pupil sees where the typing goes.
    void paintEvent(QPaintEvent *e) override;
};

class FinestraBarre : public FinestraEsercizio {
    Q_OBJECT
public:
    // Designed places in twips. Controls of the board lie inside Picture1.
    struct DisegnoBarre {
        int larghezza = 10980;   // client area
        int altezza = 7605;
        QRect Picture1{240, 240, 10455, 3495};
        QRect n1{240, 240, 1935, 465};
        QRect n2{600, 1080, 1935, 585};
        QRect n3{600, 1560, 1905, 495};
        QRect aiuto1{4440, 720, 495, 495};
        QRect aiuto2{4440, 1440, 495, 495};
        QRect aiuto3{3600, 600, 495, 495};
        // The ten mark (bars of 20 only): x and the two ends.
        int Line1X = 5520, Line1Y1 = -120, Line1Y2 = 3360;
        std::array<int, 5> Label4Left{2760, 3720, 4560, 5520, 6360};
        int Label4Top = 4320;
        QRect Label3{360, 5520, 5175, 375};
        QString Label3Caption = QStringLiteral("Trova il numero che corrisponde alla barra rossa");
        // Empty: the window has no such control.
        QRect PulsanteAiuto{6840, 6120, 1875, 960};
        QRect TestoInput{4800, 5760, 1215, 855};
        FinestraEsercizio::Disegno cornice;
    };

    // The text colours of the number slots 0, 2 and 4: each that of its bar
    // (the first addend's is the cyan RGB(0, 255, 255) of n1).
    static QColor ColoreSlot(int slot);

    // numeroMassimo: 10 or 20, the largest sum of the window's kind (the help
    // squares and the answer widgets are made for it).
    FinestraBarre(const QString &nome, int numeroMassimo, const DisegnoBarre &disegno, const Opzioni &opzioni);
    ~FinestraBarre() override;

    // Activation set-up: geometry from n1, sizes, ten mark, log heading, help
    // squares (once per load), PosaInput, colours of the slots, a new
    // addition, DopoAttivazione.
    void Form_Activate() override;
    void Form_Resize() override;

    // The kind menu.
    void mnuRossa_Click();
    void mnuGiallaVerde_Click();
    void mnuTutteBarre_Click();
    // The help squares (and the ten mark of the bars of 20).
    void PulsanteAiuto_Click();

    // Draw and lay out one addition: the sum covered / one addend covered.
    void GeneraCaso1();
    void GeneraCaso2();

    // The window's state (the model's geometry is in twips).
    int RispostaEsatta() const { return m_modello.RispostaEsatta(); }
    int LatoQuadretto() const { return m_modello.LatoQuadretto(); }
    int MargineAlto() const { return m_modello.MargineAlto(); }
    int MargineSinistro() const { return m_modello.MargineSinistro(); }
    const ModelloBarre &modello() const { return m_modello; }
    int numeroMassimo() const { return m_modello.numeroMassimo(); }

    // Controls.
    QFrame *Picture1() const { return m_picture1; }
    QLabel *n1() const { return m_barra[0]; }
    QLabel *n2() const { return m_barra[1]; }
    QLabel *n3() const { return m_barra[2]; }
    QLabel *barra(Barra b) const { return m_barra[int(b) - 1]; }
    // Element i of aiuto1/aiuto2/aiuto3; nullptr when not (yet) created.
    QLabel *aiuto(Barra riga, int i) const;
    int elementiAiuto(Barra riga) const { return int(m_aiuto[int(riga) - 1].size()); }
    QWidget *Line1() const { return m_line1; }
    QLabel *Label4(int i) const { return m_label4[size_t(i)]; }
    QLabel *Label3() const { return m_label3; }
    PulsanteCornice *PulsanteAiuto() const { return m_pulsanteAiuto; }
    CasellaRisposta *TestoInput() const { return m_testoInput; }
    QMenu *mnuEsercizio() const { return m_mnuEsercizio; }
    QAction *mnuRossa() const { return m_mnuRossa; }
    QAction *mnuGiallaVerde() const { return m_mnuGiallaVerde; }
    QAction *mnuTutteBarre() const { return m_mnuTutteBarre; }

    // True once the first activation has laid out the board.
    bool pronta() const { return m_pronta; }

protected:
    // A new addition: the answer widget made ready (PreparaNuovoEsercizio),
    // the ten mark hidden, the next button disabled, every help square
    // hidden, the addition drawn by TipoEsercizio and laid out, then
    // DopoNuovoEsercizio.
    void NuovoEsercizio() override;
    // TipoEsercizio = 1 (the frame's family step of loading).
    void ImpostazioneFamiglia() override;

    // The answer check of every input window, the pupil's number given: a
    // right answer gives the frame's right feedback, shows the bars' numbers,
    // opens the way to the next addition (ApriProssima), appends the log
    // line, fills the open number slot (unless it is left to the answer box,
    // LasciaSlotApertoAllaCasella), then DopoRispostaGiusta; a wrong one gives
    // the frame's wrong feedback, then DopoRispostaSbagliata. A solved
    // addition takes no answer. Returns whether the answer was right.
    bool Conferma(int numero);

    // The open slot stays empty after a right answer: the answer box keeps
    // the pupil's digits over it (the scanning windows). From the
    // constructor.
    void LasciaSlotApertoAllaCasella() { m_slotApertoAllaCasella = true; }

    // The help squares (and the ten mark), as "aiuto" shows them.
    void MostraAiuto();

    // The text colour of a label or a box.
    static void ImpostaColoreTesto(QWidget *w, const QColor &c);
    // The answer box TestoInput over a number slot, writing in a colour.
    void PosaCasellaSuSlot(int slot, const QColor &colore);

    // The bars' own moments, filled by the input windows (empty by default).
    virtual void OccupaSlot(int slot) { (void)slot; } // the answer widget takes the open slot
    virtual void AllineaRisposta(int slot) { (void)slot; } // after a resize: back over the open slot

    // Twips of the board (as the model measures) to pixels.
    static int Pixel(int twips);
    static QRect Pixel(const QRect &twips);

private:
    void leggiGeometria();
    void applicaGeometria();
    void creaQuadrettiAiuto();
    void mostraAddizione();
    void posaBarre();
    void scegliTipo(int tipo);
    void nascondiAiuto();
    void rivelaBarre();
    void scriviSlot();

    DisegnoBarre m_disegno;
    ModelloBarre m_modello;
    QFrame *m_picture1 = nullptr;
    std::array<QLabel *, 3> m_barra{};
    std::array<std::vector<QLabel *>, 3> m_aiuto;
    QWidget *m_line1 = nullptr;
    std::array<QLabel *, 5> m_label4{};
    QLabel *m_label3 = nullptr;
    PulsanteCornice *m_pulsanteAiuto = nullptr;
    CasellaRisposta *m_testoInput = nullptr;
    QMenu *m_mnuEsercizio = nullptr;
    QAction *m_mnuRossa = nullptr;
    QAction *m_mnuGiallaVerde = nullptr;
    QAction *m_mnuTutteBarre = nullptr;
    bool m_pronta = false;
    bool m_aiutoMostrato = false;
    bool m_slotApertoAllaCasella = false;
};
