#pragma once
// The frame that every exercise window is built on: the loading steps, the two
// answer counters with their captions, the faces of the right and wrong
// answers, the next button, the log panel with its print and close buttons,
// "Azzera conteggio", the pointer setting, a touch keyboard's link and its
// key-sheet item, and the way out to the family's menu. A family window adds
// only its own exercise: it chooses the frame's options in its constructor,
// places its own controls, writes Form_Activate (IniziaAttivazione, set-up,
// log heading, first addition) and calls the feedback steps from its answer
// check.
#include "platform/form.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMenu;
class QSvgRenderer;

// A picture drawn as large as its control allows, keeping its proportions and
// centred (the faces stay round on a wide screen). A missing or unreadable
// picture leaves the control empty.
class ImmagineCornice : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineCornice(const QString &percorso, QWidget *parent = nullptr);
    ~ImmagineCornice() override;
    bool haImmagine() const { return m_svg != nullptr; }
    // Where the picture is drawn inside the control (empty without a picture).
    QRectF areaImmagine() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::unique_ptr<QSvgRenderer> m_svg;
};

// A graphical button: an optional picture above its caption, the caption
// wrapped over several lines when it is longer than the button is wide, "&"
// marking the access key. A missing picture leaves the caption alone. With
// the focus, Space (on its release) and Enter or the keypad's Enter (on the
// press) click it once, however long the key is held: the program's key
// filter gives that to every push button (platform/tasti.h).
class PulsanteCornice : public QPushButton {
    Q_OBJECT
public:
    explicit PulsanteCornice(const QString &didascalia, const QString &percorsoImmagine = QString(),
                             QWidget *parent = nullptr);
    ~PulsanteCornice() override;
    bool haImmagine() const { return m_svg != nullptr; }
    // The face colour (an invalid colour: the style's button colour).
    void impostaColoreFaccia(const QColor &colore);
    // With the focus, a thick ring in the keypads' scanning colour (red):
    // the button that a switch presses now stands out as a keypad's
    // highlighted key does.
    void impostaEvidenziaFuoco(bool si);
    bool evidenziaFuoco() const { return m_evidenziaFuoco; }

    QSize sizeHint() const override;

    // The font in which a caption fits a space: the given one, or a smaller
    // size of it when the wrapped caption would not fit (at least 7 pixels).
    static QFont CarattereCheEntra(const QFont &carattere, const QString &testo, const QSize &spazio, int flags);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::unique_ptr<QSvgRenderer> m_svg;
    QColor m_faccia;
    bool m_evidenziaFuoco = false;
};

// A label for a text that grows with the exercise (a count, an addition, a
// solved line): plain text drawn in the label's font, or in a smaller size of
// it when the text would not fit the label whole (the graphical buttons'
// rule, CarattereCheEntra). The font the resizer gives the label stays the
// designed one; only the drawing shrinks.
class EtichettaAdattata : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaAdattata(QWidget *parent = nullptr);
    // The font the text is drawn in now.
    QFont carattereDisegnato() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QRect rettangoloTesto() const;
    int flagsTesto() const;
};

// The face of the program's graphical buttons: a warm white that stands out
// on the coloured backgrounds.
QColor ColoreFacciaPulsanti();

// A label that shows one large digit: centred, plain text, opaque in the
// background colour.
void StileEtichettaCifra(QLabel *etichetta, const QFont &carattere, const QColor &testo, const QColor &sfondo);

// The window takes the splash window's icon (the program's icon).
void PrendiIconaDiAvvio(Form *finestra);

// A touch keyboard's link, as the frame drives it (the Zefirpad's, in
// controls/): opened when the window is loaded, asked for touches at every
// activation, closed on the way out; a touch at a cell decoded into a key for
// the window's key procedure; the key-sheet item's question.
class PresaTocco {
public:
    virtual ~PresaTocco() = default;
    virtual void Apri() = 0;
    virtual void RichiediTocco() = 0;
    virtual void Chiudi() = 0;
    virtual void DecodificaSegnali(int CoorX, int CoorY) = 0;
    virtual void MenuFoglio_Click() = 0;
};

class FinestraEsercizio : public Form {
    Q_OBJECT
public:
    // The exercise families: each has its background colour and its menu.
    // (Inside a window class this name hides the generators' ::Famiglia of
    // frame/generatori.h: write ::Famiglia::EsercizioAbaco there.)
    enum class Famiglia { Barre, Numeri, Tabella, Blocchi, Abaco };
    // When Form_Load runs the pointer setting.
    enum class Puntatore { Sempre, SeCursoreSistema, Mai };
    // The next button: shown by Form_Load, shown by the window's own code, or
    // not part of the window at all (the scanning windows, whose keypad has
    // its own next key).
    enum class Avanti { MostratoAlCaricamento, MostratoDallaFinestra, Assente };

    // Designed places of the frame's controls, in twips. The log panel's three
    // controls lie inside the panel. The defaults are those of the bar window
    // up to 20; the frame keeps the panel's controls inside each window's
    // client area (PannelloNelCliente).
    struct Disegno {
        QRect ImgSi{360, 6120, 855, 855};
        QRect EtichettaEsatti{1560, 6240, 2415, 375};
        QRect EtichettaErrati{1560, 6600, 2175, 495};
        QRect PulsanteAvanti{8880, 6120, 1935, 975};
        QRect PictureStampa{-5280, 7560, 11175, 7695};
        QRect TestoStampa{360, 240, 5775, 7215};
        QRect CommandStampa{7440, 4920, 2295, 975};
        QRect CommandChiudi{7440, 6480, 2295, 975};
    };

    struct Opzioni {
        Famiglia famiglia = Famiglia::Barre;
        Puntatore puntatore = Puntatore::SeCursoreSistema;
        // The pointer setting runs right after the layout is recorded, before
        // the icon is taken (the hundred square), instead of last.
        bool puntatorePrimaDellIcona = false;
        Avanti avanti = Avanti::MostratoAlCaricamento;
        // Form_Load writes the counter captions (the hundred square writes them itself).
        bool conteggiAlCaricamento = true;
        // Menu captions with access keys ("A&zzera conteggio") or without.
        bool tastiDiAccesso = true;
        // The frame's buttons carry the program's own pointer picture.
        bool pulsantiConPuntatore = true;
        // A thin fixed border, or none (the hundred square).
        bool bordo = true;
        // The log panel gives "Chiudi" the focus when it opens, and Space
        // and Enter act on "Chiudi" while it is open wherever the focus lies
        // (also after the teacher's mouse clicked "Stampa" or the log), so
        // that a switch closes it and never prints: the scanning windows,
        // whose pupils have no other way back to the exercise.
        bool chiudiStampaConInterruttori = false;
        Disegno disegno;
        // The family's menu; empty: the family's own (see MenuDellaFamiglia).
        QString menuUscita;
        // The background colour; invalid: the family's own.
        QColor sfondo;
    };

    // The window's options by family: background, exit menu, pointer, border,
    // next button as the frame's table gives them for the family's mouse
    // windows. Scanning and Zefirpad windows change what differs.
    static Opzioni OpzioniPer(Famiglia famiglia);
    static QString MenuDellaFamiglia(Famiglia famiglia);
    static QColor SfondoDellaFamiglia(Famiglia famiglia);

    // The log panel opens over the client area, so its three controls must
    // lie inside it: where the design runs past the client area of a window
    // (larghezza x altezza twips), the log box ends and the two buttons move
    // in by as much as it takes to keep the box's own distance from the top
    // (and from the left) on the other side too; the buttons keep their
    // distance from each other, and nothing that fits is moved.
    static Disegno PannelloNelCliente(Disegno disegno, int larghezza, int altezza);

    // A number in the leading-blank form: one blank before a number that is
    // not negative, a minus sign before a negative one.
    static QString FormaConSpazio(long long numero);

    FinestraEsercizio(const QString &nome, int larghezzaTwips, int altezzaTwips, const Opzioni &opzioni);
    ~FinestraEsercizio() override;

    const Opzioni &opzioni() const { return m_opzioni; }

    // Loading steps: texts, layout, icon, next button, counters, the family's
    // own set-up (ImpostazioneFamiglia), the pointer setting.
    void Form_Load() override;

    // Handlers of the frame.
    void PulsanteAvanti_Click();   // the next addition: NuovoEsercizio
    void MenuAzzera_Click();
    void mnuStampa_Click();
    void CommandStampa_Click();   // prints the log, then the click pause (one print per press)
    void CommandChiudi_Click();
    void mnuEsci_Click();
    // The pointer setting: every control that carries its own pointer shows
    // the system pointer while CursoreSistema is on, its own otherwise.
    virtual void ImpostaCursoreSistema();

    // The frame's controls.
    QLabel *EtichettaEsatti() const { return m_etichettaEsatti; }
    QLabel *EtichettaErrati() const { return m_etichettaErrati; }
    ImmagineCornice *ImgSi() const { return m_imgSi; }
    ImmagineCornice *ImgNo() const { return m_imgNo; }
    PulsanteCornice *PulsanteAvanti() const { return m_pulsanteAvanti; }   // nullptr when absent
    QWidget *PictureStampa() const { return m_pictureStampa; }
    QTextEdit *TestoStampa() const { return m_testoStampa; }
    PulsanteCornice *CommandStampa() const { return m_commandStampa; }
    PulsanteCornice *CommandChiudi() const { return m_commandChiudi; }
    QAction *MenuAzzera() const { return m_menuAzzera; }
    QAction *mnuStampa() const { return m_mnuStampa; }
    QAction *mnuEsci() const { return m_mnuEsci; }

    // The log's text as written (lines end with CR LF).
    const QString &TestoLog() const { return m_log; }
    bool pannelloStampaAperto() const;

    // A touch window's link (nullptr in the other windows) and its key-sheet item.
    PresaTocco *presaTocco() const { return m_presaTocco.get(); }
    QAction *VoceFoglioTastiera() const { return m_voceFoglioTastiera; }
    // A touch at a cell of the device: to the link, which decodes it into a
    // key for the window's key procedure.
    void DecodificaSegnali(int CoorX, int CoorY);
    // The key-sheet item: the link's question (nothing on the way out).
    void VoceFoglioTastiera_Click();

protected:
    // Right answer, in this order: smiling face, one more right answer, the
    // sound "si", the input's own step (PassoInputRispostaGiusta), the
    // right-answer caption.
    void RispostaGiusta();
    // Wrong answer, in this order: one more wrong answer, its caption, sad
    // face, the input's own step (PassoInputRispostaSbagliata), the sound "no".
    void RispostaSbagliata();
    // The input's own step inside those two sequences, empty by default. A
    // scanning window freezes its numeric keypad on the next key here
    // (AttivaAvanti) after a right answer, and may move its highlight onto
    // the bin (SelezionaCestino) after a wrong one.
    virtual void PassoInputRispostaGiusta() {}
    virtual void PassoInputRispostaSbagliata() {}
    // After a right answer the way to the next addition opens: "avanti"
    // enabled where the window has it. The families' answer checks call it
    // after the right answer; a scanning window, which has no "avanti", opens
    // the way in PassoInputRispostaGiusta instead (its keypad's next key).
    virtual void ApriProssima();
    // The single steps, for families that put steps of their own in between.
    void MostraFaccia(bool giusta);
    void ScriviConteggioEsatti();
    void ScriviConteggioErrati();
    void ScriviConteggi();

    // The log: replaced by a heading at activation, one line added per right
    // answer (the line, then CR LF).
    void IniziaLog(const QString &intestazione);
    void AggiungiRigaLog(const QString &riga);

    // Menus of the family: placed after "Azzera conteggio", before "Stampa".
    QMenu *aggiungiMenuFamiglia(const QString &nome, const QString &didascalia);
    QAction *aggiungiVoceFamiglia(const QString &nome, const QString &didascalia,
                                  const QKeySequence &scorciatoia = QKeySequence());

    // A touch window, from its constructor: the frame keeps its link, adds
    // the key-sheet item under its designed name, first on the menu bar
    // ("Stampa &Foglio Tastiera Zefirpad"), opens the link when the window is
    // loaded, asks for touches in IniziaAttivazione and closes the link on
    // the way out, after PrimaDiUscire.
    void ImpostaPresaTocco(std::unique_ptr<PresaTocco> presa, const QString &nomeVoceFoglio);

    // The first step of every family's Form_Activate: false when the window
    // is on its way out. A touch window asks for touches and lets the pending
    // events run first (false when the window went away meanwhile).
    bool IniziaAttivazione();

    // The window's new-addition procedure (the next button calls it).
    virtual void NuovoEsercizio() {}

    // The moments every family shares, called by the family's base at the
    // same point of its steps and filled by its input windows (mouse,
    // scanning, Zefirpad); empty by default.
    // Activation (Form_Activate, after IniziaAttivazione):
    virtual void PosaInput() {}              // the input's controls over their placeholders, before the first addition
    virtual void DopoAttivazione() {}        // the last step, after the first addition
    // A new addition (NuovoEsercizio):
    virtual void PreparaNuovoEsercizio() {}  // the first step: the input's controls made ready
    virtual void DopoNuovoEsercizio() {}     // the last step
    // The answer check, after the family's own steps of a right or a wrong answer:
    virtual void DopoRispostaGiusta() {}
    virtual void DopoRispostaSbagliata() {}

    // Hooks of the frame's own steps (empty by default).
    virtual void ImpostazioneFamiglia() {}   // the family's own loading step
    virtual void PrimaDiAprireStampa() {}    // scanning windows: keypads Disattiva
    virtual void PrimaDiChiudereStampa() {}  // scanning windows: keypad Attiva
    virtual void DopoChiusuraStampa() {}     // a new addition or question
    virtual void PrimaDiUscire() {}          // before the link (if any) is closed and the menu comes

    // A control that another input (a Zefirpad touch) may press: the pupil
    // could click it now, enabled and shown (hidden neither itself nor inside
    // a hidden panel), not behind the log panel (or any covering panel), and
    // the window is not on its way out. Every touch key of every family asks
    // this, so nothing acts behind the open log panel.
    bool Cliccabile(const QWidget *controllo) const;
    // Clicks the button while it is Cliccabile. Returns whether it ran.
    bool PremiSeCliccabile(QAbstractButton *pulsante);

    // True once the window is on its way out: handlers should do nothing more.
    bool inUscita() const { return m_uscita || scaricata(); }
    // Lets the pending events run (queued clicks, keys, timers); false when
    // the window was unloaded or is on its way out meanwhile: the caller
    // then returns without touching it.
    bool LasciaCorrereEventi();

private:
    QAction *vocePrincipale(const QString &nome, const QString &didascalia, QAction *prima);
    QString didascaliaMenu(const QString &conAccesso) const;
    void aggiornaTestoStampa();
    // While the log panel is open in a window whose switches close it: Space
    // and Enter aimed anywhere in the window act on "Chiudi", never on
    // "Stampa". True when the key was taken.
    bool interruttoreSulPannello(QObject *destinatario, QKeyEvent *k);

    Opzioni m_opzioni;
    QLabel *m_etichettaEsatti = nullptr;
    QLabel *m_etichettaErrati = nullptr;
    ImmagineCornice *m_imgSi = nullptr;
    ImmagineCornice *m_imgNo = nullptr;
    PulsanteCornice *m_pulsanteAvanti = nullptr;
    QWidget *m_pictureStampa = nullptr;
    QTextEdit *m_testoStampa = nullptr;
    PulsanteCornice *m_commandStampa = nullptr;
    PulsanteCornice *m_commandChiudi = nullptr;
    QAction *m_menuAzzera = nullptr;
    QAction *m_mnuStampa = nullptr;
    QAction *m_mnuEsci = nullptr;
    QString m_log;
    bool m_uscita = false;
    std::unique_ptr<PresaTocco> m_presaTocco;
    QAction *m_voceFoglioTastiera = nullptr;
};
