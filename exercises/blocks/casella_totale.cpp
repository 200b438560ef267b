#include "exercises/blocks/casella_totale.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {
bool Cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool TastoInvio(int tasto) { return tasto == Qt::Key_Return || tasto == Qt::Key_Enter; }

int StatoMaiuscole(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}
} // namespace

QValidator::State FiltroCifre::validate(QString &testo, int &posizione) const
{
    QString pulito;
    pulito.reserve(testo.size());
    int nuovaPosizione = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (!Cifra(testo[i]))
            continue;
        pulito += testo[i];
        if (i < posizione)
            ++nuovaPosizione;
    }
    testo = pulito;
    posizione = nuovaPosizione;
    return Acceptable;
}

CasellaTotale::CasellaTotale(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new FiltroCifre(this));
    setAcceptDrops(false);
}

void CasellaTotale::impostaLunghezzaMassima(int n)
{
    m_massimo = n < 0 ? 0 : n;
    setMaxLength(m_massimo > 0 ? m_massimo : 32767);
}

QString CasellaTotale::SoloCifre(const QString &testo)
{
    QString r;
    for (QChar c : testo)
        if (Cifra(c))
            r += c;
    return r;
}

void CasellaTotale::incolla(QClipboard::Mode modo)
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
        const qsizetype resto = m_massimo - (text().size() - selectedText().size());
        cifre = cifre.left(std::max<qsizetype>(0, resto));
    }
    if (!cifre.isEmpty())
        insert(cifre);
}

void CasellaTotale::keyPressEvent(QKeyEvent *e)
{
    if (TastoInvio(e->key())) {
        // Enter is never typed into the box; its release is the check.
        if (!e->isAutoRepeat())
            m_invioPremuto = true;
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        incolla();
        e->accept();
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !Cifra(t[0]) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->accept();   // a character that is not a digit is dropped
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CasellaTotale::keyReleaseEvent(QKeyEvent *e)
{
    if (TastoInvio(e->key())) {
        e->accept();
        // A held Enter repeats press and release: only the real release counts.
        if (e->isAutoRepeat() || !m_invioPremuto)
            return;
        m_invioPremuto = false;
        emit KeyUp(13, StatoMaiuscole(e->modifiers()));
        return;
    }
    QLineEdit::keyReleaseEvent(e);
}

void CasellaTotale::focusOutEvent(QFocusEvent *e)
{
    // A press whose release lands elsewhere does not count later.
    m_invioPremuto = false;
    QLineEdit::focusOutEvent(e);
}

void CasellaTotale::contextMenuEvent(QContextMenuEvent *e)
{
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

void CasellaTotale::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) {
        // The middle button pastes the selection on X11: filtered too.
        if (QApplication::clipboard() && QApplication::clipboard()->supportsSelection())
            incolla(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}
