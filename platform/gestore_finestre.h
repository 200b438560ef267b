#pragma once
// The life of the program's windows. One window is in use at a time: moving on
// shows the next window (loading it when it is not loaded) and then unloads the
// current one. A window is activated (Form_Activate) when it is first shown and
// whenever it becomes the program's active window again because the window in
// front of it was unloaded. Switching to another application, or a message box
// closing, activates nothing: activation is ours, not the window system's.
#include <QList>
#include <QObject>
#include <QPointer>

class Form;

class GestoreFinestre : public QObject {
    Q_OBJECT
public:
    static GestoreFinestre &istanza();

    // Loads (if needed), shows and activates nuova; then unloads daScaricare.
    void mostra(Form *nuova, Form *daScaricare = nullptr);
    // Shows a window modally: returns when it has been unloaded. The window
    // that was active is activated again afterwards.
    void mostraModale(Form *finestra);
    // Loads a window without showing it (its Form_Load runs once).
    void caricaNascosta(Form *finestra);
    // Unloads a window: hides it, runs Form_Unload, deletes it later. If it was
    // the active window, the last shown window still loaded becomes active.
    void scarica(Form *finestra);

    Form *attiva() const { return m_attiva; }
    // Loaded windows in the order they were loaded (shown or hidden).
    QList<Form *> caricate() const;
    // The loaded window of that name, if any.
    Form *trova(const QString &nome) const;

    // Unloads every window at once (the end of the program, and tests).
    void scaricaTutte();

    // Show windows maximized (the program) or at their design size (tests can
    // switch this off to keep windows small and quick).
    void impostaMassimizza(bool si) { m_massimizza = si; }

signals:
    void attivata(Form *finestra);

private:
    friend class Form;
    void dimentica(Form *f);
    void attiva(Form *f);
    void mostraFinestra(Form *f);

    QList<QPointer<Form>> m_caricate;
    QList<QPointer<Form>> m_ordineAttivazione;   // last activated last
    QPointer<Form> m_attiva;
    bool m_massimizza = true;
};
