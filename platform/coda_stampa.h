#pragma once
// The print server's side of a print, which Qt keeps to itself: whether a
// queue is stopped or refuses jobs, and whether it took the job handed to it.
// Qt draws a job for a CUPS queue into a PDF file and hands the file over
// without looking at the answer; here Qt draws it into a file of ours, the
// same file it would have sent, and the file is handed over here, with the
// options Qt would give, so the answer is heard. A job that is not handed
// over never reaches the queue.
#include <QPageSize>
#include <QString>
#include <QTemporaryFile>

class QPrinter;
class QPrinterInfo;

// How a queue stands before a job is made for it.
enum class StatoCoda {
    Pronta,    // takes jobs and prints them (or the server does not say)
    Ferma,     // stopped: it would keep a job and print it some day
    Rifiuta,   // refuses new jobs
};

// Asks the print server about a queue ("name" or "name/instance").
StatoCoda LeggiStatoCoda(const QString &coda);

// True when the print server answers at all. With the server down Qt sees
// no printers and no default printer, which is not the cause to tell.
bool ServizioStampaRaggiungibile();

// The paper a queue prints on when nobody chooses one. Qt's printer made for
// a queue starts on its own A4 whatever the queue is set to.
struct CartaCoda {
    QPageSize pagina;         // invalid when the queue does not say
    int orientamento = 0;     // 1 portrait, 2 landscape, 0 when the queue does not say
};
CartaCoda LeggiCartaCoda(const QPrinterInfo &coda);
// Puts a printer made for the queue on the queue's own paper and orientation.
void ApplicaCartaCoda(QPrinter &stampante, const QPrinterInfo &coda);

// How a job ended at the print server.
enum class EsitoConsegna {
    Presa,           // the server took the job
    Incompleta,      // the drawn file is not a whole document: nothing was sent
    Rifiutata,       // the queue refuses jobs: nothing is queued
    NonConsegnata,   // the server did not take it (the job, if made, is cancelled)
};

class LavoroCoda {
public:
    // Points a printer set up for its queue at a new file of its own: what
    // is painted on the printer now lands there. False when no file can be
    // made.
    bool prepara(QPrinter &stampante);
    // Once the painter has ended: hands the file to the printer's queue
    // with the printer's page, sides, copies and document name.
    EsitoConsegna consegna(const QPrinter &stampante);
    // The server's number of the job taken; 0 when none.
    int numero() const { return m_numero; }
    // The server's words when it did not take the job.
    const QString &errore() const { return m_errore; }

private:
    QTemporaryFile m_file;
    int m_numero = 0;
    QString m_errore;
};
