#include "platform/coda_stampa.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace {

// The queue and the instance of a name "queue/instance".
std::pair<QByteArray, QByteArray> CodaEIstanza(const QString &nome)
{
    const qsizetype barra = nome.indexOf(QLatin1Char('/'));
    if (barra < 0)
        return {nome.toLocal8Bit(), {}};
    return {nome.left(barra).toLocal8Bit(), nome.mid(barra + 1).toLocal8Bit()};
}

// The print server's record of a queue ("name" or "name/instance"), freed
// when it goes; null when the server does not know the queue.
struct LiberaDestinazione {
    void operator()(cups_dest_t *d) const { cupsFreeDests(1, d); }
};
using Destinazione = std::unique_ptr<cups_dest_t, LiberaDestinazione>;

Destinazione LeggiDestinazione(const QString &coda)
{
    const auto [nome, istanza] = CodaEIstanza(coda);
    return Destinazione(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nome.constData(), istanza.isEmpty() ? nullptr : istanza.constData()));
}

// One option of the record; nullptr when it has none.
const char *Opzione(const Destinazione &dest, const char *nome)
{
    return cupsGetOption(nome, dest->num_options, dest->options);
}

// True when the file ends as a whole PDF document does: a page cut short (a
// full disk) has no end.
bool DocumentoIntero(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return false;
    const qint64 coda = 64;
    if (f.size() > coda && !f.seek(f.size() - coda))
        return false;
    return f.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

StatoCoda LeggiStatoCoda(const QString &coda)
{
    const Destinazione dest = LeggiDestinazione(coda);
    if (!dest)
        return StatoCoda::Pronta;   // nothing known: handing the job over will tell
    const char *stato = Opzione(dest, "printer-state");
    const char *accetta = Opzione(dest, "printer-is-accepting-jobs");
    if (stato && qstrcmp(stato, "5") == 0)   // IPP_PSTATE_STOPPED
        return StatoCoda::Ferma;
    if (accetta && qstricmp(accetta, "false") == 0)
        return StatoCoda::Rifiuta;
    return StatoCoda::Pronta;
}

bool ServizioStampaRaggiungibile()
{
    // The server named by the client's settings (a local socket or a host).
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 3000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

CartaCoda LeggiCartaCoda(const QPrinterInfo &coda)
{
    CartaCoda carta;
    if (coda.isNull())
        return carta;
    carta.pagina = coda.defaultPageSize();
    const Destinazione dest = LeggiDestinazione(coda.printerName());
    if (!dest)
        return carta;
    // IPP's orientation-requested: 3 portrait, 4 landscape, 5 reverse
    // landscape, 6 reverse portrait.
    const char *orientamento = Opzione(dest, "orientation-requested");
    const QByteArray o(orientamento ? orientamento : "");
    if (o == "3" || o == "6")
        carta.orientamento = 1;
    else if (o == "4" || o == "5" || Opzione(dest, "landscape"))
        carta.orientamento = 2;
    return carta;
}

void ApplicaCartaCoda(QPrinter &stampante, const QPrinterInfo &coda)
{
    const CartaCoda carta = LeggiCartaCoda(coda);
    if (carta.pagina.isValid())
        stampante.setPageSize(carta.pagina);
    if (carta.orientamento != 0)
        stampante.setPageOrientation(carta.orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool LavoroCoda::prepara(QPrinter &stampante)
{
    // No ".pdf" at the end: that would turn the printer into Qt's plain PDF
    // writer, while the queue's own engine must draw the job.
    m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/contarello-stampa-XXXXXX"));
    if (!m_file.open())
        return false;
    m_file.close();
    stampante.setOutputFileName(m_file.fileName());
    return stampante.outputFormat() == QPrinter::NativeFormat && stampante.outputFileName() == m_file.fileName();
}

EsitoConsegna LavoroCoda::consegna(const QPrinter &stampante)
{
    m_numero = 0;
    m_errore.clear();
    if (m_file.fileName().isEmpty() || !DocumentoIntero(m_file.fileName()))
        return EsitoConsegna::Incompleta;

    // The options Qt gives a job of its own.
    const QPageLayout pagina = stampante.pageLayout();
    int n = 0;
    cups_option_t *opzioni = nullptr;
    n = cupsAddOption("media", pagina.pageSize().key().toLocal8Bit().constData(), n, &opzioni);
    if (stampante.copyCount() > 1)
        n = cupsAddOption("copies", QByteArray::number(stampante.copyCount()).constData(), n, &opzioni);
    if (stampante.copyCount() > 1 && stampante.collateCopies())
        n = cupsAddOption("Collate", "True", n, &opzioni);
    const char *lati = "one-sided";
    switch (stampante.duplex()) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        lati = pagina.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
        break;
    case QPrinter::DuplexLongSide:
        lati = "two-sided-long-edge";
        break;
    case QPrinter::DuplexShortSide:
        lati = "two-sided-short-edge";
        break;
    }
    n = cupsAddOption("sides", lati, n, &opzioni);
    if (pagina.orientation() == QPageLayout::Landscape)
        n = cupsAddOption("landscape", "", n, &opzioni);

    // One call: the server makes the job, takes the document and gives the
    // job's number; when the document does not get through, the job is
    // cancelled before the call returns.
    const QByteArray coda = CodaEIstanza(stampante.printerName()).first;
    m_numero = cupsPrintFile2(CUPS_HTTP_DEFAULT, coda.constData(), QFile::encodeName(m_file.fileName()).constData(),
                              stampante.docName().toLocal8Bit().constData(), n, opzioni);
    cupsFreeOptions(n, opzioni);
    if (m_numero > 0)
        return EsitoConsegna::Presa;
    m_numero = 0;
    m_errore = QString::fromUtf8(cupsLastErrorString());
    return cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? EsitoConsegna::Rifiutata
                                                                  : EsitoConsegna::NonConsegnata;
}
