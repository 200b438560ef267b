#pragma once
// The program's message boxes caught for a test.
#include "platform/msgbox.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

// While it lives, every modal box of the program is noted here, in order,
// instead of being shown, and answered at once: first `durante` runs (what a
// test does while the box is open), then the box gets `risposta`. After
// osservaAvvisi() the non-blocking boxes are shown for real and kept in
// `avvisi` for the test to read and close; before, they are noted and
// answered like the others. At its end the boxes still open are closed and
// real boxes come back.
class MessaggiDiProva : public QList<RichiestaMessaggio> {
public:
    MessaggiDiProva();
    ~MessaggiDiProva();
    MessaggiDiProva(const MessaggiDiProva &) = delete;
    MessaggiDiProva &operator=(const MessaggiDiProva &) = delete;

    // The texts of the boxes noted, in order.
    QStringList testi() const;

    void osservaAvvisi();
    // How many non-blocking boxes are still on screen.
    int avvisiAperti() const;
    void chiudiAvvisi();

    QMessageBox::StandardButton risposta = QMessageBox::Ok;
    std::function<void()> durante;
    std::vector<QPointer<QMessageBox>> avvisi;
};
