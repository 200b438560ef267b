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
    static constexpr int PausaClicMinima = 800;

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

    // The pause after a window comes to the front, in milliseconds: 0 switches
    // the guard off; a negative value (the default) takes the desktop's
    // double-click interval, at least PausaClicMinima: long enough that two
    // clicks made 0.7 s apart on a button that changes the window do not act
    // twice.
    void impostaPausaClic(int millisecondi) { m_pausaClic = millisecondi; }
    int pausaClic() const;
    // The clock the pause is measured with, in milliseconds (tests step their
    // own); an empty function restores the monotonic clock.
    void impostaOrologio(std::function<qint64()> orologio) { m_orologio = std::move(orologio); }
    // Starts the pause of the window of w (done by itself when a window is
    // shown or activated).
    void avviaPausaClic(QWidget *w);
    // True while the window of w ignores mouse presses.
    bool inPausaClic(const QWidget *w) const;

signals:
    void attivata(Form *finestra);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    GestoreFinestre() = default;
    qint64 adesso() const;
    bool ignoraMouse(QWidget *w, QEvent *evento);

    void dimentica(Form *f);
    void attiva(Form *f);
    void mostraFinestra(Form *f);

    QList<QPointer<Form>> m_caricate;
    QList<QPointer<Form>> m_ordineAttivazione;   // last activated last
    QPointer<Form> m_attiva;
    bool m_massimizza = true;
    int m_pausaClic = -1;
    std::function<qint64()> m_orologio;
    Qt::MouseButtons m_pressioniIgnorate;   // their releases are ignored too
    bool m_filtroInstallato = false;
};
