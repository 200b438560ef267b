// Printing of an exercise log: pages, margins from the sheet's edges, every
// line once, and a calm message when there is nothing to print on. The pages
// are printed to PDF files (and, when a private print server runs, through a
// real print queue) and read back with Poppler's tools.
#include "frame/stampa_rtf.h"
#include "frame/stato.h"
#include "tests/printing/coda_pdf.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/stampante_prova.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <cups/cups.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr double MmPerPunto = 25.4 / 72.0;
constexpr double Pollice = 25.4;   // mm

struct Parola {
    int pagina;   // from 0
    double x0, y0, x1, y1;   // mm from the sheet's top left corner
    QString testo;
};

struct Pagina {
    double larghezza, altezza;   // mm
};

struct LetturaPdf {
    std::vector<Pagina> pagine;
    std::vector<Parola> parole;
    QString testo;   // plain text, pages in order
};

QString Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programma.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool StrumentiPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

LetturaPdf Leggi(const QString &pdf)
{
    LetturaPdf r;
    // Word boxes, in points, page by page.
    const QString html = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pagina(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression parola(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    static const QRegularExpression voce(QStringLiteral("<page |<word "));
    int n = -1;
    qsizetype da = 0;
    while (true) {
        const auto m = voce.match(html, da);
        if (!m.hasMatch())
            break;
        da = m.capturedStart() + 1;
        if (m.captured() == QLatin1String("<page ")) {
            const auto mp = pagina.match(html, m.capturedStart());
            if (!mp.hasMatch())
                break;
            ++n;
            r.pagine.push_back({mp.captured(1).toDouble() * MmPerPunto, mp.captured(2).toDouble() * MmPerPunto});
        } else {
            const auto mw = parola.match(html, m.capturedStart());
            if (!mw.hasMatch() || n < 0)
                continue;
            r.parole.push_back({n, mw.captured(1).toDouble() * MmPerPunto, mw.captured(2).toDouble() * MmPerPunto,
                                mw.captured(3).toDouble() * MmPerPunto, mw.captured(4).toDouble() * MmPerPunto,
                                mw.captured(5)});
        }
    }
    r.testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return r;
}

// One page as a reader sees it on paper: the inked area and the bands of
// ink that are the lines of text, in mm from the sheet's top left corner.
struct PaginaResa {
    double larghezza = 0, altezza = 0;
    QRectF inchiostro;
    std::vector<double> righe;   // height of each band of ink, top to bottom
};

constexpr double PuntiPerMm = 144 / 25.4;   // rendering at 144 dpi

std::vector<PaginaResa> Rendi(const QString &pdf, const QString &cartella)
{
    const QString base = QDir(cartella).filePath(QStringLiteral("resa"));
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-gray"), pdf, base});
    QStringList file = QDir(cartella).entryList({QStringLiteral("resa-*.pgm")}, QDir::Files, QDir::Name);
    std::sort(file.begin(), file.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt() <
               b.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt();
    });
    std::vector<PaginaResa> pagine;
    for (const QString &f : file) {
        QImage img(QDir(cartella).filePath(f));
        if (img.isNull()) {
            ADD_FAILURE() << "unreadable rendering " << f.toStdString();
            continue;
        }
        img = img.convertToFormat(QImage::Format_Grayscale8);
        PaginaResa p;
        p.larghezza = img.width() / PuntiPerMm;
        p.altezza = img.height() / PuntiPerMm;
        QRect ink;
        int inizioBanda = -1;
        for (int y = 0; y <= img.height(); ++y) {
            bool scura = false;
            if (y < img.height()) {
                const uchar *riga = img.constScanLine(y);
                for (int x = 0; x < img.width(); ++x)
                    if (riga[x] < 160) {
                        scura = true;
                        ink = ink.united(QRect(x, y, 1, 1));
                    }
            }
            if (scura && inizioBanda < 0)
                inizioBanda = y;
            if (!scura && inizioBanda >= 0) {
                p.righe.push_back((y - inizioBanda) / PuntiPerMm);
                inizioBanda = -1;
            }
        }
        if (!ink.isNull())
            p.inchiostro = QRectF(ink.left() / PuntiPerMm, ink.top() / PuntiPerMm, (ink.width()) / PuntiPerMm,
                                  (ink.height()) / PuntiPerMm);
        pagine.push_back(p);
    }
    return pagine;
}

// A log as the exercise windows keep it: one paragraph format, Tahoma 14.25
// pt bold, a heading and one line per solved addition.
QString Riga(int i) { return QStringLiteral("R%1x: %2 + %3 = %4").arg(i, 3, 10, QLatin1Char('0')).arg(i % 10).arg(7).arg(i % 10 + 7); }

void ScriviRegistro(QTextEdit &box, int righe)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    box.setFont(f);
    QString testo = QStringLiteral("Addizioni entro il 20");
    for (int i = 1; i <= righe; ++i)
        testo += QLatin1Char('\n') + Riga(i);
    box.setPlainText(testo);
}

class StampaRegistro : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        if (!StrumentiPoppler())
            GTEST_SKIP() << "pdftotext/pdftoppm (poppler-utils) not installed";
    }
    void TearDown() override
    {
        StatoPulito::TearDown();
    }

    QString pdf(const QString &nome = QStringLiteral("registro.pdf")) const { return dir.filePath(nome); }

    // A printer writing a PDF file. Its printable area starts a quarter inch in
    // from each edge, like many real printers: the margins must not care.
    void preparaStampante(QPrinter &p, QPageSize::PageSizeId carta, const QString &file)
    {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(file);
        p.setPageSize(QPageSize(carta));
        p.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    }

    // Every line of the log exactly once, all words inside the margins (in mm)
    // and each page's text starting at the top margin and the left margin.
    void verificaPagine(const QString &file, int righe, double sx, double su, double dx, double giu)
    {
        const LetturaPdf l = Leggi(file);
        ASSERT_FALSE(l.pagine.empty());
        for (int i = 1; i <= righe; ++i)
            EXPECT_EQ(l.testo.count(QStringLiteral("R%1x:").arg(i, 3, 10, QLatin1Char('0'))), 1)
                << "line " << i << " lost or printed twice";
        EXPECT_EQ(l.testo.count(QStringLiteral("Addizioni entro il 20")), 1);

        std::map<int, std::pair<double, double>> primo;   // page -> smallest x0, y0
        for (const Parola &w : l.parole) {
            const Pagina &pg = l.pagine.at(size_t(w.pagina));
            EXPECT_GE(w.x0, sx - 0.5) << w.testo.toStdString() << " page " << w.pagina;
            EXPECT_GE(w.y0, su - 0.5) << w.testo.toStdString() << " page " << w.pagina;
            EXPECT_LE(w.x1, pg.larghezza - dx + 0.5) << w.testo.toStdString() << " page " << w.pagina;
            EXPECT_LE(w.y1, pg.altezza - giu + 0.5) << w.testo.toStdString() << " page " << w.pagina;
            auto [it, nuovo] = primo.try_emplace(w.pagina, w.x0, w.y0);
            if (!nuovo)
                it->second = {std::min(it->second.first, w.x0), std::min(it->second.second, w.y0)};
        }
        ASSERT_EQ(primo.size(), l.pagine.size()) << "a page without text";
        for (const auto &[p, xy] : primo) {
            EXPECT_NEAR(xy.first, sx, 1.0) << "left edge of the text on page " << p;
            EXPECT_NEAR(xy.second, su, 1.0) << "top edge of the text on page " << p;
        }
    }

    // The same on paper: as many bands of ink as lines in the log, none cut in
    // two at a page break, the ink inside the margins and starting at them.
    void verificaInchiostro(const QString &file, int righe, double sx, double su, double dx, double giu)
    {
        const std::vector<PaginaResa> pagine = Rendi(file, dir.filePath(QStringLiteral("resa")));
        ASSERT_FALSE(pagine.empty());
        std::vector<double> altezze;
        for (size_t n = 0; n < pagine.size(); ++n) {
            const PaginaResa &p = pagine[n];
            SCOPED_TRACE("page " + std::to_string(n));
            ASSERT_FALSE(p.inchiostro.isNull()) << "blank page";
            EXPECT_NEAR(p.inchiostro.left(), sx + 0.5, 1.0);   // plus the first letter's side bearing
            EXPECT_GE(p.inchiostro.top(), su - 0.3);
            EXPECT_LT(p.inchiostro.top(), su + 3.0);   // the first line's capitals
            EXPECT_LE(p.inchiostro.right(), p.larghezza - dx + 0.3);
            EXPECT_LE(p.inchiostro.bottom(), p.altezza - giu + 0.3);
            altezze.insert(altezze.end(), p.righe.begin(), p.righe.end());
        }
        EXPECT_EQ(int(altezze.size()), righe + 1) << "lines of ink on paper (heading included)";
        std::vector<double> ordinate = altezze;
        std::sort(ordinate.begin(), ordinate.end());
        const double mediana = ordinate[ordinate.size() / 2];
        for (double h : altezze)
            EXPECT_GT(h, 0.75 * mediana) << "a line cut at a page break";
    }

    MessaggiDiProva messaggi;
};

} // namespace

TEST_F(StampaRegistro, RegistroBreveUnaPaginaAUnPollicedaiBordi)
{
    QTextEdit box;
    ScriviRegistro(box, 3);
    const QString prima = box.toHtml();
    QPrinter p(QPrinter::HighResolution);
    preparaStampante(p, QPageSize::A4, pdf());
    ASSERT_TRUE(StampaRTF(p, *box.document(), 1440, 1440, 1440, 1440));
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(box.toHtml(), prima) << "printing changed the log box";

    const LetturaPdf l = Leggi(pdf());
    ASSERT_EQ(l.pagine.size(), 1u);
    EXPECT_NEAR(l.pagine[0].larghezza, 210.0, 0.5);
    EXPECT_NEAR(l.pagine[0].altezza, 297.0, 0.5);
    verificaPagine(pdf(), 3, Pollice, Pollice, Pollice, Pollice);

    verificaInchiostro(pdf(), 3, Pollice, Pollice, Pollice, Pollice);
}

TEST_F(StampaRegistro, SoloIntestazioneUnaPagina)
{
    QTextEdit box;
    ScriviRegistro(box, 0);
    QPrinter p(QPrinter::HighResolution);
    preparaStampante(p, QPageSize::A4, pdf());
    ASSERT_TRUE(StampaRTF(p, *box.document(), 1440, 1440, 1440, 1440));
    const LetturaPdf l = Leggi(pdf());
    EXPECT_EQ(l.pagine.size(), 1u);
    EXPECT_TRUE(l.testo.contains(QStringLiteral("Addizioni entro il 20")));
}

TEST_F(StampaRegistro, RegistroLungoSuPiuPagineSenzaRigheperseODoppie)
{
    struct Caso {
        QPageSize::PageSizeId carta;
        int sx, su, dx, giu;   // twips
        int righe;
        int dpi;
    };
    const Caso casi[] = {
        {QPageSize::A4, 1440, 1440, 1440, 1440, 150, 1200},
        {QPageSize::Letter, 1440, 1440, 1440, 1440, 97, 600},
        // Uneven margins catch a left/right or top/bottom mix-up.
        {QPageSize::A5, 720, 2880, 2160, 1000, 61, 300},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QPageSize::name(c.carta).toStdString());
        QTextEdit box;
        ScriviRegistro(box, c.righe);
        QPrinter p(QPrinter::HighResolution);
        p.setResolution(c.dpi);
        const QString file = pdf(QStringLiteral("lungo-%1.pdf").arg(int(c.carta)));
        preparaStampante(p, c.carta, file);
        ASSERT_TRUE(StampaRTF(p, *box.document(), c.sx, c.su, c.dx, c.giu));
        const LetturaPdf l = Leggi(file);
        EXPECT_GE(l.pagine.size(), 3u);
        const double mm = Pollice / 1440.0;
        verificaPagine(file, c.righe, c.sx * mm, c.su * mm, c.dx * mm, c.giu * mm);
        verificaInchiostro(file, c.righe, c.sx * mm, c.su * mm, c.dx * mm, c.giu * mm);
        // Full pages: the foot of the last line of every page but the last
        // is within one line of the bottom margin.
        for (size_t pg = 0; pg + 1 < l.pagine.size(); ++pg) {
            double fondo = 0;
            for (const Parola &w : l.parole)
                if (size_t(w.pagina) == pg)
                    fondo = std::max(fondo, w.y1);
            EXPECT_GT(fondo, l.pagine[pg].altezza - c.giu * mm - 9.0) << "page " << pg << " not filled";
        }
    }
}

TEST_F(StampaRegistro, MarginiPiuGrandiDelFoglioFermanoLaStampa)
{
    QTextEdit box;
    ScriviRegistro(box, 5);
    const QString prima = box.toPlainText();
    // 6 + 6 inches across an A4 sheet 8.3 inches wide; then 6 + 6 inches
    // down an A5 sheet 8.3 inches high.
    const struct {
        QPageSize::PageSizeId carta;
        int sx, su, dx, giu;
    } casi[] = {{QPageSize::A4, 8640, 1440, 8640, 1440}, {QPageSize::A5, 1440, 8640, 1440, 8640}};
    for (const auto &c : casi) {
        messaggi.clear();
        QPrinter p(QPrinter::HighResolution);
        const QString file = pdf(QStringLiteral("margini.pdf"));
        preparaStampante(p, c.carta, file);
        EXPECT_FALSE(StampaRTF(p, *box.document(), c.sx, c.su, c.dx, c.giu));
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("margini"))) << messaggi[0].testo.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file)) << "no job should start";
    }
    EXPECT_EQ(box.toPlainText(), prima);

    // The message comes from the language file when it words it.
    scriviFile(QStringLiteral("English.lng"), "[Messaggi]\nStampaMarginiTroppoGrandi=No room for the text.\n");
    LinguaCorrente = QStringLiteral("English");
    messaggi.clear();
    QPrinter p(QPrinter::HighResolution);
    preparaStampante(p, QPageSize::A4, pdf(QStringLiteral("margini.pdf")));
    EXPECT_FALSE(StampaRTF(p, *box.document(), 8640, 1440, 8640, 1440));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("No room for the text."));
}

TEST_F(StampaRegistro, ErroreDellaStampanteLoDiceELasciaIlRegistro)
{
    QTextEdit box;
    ScriviRegistro(box, 5);
    const QString prima = box.toHtml();
    QPrinter p(QPrinter::HighResolution);
    preparaStampante(p, QPageSize::A4, dir.filePath(QStringLiteral("cartella/che/non/esiste/registro.pdf")));
    EXPECT_FALSE(StampaRTF(p, *box.document(), 1440, 1440, 1440, 1440));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("stampante"))) << messaggi[0].testo.toStdString();
    EXPECT_EQ(box.toHtml(), prima);
}

TEST_F(StampaRegistro, SenzaStampantiLoDiceELasciaIlRegistro)
{
    // Point the print client at a server that does not exist, before anything
    // in this process has talked to one.
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("nessun-server.sock")).toLocal8Bit());
    const bool nessuna = QPrinterInfo::defaultPrinter().isNull();
    if (server.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", server);
    if (!nessuna)
        GTEST_SKIP() << "a print server was already reached in this process";

    QTextEdit box;
    ScriviRegistro(box, 5);
    box.show();
    const QString prima = box.toHtml();
    EXPECT_FALSE(StampaRTF(&box, 1440, 1440, 1440, 1440));
    ASSERT_EQ(messaggi.size(), 1);
    // No server, no printers: the server is what is missing.
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("servizio di stampa"))) << messaggi[0].testo.toStdString();
    EXPECT_EQ(box.toHtml(), prima);
    EXPECT_TRUE(box.isVisible());
}

namespace {

// The print client of this process pointed at a server that is not there
// (libcups reads CUPS_SERVER once per process, so the variable would not do),
// and back to the one it used when done, whatever happens.
class ServerAssente {
public:
    explicit ServerAssente(const QString &presa) : m_prima(cupsServer())
    {
        cupsSetServer(QFile::encodeName(presa).constData());
    }
    ~ServerAssente() { cupsSetServer(m_prima.constData()); }
    ServerAssente(const ServerAssente &) = delete;
    ServerAssente &operator=(const ServerAssente &) = delete;

private:
    QByteArray m_prima;
};

} // namespace

// The print server stopped while a default printer is set: the message
// names the server, in the program's own words of each language.
TEST_F(StampaRegistro, ConIlServizioDiStampaFermoDiceCheNonSiRaggiunge)
{
    for (const char *lingua : {"Italiano", "English"}) {
        QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/%1.lng").arg(QLatin1String(lingua)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lingua;
        scriviFile(QStringLiteral("%1.lng").arg(QLatin1String(lingua)), f.readAll());
    }
    QTextEdit box;
    ScriviRegistro(box, 5);
    box.show();
    const QString prima = box.toHtml();

    const struct {
        const char *lingua;
        const char *predefinita;   // nullptr: the one the server would name
        QString testo;
    } casi[] = {
        {"Italiano", nullptr, QStringLiteral("Il servizio di stampa non è raggiungibile: il registro non è stato stampato.")},
        {"Italiano", "contarello-predefinita",
         QStringLiteral("Il servizio di stampa non è raggiungibile: il registro non è stato stampato.")},
        {"English", nullptr, QStringLiteral("The print service cannot be reached, so the exercise log was not printed.")},
        {"English", "contarello-predefinita",
         QStringLiteral("The print service cannot be reached, so the exercise log was not printed.")},
    };
    ServerAssente assente(dir.filePath(QStringLiteral("nessun-server.sock")));
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.lingua) + " " + (c.predefinita ? c.predefinita : "(server)"));
        std::optional<StampantePredefinitaDiProva> predefinita;
        if (c.predefinita)
            predefinita.emplace(QString::fromLatin1(c.predefinita));
        else
            predefinita.emplace(StampantePredefinitaDiProva::QuellaDelServer{});
        LinguaCorrente = QString::fromLatin1(c.lingua);
        messaggi.clear();
        EXPECT_FALSE(StampaRTF(&box, 1440, 1440, 1440, 1440));
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_EQ(messaggi[0].testo, c.testo) << messaggi[0].testo.toStdString();
    }
    EXPECT_EQ(box.toHtml(), prima);
    EXPECT_TRUE(box.isVisible());
}

// Through a real print queue: a private CUPS whose default queue writes PDF
// files (scripts/cups-privato). Skipped unless such a server is running.
class StampaSuCoda : public StampaRegistro {
protected:
    void SetUp() override
    {
        StampaRegistro::SetUp();
        if (IsSkipped())
            return;
        server = qEnvironmentVariable("CUPS_SERVER");
        uscita = qEnvironmentVariable("CONTARELLO_CUPS_PDF");
        if (uscita.isEmpty() && server.endsWith(QLatin1String("/cups.sock")))
            uscita = QFileInfo(server).absolutePath() + QStringLiteral("/pdf");
        if (server.isEmpty() || uscita.isEmpty() || !QFileInfo(uscita).isDir())
            GTEST_SKIP() << "no private print server (start one with scripts/cups-privato and set CUPS_SERVER)";
        coda = QPrinterInfo::defaultPrinter().printerName();
        ASSERT_FALSE(coda.isEmpty()) << "the private server has no default queue";
    }

    // Runs a CUPS administration command against the private server.
    static void amministra(const char *comando, const QStringList &argomenti)
    {
        QString programma = QStandardPaths::findExecutable(QString::fromLatin1(comando));
        if (programma.isEmpty())
            programma = QStandardPaths::findExecutable(QString::fromLatin1(comando), {QStringLiteral("/usr/sbin")});
        ASSERT_FALSE(programma.isEmpty()) << comando << " not found";
        Esegui(programma, argomenti);
    }

    QString server, uscita, coda;
};

TEST_F(StampaSuCoda, IlRegistroEsceDallaCodaConIMarginiGiusti)
{
    const QDir cartellaPdf(uscita);
    const QStringList prima = cartellaPdf.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    QTextEdit box;
    const int righe = 90;
    ScriviRegistro(box, righe);
    ASSERT_TRUE(StampaRTF(&box, 1440, 1440, 1440, 1440));
    EXPECT_TRUE(messaggi.isEmpty());

    // Other tests may print on the same queue meanwhile: the log's PDF is the
    // new one with as many lines of ink as the log (heading included).
    QString nuovo;
    // A file is looked at again whenever it has changed since: under load the
    // filter can pause long enough mid-file to look finished.
    QHash<QString, QPair<qint64, QDateTime>> esaminati;
    std::string visti;
    const bool arrivato = QTest::qWaitFor(
        [&] {
            for (const QString &f : cartellaPdf.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)) {
                if (prima.contains(f))
                    continue;
                // cups-pdf writes the file, then lets go of it.
                const QFileInfo info(cartellaPdf.filePath(f));
                if (info.size() == 0 || info.lastModified().msecsTo(QDateTime::currentDateTime()) < 300)
                    continue;
                const QPair<qint64, QDateTime> stato(info.size(), info.lastModified());
                if (esaminati.value(f) == stato)
                    continue;
                esaminati.insert(f, stato);
                size_t bande = 0;
                for (const PaginaResa &p : Rendi(info.absoluteFilePath(), dir.filePath(QStringLiteral("resa"))))
                    bande += p.righe.size();
                visti += " " + f.toStdString() + ":" + std::to_string(bande);
                if (bande == size_t(righe + 1)) {
                    nuovo = info.absoluteFilePath();
                    return true;
                }
            }
            return false;
        },
        60000);
    ASSERT_TRUE(arrivato) << "no PDF with the log's " << righe + 1 << " lines came out of the print queue in "
                          << uscita.toStdString() << "; new files (lines):" << visti;
    // The queue turns the job into PostScript and back, which keeps the
    // drawing but not the text: check the sheets as rendered.
    EXPECT_GE(Rendi(nuovo, dir.filePath(QStringLiteral("resa"))).size(), 2u);
    verificaInchiostro(nuovo, righe, Pollice, Pollice, Pollice, Pollice);
}

TEST_F(StampaSuCoda, CodaFermaLoDiceELasciaIlRegistro)
{
    // A stopped queue of this test's own, made the default for this process
    // only, so tests running side by side keep theirs.
    const QString ferma = QStringLiteral("contarello-ferma-%1").arg(QCoreApplication::applicationPid());
    amministra("lpadmin", {QStringLiteral("-p"), ferma, QStringLiteral("-E"), QStringLiteral("-v"),
                           QStringLiteral("file:/dev/null")});
    amministra("cupsdisable", {ferma});
    const QByteArray primaPrinter = qgetenv("PRINTER");
    qputenv("PRINTER", ferma.toLocal8Bit());

    QTextEdit box;
    ScriviRegistro(box, 5);
    const QString prima = box.toHtml();
    const QString predefinita = QPrinterInfo::defaultPrinter().printerName();
    const bool stampato = StampaRTF(&box, 1440, 1440, 1440, 1440);

    if (primaPrinter.isNull())
        qunsetenv("PRINTER");
    else
        qputenv("PRINTER", primaPrinter);
    amministra("lpadmin", {QStringLiteral("-x"), ferma});
    ASSERT_EQ(predefinita, ferma);
    EXPECT_FALSE(stampato);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("ferma"))) << messaggi[0].testo.toStdString();
    EXPECT_EQ(box.toHtml(), prima);
}

TEST_F(StampaSuCoda, CodaCheRifiutaILavoriLoDiceELasciaIlRegistro)
{
    coda_pdf::CodaDiProva rifiuta(QStringLiteral("contarello-rifiuta-registro"), QStringLiteral("file:/dev/null"));
    ASSERT_TRUE(rifiuta.fatta());
    rifiuta.comando("cupsreject");
    const StampantePredefinitaDiProva predefinita(rifiuta.nome());
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), rifiuta.nome());

    QTextEdit box;
    ScriviRegistro(box, 5);
    const QString prima = box.toHtml();
    EXPECT_FALSE(StampaRTF(&box, 1440, 1440, 1440, 1440));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("non accetta lavori di stampa"))) << messaggi[0].testo.toStdString();
    EXPECT_EQ(box.toHtml(), prima);
    EXPECT_TRUE(rifiuta.lavori().isEmpty()) << rifiuta.lavori().join('|').toStdString();

    // Once the queue takes jobs again the log goes to it, as one job.
    rifiuta.comando("cupsaccept");
    messaggi.clear();
    EXPECT_TRUE(StampaRTF(&box, 1440, 1440, 1440, 1440));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
    EXPECT_EQ(rifiuta.lavori().size(), 1) << rifiuta.lavori().join('|').toStdString();
}

TEST_F(StampaSuCoda, UnRegistroRimastoAMetaNonArrivaAllaCoda)
{
    coda_pdf::CodaDiProva piena(QStringLiteral("contarello-disco-pieno-registro"), QStringLiteral("file:/dev/null"));
    ASSERT_TRUE(piena.fatta());
    const StampantePredefinitaDiProva predefinita(piena.nome());

    QTextEdit box;
    ScriviRegistro(box, 60);
    bool stampato = true;
    {
        // The disk fills up while the pages are written.
        coda_pdf::DiscoPieno disco(512);
        stampato = StampaRTF(&box, 1440, 1440, 1440, 1440);
    }
    EXPECT_FALSE(stampato);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("il registro non è stato stampato"))) << messaggi[0].testo.toStdString();
    EXPECT_TRUE(piena.lavori().isEmpty()) << piena.lavori().join('|').toStdString();
}

// With the server answering and no default queue, the missing default
// printer is what is told.
TEST_F(StampaSuCoda, SenzaCodaPredefinitaLoDice)
{
    const StampantePredefinitaDiProva predefinita;   // a queue that does not exist
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    QTextEdit box;
    ScriviRegistro(box, 5);
    EXPECT_FALSE(StampaRTF(&box, 1440, 1440, 1440, 1440));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("Non c'è una stampante predefinita: il registro non è stato stampato."))
        << messaggi[0].testo.toStdString();
}

// The log goes out on the paper and in the orientation the default queue is
// set to, not on Qt's A4 upright.
TEST_F(StampaSuCoda, IlRegistroEsceSullaCartaDellaCoda)
{
    const QString ppd = coda_pdf::PpdPdf();
    const struct {
        const char *nome;
        QStringList opzioni;   // the queue's defaults
        double larghezza, altezza;   // the PDF's page, pt
        bool orizzontale;   // the lines run along the sheet's long side
    } casi[] = {
        {"contarello-letter-registro", {QStringLiteral("PageSize=Letter")}, 612, 792, false},
        {"contarello-a5-registro", {QStringLiteral("PageSize=A5")}, 420, 595, false},
        // The queue hands a landscape job back as an upright page with the
        // drawing turned.
        {"contarello-a4-orizzontale-registro",
         {QStringLiteral("PageSize=A4"), QStringLiteral("orientation-requested-default=4")}, 595, 842, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // Writing its PDF files where the default queue does.
        coda_pdf::CodaDiProva carta(QString::fromLatin1(c.nome), QStringLiteral("cups-pdf:/") + coda, ppd, c.opzioni);
        ASSERT_TRUE(carta.fatta());
        const StampantePredefinitaDiProva predefinita(carta.nome());
        ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), carta.nome());

        coda_pdf::CodaPdf stampati;
        stampati.uscita = uscita;
        const QStringList prima = stampati.presenti();
        QTextEdit box;
        ScriviRegistro(box, 3);
        messaggi.clear();
        ASSERT_TRUE(StampaRTF(&box, 1440, 1440, 1440, 1440)) << messaggi.testi().join('|').toStdString();
        EXPECT_TRUE(messaggi.isEmpty());
        const QStringList lavori = carta.lavori();
        ASSERT_EQ(lavori.size(), 1) << lavori.join('|').toStdString();
        // "queue-N user size date": cups-pdf ends the file's name with job N.
        const QString numero = lavori[0].section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1);
        QImage pagina = stampati.attendiPagina(QStringLiteral("-job_%1.pdf").arg(numero),
                                               dir.filePath(QStringLiteral("pagina")), prima);
        ASSERT_FALSE(pagina.isNull());
        // The page as the PDF gives it, at 1 pixel per millimetre (a part
        // of a millimetre counts as one).
        EXPECT_NEAR(pagina.width(), c.larghezza * MmPerPunto, 1.5);
        EXPECT_NEAR(pagina.height(), c.altezza * MmPerPunto, 1.5);

        // The text an inch in from the top and left edges of the sheet as it
        // is read, its lines running across.
        const double spostamento = c.orizzontale ? coda_pdf::Raddrizza(pagina, QPageSize::A4) : 0.0;
        QRect inchiostro;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (coda_pdf::InchiostroDi(pagina.pixel(x, y), coda_pdf::Inchiostro::Grigio) > 0.3)
                    inchiostro |= QRect(x, y, 1, 1);
        ASSERT_FALSE(inchiostro.isNull()) << "blank page";
        EXPECT_NEAR(inchiostro.left() - spostamento, Pollice + 0.5, 1.5);
        EXPECT_GE(inchiostro.top(), Pollice - 1.0);
        EXPECT_LT(inchiostro.top(), Pollice + 3.0);
        EXPECT_GT(inchiostro.width(), inchiostro.height()) << "the lines run down the sheet";
    }
}
