#include "frame/stampa_rtf.h"

#include "frame/lingua.h"
#include "platform/coda_stampa.h"
#include "platform/msgbox.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {
constexpr double TwipsPerPollice = 1440.0;

void Avvisa(QWidget *proprietario, const QString &testo)
{
    MsgBox(proprietario, testo, QMessageBox::Ok, QMessageBox::Warning);
}

// The messages come from the language file, with their Italian text as
// fallback.
QString TestoNessunaStampante()
{
    return TestoMessaggio(QStringLiteral("StampaNessunaStampante"),
                          QStringLiteral("Non c'è una stampante predefinita: il registro non è stato stampato."));
}
QString TestoServizioIrraggiungibile()
{
    return TestoMessaggio(QStringLiteral("StampaServizioIrraggiungibile"),
                          QStringLiteral("Il servizio di stampa non è raggiungibile: il registro non è stato stampato."));
}
QString TestoErroreStampante()
{
    return TestoMessaggio(QStringLiteral("StampaErrore"),
                          QStringLiteral("La stampante ha segnalato un errore: il registro non è stato stampato."));
}
QString TestoStampanteFerma()
{
    return TestoMessaggio(QStringLiteral("StampaStampanteFerma"),
                          QStringLiteral("La stampante predefinita è ferma o in errore: il registro non è stato "
                                         "stampato."));
}
QString TestoCodaRifiuta()
{
    return TestoMessaggio(QStringLiteral("StampaCodaRifiuta"),
                          QStringLiteral("La stampante predefinita non accetta lavori di stampa: il registro non è "
                                         "stato stampato."));
}
QString TestoMarginiTroppoGrandi()
{
    return TestoMessaggio(QStringLiteral("StampaMarginiTroppoGrandi"),
                          QStringLiteral("I margini non lasciano spazio al testo sul foglio: il registro non è stato "
                                         "stampato."));
}

// Puts the printer back to its page mode when the job is over.
class ModoPaginaIntera {
public:
    explicit ModoPaginaIntera(QPrinter &p) : m_stampante(p), m_prima(p.fullPage()) { p.setFullPage(true); }
    ~ModoPaginaIntera() { m_stampante.setFullPage(m_prima); }
    ModoPaginaIntera(const ModoPaginaIntera &) = delete;
    ModoPaginaIntera &operator=(const ModoPaginaIntera &) = delete;

private:
    QPrinter &m_stampante;
    bool m_prima;
};
} // namespace

bool StampaRTF(QPrinter &stampante, const QTextDocument &documento, int MargineSinistro,
               int MargineSuperiore, int MargineDestro, int MargineInferiore, QWidget *proprietario)
{
    // With the whole sheet as the painter's surface, the origin is the sheet's
    // top left corner: margins from the edges need no printable-area offsets.
    ModoPaginaIntera paginaIntera(stampante);

    const QRectF foglio = stampante.paperRect(QPrinter::DevicePixel);
    const double dpiX = stampante.logicalDpiX();
    const double dpiY = stampante.logicalDpiY();
    // A negative margin would push text off the sheet: count it as none.
    const double sinistro = std::max(0, MargineSinistro) * dpiX / TwipsPerPollice;
    const double superiore = std::max(0, MargineSuperiore) * dpiY / TwipsPerPollice;
    const double destro = std::max(0, MargineDestro) * dpiX / TwipsPerPollice;
    const double inferiore = std::max(0, MargineInferiore) * dpiY / TwipsPerPollice;
    const double larghezza = foglio.width() - sinistro - destro;
    const double altezza = foglio.height() - superiore - inferiore;
    if (!(larghezza >= 1.0) || !(altezza >= 1.0)) {
        // No room for any text: no job at all, rather than pages without end.
        Avvisa(proprietario, TestoMarginiTroppoGrandi());
        return false;
    }

    // Lay out a copy for the printer: the log box keeps its own layout.
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->documentLayout()->setPaintDevice(&stampante);
    copia->setDocumentMargin(0);
    copia->setPageSize(QSizeF(larghezza, altezza));
    const int pagine = std::max(1, copia->pageCount());

    QPainter pittore;
    if (!pittore.begin(&stampante)) {
        Avvisa(proprietario, TestoErroreStampante());
        return false;
    }
    for (int p = 0; p < pagine; ++p) {
        if (p > 0 && !stampante.newPage()) {
            pittore.end();
            Avvisa(proprietario, TestoErroreStampante());
            return false;
        }
        pittore.save();
        pittore.translate(sinistro, superiore);
        pittore.setClipRect(QRectF(0, 0, larghezza, altezza));
        pittore.translate(0, -p * altezza);
        // The layout moves a line that would cross the foot of a page to the
        // next one, so every line lies wholly within one page. The clip is
        // drawn in by half a pixel so that a line ending exactly on the page
        // boundary is drawn on its own page only, never twice.
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = QRectF(0, p * altezza + 0.5, larghezza, altezza - 1.0);
        contesto.palette.setColor(QPalette::Text, Qt::black);
        copia->documentLayout()->draw(&pittore, contesto);
        pittore.restore();
    }
    const bool chiuso = pittore.end();
    if (!chiuso || stampante.printerState() == QPrinter::Error) {
        Avvisa(proprietario, TestoErroreStampante());
        return false;
    }
    return true;
}

bool StampaRTF(const QTextDocument &documento, int MargineSinistro, int MargineSuperiore,
               int MargineDestro, int MargineInferiore, QWidget *proprietario)
{
    // Without a real printer Qt would quietly write a PDF file nobody sees.
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) {
        // With the print server down Qt sees no printer at all: the server
        // is what is missing, whatever printer it holds.
        Avvisa(proprietario, ServizioStampaRaggiungibile() ? TestoNessunaStampante() : TestoServizioIrraggiungibile());
        return false;
    }
    // A stopped queue would keep the job and print it some day, unexpected;
    // one that refuses jobs would drop it.
    switch (LeggiStatoCoda(predefinita.printerName())) {
    case StatoCoda::Ferma:
        Avvisa(proprietario, TestoStampanteFerma());
        return false;
    case StatoCoda::Rifiuta:
        Avvisa(proprietario, TestoCodaRifiuta());
        return false;
    case StatoCoda::Pronta:
        break;
    }
    QPrinter stampante(predefinita, QPrinter::HighResolution);
    if (!stampante.isValid()) {
        Avvisa(proprietario, TestoErroreStampante());
        return false;
    }
    // Qt's printer for a queue starts on its own A4: the log goes out on the
    // paper and orientation the queue is set to.
    ApplicaCartaCoda(stampante, predefinita);
    stampante.setDocName(QStringLiteral("Contarello"));
    // The pages are drawn for the queue into a file first, and handed over
    // only once they are all whole.
    LavoroCoda lavoro;
    if (!lavoro.prepara(stampante)) {
        Avvisa(proprietario, TestoErroreStampante());
        return false;
    }
    if (!StampaRTF(stampante, documento, MargineSinistro, MargineSuperiore, MargineDestro, MargineInferiore,
                   proprietario))
        return false;
    switch (lavoro.consegna(stampante)) {
    case EsitoConsegna::Presa:
        return true;
    case EsitoConsegna::Rifiutata:
        Avvisa(proprietario, TestoCodaRifiuta());
        return false;
    case EsitoConsegna::Incompleta:
    case EsitoConsegna::NonConsegnata:
        break;
    }
    Avvisa(proprietario, TestoErroreStampante());
    return false;
}

bool StampaRTF(QTextEdit *testo, int MargineSinistro, int MargineSuperiore, int MargineDestro,
               int MargineInferiore)
{
    if (testo == nullptr)
        return false;
    return StampaRTF(*testo->document(), MargineSinistro, MargineSuperiore, MargineDestro,
                     MargineInferiore, testo->window());
}
