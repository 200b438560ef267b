#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace {
std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> &gestore()
{
    static std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> g;
    return g;
}

std::function<void(QMessageBox *)> &osservatore()
{
    static std::function<void(QMessageBox *)> o;
    return o;
}

std::function<QString(QMessageBox::StandardButton)> &didascalie()
{
    static std::function<QString(QMessageBox::StandardButton)> d;
    return d;
}

void ImpostaTesti(QMessageBox &box)
{
    if (!didascalie())
        return;
    for (QAbstractButton *b : box.buttons()) {
        const QString testo = didascalie()(box.standardButton(b));
        if (!testo.isEmpty())
            b->setText(testo);
    }
}

RichiestaMessaggio Richiesta(const QString &testo, QMessageBox::StandardButtons pulsanti, QMessageBox::Icon icona,
                             const QString &titolo)
{
    return RichiestaMessaggio{testo, titolo.isEmpty() ? TitoloProgramma() : titolo, icona, pulsanti};
}
} // namespace

QString TitoloProgramma() { return QStringLiteral("Esercitazioni sulle contarello"); }

QMessageBox::StandardButton MsgBox(QWidget *proprietario, const QString &testo,
                                   QMessageBox::StandardButtons pulsanti, QMessageBox::Icon icona,
                                   const QString &titolo)
{
    const RichiestaMessaggio r = Richiesta(testo, pulsanti, icona, titolo);
    if (gestore())
        return gestore()(r);
    QMessageBox box(icona, r.titolo, testo, pulsanti, proprietario);
    box.setTextFormat(Qt::PlainText);
    ImpostaTesti(box);
    return QMessageBox::StandardButton(box.exec());
}

void ImpostaGestoreMsgBox(std::function<QMessageBox::StandardButton(const RichiestaMessaggio &)> g)
{
    gestore() = std::move(g);
}

QMessageBox *MsgBoxNonBloccante(QWidget *proprietario, const QString &testo, QMessageBox::StandardButtons pulsanti,
                                QMessageBox::Icon icona, const QString &titolo)
{
    const RichiestaMessaggio r = Richiesta(testo, pulsanti, icona, titolo);
    if (gestore() && !osservatore()) {
        gestore()(r);
        return nullptr;
    }
    auto *box = new QMessageBox(icona, r.titolo, testo, pulsanti, proprietario);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    ImpostaTesti(*box);
    box->open();
    if (osservatore())
        osservatore()(box);
    return box;
}

void ImpostaOsservatoreMsgBoxNonBloccante(std::function<void(QMessageBox *)> o) { osservatore() = std::move(o); }

void ImpostaDidascaliePulsanti(std::function<QString(QMessageBox::StandardButton)> d) { didascalie() = std::move(d); }
