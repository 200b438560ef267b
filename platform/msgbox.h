#pragma once
// Modal message boxes of the program. Tests replace the box through one hook,
// so they see what would be asked and give the answer themselves.
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

struct RichiestaMessaggio {
    QString testo;
    QString titolo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons pulsanti = QMessageBox::Ok;
};

// Shows a modal box and returns the button chosen (the hook's answer in tests).
QMessageBox::StandardButton MsgBox(QWidget *proprietario, const QString &testo,
                                   QMessageBox::StandardButtons pulsanti = QMessageBox::Ok,
                                   QMessageBox::Icon icona = QMessageBox::NoIcon,
                                   const QString &titolo = QString());

// A box that does not wait for its answer: shown window-modal over its owner
// (the owner's mouse and keys wait) while the caller goes on at once, so the
// events that arrive meanwhile (a touch report) are handled as they come. It
// deletes itself when closed. Returns the box, or nullptr when a test's
// handler of modal boxes answered it (see below).
QMessageBox *MsgBoxNonBloccante(QWidget *proprietario, const QString &testo,
                                QMessageBox::StandardButtons pulsanti = QMessageBox::Ok,
                                QMessageBox::Icon icona = QMessageBox::NoIcon,
                                const QString &titolo = QString());

// The captions of the standard buttons in the program's language (Qt's own
// are English): the function gives a button's caption, or an empty text to
// keep Qt's. Set once at start-up.
void ImpostaDidascaliePulsanti(std::function<QString(QMessageBox::StandardButton)> didascalia);

// The width a box needs so that the window manager shows its whole title:
// the title in a bold title-bar font and the frame's icon and buttons. Every
// box of the program is at least this wide (up to nine tenths of the screen).
int LarghezzaPerTitolo(const QString &titolo);

// The program's title phrase, used as the title of its own message boxes.
QString TitoloProgramma();

// Tests: replace every box with a function; an empty function restores real
// boxes. A non-blocking box goes to that function too (its answer is taken at
// once and no box is shown), unless a test watches non-blocking boxes.
void ImpostaGestoreMsgBox(std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> gestore);

// Tests: every non-blocking box is shown for real and handed to this function
// as it opens; the test reads it and closes it when it likes. An empty
// function ends the watch.
void ImpostaOsservatoreMsgBoxNonBloccante(std::function<void(QMessageBox *)> osservatore);
