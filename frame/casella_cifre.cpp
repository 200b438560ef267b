/*
 * Enforces digits-only entry in two layers: FiltroCifre strips every non-digit from any text the
 * line edit takes, while CasellaCifre drops non-digit keys, sends keyboard, menu and middle-button
 * pastes through incolla, which trims them to the room left, and turns Enter into the KeyUp
 * signal. Enter's press and release are paired through m_invio, which focusOutEvent clears.
 */
#include "frame/casella_cifre.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {
bool Cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

QValidator::State FiltroCifre::validate(QString &testo, int &posizione) const
{
    QString pulito;
    pulito.reserve(testo.size());
    int nuovaPosizione = 0;
    // The new cursor counts only the digits before the old one: "a1b2" with cursor 3 gives "12"
    // with cursor 1.
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (!Cifra(testo[i]))
            continue;
        pulito += testo[i];
        if (i < posizione)
            ++nuovaPosizione;
    }
    testo = pulito;
    posizione = nuovaPosizione;
    // Always Acceptable, because the text has already been cut down to digits.
    return Acceptable;
}

CasellaCifre::CasellaCifre(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new FiltroCifre(this));
}

void CasellaCifre::impostaLunghezzaMassima(int n)
{
    m_massimo = n < 0 ? 0 : n;
    // QLineEdit has no "no limit" value, so 0 becomes 32767, the widget's own largest length.
    setMaxLength(m_massimo > 0 ? m_massimo : 32767);
}

void CasellaCifre::AggiungiCifra(int cifra)
{
    // A full box ignores the digit rather than replacing one.
    if (cifra < 0 || cifra > 9 || (m_massimo > 0 && text().size() >= m_massimo))
        return;
    setText(text() + QString::number(cifra));
}

QString CasellaCifre::SoloCifre(const QString &testo)
{
    QString r;
    for (QChar c : testo)
        if (Cifra(c))
            r += c;
    return r;
}

int CasellaCifre::Valore(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && (testo[i] == QLatin1Char(' ') || testo[i] == QLatin1Char('\t')))
        ++i;
    long long v = 0;
    // Reading stops at the first non-digit ("12a3" gives 12); past 1 000 000 the loop returns
    // early, so a long run of digits cannot overflow.
    for (; i < testo.size() && Cifra(testo[i]); ++i) {
        v = v * 10 + (testo[i].unicode() - '0');
        if (v > 1000000)
            return 1000000;
    }
    return int(v);
}

void CasellaCifre::incolla(QClipboard::Mode modo)
{
    if (isReadOnly() || !isEnabled())
        return;
    const QClipboard *appunti = QApplication::clipboard();
    if (!appunti)
        return;
    // The digits, as typing them one by one would leave them: the box takes
    // what its room allows.
    QString cifre = SoloCifre(appunti->text(modo));
    if (m_massimo > 0) {
        // The room is the limit minus what stays after the selection is replaced: limit 5, text
        // "123" with "2" selected leaves 3 places.
        const qsizetype resto = m_massimo - (text().size() - selectedText().size());
        cifre = cifre.left(std::max<qsizetype>(0, resto));
    }
    if (!cifre.isEmpty())
        insert(cifre);
}

void CasellaCifre::keyPressEvent(QKeyEvent *e)
{
    if (m_invio.Premuto(e)) {
        // Enter is never typed into the box; its release is the answer.
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        incolla();
        e->accept();
        return;
    }
    const QString t = e->text();
    // Ctrl and Alt combinations go on to QLineEdit so its shortcuts still work.
    if (t.size() == 1 && t[0].isPrint() && !Cifra(t[0]) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->accept();   // a character that is not a digit is dropped
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CasellaCifre::keyReleaseEvent(QKeyEvent *e)
{
    if (TastoInvio(e->key())) {
        e->accept();
        // Only a release that m_invio pairs with a press seen here emits KeyUp; every Enter
        // release is swallowed either way.
        if (m_invio.Rilasciato(e))
            emit KeyUp(13, StatoMaiuscole(e->modifiers()));
        return;
    }
    QLineEdit::keyReleaseEvent(e);
}

void CasellaCifre::focusOutEvent(QFocusEvent *e)
{
    // A press whose release lands elsewhere does not count later.
    m_invio.Dimentica();
    QLineEdit::focusOutEvent(e);
}

void CasellaCifre::contextMenuEvent(QContextMenuEvent *e)
{
    // A QPointer, so the delete below does nothing if the menu was destroyed while exec ran.
    const QPointer<QMenu> menu = createStandardContextMenu();
    for (QAction *a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste")) {
            // The menu's paste goes through the same filter as typing.
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [this] { incolla(); });
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

void CasellaCifre::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) {
        // The middle button pastes the selection on X11: filtered too.
        if (QApplication::clipboard() && QApplication::clipboard()->supportsSelection())
            incolla(QClipboard::Selection);
        // Accepted even when nothing is pasted, so the base class never pastes the selection
        // unfiltered.
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}
