#pragma once
// The Zefirpad key-sheet windows. A sheet fills the screen, white and without
// border, and draws one key square over the touch zone of each device key of
// its family, with the digit, letter or picture of what the key does. On its
// first activation it hands itself to the print dialog (FoglioStampa, then
// StampaFCPB); when StampaFCPB returns, whatever happened in it (printed,
// closed, or no printer at all), the sheet unloads itself as soon as that
// activation has ended, so the window that opened it comes back and nothing
// full-screen is left on top.
//
// The five windows are one skeleton, FormStampaFoglio, and a sheet of data
// each (printing/fogli_tasti.h); every activation, and every resize, lays the
// sheet out again from the window's size alone, so the sheet rendered at any
// size (the print dialog renders it at the printed size) is exact.
#include "platform/form.h"
#include "printing/fogli_tasti.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class ImmagineCornice;
class QLabel;

// A key square: a rectangle outline drawn inside the control, transparent
// inside; it takes no clicks.
class QuadratoTasto : public QWidget {
    Q_OBJECT
public:
    explicit QuadratoTasto(QWidget *parent = nullptr);
    void impostaSpessore(int pixel);
    int spessore() const { return m_spessore; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_spessore = 1;
};

class FormStampaFoglio : public Form {
    Q_OBJECT
public:
    explicit FormStampaFoglio(const DescrizioneFoglio &foglio);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    const DescrizioneFoglio &foglio() const { return m_foglio; }
    // False until the sheet has been handed to the print dialog.
    bool Stampato() const { return m_stampato; }
    // True while the print dialog is open over the sheet.
    bool inStampa() const { return m_inStampa; }

    // Lays the sheet out from the client area's current size (twips).
    void Disponi();
    // The squares as the last layout placed them, in twips.
    const std::vector<TastoDisposto> &disposizione() const { return m_disposizione; }

private:
    const DescrizioneFoglio &m_foglio;
    bool m_stampato = false;
    bool m_inStampa = false;
    std::vector<TastoDisposto> m_disposizione;
    // By square: its outline, and its label or picture (nullptr where none).
    std::vector<QuadratoTasto *> m_quadrati;
    std::vector<QLabel *> m_etichette;
    std::vector<ImmagineCornice *> m_immagini;
};

// The key sheet of the Zefirpad bar windows.
class FormStampaFoglioNumeri : public FormStampaFoglio {
public:
    FormStampaFoglioNumeri() : FormStampaFoglio(FoglioNumeri()) {}
};
// The key sheet of the Zefirpad number windows.
class FormStampaFoglioNumeri2 : public FormStampaFoglio {
public:
    FormStampaFoglioNumeri2() : FormStampaFoglio(FoglioNumeri2()) {}
};
// The key sheet of the Zefirpad block window up to 99.
class FormStampaLU : public FormStampaFoglio {
public:
    FormStampaLU() : FormStampaFoglio(FoglioLU()) {}
};
// The key sheet of the Zefirpad block window up to 999.
class FormStampaPLU : public FormStampaFoglio {
public:
    FormStampaPLU() : FormStampaFoglio(FoglioPLU()) {}
};
// The key sheet of the Zefirpad abacus window.
class FormStampaAbaco : public FormStampaFoglio {
public:
    FormStampaAbaco() : FormStampaFoglio(FoglioAbaco()) {}
};

// Tests: the two calls a sheet makes of the print dialog, replaced by
// functions of the test (an empty member: the real one). Returns what was
// set before.
struct ChiamateStampaFoglio {
    std::function<bool(int &Larghezza, int &Altezza, int Orientamento)> FoglioStampa;
    std::function<bool(QWidget *Oggetto, int X, int Y, int W, int H, int Orientamento, const QString &Titolo)>
        StampaFCPB;
};
ChiamateStampaFoglio ImpostaStampaFoglioProva(ChiamateStampaFoglio chiamate);
