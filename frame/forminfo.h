#pragma once
// The about box: who made the program and how to use it.
#include "platform/form.h"

class QLabel;
class QPushButton;

class FormInfo : public Form {
    Q_OBJECT
public:
    FormInfo();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // The texts the about box shows at every activation, in the current
    // language: the credits ("Software di", then the authors) and the usage note.
    static QString TestoCrediti();
    static QString TestoUso();

public slots:
    void Command1_Click();   // "Chiudi"

private:
    QLabel *m_label1 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    bool m_inUscita = false;
};
