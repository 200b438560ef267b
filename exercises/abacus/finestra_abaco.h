#pragma once
// What the three abacus windows share, whatever their input: the abacus
// movie in its player over a hidden placeholder, the bead model with the
// rules of the window's input, the exchange animation, the log heading, the
// addition label EtOperazione, the answer box (mouse and scanning windows),
// the bin button (mouse and Zefirpad windows), the confirm button and the
// digits of the total (Zefirpad window), the new addition, the moves of the
// beads, the exchanges, and the one answer check with its feedback.
//
// The family's steps and the frame's moments the input windows fill:
// - activation (Form_Activate): the frame's IniziaAttivazione, the movie
//   placed and loaded, the answer box placed, PosaInput, the first addition,
//   DopoAttivazione;
// - a new addition (NuovoEsercizio): an exchange under way finished,
//   PreparaNuovoEsercizio, the reset, the addition drawn, DopoNuovoEsercizio;
// - the answer (Conferma, ConfermaAbaco): the frame's right or wrong answer,
//   then DopoRispostaGiusta or DopoRispostaSbagliata.
// The abacus's own moments: AbacoAggiornato after every change of the beads,
// CambioAvviato before an exchange, CambiTerminati after it and its chain.
//
// An exchange under way is finished at once when the window starts a new
// addition, empties the abacus, reloads the movie or is left, so that no
// fade outlives the abacus it belongs to. While an exchange runs, every move
// of a bead and every other exchange is refused.
#include "exercises/abacus/modello_abaco.h"
#include "frame/finestra_esercizio.h"

#include <QList>
#include <QRect>

class AnimazioneCambio;
class QLabel;
class ShockwaveFlash;
class TestoInputNumerico;

class FinestraAbaco : public FinestraEsercizio {
    Q_OBJECT
public:
    static constexpr int LarghezzaProgetto = 10800;
    static constexpr int AltezzaProgetto = 7830;

    // Designed places (twips) and looks of the controls the base places.
    struct DisegnoAbaco {
        QRect Label1{120, 120, 7815, 5415};   // the movie's placeholder
        // A white panel that holds the addition (the Zefirpad window's
        // Picture1); empty: the addition lies on the window itself.
        QRect Picture1;
        QRect EtOperazione{120, 6720, 4815, 735};   // inside Picture1 when there is one
        Qt::Alignment allineamentoOperazione = Qt::AlignRight | Qt::AlignVCenter;
        double puntiOperazione = 24;
        // The numeric entry box, placed at every activation at the right end
        // of the addition, overlapping it by sovrapposizioneCasella twips
        // (mouse 20, scanning 0); empty: no box (Zefirpad).
        QRect TestoInput{5160, 6720, 2175, 735};
        int sovrapposizioneCasella = 20;
        // The bin button; empty: none (the scanning window's bin is a key).
        QRect PulsanteCestino{8640, 3000, 1695, 735};
        // Pending events run once before a new addition empties the box
        // (the mouse window, whose box had the focus).
        bool eventiNuovaAddizione = false;
        // After a right answer the addition shows the answer too (scanning).
        bool operazioneCompletata = false;
        // The button that confirms the abacus itself, its value being the
        // answer (Zefirpad); empty: none.
        QRect PulsanteConferma;
        // The digits of the total, shown after a right answer inside
        // Picture1, thousands first: their places and background colours
        // (legacy numbers). None: no digits (mouse and scanning).
        struct Cifra {
            QRect posto;
            long sfondo;
        };
        QList<Cifra> Label2;
    };

    FinestraAbaco(const QString &nome, const RegoleAbaco &regole, const DisegnoAbaco &disegno,
                  const Opzioni &opzioni);
    ~FinestraAbaco() override;

    // Activation: the frame's first step (IniziaAttivazione); the movie over
    // its placeholder, the log heading, the movie loaded anew and pending
    // events once (PreparaFilmato); the answer box placed and shown;
    // PosaInput; the first addition (NuovoEsercizio); DopoAttivazione.
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload() override;

    // The options every abacus window starts from (background, exit to the
    // main menu, pointer setting at every load).
    static Opzioni OpzioniAbaco();

    // Public procedures of every abacus window.
    // The reset: rods empty, the trays of the kind full, the answer's
    // MaxLength of the kind.
    void EliminaNumeroSW1();
    // One bead from its tray onto the rod: with the mouse the clicked tray
    // bead, otherwise the first one in the tray (by the count). Under the
    // scanning rules a rod that reaches ten is exchanged at once.
    void InserisciMigliaio(const QString &OggettoCliccato = QString());
    void InserisciCentinaio(const QString &OggettoCliccato = QString());
    void InserisciDecina(const QString &OggettoCliccato = QString());
    void InserisciUnita(const QString &OggettoCliccato = QString());
    // The rod's top bead back to its tray (the mouse window).
    void RimuoviMigliaio();
    void RimuoviCentinaio();
    void RimuoviDecina();
    void RimuoviUnita();
    // Ten beads of a rod for one of the next rod. Refused (nothing, no
    // sound) when the rod holds fewer than ten, the next one ten, or an
    // exchange is under way.
    void CambioUDa();
    void CambioDaH();
    void CambioHK();
    // The bin: an exchange under way ends at once, then the reset. The
    // addition and the typed text stay.
    void PulsanteCestino_Click();
    // The answer box confirmed a number: the answer check.
    void TestoInput_Confermato();
    // The confirm button: the value on the abacus is the answer.
    void PulsanteConferma_Click();

    // Controls (nullptr where the window has none).
    QLabel *Label1() const { return m_label1; }
    ShockwaveFlash *ShockwaveFlash1() const { return m_flash; }
    QWidget *Picture1() const { return m_picture1; }
    QLabel *EtOperazione() const { return m_etOperazione; }
    TestoInputNumerico *TestoInput() const { return m_testoInput; }
    PulsanteCornice *PulsanteCestino() const { return m_cestino; }
    PulsanteCornice *PulsanteConferma() const { return m_conferma; }
    QLabel *Label2(int indice) const { return m_cifre.value(indice); }

    const ModelloAbaco &modello() const { return m_modello; }
    AnimazioneCambio *animazione() const { return m_animazione; }
    bool cambioInCorso() const;

protected:
    // A new addition: an exchange under way finished, "avanti" disabled, the
    // digits of the total hidden, the confirm button enabled;
    // PreparaNuovoEsercizio; the reset; the answer box enabled, pending events
    // once where the window asks for them, the box emptied; the addition
    // drawn and shown; DopoNuovoEsercizio.
    void NuovoEsercizio() override;
    void ImpostazioneFamiglia() override;
    void PrimaDiUscire() override;

    // Activation, first steps: the player over the placeholder, the log
    // heading, the movie loaded anew, pending events once. False when the
    // window was left meanwhile.
    bool PreparaFilmato();
    // Finishes an exchange under way at once.
    void FinisciCambio();

    // The moves, for the window's handlers. Each returns whether the abacus
    // changed; none acts while an exchange runs or the window is left.
    bool Inserisci(int riga, const QString &OggettoCliccato = QString());
    bool Rimuovi(int riga);
    bool Cambio(int rigaBassa);

    // The answer check. Right, in this order: the frame's right answer (the
    // input's step inside it), ApriProssima, the addition completed with the
    // answer (when the window shows it so), the log line (the addition,
    // Spazio, the answer as written), DopoRispostaGiusta, then "avanti"
    // takes the focus where the window has it. Wrong: the frame's wrong
    // answer, then DopoRispostaSbagliata. A solved addition takes no further
    // answer (Ignorata, nothing happens).
    ModelloAbaco::Esito Conferma(const Valuta &valore, const QString &risposta);
    // The Zefirpad window's check: the value the abacus shows, the answer
    // written as the total with FormatoNumero.
    ModelloAbaco::Esito ConfermaAbaco();

    // The abacus changes here (the model reads through modello()).
    ModelloAbaco &modelloDaAggiornare() { return m_modello; }

    // The family's own moments, filled by the input windows (empty by default).
    // After every change of the abacus or of its exchange state: a bead
    // moved, the reset, an exchange started or ended (mouse: the exchange
    // buttons by kind and by count).
    virtual void AbacoAggiornato() {}
    // An exchange of the rod rigaBassa is about to start (scanning: the
    // place-value keypad stopped and hidden). Exchanges that it chains come
    // without a further call.
    virtual void CambioAvviato(int rigaBassa) { (void)rigaBassa; }
    // The exchange, with those it chains, is over; also when the exchange
    // that an insertion asks for at once cannot run (scanning: the
    // place-value keypad back, RiattivaTastiera).
    virtual void CambiTerminati() {}

private:
    ModelloAbaco::Esito concludi(ModelloAbaco::Esito esito, const QString &risposta);
    // The answer box at the right end of the addition, in its font size.
    void PosaCasella();
    void AdattaCarattereRisposta();

    ModelloAbaco m_modello;
    AnimazioneCambio *m_animazione;
    DisegnoAbaco m_d;
    QLabel *m_label1 = nullptr;
    ShockwaveFlash *m_flash = nullptr;
    QWidget *m_picture1 = nullptr;
    QLabel *m_etOperazione = nullptr;
    TestoInputNumerico *m_testoInput = nullptr;
    PulsanteCornice *m_cestino = nullptr;
    PulsanteCornice *m_conferma = nullptr;
    QList<QLabel *> m_cifre;
};
