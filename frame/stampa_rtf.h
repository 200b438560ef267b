#pragma once
// Printing of an exercise log: the whole rich text, page by page, inside four
// margins in twips (1/1440 inch) measured from the edges of the sheet, laid
// out for the printer it goes to.
class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

// Prints the content of a log box on the default printer, on the paper and
// in the orientation its queue is set to. The box and its window are left
// exactly as they were, whatever happens. When the print service cannot be
// reached, there is no printer, its queue is stopped or refuses jobs, the
// margins leave no room on the sheet, or the printer fails, the print is
// abandoned and a short message tells the user why (owned by the box's
// window). Returns true when the print queue took the document.
bool StampaRTF(QTextEdit *testo, int MargineSinistro, int MargineSuperiore, int MargineDestro,
               int MargineInferiore);

// The same for a text document; proprietario owns the message box.
bool StampaRTF(const QTextDocument &documento, int MargineSinistro, int MargineSuperiore,
               int MargineDestro, int MargineInferiore, QWidget *proprietario = nullptr);

// The same on a given printer (a PDF file in tests). The printer is used as it
// is set up (paper, resolution, output); margins are measured from the sheet's
// edges whatever its printable area.
bool StampaRTF(QPrinter &stampante, const QTextDocument &documento, int MargineSinistro,
               int MargineSuperiore, int MargineDestro, int MargineInferiore,
               QWidget *proprietario = nullptr);
