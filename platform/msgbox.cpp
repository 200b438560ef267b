#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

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

// Room that a window frame takes beside its title: its icon and buttons.
int MargineCornice(const QFontMetrics &fm) { return 8 * fm.height(); }

// A box at least as wide as its title and the frame round it, so the window
// manager never cuts the title short. Qt sizes a box to its text and allows
// only a little more for the title.
void AllargaPerTitolo(QMessageBox &box)
{
    auto *griglia = qobject_cast<QGridLayout *>(box.layout());
    if (!griglia || box.windowTitle().isEmpty())
        return;
    int larghezza = LarghezzaPerTitolo(box.windowTitle());
    if (const QScreen *schermo = box.screen())
        larghezza = std::min(larghezza, schermo->availableGeometry().width() * 9 / 10);
    const QMargins m = griglia->contentsMargins();
    griglia->addItem(new QSpacerItem(std::max(0, larghezza - m.left() - m.right()), 0, QSizePolicy::Fixed,
                                     QSizePolicy::Minimum),
                     griglia->rowCount(), 0, 1, std::max(1, griglia->columnCount()));
}

RichiestaMessaggio Richiesta(const QString &testo, QMessageBox::StandardButtons pulsanti, QMessageBox::Icon icona,
                             const QString &titolo)
{
    return RichiestaMessaggio{testo, titolo.isEmpty() ? TitoloProgramma() : titolo, icona, pulsanti};
}
} // namespace

int LarghezzaPerTitolo(const QString &titolo)
{
    // Window managers draw titles in a bold face; the application's title-bar
    // font made bold is at least as wide as the usual ones.
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(titolo) + MargineCornice(fm);
}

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
    AllargaPerTitolo(box);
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
    AllargaPerTitolo(*box);
    box->open();
    if (osservatore())
        osservatore()(box);
    return box;
}

void ImpostaOsservatoreMsgBoxNonBloccante(std::function<void(QMessageBox *)> o) { osservatore() = std::move(o); }

void ImpostaDidascaliePulsanti(std::function<QString(QMessageBox::StandardButton)> d) { didascalie() = std::move(d); }
