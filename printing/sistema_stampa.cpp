#include "printing/sistema_stampa.h"

#include "platform/coda_stampa.h"
#include "printing/calcoli_stampa.h"

#include <QComboBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPageLayout::Orientation OrientamentoQt(int o)
{
    return o == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Qt's page set-up for a queue takes the printer's page, then fills its list
// of papers from the queue and selects the queue's default paper there, and
// that selection becomes the page it shows and gives back on OK: it opens on
// the queue's paper whatever paper the printer holds. The list is turned to
// the printer's own paper, as the user would turn it.
void MostraCartaDellaStampante(QPageSetupDialog &dialogo, const QPageSize &carta)
{
    if (!carta.isValid())
        return;
    // The paper of the same name first (the queue may list one size under
    // two names, as US Letter and ANSI A), then any of the same size.
    for (const bool stessoNome : {true, false}) {
        for (QComboBox *elenco : dialogo.findChildren<QComboBox *>()) {
            for (int i = 0; i < elenco->count(); ++i) {
                const QVariant voce = elenco->itemData(i);
                if (voce.metaType() != QMetaType::fromType<QPageSize>())
                    continue;
                const QPageSize p = voce.value<QPageSize>();
                if (p.isEquivalentTo(carta) && (!stessoNome || p.key() == carta.key())) {
                    elenco->setCurrentIndex(i);
                    return;
                }
            }
        }
    }
}

class StampanteQt : public StampanteAperta {
public:
    explicit StampanteQt(const QPrinterInfo &info) : m_info(info), m_stampante(info, QPrinter::HighResolution)
    {
        // Qt's printer starts on its own A4: a paper and an orientation not
        // chosen yet are the queue's own.
        ApplicaCartaCoda(m_stampante, m_info);
    }

    QString nome() const override { return m_info.printerName(); }

    bool unisci(ImpostazioniStampa &imp) override
    {
        applica(m_stampante, imp);
        if (!m_stampante.isValid())
            return false;
        const QPageLayout l = m_stampante.pageLayout();
        imp.pagina = l.pageSize();
        imp.orientamento = l.orientation() == QPageLayout::Landscape ? 2 : 1;
        return true;
    }

    bool pagina(const ImpostazioniStampa &imp, QSizeF &foglioMm, QMarginsF &marginiMm) override
    {
        applica(m_stampante, imp);
        if (!m_stampante.isValid())
            return false;
        foglioMm = m_stampante.pageLayout().fullRect(QPageLayout::Millimeter).size();
        marginiMm = MarginiMinimi(m_stampante);
        return foglioMm.width() > 0 && foglioMm.height() > 0;
    }

    bool monocromatica() const override { return m_info.defaultColorMode() == QPrinter::GrayScale; }

    bool mostraProprieta(QWidget *proprietario, ImpostazioniStampa &imp) override
    {
        applica(m_stampante, imp);
        QPageSetupDialog dialogo(&m_stampante, proprietario);
        MostraCartaDellaStampante(dialogo, m_stampante.pageLayout().pageSize());
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        const QPageLayout l = m_stampante.pageLayout();
        imp.pagina = l.pageSize();
        imp.orientamento = l.orientation() == QPageLayout::Landscape ? 2 : 1;
        return true;
    }

    EsitoStampa stampa(const ImpostazioniStampa &imp, const QString &documento, const QImage &immagine,
                       const QRectF &rettangoloMm) override
    {
        // A stopped queue would keep the job and print it some day,
        // unexpected; one that refuses jobs would drop it.
        const QPrinterInfo ora = QPrinterInfo::printerInfo(m_info.printerName());
        if (ora.isNull())
            return EsitoStampa::NonAvviato;
        switch (LeggiStatoCoda(ora.printerName())) {
        case StatoCoda::Ferma:
            return EsitoStampa::CodaFerma;
        case StatoCoda::Rifiuta:
            return EsitoStampa::CodaRifiuta;
        case StatoCoda::Pronta:
            break;
        }

        QPrinter p(ora, QPrinter::HighResolution);
        ApplicaCartaCoda(p, ora);
        applica(p, imp);
        p.setColorMode(ora.defaultColorMode() == QPrinter::GrayScale ? QPrinter::GrayScale : QPrinter::Color);
        p.setCopyCount(1);
        p.setDocName(documento);
        // The sheet's origin is its top left corner; the printable area lies
        // inside the driver's minimum margins.
        applica(p, imp);
        const QMarginsF minimi = MarginiMinimi(p);
        p.setFullPage(true);
        // The page is drawn for the queue into a file first, and handed over
        // only once it is whole.
        LavoroCoda lavoro;
        if (!lavoro.prepara(p))
            return EsitoStampa::NonAvviato;
        QPainter pittore;
        if (!pittore.begin(&p))
            return EsitoStampa::NonAvviato;
        const double kx = p.resolution() / 25.4;
        const double ky = kx;
        const QRect destinazione(CalcoliStampa::ArrotondaPari(kx * (minimi.left() + rettangoloMm.x())),
                                 CalcoliStampa::ArrotondaPari(ky * (minimi.top() + rettangoloMm.y())),
                                 CalcoliStampa::ArrotondaPari(kx * rettangoloMm.width()),
                                 CalcoliStampa::ArrotondaPari(ky * rettangoloMm.height()));
        pittore.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Without this Qt may store the picture as JPEG: grey specks round
        // the lines and a tinted white.
        pittore.setRenderHint(QPainter::LosslessImageRendering, true);
        pittore.drawImage(destinazione, immagine);
        const bool chiuso = pittore.end();
        if (!chiuso || p.printerState() == QPrinter::Error)
            return EsitoStampa::Interrotto;
        switch (lavoro.consegna(p)) {
        case EsitoConsegna::Presa:
            return EsitoStampa::Stampato;
        case EsitoConsegna::Incompleta:
            return EsitoStampa::Interrotto;
        case EsitoConsegna::Rifiutata:
            return EsitoStampa::CodaRifiuta;
        case EsitoConsegna::NonConsegnata:
            break;
        }
        return EsitoStampa::NonConsegnato;
    }

private:
    // The driver's minimum margins in mm on the page as it is turned. The
    // driver gives them for the upright sheet (Qt 6.4 leaves them so on a
    // landscape page): they are read upright and turned with the page, whose
    // left edge is the upright sheet's bottom edge.
    static QMarginsF MarginiMinimi(QPrinter &p)
    {
        const QPageLayout::Orientation orientamento = p.pageLayout().orientation();
        p.setPageOrientation(QPageLayout::Portrait);
        QPageLayout l = p.pageLayout();
        l.setUnits(QPageLayout::Millimeter);
        const QMarginsF m = l.minimumMargins();
        p.setPageOrientation(orientamento);
        if (orientamento != QPageLayout::Landscape)
            return m;
        return QMarginsF(m.bottom(), m.left(), m.top(), m.right());
    }

    void applica(QPrinter &p, const ImpostazioniStampa &imp) const
    {
        if (imp.pagina.isValid()) {
            // A paper the driver does not list becomes its default paper.
            bool nota = false;
            for (const QPageSize &s : m_info.supportedPageSizes())
                if (s.isEquivalentTo(imp.pagina))
                    nota = true;
            p.setPageSize(nota ? imp.pagina : m_info.defaultPageSize());
        }
        if (imp.orientamento == 1 || imp.orientamento == 2)
            p.setPageOrientation(OrientamentoQt(imp.orientamento));
    }

    QPrinterInfo m_info;
    QPrinter m_stampante;
};

class SistemaQt : public SistemaStampa {
public:
    QStringList stampanti() const override { return QPrinterInfo::availablePrinterNames(); }
    QString predefinita() const override { return QPrinterInfo::defaultPrinterName(); }
    std::unique_ptr<StampanteAperta> apri(const QString &nome) override
    {
        // An unknown name would silently become a PDF writer in Qt.
        if (nome.isEmpty())
            return nullptr;
        const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
        if (info.isNull() || info.printerName() != nome)
            return nullptr;
        auto s = std::make_unique<StampanteQt>(info);
        return s;
    }
};

SistemaStampa *&SistemaProva()
{
    static SistemaStampa *s = nullptr;
    return s;
}

} // namespace

SistemaStampa &SistemaStampaCorrente()
{
    if (SistemaProva())
        return *SistemaProva();
    static SistemaQt reale;
    return reale;
}

void ImpostaSistemaStampaProva(SistemaStampa *sistema) { SistemaProva() = sistema; }
