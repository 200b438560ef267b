#pragma once
// What the two scanning keypads share: a row of keys laid out from the
// keypad's width, the switch keys Space and Enter, the focus keeper, the
// automatic step timer, the scanning colours and the step length.
//
// Hosts place a keypad with its left, top and width (the keypad derives its
// height from the width), set it up, start it with Attiva and stop it with
// Disattiva; they learn of a chosen key through ComunicaPulsante.
//
// While a keypad is active and shown, Space and Enter pressed in its window
// reach it whatever widget holds the focus there, and the focus keeper gives
// the focus back to the keypad's receiver every 10 ms. Open menus and other
// windows (a message box) keep their keys and their focus. A keypad that is
// not active neither steps nor reports keys.
#include "controls/scansione.h"
#include "platform/proprieta_controllo.h"

#include <QList>

#include <cstdint>

class QKeyEvent;
class QTimer;
class TastoScansione;

class TastieraScansione : public ControlloUtente {
    Q_OBJECT
public:
    ~TastieraScansione() override;

    // The automatic step in quarter seconds, from 1 to 131 (a value outside
    // is brought into that range). Default 4, one second.
    int16_t TempoScansione() const { return m_tempoScansione; }
    void setTempoScansione(int16_t Numero);
    // The step in milliseconds: TempoScansione x 250.
    int16_t IntervalloScansione() const { return int16_t(m_tempoScansione * 250); }
    // True: automatic scanning (one switch); False: stepped (two switches).
    bool ScansioneAutomatica() const { return m_automatica; }
    void setScansioneAutomatica(bool Automatica);
    // Colour numbers with red in the low byte: the keys that are not
    // highlighted (default 14737632, light grey) and the highlighted key
    // (default 255, red).
    double ColoreSfondo() const { return m_coloreSfondo; }
    void setColoreSfondo(double NewColor);
    double ColoreScansione() const { return m_coloreScansione; }
    void setColoreScansione(double NewColor);

    // Paints every key in ColoreSfondo, highlights the first usable key and
    // starts the focus keeper; in automatic scanning the step timer runs.
    void Attiva();
    // Stops the focus keeper and the scan: no more steps, no more keys.
    void Disattiva();
    // Start and stop the step timer (used by the keypad itself).
    void AttivaAutomatica();
    void DisattivaAutomatica();

    // State for hosts and tests.
    bool attivata() const { return m_logica.attivata(); }
    int posizioneEvidenziata() const { return m_logica.posizione(); }
    int numeroTasti() const { return int(m_tasti.size()); }
    TastoScansione *Tasto(int indice) const;
    QColor ColoreTasto(int indice) const;   // the colour the key is painted in
    QWidget *RicevitoreTasti() const { return m_ricevitore; }
    const ScansioneTastiera &logica() const { return m_logica; }
    bool passoInCorso() const;               // the step timer runs

    // The designed colours.
    static constexpr double SfondoPredefinito = 14737632;   // RGB(224, 224, 224)
    static constexpr double ScansionePredefinita = 255;     // RGB(255, 0, 0)
    static constexpr int16_t TempoPredefinito = 4;

    // The face of a key: a caption, or the resource path of a picture.
    struct Faccia {
        QString didascalia;
        QString immagine;
    };

signals:
    void ComunicaPulsante(int16_t QualeTasto);

protected:
    TastieraScansione(const QList<Faccia> &facce, const QString &nomeTasti, QSize dimensioneTwips,
                      QPoint ricevitoreTwips, QWidget *parent);

    // The layout pass. Subclasses give their own key rules (shown and usable
    // keys, first key, freeze) in impostaTastiVariabili. A new width (or a
    // setter) puts the highlight on the first usable key, except on a frozen
    // keypad, whose highlight stays; a new height alone only lays the keys.
    void UserControl_Resize() override;
    virtual void impostaTastiVariabili() = 0;

    // Repaints the keys from the scan and brings the step timer in line.
    void aggiorna();
    // Keys other than the highlighted one take ColoreSfondo from the first
    // Attiva (or a method that paints them) on; before that the style's colour.
    void segnaTastiDipinti() { m_tastiDipinti = true; }

    // The setters' common tail: stores nothing itself.
    void proprietaCambiata(const QString &nome);

    ScansioneTastiera m_logica;
    QList<TastoScansione *> m_tasti;

private slots:
    void Timer1_Timer();
    void TimerScansione_Timer();

private:
    bool riceveInterruttori() const;
    // The switch keys, as the program's key filter hands them on (a held
    // key's repeats already marked); true when the keypad took the event.
    bool tastoInterruttore(QObject *oggetto, QKeyEvent *k);

    QWidget *m_ricevitore;   // PictureScansione: the focus holder, out of sight
    QTimer *m_timer1;        // focus keeper
    QTimer *m_timerScansione;
    uint64_t m_avviiVisti = 0;
    int m_larghezzaImpaginata = -1;   // twips; -1: the next pass lays out whole
    bool m_impaginando = false;
    bool m_tastiDipinti = false;
    bool m_inAscolto = false;

    bool m_automatica = false;
    double m_coloreSfondo = SfondoPredefinito;
    double m_coloreScansione = ScansionePredefinita;
    int16_t m_tempoScansione = TempoPredefinito;
};
