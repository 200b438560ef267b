#pragma once
// The print dialog of the key sheets: printer and its driver's settings, A3
// or A4 paper, margins and print size in millimetres, a preview of the
// captured sheet on a drawing of the page with a blinking warning while the
// picture leaves the page, and the print itself. StampaFCPB (stampa_foglio.h)
// makes it, presets it and shows it modally; its fields live in the engine
// (MotoreStampa) for the whole run.
#include "platform/form.h"
#include "printing/cattura_finestra.h"
#include "printing/sistema_stampa.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// A millimetre box: typing, pasting and dropping keep only digits (and a
// leading minus sign when the box takes one); a key release is reported, and
// so is every change of the text, with whether the user made it (typing,
// deleting, pasting, dropping) or the program wrote it.
class CasellaMm : public QLineEdit {
    Q_OBJECT
public:
    CasellaMm(bool segno, QWidget *parent = nullptr);
    bool segno() const { return m_segno; }

signals:
    void tastoRilasciato();
    void cambiato(bool dallUtente);
    // The box has lost the keyboard focus.
    void lasciata();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_segno;
    bool m_modificaUtente = false;
};

// The spin control bound to a box: each click steps the number in the box
// by 1 within its bounds and writes it back.
class RegolatoreMm : public QWidget {
    Q_OBJECT
public:
    RegolatoreMm(QLineEdit *casella, int minimo, int massimo, QWidget *parent = nullptr);
    void passo(int delta);
    QToolButton *su() const { return m_su; }
    QToolButton *giu() const { return m_giu; }

signals:
    void cambiato();

private:
    QLineEdit *m_casella;
    int m_minimo, m_massimo;
    QToolButton *m_su, *m_giu;
};

// A drawn rectangle: the sheet (opaque, with an outline) or the dotted frame
// round the preview.
class FormaRettangolo : public QWidget {
public:
    FormaRettangolo(bool tratteggiata, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_tratteggiata;
};

// The preview panel: it keeps the picture drawn into it.
class PannelloAnteprima : public QWidget {
public:
    explicit PannelloAnteprima(QWidget *parent = nullptr);
    QImage &immagine() { return m_immagine; }
    const QImage &immagine() const { return m_immagine; }
    // Clears the kept picture to white (at the panel's size).
    void pulisci();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    QImage m_immagine;
};

class frmAvviaStampa : public Form {
    Q_OBJECT
public:
    explicit frmAvviaStampa(QWidget *proprietario = nullptr);
    ~frmAvviaStampa() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    // The fields of one showing.
    QPointer<QWidget> OggettoDaStampare;
    bool CeOggetto = false;
    QString NomeDocumento;
    int OrientamentoRichiesto = 0;
    ImpostazioniStampa ImpostazioniSalvate;
    int MargineSinistroStampa = 0, MargineSuperioreStampa = 0;
    int LarghezzaStampa = 0, AltezzaStampa = 0;
    float Proporzione = 1.0f;
    int LatoAnteprima = 0;   // pixels

    // Handlers.
    void cboPrinterNames_Click();
    void cmdProprieta_Click();
    void AggiornaFoglio();
    void AggiornaAnteprima();
    void Timer1_Timer();
    void A3_Click(int indice);
    void Command1_Click();
    void cmdOrigine_Click();
    void chkProporzioni_Click();
    void cmdStampa_Click();
    void cmdChiudi_Click();

    // Writes a box as the code does (its change handler runs).
    void scriviCasella(QLineEdit *casella, int valore);

    // True when "Stampa" can print: a printer opened with a page of some
    // size, and the picture.
    bool stampabile() const;
    // True while the picture leaves the page (the warning is on).
    bool fuoriFoglio() const;
    // Closes the dialog (its window); the engine's fields stay.
    void chiudi();
    bool chiusa() const { return m_chiusa; }

    QComboBox *cboPrinterNames = nullptr;
    QPushButton *cmdProprieta = nullptr;
    QGroupBox *fraFoglio = nullptr;
    FormaRettangolo *shpFoglio = nullptr;
    FormaRettangolo *shpBordo = nullptr;
    PannelloAnteprima *PictureAnteprima = nullptr;
    QLabel *lblStampaInCorso = nullptr;
    QLabel *lblFuoriFoglio = nullptr;
    QLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;
    QRadioButton *A3[2] = {nullptr, nullptr};
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdChiudi = nullptr;
    QGroupBox *zFrame2 = nullptr;
    QGroupBox *zFrame3 = nullptr;
    CasellaMm *txtPrX = nullptr, *txtPrY = nullptr, *txtPrW = nullptr, *txtPrH = nullptr;
    RegolatoreMm *updPrX = nullptr, *updPrY = nullptr, *updPrW = nullptr, *updPrH = nullptr;
    QPushButton *cmdOrigine = nullptr;
    QCheckBox *chkProporzioni = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // A box's change: the text is clamped to its bounds, then the field takes
    // its value, and a new value is drawn in the preview. While the user types
    // in a size box only the ceiling applies: the floor waits until the box is
    // left (minimoRimandato).
    void cambioCasella(QLineEdit *casella, int minimo, int massimo, int &campo, bool minimoRimandato = false);
    // A size box left below its floor takes the floor.
    void applicaMinimo(QLineEdit *casella);
    // The other size in proportion, then the preview.
    void proporziona(QLineEdit *altra, int valore);
    void dopoLarghezza();
    void dopoAltezza();
    void nessunFoglio();
    void aggiornaPulsanti();
    // Lets pending events run; false when the dialog closed meanwhile.
    bool lasciaCorrereEventi();

    AnteprimaImmagine m_anteprima;
    bool m_inStampa = false;
    bool m_chiusa = false;
    bool m_rosso = true;
};

// Tests: a function called with the dialog each time it has been shown, from
// inside its modal loop (the dialog stays open until something closes it).
void ImpostaOsservatoreDialogoProva(std::function<void(frmAvviaStampa &)> osservatore);
// Runs the tests' function, if any, on the dialog just shown.
void OsservaDialogoProva(frmAvviaStampa &dialogo);
// The dialog shown now, if any.
frmAvviaStampa *DialogoStampaAperto();
