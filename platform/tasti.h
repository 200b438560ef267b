#pragma once
// Keys as the whole program hears them: one filter on the application,
// installed at start-up, that every answer box, button and keypad relies on.
//
// A held key acts once. Qt marks the repeats of a held key as auto-repeat and
// the boxes, buttons and keypads ignore those; but under Xvfb, and on some
// desktops, the display server sends a held key as pairs of a release and a
// press that Qt does not mark. The filter recognises them: a release followed
// by a press of the same key at most SogliaRipetizioneMs later, by the
// events' own times, is a repeat. The release is dropped and the press goes on
// marked as auto-repeat, so every isAutoRepeat() check sees it; only the last,
// real release arrives. So a release is held back until the next key or mouse
// button event shows what it was, or until AttesaRilascioMs have passed with
// nothing else; then it is delivered as it came, to the widget that had the
// focus when it came (and before the focus moves on). Events without a time
// (0: made by the program or by most tests) are never paired.
//
// Enter on a push button: Enter, or the keypad's Enter, on a focused and
// enabled push button clicks it once, on the press (as Space clicks it on the
// release); a held Enter's repeats do nothing. Every push button of the
// program gets it, whatever its class and whether or not it is a default
// button.
//
// Listeners (the scanning keypads) hear every key event that reaches a widget,
// repeats already recognised, before that widget and before the push buttons'
// Enter.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>


// Enter or the keypad's Enter.
bool TastoInvio(int tasto);

// The shift state of a key event as a number: Shift 1, Ctrl 2, Alt 4.
int StatoMaiuscole(Qt::KeyboardModifiers modificatori);

// Which key events of a stream are a held key's repeats: the rule of the
// filter, without widgets or clocks, so it can be checked event by event.
class RiconoscitoreRipetizioni {
public:
    // The longest time between a release and the press that makes them a
    // repeat. Two real presses of a switch lie far further apart (a quick
    // double press takes tens of milliseconds), while a switch's bounce lies
    // within it and is best taken as one press.
    static constexpr unsigned long long SogliaRipetizioneMs = 10;

    struct Tasto {
        bool premuto = true;          // press, or release
        int codice = 0;               // the key
        unsigned long long tempo = 0; // the event's time in ms (0: none)
        bool ripetuto = false;        // already marked as auto-repeat
    };
    // What becomes of the release held back, if any, before the new event.
    enum class Prima { Niente, Consegna, Scarta };
    // What becomes of the new event.
    enum class Azione { Lascia, SegnaRipetuto, Trattieni };
    struct Esito {
        Prima prima = Prima::Niente;
        Azione azione = Azione::Lascia;
    };

    // The two steps for one new event: first the fate of the release held
    // back, if any (it is let go either way), then the new event's (a
    // release may be held back in its turn).
    Prima Precede(const Tasto &tasto);
    Azione Segue(const Tasto &tasto, Prima prima);
    // Both steps at once.
    Esito Arriva(const Tasto &tasto);
    // The held release is gone (delivered after the wait, or dropped).
    void Libera() { m_trattenuto = false; }
    bool trattenuto() const { return m_trattenuto; }

private:
    Tasto m_tasto;
    bool m_trattenuto = false;
};

class FiltroTasti : public QObject {
    Q_OBJECT
public:
    // Real milliseconds a release is held back when no other event comes.
    static constexpr int AttesaRilascioMs = 50;

    // Installs the one filter on the application (once; later calls return
    // the same filter). Needs a QApplication.
    static FiltroTasti &Installa();
    // The filter, when installed.
    static FiltroTasti *Istanza();

    // A release held back, waiting to show whether it is a repeat.
    bool haTrattenuto() const { return m_trattenuto != nullptr; }
    // Delivers it now, as the wait would (tests; nothing when none).
    void ConsegnaTrattenuto();

    // A listener of key events; true when it took the event. The latest
    // added hears first. proprietario's destruction removes it.
    using Ascoltatore = std::function<bool(QObject *destinatario, QKeyEvent *evento)>;
    void AggiungiAscoltatore(QObject *proprietario, Ascoltatore ascoltatore);
    void RimuoviAscoltatore(QObject *proprietario);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    explicit FiltroTasti(QObject *parent);
    bool riconosci(QObject *oggetto, QKeyEvent *k);
    void invia(QObject *destinatario, std::unique_ptr<QKeyEvent> evento);
    bool pulsanteConInvio(QObject *oggetto, QKeyEvent *k);

    RiconoscitoreRipetizioni m_riconoscitore;
    std::unique_ptr<QKeyEvent> m_trattenuto;
    QPointer<QObject> m_destinatarioTrattenuto;
    QTimer m_attesa;
    // The last key event seen, so that its further deliveries (from the
    // window to the focused widget, then to the widget's parents) are not
    // taken for new events.
    struct Visto {
        const QEvent *evento = nullptr;
        QEvent::Type tipo = QEvent::None;
        int codice = 0;
        unsigned long long tempo = 0;
    } m_visto;
    std::vector<const QEvent *> m_copieInViaggio;
    std::vector<std::pair<QPointer<QObject>, Ascoltatore>> m_ascoltatori;
};

// Enter in a box: its release counts once per press the box saw. A held
// Enter's repeats count nothing, nor does the release of an Enter pressed
// elsewhere (on a button that then gave the box the focus).
class InvioCasella {
public:
    // A key press reached the box; true when it is Enter.
    bool Premuto(const QKeyEvent *e);
    // A key release reached the box; true when it is the release of an Enter
    // pressed in the box (once).
    bool Rilasciato(const QKeyEvent *e);
    // The box lost the focus: a press seen so far no longer counts.
    void Dimentica() { m_premuto = false; }

private:
    bool m_premuto = false;
};
