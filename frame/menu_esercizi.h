#pragma once
// What the five exercise menus share: a borderless maximized window with the
// white-to-yellow background, a title, graphical buttons with their own
// pointer, the loading steps (texts, layout, icon, counters set to 0, pointer)
// and the way an exercise button opens the window of its family for the input
// mode: the choice is written into the shared state, the window is made
// through the registry by its name, shown, and the menu closes.
#include "frame/finestra_esercizio.h"
#include "platform/form.h"

#include <QString>
#include <functional>

class QLabel;

class MenuEsercizi : public Form {
    Q_OBJECT
public:
    // The exercise windows of one button: the mouse and keyboard window, the
    // scanning window (stepped and automatic scanning) and the Zefirpad window.
    struct Finestre {
        QString mouse;
        QString scansione;
        QString zefirpad;
    };
    // The window that a button opens in an input mode (ModalitaInput): 0 the
    // mouse window, 1 and 2 the scanning window, 3 the Zefirpad window; any
    // other value the mouse window.
    static QString FinestraPerModalita(const Finestre &finestre, int modalita);

    MenuEsercizi(const QString &nome, int larghezzaTwips, int altezzaTwips, const QString &titolo);

    void Form_Load() override;
    void Form_Activate() override;
    // Every button shows the system pointer while CursoreSistema is on, its
    // own pointer otherwise.
    void ImpostaCursoreSistema();

    QLabel *Label1() const { return m_titolo; }

    // The text shown when a button's window is not part of this program yet.
    QString messaggioNonDisponibile() const;

protected:
    // A graphical button of the menu (with its own pointer), connected to azione.
    PulsanteCornice *pulsante(const QString &nome, int indice, int x, int y, int larghezza, int altezza,
                              const QString &didascalia, double punti, std::function<void()> azione);
    // A column heading (Tahoma 8.25-point bold).
    QLabel *intestazione(const QString &nome, int x, int y, int larghezza, const QString &testo);

    // An exercise button: when the window for the current input mode exists,
    // scrivi writes the choice into the shared state, the window is shown and
    // the menu closes; otherwise a short message tells that the exercise is not
    // available yet and the menu stays as it is. Clicks that arrive while the
    // menu is already on its way out are ignored.
    void avviaEsercizio(const Finestre &finestre, const std::function<void()> &scrivi);
    // The back button: the main menu, then the menu closes.
    void TornaAlMenuPrincipale();

    // The number and abacus menus start TitoloEsercizio afresh at each
    // activation from this key of "Strings" (empty: not at all).
    void impostaChiaveTitolo(const QString &chiave) { m_chiaveTitolo = chiave; }
    // TitoloEsercizio for a button: the activation's start, the text of the
    // button's title key and the button's current caption, joined.
    void scriviTitolo(const QString &chiave, const QObject *pulsante);

    bool inUscita() const { return m_uscita || scaricata(); }

private:
    bool apri(const QString &nomeFinestra, const std::function<void()> &scrivi);

    QLabel *m_titolo = nullptr;
    QString m_chiaveTitolo;
    QString m_inizioTitolo;
    bool m_uscita = false;
};
