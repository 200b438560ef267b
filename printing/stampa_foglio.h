#pragma once
// What a key sheet asks of the print dialog: the printable page of the
// printer in use, and the dialog itself with the sheet captured in it.
#include <QString>

class QWidget;

// The printable width and height of the page in millimetres (with the
// orientation applied when it is 1 portrait or 2 landscape), or -1 and -1
// when no printer can be used. True when the printer could be selected and
// the page read.
bool FoglioStampa(int &Larghezza, int &Altezza, int Orientamento = 0);

// Captures Oggetto, presets the print dialog (left and top margins X, Y in
// mm; W / H the ratio that "keep proportions" keeps; Orientamento 1 or 2
// forces the orientation, 0 keeps it; Titolo the print job's name, empty:
// the window's name) and shows it modally. Returns once the dialog has
// closed: true when nothing failed before it was shown.
bool StampaFCPB(QWidget *Oggetto, int X, int Y, int W, int H, int Orientamento, const QString &Titolo);
