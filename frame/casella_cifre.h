#pragma once
// The program's digits-only answer box, the typed answer of the bar and block
// windows. Only the digits 0 to 9 get in, however they come: typed, pasted
// with the keys, the context menu or the middle button, dropped, or written by
// the program. A paste keeps the digits of the pasted text, in order, as if
// they were typed one by one, so "a1b2" gives "12", and the length limit still
// holds. Backspace, Delete and the editing keys work. Enter is never typed:
// its release is reported as KeyUp(13, shift), once per press that the box
// saw (a held Enter counts once; the release of an Enter pressed on a button
// that then gave the box the focus counts nothing). Locked, the program still
// writes the box's text and the keyboard changes nothing.
#include "platform/tasti.h"

#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

// Keeps only the digits 0 to 9 of a text; the cursor keeps its place among
// the characters that stay.
class FiltroCifre : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &testo, int &posizione) const override;
};

class CasellaCifre : public QLineEdit {
    Q_OBJECT
public:
    explicit CasellaCifre(QWidget *parent = nullptr);

    // The designed MaxLength (0: no limit).
    void impostaLunghezzaMassima(int n);
    int lunghezzaMassima() const { return m_massimo; }

    void impostaBloccata(bool bloccata) { setReadOnly(bloccata); }
    bool bloccata() const { return isReadOnly(); }

    // A digit (0 to 9) chosen on a scanning keypad goes at the end of the
    // text while the text is shorter than the designed MaxLength (locked or
    // not: the keypad writes the box); otherwise, or for any other number,
    // nothing happens.
    void AggiungiCifra(int cifra);

    // The digits of a text, in order.
    static QString SoloCifre(const QString &testo);
    // The answer a text stands for: the value of the digits it begins with
    // (leading blanks skipped), 0 when it begins with no digit; a value past
    // a million reads as a million.
    static int Valore(const QString &testo);

    // Pastes the digits of the clipboard text at the cursor, as typing would.
    void incolla(QClipboard::Mode modo = QClipboard::Clipboard);

signals:
    // Enter released after it was pressed in the box: KeyCode 13 and the
    // shift state of the release (Shift 1, Ctrl 2, Alt 4).
    void KeyUp(int KeyCode, int Shift);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    int m_massimo = 0;
    InvioCasella m_invio;
};
