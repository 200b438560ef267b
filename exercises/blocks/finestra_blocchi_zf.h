#pragma once
// The block windows of the Zefirpad, up to 99 (FormLUZF) and up to 999
// (FormHLUZF): the mouse window's panel of block buttons and its exchange
// buttons, no total to type, and the touch keyboard on top. Each touch key
// presses one of the window's buttons, and only while the pupil could click
// that button (enabled, shown, not behind the log panel), so a touch and a
// click do the same and a key that comes at the wrong moment (during the
// wait before the union, during an exchange, before the exercise is solved,
// while the log panel is open) does nothing.
//
// Once the union needs no further exchange the window reveals the digits of
// the total under the union, in the colours of the block buttons, and counts
// the exercise as solved.
//
// The two windows differ only in their design data below.
#include "exercises/blocks/finestra_blocchi_mouse.h"

#include <QList>

class QLabel;

class FinestraBlocchiZF : public FinestraBlocchiMouse {
    Q_OBJECT
public:
    // A touch key and the button it presses.
    struct TastoZF {
        int tasto;
        PulsanteCornice *(FinestraBlocchiMouse::*pulsante)() const;
    };
    struct DisegnoZF {
        DisegnoMouse mouse;        // without a total box
        QList<QRect> Label4;       // the digit labels, hundreds first
        int primaCifraMostrata = 0;   // Label4(0) of the 99 window is never shown
        QList<TastoZF> tasti;
        QString foglio;            // the key sheet's window
    };

    FinestraBlocchiZF(const QString &nome, const VarianteBlocchi &variante, const DisegnoZF &disegno);
    ~FinestraBlocchiZF() override;

    // A touch's key (by the grid of the blocks): the button of its TastoZF.
    void InterpretaSegnaleZF(int MessaggioTastieraZF);

    QLabel *Label4(int indice) const { return m_cifre.value(indice); }
    // The key-sheet item: its question, Yes shows the variant's key sheet.
    QAction *mnuStampaZF() const { return VoceFoglioTastiera(); }

protected:
    void DopoAttivazione() override;         // the digits share one font size
    void PreparaNuovoEsercizio() override;   // the digits hidden, then the mouse window's controls
    void DopoNuovoEsercizio() override;      // the digits of the new total written
    void OffriProssimoPasso() override;      // nothing left to exchange: the digits shown, the exercise solved

private:
    void mostraCifre(bool si);

    DisegnoZF m_z;
    QList<QLabel *> m_cifre;
};
