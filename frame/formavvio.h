#pragma once
// The splash window: the program's name, two pictures and the button "Avvio"
// that opens the main menu. It carries the program's icon.
#include "platform/form.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class PulsanteGrafico;

class QSvgRenderer;

// A picture control: an SVG drawn as large as the control allows. The window
// resizer scales width and height by different ratios; the picture keeps its
// proportions rather than being squashed.
class ImmagineAvvio : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineAvvio(const QString &percorso, QWidget *parent = nullptr);
    bool caricata() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QSvgRenderer *m_immagine = nullptr;
};

class FormAvvio : public Form {
    Q_OBJECT
public:
    FormAvvio();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

public slots:
    void BottoneAvvio_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void misuraAvvio();
    bool m_inUscita = false;
    bool m_misuraDaFare = false;
};
