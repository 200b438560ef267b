// tools/schermate run as a person runs it, at one screen size in one
// language: every stage it names is reached and pictured (its clicks wait
// out the pause in which a window that has just opened ignores presses), the
// pictures show their stage, and a picture it could not take is named at the
// end and makes it exit 1.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// How a run of the tool ended: whether it finished, its exit code and its
// own lines on the standard error.
struct Esecuzione {
    bool finita = false;
    int uscita = -1;
    QString errori;
};

Esecuzione Esegui(const QString &cartella)
{
    Esecuzione e;
    const QString strumento = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/schermate");
    if (!QFileInfo::exists(strumento)) {
        e.errori = QStringLiteral("build the schermate target first");
        return e;
    }
    QProcess processo;
    processo.start(strumento, {cartella, QStringLiteral("--size"), QStringLiteral("1024x768"), QStringLiteral("--lang"),
                               QStringLiteral("Italiano")});
    // Generous: the sanitized build runs the tool several times slower.
    e.finita = processo.waitForFinished(800000) && processo.exitStatus() == QProcess::NormalExit;
    e.uscita = processo.exitCode();
    // The tool's own lines, not Qt's warnings.
    for (const QString &riga : QString::fromLocal8Bit(processo.readAllStandardError()).split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("schermate:")) || riga.startsWith(QLatin1String("  ")))
            e.errori += riga + QLatin1Char('\n');
    return e;
}

// The names listed under the closing "pictures not taken (n):" line.
QStringList NonPrese(const QString &errori)
{
    const qsizetype inizio = errori.indexOf(QLatin1String("schermate: pictures not taken ("));
    if (inizio < 0)
        return {};
    QStringList nomi;
    for (const QString &riga : errori.mid(inizio).split(QLatin1Char('\n')).mid(1))
        if (riga.startsWith(QLatin1String("  ")))
            nomi << riga.trimmed();
    return nomi;
}

// One run serves every check (the tool takes some seconds). One picture
// cannot be written, a folder stands in its place: it is the one named as not
// taken, and the exit status says so.
TEST(StrumentoSchermate, FotografaOgniFaseENominaQuelleNonPrese)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("FormInfo_Italiano_1024x768.png")));
    const Esecuzione e = Esegui(cartella.path());
    EXPECT_TRUE(e.finita) << e.errori.toStdString();
    EXPECT_EQ(e.uscita, 1) << e.errori.toStdString();
    EXPECT_EQ(NonPrese(e.errori).join(QLatin1Char(' ')).toStdString(), "FormInfo_Italiano_1024x768")
        << e.errori.toStdString();
    auto immagine = [&](const char *nome) { return QImage(QDir(cartella.path()).filePath(QLatin1String(nome))); };

    // Every stage of the windows that the tool reaches with clicks.
    const char *const fasi[] = {
        "FormBarre10_esercizio_Italiano_1024x768_1_inizio.png",
        "FormBarre10_esercizio_Italiano_1024x768_2_aiuto.png",
        "FormBarre10_esercizio_Italiano_1024x768_3_giusta.png",
        "FormBarre20_esercizio_Italiano_1024x768_2_aiuto.png",
        "FormBarre10Tastiera_esercizio_Italiano_1024x768_2_aiuto.png",
        "FormNumeriTotale_27_esercizio_Italiano_1024x768_1_domanda.png",
        "FormNumeriTotale_27_esercizio_Italiano_1024x768_2_digitata.png",
        "FormNumeriTotale_27_esercizio_Italiano_1024x768_3_giusta.png",
        "FormNumeriTotale_27_esercizio_Italiano_1024x768_4_sbagliata.png",
        "FormNumeriTotale_12_esercizio_Italiano_1024x768_4_sbagliata.png",
        "FormNumeriAddendo_3_esercizio_Italiano_1024x768_1_domanda.png",
        "FormNumeriAddendo_3_esercizio_Italiano_1024x768_4_sbagliata.png",
        "FormTabella_mnuMedia_Italiano_1024x768_1_domanda.png",
        "FormTabella_mnuMedia_Italiano_1024x768_2_giusta.png",
        "FormTabella_mnuFacile_Italiano_1024x768_2_giusta.png",
        "FormTabella_mnudifficile_Italiano_1024x768_2_giusta.png",
    };
    for (const char *fase : fasi) {
        SCOPED_TRACE(fase);
        EXPECT_FALSE(immagine(fase).isNull());
    }

    // The run's first addition of the bars of 10 is 3 + 7 with the sum
    // covered.
    struct Punto {
        const char *immagine;
        int x, y;
        const char *colore;
    };
    const Punto punti[] = {
        // Under the sum bar, where the board is white without help: the first
        // help square of the first addend (cyan), under it the first of the
        // sum (red).
        {"FormBarre10_esercizio_Italiano_1024x768_2_aiuto.png", 67, 300, "#00ffff"},
        {"FormBarre10_esercizio_Italiano_1024x768_2_aiuto.png", 60, 370, "#ff0000"},
        // The answer 10 is in: the other number buttons are grey, 10 keeps
        // the open slot's red.
        {"FormBarre10_esercizio_Italiano_1024x768_3_giusta.png", 50, 512, "#e0e0e0"},
        {"FormBarre10_esercizio_Italiano_1024x768_3_giusta.png", 930, 512, "#ff0000"},
    };
    for (const Punto &p : punti) {
        SCOPED_TRACE(::testing::Message() << p.immagine << " " << p.x << "," << p.y);
        const QImage im = immagine(p.immagine);
        ASSERT_FALSE(im.isNull());
        EXPECT_EQ(im.pixelColor(p.x, p.y).name().toStdString(), p.colore);
    }
}

} // namespace
