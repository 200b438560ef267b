#pragma once
// What the tests that print through a real print queue share: the private
// CUPS whose default queue writes PDF files (scripts/cups-privato, started by
// scripts/test), queues of a test's own on it, the wait for the PDF a job
// writes, its page rendered at 1 pixel per millimetre and turned upright, the
// edges of what is printed read from the ink, finer than a pixel, and a disk
// that fills up.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTransform>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace coda_pdf {

// Runs a program; its output and errors together.
inline QString Esegui(const QString &programma, const QStringList &argomenti, bool *riuscito = nullptr)
{
    QProcess p;
    p.start(programma, argomenti);
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (riuscito)
        *riuscito = ok;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Runs a CUPS command (lpadmin, cupsreject, lpstat...) against the private
// server; its output, and whether it succeeded.
inline QString Cups(const char *comando, const QStringList &argomenti, bool *riuscito = nullptr)
{
    QString programma = QStandardPaths::findExecutable(QString::fromLatin1(comando));
    if (programma.isEmpty())
        programma = QStandardPaths::findExecutable(QString::fromLatin1(comando), {QStringLiteral("/usr/sbin")});
    if (programma.isEmpty()) {
        if (riuscito)
            *riuscito = false;
        return QStringLiteral("%1 not found").arg(QString::fromLatin1(comando));
    }
    return Esegui(programma, argomenti, riuscito);
}

// The driver file of the PDF queue (printer-driver-cups-pdf).
inline QString PpdPdf() { return QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"); }

// A queue of a test's own on the private server, named after the test's
// process so that tests running side by side keep theirs. Whatever happens,
// it is made to accept jobs and started again, then removed.
class CodaDiProva {
public:
    // dispositivo: its device ("file:/dev/null", or "cups-pdf:/" and the
    // default queue to write PDF files where that queue does); ppd: its
    // driver file, none for a queue that takes the file as it comes;
    // opzioni: its defaults, each "name=value" given to lpadmin -o
    // ("PageSize=A3", "orientation-requested-default=4").
    CodaDiProva(const QString &nome, const QString &dispositivo, const QString &ppd = {},
                const QStringList &opzioni = {})
        : m_nome(QStringLiteral("%1-%2").arg(nome).arg(QCoreApplication::applicationPid()))
    {
        QStringList argomenti{QStringLiteral("-p"), m_nome, QStringLiteral("-E"), QStringLiteral("-v"), dispositivo};
        if (!ppd.isEmpty())
            argomenti << QStringLiteral("-P") << ppd;
        for (const QString &o : opzioni)
            argomenti << QStringLiteral("-o") << o;
        const QString uscita = Cups("lpadmin", argomenti, &m_fatta);
        EXPECT_TRUE(m_fatta) << "lpadmin: " << uscita.toStdString();
    }
    ~CodaDiProva()
    {
        Cups("cupsaccept", {m_nome});
        Cups("cupsenable", {m_nome});
        Cups("lpadmin", {QStringLiteral("-x"), m_nome});
    }
    CodaDiProva(const CodaDiProva &) = delete;
    CodaDiProva &operator=(const CodaDiProva &) = delete;

    const QString &nome() const { return m_nome; }
    bool fatta() const { return m_fatta; }
    // cupsreject, cupsaccept, cupsdisable or cupsenable on this queue.
    void comando(const char *comando) const
    {
        bool ok = false;
        const QString uscita = Cups(comando, {m_nome}, &ok);
        EXPECT_TRUE(ok) << comando << ": " << uscita.toStdString();
    }
    // Every job the queue ever took, finished or not, one line each.
    QStringList lavori() const
    {
        bool ok = false;
        const QString uscita = Cups("lpstat", {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), m_nome},
                                    &ok);
        EXPECT_TRUE(ok) << "lpstat: " << uscita.toStdString();
        return uscita.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString m_nome;
    bool m_fatta = false;
};

// While it lives, no file this process writes grows past `byte`: a full
// disk. A write past the limit fails, as on a full disk, instead of ending
// the process.
class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t byte)
    {
        m_segnale = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_prima);
        rlimit limite = m_prima;
        limite.rlim_cur = std::min<rlim_t>(byte, m_prima.rlim_max);
        m_attivo = setrlimit(RLIMIT_FSIZE, &limite) == 0;
        EXPECT_TRUE(m_attivo) << "setrlimit";
    }
    ~DiscoPieno()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        signal(SIGXFSZ, m_segnale);
    }
    DiscoPieno(const DiscoPieno &) = delete;
    DiscoPieno &operator=(const DiscoPieno &) = delete;

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = SIG_DFL;
    bool m_attivo = false;
};

// The private server and the folder its PDF queue writes into.
struct CodaPdf {
    QString uscita;   // the folder of the PDF files
    QString coda;     // the default queue

    // Empty when the queue can be used; else why not (the test skips).
    QString motivoAssenza()
    {
        const QString server = qEnvironmentVariable("CUPS_SERVER");
        uscita = qEnvironmentVariable("CONTARELLO_CUPS_PDF");
        if (uscita.isEmpty() && server.endsWith(QLatin1String("/cups.sock")))
            uscita = QFileInfo(server).absolutePath() + QStringLiteral("/pdf");
        if (server.isEmpty() || uscita.isEmpty() || !QFileInfo(uscita).isDir())
            return QStringLiteral("no private print server (start one with scripts/cups-privato and set CUPS_SERVER)");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            return QStringLiteral("pdftoppm missing (poppler-utils)");
        coda = QPrinterInfo::defaultPrinterName();
        return {};
    }

    // The PDF files written so far.
    QStringList presenti() const
    {
        QStringList r;
        for (const QFileInfo &f : QDir(uscita).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            r << f.absoluteFilePath();
        return r;
    }

    // The page of the PDF whose name holds `segno` (and that is not among
    // `prima`), at 1 pixel per millimetre, once the queue has written it;
    // null after a test failure when none comes. `base`: where its
    // rendering is written (base.png).
    QImage attendiPagina(const QString &segno, const QString &base, const QStringList &prima = {}) const
    {
        const QSet<QString> vecchi(prima.begin(), prima.end());
        QString trovato;
        (void)QTest::qWaitFor(
            [&] {
                for (const QFileInfo &f : QDir(uscita).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
                    if (!f.fileName().contains(segno) || vecchi.contains(f.absoluteFilePath()) || f.size() == 0 ||
                        f.lastModified().msecsTo(QDateTime::currentDateTime()) < 500)
                        continue;
                    trovato = f.absoluteFilePath();
                    return true;
                }
                return false;
            },
            90000);
        if (trovato.isEmpty()) {
            ADD_FAILURE() << "no PDF named after " << segno.toStdString() << " came out in " << uscita.toStdString();
            return {};
        }
        return PaginaAlMillimetro(trovato, base);
    }

    // The PDF's first page at 1 pixel per millimetre, each pixel the mean
    // colour of its square millimetre. Rendered at 10 pixels per millimetre
    // and averaged down: pdftoppm asked for 25.4 dots per inch shrinks a
    // picture on the page with whole-pixel steps that put its lines up to
    // about a millimetre off, growing across the picture, while the page
    // rendered finely is right to a tenth.
    static QImage PaginaAlMillimetro(const QString &pdf, const QString &base)
    {
        bool ok = false;
        const QString errori = Esegui(QStringLiteral("pdftoppm"),
                                      {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, base},
                                      &ok);
        EXPECT_TRUE(ok) << errori.toStdString();
        const QImage fine = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        if (fine.isNull())
            return {};
        constexpr int k = 10;
        QImage mm((fine.width() + k - 1) / k, (fine.height() + k - 1) / k, QImage::Format_RGB32);
        for (int Y = 0; Y < mm.height(); ++Y) {
            std::vector<double> r(mm.width()), g(mm.width()), b(mm.width()), n(mm.width());
            for (int y = Y * k; y < std::min(fine.height(), Y * k + k); ++y) {
                const auto *riga = reinterpret_cast<const QRgb *>(fine.constScanLine(y));
                for (int x = 0; x < fine.width(); ++x) {
                    const int X = x / k;
                    r[X] += qRed(riga[x]);
                    g[X] += qGreen(riga[x]);
                    b[X] += qBlue(riga[x]);
                    n[X] += 1;
                }
            }
            auto *uscitaRiga = reinterpret_cast<QRgb *>(mm.scanLine(Y));
            for (int X = 0; X < mm.width(); ++X)
                uscitaRiga[X] = qRgb(int(std::lround(r[X] / n[X])), int(std::lround(g[X] / n[X])),
                                     int(std::lround(b[X] / n[X])));
        }
        return mm;
    }
};

// The queue turns a landscape job into a portrait page with the picture
// turned a quarter anticlockwise: a landscape page rendered upright again.
// Returns how far right of the page's millimetres its pixels then stand (the
// turned page's whole pixels against its length).
inline double Raddrizza(QImage &pagina, QPageSize::PageSizeId carta)
{
    if (pagina.width() >= pagina.height())
        return 0;
    pagina = pagina.transformed(QTransform().rotate(90));
    return pagina.width() - QPageSize(carta).sizePoints().height() * 25.4 / 72.0;
}

// How much ink a pixel holds, 0 (white) to 1: its grey, or its lightest
// channel, so a full colour (yellow, cyan, red, green) counts as white and
// only black and greys remain.
enum class Inchiostro { Grigio, SoloNero };

inline double InchiostroDi(QRgb c, Inchiostro tipo)
{
    if (tipo == Inchiostro::SoloNero)
        return 1.0 - std::max({qRed(c), qGreen(c), qBlue(c)}) / 255.0;
    return 1.0 - qGray(c) / 255.0;
}

// The dark run through a row (or a column) between da and a, in pixels
// (millimetres at 1 pixel per millimetre): its ink, weighed pixel by pixel,
// gives its middle and its length, so the edges come out finer than a pixel
// even where the rendering at 1 pixel per millimetre blurs them. {-1, -1}
// when there is no ink.
inline std::pair<double, double> Tratto(const QImage &img, bool orizzontale, int fisso, int da, int a,
                                        Inchiostro tipo = Inchiostro::Grigio)
{
    double massa = 0, momento = 0;
    for (int i = std::max(0, da); i < a; ++i) {
        const int x = orizzontale ? i : fisso, y = orizzontale ? fisso : i;
        if (x >= img.width() || y >= img.height() || x < 0 || y < 0)
            break;
        const double inchiostro = InchiostroDi(img.pixel(x, y), tipo);
        massa += inchiostro;
        momento += inchiostro * (i + 0.5);
    }
    if (massa <= 0)
        return {-1, -1};
    const double centro = momento / massa;
    return {centro - massa / 2, centro + massa / 2};
}

} // namespace coda_pdf
