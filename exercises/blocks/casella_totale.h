#pragma once
// The total's entry box of the block windows: only the digits 0 to 9 get in,
// however they come (typed, pasted with the keys, the context menu or the
// middle button); a paste is filtered as if its characters were typed one by
// one, so "a1b2" gives "12" and the box's length limit still holds. Enter
// typed in the box is not inserted; its release, once per press (a held key's
// repeats are ignored), is reported as the box's KeyUp.
#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

class FiltroCifre : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    // Drops every character that is not a digit 0 to 9; the cursor keeps its
    // place among the characters that stay.
    State validate(QString &testo, int &posizione) const override;
};

class CasellaTotale : public QLineEdit {
    Q_OBJECT
public:
    explicit CasellaTotale(QWidget *parent = nullptr);

    // The designed MaxLength (0: no limit).
    void impostaLunghezzaMassima(int n);
    int lunghezzaMassima() const { return m_massimo; }

    // The digits of a text, in order.
    static QString SoloCifre(const QString &testo);

    // Pastes the digits of the clipboard text at the cursor, as typing would.
    void incolla(QClipboard::Mode modo = QClipboard::Clipboard);

signals:
    // Enter released after it was pressed in the box (KeyCode 13 and the
    // shift state of the release).
    void KeyUp(int KeyCode, int Shift);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    int m_massimo = 0;
    bool m_invioPremuto = false;
};
