#pragma once
// What a key sheet asks of the print dialog: the printable page of the
// printer in use, and the dialog itself with the sheet captured in it.
//
// A key sheet does this on its FIRST activation only, in this order:
//   1. marks itself as handed over (its `Stampato` = true) BEFORE anything
//      else, so that no activation while the dialog is open prints again;
//   2. int Larghezza = 0, Altezza = 0; FoglioStampa(Larghezza, Altezza, 2);
//   3. StampaFCPB(this, 0, 0, Larghezza, Altezza, 0, title);
//   4. when StampaFCPB returns, whatever it returns, closes itself at once
//      (GestoreFinestre::istanza().scarica(this)): the dialog is gone by then
//      (printed, closed, or never shown because no printer can be used), and
//      a full-screen sheet without a border must never stay in the way.
// StampaFCPB does not activate the sheet again when the dialog closes (the
// dialog is not one of the window manager's windows), so nothing else runs
// the sheet's activation meanwhile; a later activation of a sheet already
// handed over just closes it.
//
// The sheet is drawn for the print off the screen, at the printed size and
// 300 dots per inch: its client area is laid out for that size (the window's
// resizer and Form_Resize run with the large size), drawn, and given back its
// screen size (cattura_finestra.h). A sheet that lays itself out from its
// size prints sharp.
#include <QString>

class QWidget;

// The printable width and height of the page in millimetres (with the
// orientation applied when it is 1 portrait or 2 landscape), or -1 and -1
// when no printer can be used (its message has been shown). True when the
// printer could be selected and the page read.
bool FoglioStampa(int &Larghezza, int &Altezza, int Orientamento = 0);

// Captures Oggetto, presets the print dialog (left and top margins X, Y in
// mm; W / H the ratio that "keep proportions" keeps; Orientamento 1 or 2
// forces the orientation, 0 keeps it; Titolo the print job's name, empty:
// the window's name) and shows it modally. Returns once the dialog has
// closed: true when nothing failed before it was shown. After a failed
// FoglioStampa (sizes -1, -1) it returns false at once, with no second
// message. Only one dialog at a time: a call while one is open returns false.
bool StampaFCPB(QWidget *Oggetto, int X, int Y, int W, int H, int Orientamento, const QString &Titolo);
