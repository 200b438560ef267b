#pragma once
// The printing engine under the print dialog: the printer in use for the
// whole run and its settings, the printable page in millimetres, the driver's
// settings dialog, the captured picture of the sheet, and the print of that
// picture on one page at a position and size in millimetres.
//
// The program has one engine (the dialog's fields): it outlives every showing
// of the dialog, so the printer chosen and its settings carry over from one
// key sheet to the next. Every procedure that returns a bool returns true
// when nothing failed; a failure shows its own message (critical box).
#include "printing/sistema_stampa.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

class MotoreStampa {
public:
    static MotoreStampa &istanza();

    // The printer in use for the run: empty until the first selection, which
    // puts the default printer's name in it. Never emptied afterwards.
    QString NomeStampante;
    // The printer selected in the dialog's list; empty when its selection failed.
    QString StampanteScelta;
    // The settings of the selected printer as the program keeps them.
    ImpostazioniStampa ImpostazioniStampante;
    // The printable size of the page of the selected printer, in mm.
    int LarghezzaFoglio = 0;
    int AltezzaFoglio = 0;
    // 1 monochrome (the preview is grey), 2 colour.
    int ColoreStampante = 2;
    // The captured sheet, kept until the dialog closes (a failed print keeps it).
    QImage Immagine;

    // The name of the system's default printer, or "" after the message
    // "Stampante di default non specificata.".
    QString LeggiStampantePredefinita(QWidget *proprietario = nullptr);
    // Opens the printer named (the default printer when the name is empty,
    // and then the name is filled in) and merges the settings with its
    // driver's. A printer that cannot be opened: its message, false, and the
    // name is left as it was.
    bool SelezionaStampante(QString &Nome, QWidget *proprietario = nullptr);
    // The driver merges the settings again (after they were changed); no message.
    bool ApplicaImpostazioni();
    // The driver's own settings dialog; the settings change only on OK.
    void MostraProprietaStampante(QWidget *proprietario);
    // The printable area of the selected printer with its settings, in whole
    // mm, and the orientation of the settings. -1, -1, -1 and false when no
    // printer is selected; 0, 0 and false when the page cannot be read.
    bool LeggiDimensioniFoglio(int &Larghezza, int &Altezza, int &Orientamento);
    // Prints the picture (the captured one when none is given) at a rectangle
    // in mm from the top left corner of the printable area of NomeStampante.
    // A rectangle that does not lie wholly on the printable area is refused
    // with the size message. Each failure has its own message; the captured
    // picture stays.
    bool StampaInMillimetri(int X, int Y, int W, int H, const QString &NomeDocumento,
                            QWidget *proprietario = nullptr, const QImage &immagine = QImage());
    // The name of a paper code of the device-mode numbering ("A4" for 9,
    // "User" for 256, "Unknown" for any code without a name).
    static QString TrovaNomeFormatoCarta(int codice);
    // The caption's name of the paper in the settings: its name by code, or
    // the paper's own name when the code has none.
    QString nomeCarta() const;

    // The selected printer is open.
    bool stampanteSelezionata() const { return bool(m_stampante); }
    QString nomeStampanteAperta() const;

    // The outcome of the last FoglioStampa (its message has been shown).
    bool UltimoFoglioFallito = false;

    // Tests: forget everything, as at the start of a run.
    void Azzera();

private:
    MotoreStampa() = default;
    std::unique_ptr<StampanteAperta> m_stampante;
};

// The hourglass while the sheet is drawn or a job is made, back to the
// default pointer however it ends.
class PuntatoreAttesa {
public:
    PuntatoreAttesa();
    ~PuntatoreAttesa();
    PuntatoreAttesa(const PuntatoreAttesa &) = delete;
    PuntatoreAttesa &operator=(const PuntatoreAttesa &) = delete;
};

// Shows a critical box of the print dialog.
void MessaggioStampa(QWidget *proprietario, const QString &testo, const QString &titolo);
// The message of a printer whose printable size cannot be read.
void MessaggioFoglioIlleggibile(QWidget *proprietario);
// A text of the print dialog's own (section frmAvviaStampa of the language
// file), with its Italian text as fallback.
QString TestoStampa(const char *chiave, const QString &italiano);
// The standard description of an error code (482, 445, 5).
QString DescrizioneErrore(int codice);
