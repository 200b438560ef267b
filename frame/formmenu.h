#pragma once
// The main menu: the five exercise families, the settings (sounds, pointer,
// input mode, scanning step, language), the help document, the about box and
// the way out of the program.
#include "platform/form.h"

#include <QIcon>
#include <QPushButton>
#include <functional>

class QFrame;
class QLabel;
class QScrollBar;

// A graphical button: its picture above its caption. The caption wraps onto a
// second line when it is too wide, and the picture takes the room left.
class PulsanteGrafico : public QPushButton {
    Q_OBJECT
public:
    PulsanteGrafico(const QString &didascalia, const QString &immagine, QWidget *parent = nullptr);
    void impostaImmagine(const QIcon &immagine);
    QIcon immagine() const { return m_immagine; }
    // The rectangles the picture and the caption are drawn in (tests look at them).
    QRect rettangoloImmagine() const;
    QRect rettangoloTesto() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int altezzaTesto(int larghezza) const;
    QIcon m_immagine;
};

class FormMenu : public Form {
    Q_OBJECT
public:
    FormMenu();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // Gives the buttons the system pointer or their own, by CursoreSistema.
    void ImpostaCursoreSistema();
    // Fills the language menu with the language files of the program folder.
    void MLSFillMenuLanguages();

    // The languages the menu offers, in menu order (empty: no language file).
    QStringList lingueMenu() const { return m_lingue; }

public slots:
    void Command1_Click();   // "Esci"
    void Command2_Click();   // "Uso delle barre"
    void Command3_Click();   // "Solo numeri"
    void Command4_Click();   // "Piatti, lunghi, unità"
    void Command5_Click();   // "Abaco"
    void Command6_Click();   // "Tabella"
    void MnuSuoni_Click();
    void mnuUsaCursoreDiSistema_Click();
    void mnuInput_Click(int Index);
    void mnuTempoScansione_Click();
    void HScrollScansione_Change();
    void CommandConfermaTempoInput_Click();
    void MnuDoc_Click();
    void mnuAbout_Click();
    void mnuLanguage_Click(int Index);

private:
    void apriFinestra(const QString &nome);
    void aggiornaDidascaliaSuoni(const QString &chiaveAccesi, const QString &chiaveSpenti);
    void testoTempoScansione();
    void scriviVociLingua();
    QAction *voceLingua(int indice) const;

    PulsanteGrafico *m_command[7] = {};
    QMenu *m_menuLingue = nullptr;
    QAction *m_suoni = nullptr;
    QAction *m_cursore = nullptr;
    QAction *m_input[4] = {};
    QFrame *m_pannello = nullptr;
    QScrollBar *m_scroll = nullptr;
    QLabel *m_etichettaTempo = nullptr;
    QPushButton *m_conferma = nullptr;
    QStringList m_lingue;
    bool m_inUscita = false;
};

// Ends the program at once: no window runs a closing step, nothing is saved.
void UsciDalProgramma();
// Tests: the end of the program goes to this function instead; an empty
// function restores the real end.
void ImpostaUscitaProgramma(std::function<void()> uscita);
