#pragma once
// The system's printers as the print dialog sees them: their names, the
// default printer, and an opened printer that merges the program's settings
// with its driver's, tells its printable area, shows the driver's own page
// settings and prints one picture on one page. The program uses Qt
// PrintSupport on CUPS, and asks the print server itself whether the queue
// takes jobs and whether it took the page (platform/coda_stampa.h); tests put
// a system of their own in its place.
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The settings of the printer in use, as the program keeps them from one
// printer and one sheet to the next.
struct ImpostazioniStampa {
    QPageSize pagina;            // invalid: the driver's default paper
    int orientamento = 0;        // 1 portrait, 2 landscape, 0 the driver's default

    bool operator==(const ImpostazioniStampa &) const = default;
};

// How a print ended.
enum class EsitoStampa {
    Stampato,         // the print queue took the page
    CodaFerma,        // the queue is stopped or in error: nothing was sent
    CodaRifiuta,      // the queue refuses jobs: nothing is queued
    NonAvviato,       // the job could not be started: nothing was sent
    Interrotto,       // the page failed while it was drawn: nothing was sent
    NonConsegnato,    // the queue did not take the job at its end
};

class StampanteAperta {
public:
    virtual ~StampanteAperta() = default;
    virtual QString nome() const = 0;
    // The driver merges the settings with its own: what it does not accept
    // (a paper it does not have) becomes its default. False when it refuses.
    virtual bool unisci(ImpostazioniStampa &impostazioni) = 0;
    // The whole page and the driver's minimum margins, in millimetres, with
    // the settings applied (orientation included). False when they cannot be
    // read.
    virtual bool pagina(const ImpostazioniStampa &impostazioni, QSizeF &foglioMm, QMarginsF &marginiMm) = 0;
    // True for a printer whose default colour mode is greyscale.
    virtual bool monocromatica() const = 0;
    // The driver's own settings dialog over `proprietario`, starting from the
    // settings. True (and the settings changed) when the user confirms.
    virtual bool mostraProprieta(QWidget *proprietario, ImpostazioniStampa &impostazioni) = 0;
    // Prints the picture stretched onto `rettangoloMm` (millimetres from the
    // top left corner of the printable area) as one page of one job.
    virtual EsitoStampa stampa(const ImpostazioniStampa &impostazioni, const QString &documento,
                               const QImage &immagine, const QRectF &rettangoloMm) = 0;
};

class SistemaStampa {
public:
    virtual ~SistemaStampa() = default;
    // The printers, in the system's order.
    virtual QStringList stampanti() const = 0;
    // The default printer's name, or "" when there is none.
    virtual QString predefinita() const = 0;
    // Opens a printer by its exact name; nullptr when it cannot be opened.
    virtual std::unique_ptr<StampanteAperta> apri(const QString &nome) = 0;
};

// The system in use: Qt PrintSupport, or the one a test set.
SistemaStampa &SistemaStampaCorrente();
// Tests: use this system (not owned); nullptr goes back to the real one.
void ImpostaSistemaStampaProva(SistemaStampa *sistema);
