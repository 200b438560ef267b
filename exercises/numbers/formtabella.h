#pragma once
// The hundred square: 100 cell buttons Numero(0) to Numero(99), ten rows of
// ten, the cell of index n standing for the number n. EtichettaNumero shows
// an addition such as " 5 +  1 = " and the pupil clicks the cell of its
// result. The menu "Tabella" sets how many cells show their number: "facile"
// all, "media" the top row and the left column, "difficile" none. The
// hundred-square menu opens it in every input mode with the kind of question
// (0, 1, 5, 6 or 10) in TipoEsercizio.
#include "exercises/numbers/modello_tabella.h"
#include "frame/finestra_esercizio.h"

#include <QColor>
#include <QCursor>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QLabel;
class QMenu;

// One cell of the square: a flat graphical button in its back colour with
// its caption (the number, or nothing) in the middle. It takes no keyboard
// focus, so Tab passes over the cells. Disabled, it keeps its colour.
class CellaTabella : public QPushButton {
    Q_OBJECT
public:
    explicit CellaTabella(QWidget *parent = nullptr);
    QColor BackColor() const { return m_colore; }
    void setBackColor(const QColor &colore);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_colore{255, 255, 0};
};

class FormTabella : public FinestraEsercizio {
    Q_OBJECT
public:
    FormTabella();
    ~FormTabella() override;

    static constexpr int NumeroCelle = ModelloTabella::NumeroCelle;
    // Designed place of cell n (twips): left 120 + 600 (n mod 10), top
    // 120 + 600 (n div 10), 615 x 615, so neighbours overlap by 15 twips.
    static QRect PostoCella(int n);

    static const QColor ColoreLibera;      // RGB(192, 255, 255)
    static const QColor ColoreGiusta;      // RGB(0, 255, 0)
    static const QColor ColoreSbagliata;   // RGB(255, 0, 0)

    // One question of each kind: drawn, then shown in EtichettaNumero.
    void Es_Caso0();
    void Es_Caso1();
    void Es_Caso5();
    void Es_Caso6();
    void Es_Caso10();
    // The cells' captions for the level that carries the check mark.
    void RiempiTabella();
    // Every control first takes the pointer picture of Numero(0), then the
    // system pointer (CursoreSistema on) or that picture (off).
    void ImpostaCursoreSistema() override;

    // Handlers.
    void Form_Activate() override;
    void Numero_Click(int16_t Index);
    void mnuFacile_Click();
    void mnuMedia_Click();
    void mnudifficile_Click();

    // Controls.
    CellaTabella *Numero(int Index) const;
    QLabel *EtichettaNumero() const { return m_etichettaNumero; }
    QLabel *Label3() const { return m_label3; }
    QMenu *mnuTabella() const { return m_mnuTabella; }
    QAction *mnuFacile() const { return m_mnuFacile; }
    QAction *mnuMedia() const { return m_mnuMedia; }
    QAction *mnudifficile() const { return m_mnudifficile; }

    // The level that carries the check mark (tested "facile", "difficile",
    // "media"); none when no item carries it.
    std::optional<LivelloTabella> livello() const;
    const ModelloTabella &modello() const { return m_modello; }

protected:
    // A new question: "avanti" disabled, the question of kind TipoEsercizio,
    // every cell enabled and painted RGB(192, 255, 255). The captions and
    // the faces stay.
    void NuovoEsercizio() override;
    // Closing the log panel draws a new question, solved or not.
    void DopoChiusuraStampa() override { NuovoEsercizio(); }


private:
    void mostraDomanda();
    void scegliLivello(QAction *scelto);

    ModelloTabella m_modello;
    std::array<CellaTabella *, NumeroCelle> m_celle{};
    QLabel *m_etichettaNumero = nullptr;
    QLabel *m_label3 = nullptr;
    QMenu *m_mnuTabella = nullptr;
    QAction *m_mnuFacile = nullptr;
    QAction *m_mnuMedia = nullptr;
    QAction *m_mnudifficile = nullptr;
    QCursor m_cursoreCelle;
};
