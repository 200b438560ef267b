// Builds the teachers' guide, contarello.pdf, from its HTML source.
//
//   genera_guida <guida.html> <cartella immagini> <uscita.pdf>
//
// The HTML may show our own pictures by file name (<img src="faccia_si.svg" width="22">):
// every SVG of the picture folder is rendered once and handed to the document as an image.
// The guide is laid out on A4 pages with fixed margins and a page number at the foot of
// every page after the title page. Runs headless (offscreen platform) at build time.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int Risoluzione = 300;          // dots per inch of the PDF's device
constexpr double MargineLaterale = 20.0;  // millimetres
constexpr double MargineAlto = 20.0;
constexpr double MargineBasso = 24.0;     // room for the page number
constexpr double PiedeDalBasso = 11.0;    // baseline area of the page number, from the bottom edge
constexpr int LatoImmagine = 320;         // longest side, in pixels, of the pictures rendered for the guide

int errore(const QString &testo)
{
    std::fprintf(stderr, "genera_guida: %s\n", qPrintable(testo));
    return 1;
}

// Renders every SVG of the folder and registers it under its file name.
int caricaImmagini(QTextDocument &doc, const QString &cartella)
{
    int caricate = 0;
    const QFileInfoList files = QDir(cartella).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        QSvgRenderer svg(file.absoluteFilePath());
        if (!svg.isValid()) {
            std::fprintf(stderr, "genera_guida: immagine non valida, ignorata: %s\n", qPrintable(file.fileName()));
            continue;
        }
        QSizeF misura = svg.defaultSize();
        if (misura.isEmpty())
            misura = QSizeF(1, 1);
        misura.scale(LatoImmagine, LatoImmagine, Qt::KeepAspectRatio);
        QImage immagine(misura.toSize(), QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        svg.render(&pittore);
        pittore.end();
        doc.addResource(QTextDocument::ImageResource, QUrl(file.fileName()), immagine);
        ++caricate;
    }
    return caricate;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 4)
        return errore(QStringLiteral("uso: genera_guida <guida.html> <cartella immagini> <uscita.pdf>"));
    const QString sorgente = QString::fromLocal8Bit(argv[1]);
    const QString cartellaImmagini = QString::fromLocal8Bit(argv[2]);
    const QString uscita = QString::fromLocal8Bit(argv[3]);

    QFile file(sorgente);
    if (!file.open(QIODevice::ReadOnly))
        return errore(QStringLiteral("non riesco a leggere %1").arg(sorgente));
    const QString html = QString::fromUtf8(file.readAll());
    if (html.trimmed().isEmpty())
        return errore(QStringLiteral("%1 è vuoto").arg(sorgente));

    QDir().mkpath(QFileInfo(uscita).absolutePath());
    QPdfWriter pdf(uscita);
    pdf.setResolution(Risoluzione);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    pdf.setTitle(QStringLiteral("Contarello - Guida per gli insegnanti"));
    pdf.setCreator(QStringLiteral("Contarello"));

    const double mm = Risoluzione / 25.4;
    const QRectF foglio(0, 0, pdf.width(), pdf.height());
    const QSizeF corpo(foglio.width() - 2 * MargineLaterale * mm, foglio.height() - (MargineAlto + MargineBasso) * mm);

    QTextDocument doc;
    // Lay the text out for the PDF's own resolution, so that point sizes and line breaks are those printed.
    doc.documentLayout()->setPaintDevice(&pdf);
    QFont carattere;
    carattere.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    carattere.setStyleHint(QFont::SansSerif);
    carattere.setPointSizeF(10.5);
    doc.setDefaultFont(carattere);
    doc.setDocumentMargin(0);
    caricaImmagini(doc, cartellaImmagini);
    doc.setHtml(html);
    doc.setPageSize(corpo);

    const int pagine = doc.pageCount();
    if (pagine < 1)
        return errore(QStringLiteral("la guida non ha pagine"));

    QPainter pittore;
    if (!pittore.begin(&pdf))
        return errore(QStringLiteral("non riesco a scrivere %1").arg(uscita));
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);

    QFont piede = carattere;
    piede.setPointSizeF(8.5);
    for (int pagina = 0; pagina < pagine; ++pagina) {
        if (pagina > 0)
            pdf.newPage();
        pittore.save();
        pittore.translate(MargineLaterale * mm, MargineAlto * mm - pagina * corpo.height());
        doc.drawContents(&pittore, QRectF(QPointF(0, pagina * corpo.height()), corpo));
        pittore.restore();

        if (pagina > 0) {  // the title page carries no number
            pittore.setFont(piede);
            pittore.setPen(QColor(0x6B, 0x72, 0x80));
            const QRectF riga(MargineLaterale * mm, foglio.height() - PiedeDalBasso * mm - 5 * mm, corpo.width(), 5 * mm);
            pittore.drawText(riga, Qt::AlignHCenter | Qt::AlignVCenter,
                             QStringLiteral("Contarello · Guida per gli insegnanti · pagina %1 di %2").arg(pagina + 1).arg(pagine));
        }
    }
    if (!pittore.end())
        return errore(QStringLiteral("non riesco a completare %1").arg(uscita));
    return 0;
}
