#pragma once
// A modal window never hides apart from the windows it blocks. Some window
// managers offer a minimise button on dialogs whatever Qt asks (openbox
// does); a minimised modal window, and the owners it takes with it, would
// leave the program's other windows blocked with nothing to answer: the
// program would look frozen. One filter on the application, installed at
// start-up, serves every modal window (the print dialog, message boxes, the
// dialogs Qt draws):
//
// - a modal window that is minimised, or a window that owns it (the key
//   sheet under the print dialog), comes back at once;
// - should it stay hidden all the same, it comes back, in front, as soon as
//   any window of the program is activated (the teacher clicks the window it
//   blocks).
#include <QObject>

class QWidget;
class QWindow;

class GuardiaModali : public QObject {
    Q_OBJECT
public:
    // Installs the one filter (once; later calls return it).
    static GuardiaModali &Installa();
    // Tests: takes the filter away again.
    static void Rimuovi();

    // The active modal window and every window that owns it, in that order;
    // empty when no modal window is shown.
    static QList<QWidget *> CatenaModale();
    // Brings every window of that chain back from minimised, and the modal
    // window in front. False when there was nothing to bring back.
    static bool Riporta();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    GuardiaModali();
    void cambioFinestraAttiva(QWindow *finestra);
    bool m_riportoInCoda = false;
};
