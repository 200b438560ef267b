#pragma once
// The bar exercise that every bar window shows, whatever its input: an
// addition drawn as coloured bars of unit squares. The bars of the two addends
// lie end to end on one row (n1 the first addend, n2 the second), the bar of
// the sum (n3) on the row below, and one of the three is covered by "?": the
// pupil gives its number.
//
// The model decides everything that is not a widget: the addition and which
// bar is covered, the kinds of exercise 1 to 3, the right answer, the captions
// of the bars and of the number sentence (Label4), the instruction, where the
// bars and the help squares go on the board, and the lines of the exercise
// log. The windows own the controls and only copy what the model says.
//
// Lengths on the board are in twips, like the board itself; the windows take
// the side of one unit square (LatoQuadretto) and the two margins from the bar
// n1 as the window resizer left it, so every length below is a whole number of
// squares from the margins.
//
// What holds after every new addition (tests check it over many draws):
// 1 <= Totale <= numeroMassimo; 0 <= Addendo1 <= Totale - 1;
// 1 <= Addendo2 <= Totale; Addendo1 + Addendo2 = Totale; RispostaEsatta is the
// number of the covered bar.
#include <QRect>
#include <QString>

#include <cstdint>

// The kinds of bar exercise (values of TipoEsercizio inside the bar windows).
enum EsercizioBarre : int16_t {
    EsercizioBarraRossa = 1,       // "trova la barra rossa": the sum covered
    EsercizioBarreGiallaVerde = 2, // "trova le barre azzurra e verde": one addend covered
    EsercizioTutteBarre = 3,       // "trova una barra": a coin toss per addition between 1 and 2
};

// The three bars, numbered as their controls n1, n2, n3 and as the help rows
// aiuto1, aiuto2, aiuto3.
enum class Barra : int { Addendo1 = 1, Addendo2 = 2, Somma = 3 };

// The slot of the number sentence Label4 that belongs to a bar: 0 the first
// addend, 2 the second addend, 4 the sum (1 and 3 hold "+" and "=").
int SlotDellaBarra(Barra barra);

// The instruction line that goes with the covered bar.
enum class Istruzione { BarraRossa, BarraGialla, BarraVerde };

class ModelloBarre {
public:
    // Additions with sums from 1 to numeroMassimo (the windows: 10 or 20).
    explicit ModelloBarre(int numeroMassimo);

    int numeroMassimo() const { return m_massimo; }
    // The bars-of-20 boards carry the ten mark Line1.
    bool haSegnoDecina() const { return m_massimo > 10; }

    // ---- geometry (twips)
    // Taken at every activation from the bar n1: its height, top and left.
    void ImpostaGeometria(int latoQuadretto, int margineAlto, int margineSinistro);
    int LatoQuadretto() const { return m_lato; }
    int MargineAlto() const { return m_margineAlto; }
    int MargineSinistro() const { return m_margineSinistro; }

    // The largest side of a square, not above lato, with which the longest bar
    // (numeroMassimo squares) and the four rows (two of bars, two of help
    // squares) stay inside a board of that size. A board whose shape differs
    // much from its design (a tall, narrow screen) would otherwise push the
    // bars out of sight. Never below 1.
    static int LatoCheEntra(int lato, int margineAlto, int margineSinistro, int larghezzaTavola,
                            int altezzaTavola, int numeroMassimo);

    // Where a bar lies for the current addition: the two addends end to end at
    // MargineAlto, the sum one row lower; every bar starts at MargineSinistro
    // (n2 right after n1). A bar of n squares is n sides wide, one side high.
    QRect rettangoloBarra(Barra barra) const;
    // The help squares: how many each row shows (the bar's number) and where
    // square i of a row lies. The addend squares form one row just under the
    // sum bar (10 twips below it), first those of n1, then those of n2; the sum
    // squares a row under those (the two rows overlap by 10 twips).
    int quadrettiAiuto(Barra riga) const;
    QRect quadrettoAiuto(Barra riga, int i) const;
    // The x of the ten mark: after ten squares.
    int xSegnoDecina() const { return 10 * m_lato + m_margineSinistro; }

    // ---- additions
    // The sum covered.
    void GeneraCaso1();
    // One addend covered: a coin toss (before the numbers) picks the second
    // addend (1) or the first (2).
    void GeneraCaso2();
    // A new addition of a kind: 1 GeneraCaso1, 2 GeneraCaso2, 3 a coin toss
    // between the two. Any other value draws as kind 1.
    void NuovaAddizione(int tipo);

    // The current addition (also written into the shared Totale, Addendo1 and
    // Addendo2 by every draw).
    int totale() const { return m_totale; }
    int addendo1() const { return m_addendo1; }
    int addendo2() const { return m_addendo2; }
    int numeroDellaBarra(Barra barra) const;
    bool haAddizione() const { return m_totale > 0; }
    // How many additions have been drawn since the model was made.
    int addizioniDisegnate() const { return m_addizioni; }

    Barra coperta() const { return m_coperta; }
    int slotAperto() const { return SlotDellaBarra(m_coperta); }
    int RispostaEsatta() const { return numeroDellaBarra(m_coperta); }
    Istruzione istruzione() const;
    // The shared instruction text for the covered bar.
    QString testoIstruzione() const;

    // ---- answers
    // Compares the pupil's number with RispostaEsatta. A right answer solves
    // the addition: the bars show their numbers from then on. An addition
    // already solved takes no further answer (false, nothing changes); the
    // windows never let one through.
    bool Rispondi(int numero);
    bool risolta() const { return m_risolta; }

    // ---- texts
    // The caption of a bar: its number in the leading-blank form (" 7"), or
    // "?" while it is the covered bar of an addition not yet solved.
    QString didascalia(Barra barra) const;
    // The text of a number slot of Label4 (0, 2 or 4): the plain number, or
    // empty for the open slot until the addition is solved. Slots 1 and 3
    // hold the signs "+" and "=".
    QString testoSlot(int slot) const;

    // The log heading: CR LF, five blanks, TitoloStampaBarre, Trattino, the
    // title of the bars of 10 or of 20, two CR LF.
    QString intestazioneLog() const;
    // The log line of the solved addition (without its closing CR LF): four
    // blanks, the captions of n1, n2 and n3 joined by SegnoPiu and SegnoUguale.
    QString rigaLog() const;

    // A number in the leading-blank form.
    static QString ConSpazio(int numero);

private:
    void estraiNumeri();
    void scriviStatoCondiviso() const;

    int m_massimo;
    int m_lato = 0;
    int m_margineAlto = 0;
    int m_margineSinistro = 0;
    int m_totale = 0;
    int m_addendo1 = 0;
    int m_addendo2 = 0;
    Barra m_coperta = Barra::Somma;
    bool m_risolta = false;
    int m_addizioni = 0;
};
