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

// The program's title phrase, used as the title of its own message boxes.
QString TitoloProgramma();

// Tests: replace every box with a function; an empty function restores real boxes.
void ImpostaGestoreMsgBox(std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> gestore);
