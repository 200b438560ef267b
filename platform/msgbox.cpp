#include "platform/msgbox.h"

#include <QApplication>
#include <QWidget>

namespace {
std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> &gestore()
{
    static std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> g;
    return g;
}
} // namespace

QString TitoloProgramma() { return QStringLiteral("Esercitazioni sulle contarello"); }

QMessageBox::StandardButton MsgBox(QWidget *proprietario, const QString &testo,
                                   QMessageBox::StandardButtons pulsanti, QMessageBox::Icon icona,
                                   const QString &titolo)
{
    const RichiestaMessaggio r{testo, titolo.isEmpty() ? TitoloProgramma() : titolo, icona, pulsanti};
    if (gestore())
        return gestore()(r);
    QMessageBox box(icona, r.titolo, testo, pulsanti, proprietario);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

void ImpostaGestoreMsgBox(std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> g)
{
    gestore() = std::move(g);
}
