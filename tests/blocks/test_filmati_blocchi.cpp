// The four block movies in the player: clips, frames, commands, and a stage
// where every block has a place of its own, also while an exchange plays.
#include "exercises/blocks/filmati_blocchi.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/filmato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/support/support.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
using Tipo = FilmatoBlocchi::Tipo;

struct Lettore {
    std::unique_ptr<ShockwaveFlash> sw;
    FilmatoBlocchi *f = nullptr;
};

// A player with the movie loaded as the windows load it, stepped by hand.
Lettore Carica(const QString &file)
{
    Lettore l;
    l.sw = std::make_unique<ShockwaveFlash>();
    l.sw->resize(600, 300);
    l.sw->impostaTimerAttivo(false);
    l.sw->setMovie(QStringLiteral("C:\\Programmi\\Contarello\\swf\\") + file);
    l.f = qobject_cast<FilmatoBlocchi *>(l.sw->filmato());
    return l;
}

void Mostra(ShockwaveFlash &sw, const QString &prefisso, int da, int a, bool si = true)
{
    for (int i = da; i <= a; ++i)
        sw.TSetProperty(prefisso + QString::number(i), 7, si ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Sovrapposti(const QRectF &a, const QRectF &b)
{
    // Touching edges are not an overlap.
    return a.intersected(b).width() > 0.01 && a.intersected(b).height() > 0.01;
}

// No shape of the exchange under way covers a block at rest, and no two
// blocks at rest cover each other.
::testing::AssertionResult NienteSiSovrappone(const FilmatoBlocchi &f)
{
    const auto forme = f.forme();
    for (qsizetype i = 0; i < forme.size(); ++i)
        for (qsizetype j = i + 1; j < forme.size(); ++j) {
            if (forme[i].gruppo == 1 && forme[j].gruppo == 1)
                continue;   // the moving blocks join on purpose
            if (Sovrapposti(forme[i].rettangolo, forme[j].rettangolo))
                return ::testing::AssertionFailure()
                       << "frame " << f.fotogramma() << ": " << forme[i].clip.toStdString() << " and "
                       << forme[j].clip.toStdString() << " overlap";
        }
    const QRectF scena(QPointF(0, 0), f.dimensioneScena());
    for (const auto &s : forme)
        if (!scena.contains(s.rettangolo))
            return ::testing::AssertionFailure() << "frame " << f.fotogramma() << ": a block leaves the stage";
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(FilmatiBlocchi, OgniFilmatoOffreLeSueClipTutteNascosteAllInizio)
{
    struct Caso {
        const char *file;
        Tipo tipo;
        int piatti, lunghi, unita;
    };
    const Caso casi[] = {
        {"dau.swf", Tipo::Dau, 0, 9, 9},
        {"HDAU.SWF", Tipo::Hdau, 9, 9, 9},
        {"unione.swf", Tipo::Unione, 0, 9, 19},
        {"unionehdau.swf", Tipo::UnioneHdau, 9, 19, 19},
    };
    for (const Caso &c : casi) {
        Lettore l = Carica(QString::fromLatin1(c.file));
        ASSERT_NE(l.f, nullptr) << c.file;
        EXPECT_EQ(l.f->tipo(), c.tipo);
        EXPECT_EQ(l.f->fotogramma(), 1);
        EXPECT_FALSE(l.f->inRiproduzione());
        EXPECT_EQ(l.f->clip().size(), c.piatti + c.lunghi + c.unita) << c.file;
        for (int i = 1; i <= c.piatti; ++i)
            EXPECT_TRUE(l.f->haClip(QStringLiteral("h%1").arg(i)));
        for (int i = 1; i <= c.lunghi; ++i)
            EXPECT_TRUE(l.f->haClip(QStringLiteral("da%1").arg(i)));
        for (int i = 1; i <= c.unita; ++i)
            EXPECT_TRUE(l.f->haClip(QStringLiteral("u%1").arg(i)));
        EXPECT_FALSE(l.f->haClip(QStringLiteral("u%1").arg(c.unita + 1)));
        EXPECT_FALSE(l.f->haClip(QStringLiteral("u0")));
        for (const QString &n : l.f->clip())
            EXPECT_FALSE(l.f->visibile(n)) << n.toStdString();
        EXPECT_TRUE(l.f->forme().isEmpty());
        // Every clip at rest has its own place on the stage.
        Mostra(*l.sw, QStringLiteral("h"), 1, c.piatti);
        Mostra(*l.sw, QStringLiteral("da"), 1, c.lunghi);
        Mostra(*l.sw, QStringLiteral("u"), 1, c.unita);
        EXPECT_EQ(l.f->forme().size(), c.piatti + c.lunghi + c.unita);
        EXPECT_TRUE(NienteSiSovrappone(*l.f)) << c.file;
    }
}

TEST(FilmatiBlocchi, IFilmatiDegliAddendiStannoFermi)
{
    for (const char *file : {"dau.swf", "hdau.swf"}) {
        Lettore l = Carica(QString::fromLatin1(file));
        QSignalSpy comandi(l.sw.get(), &ShockwaveFlash::FSCommand);
        Mostra(*l.sw, QStringLiteral("u"), 1, 3);
        l.sw->GotoFrame(2);
        l.sw->Play();
        EXPECT_EQ(l.f->fotogramma(), 1);
        EXPECT_FALSE(l.f->inRiproduzione());
        for (int i = 0; i < 200; ++i)
            l.f->avanza();
        EXPECT_EQ(comandi.count(), 0);
        EXPECT_EQ(l.f->forme().size(), 3);
    }
}

TEST(FilmatiBlocchi, IlCambioDellUnioneDaIlSuoComandoAllaFineETieneLaVisibilitaDelleClip)
{
    struct Caso {
        const char *file;
        int da;   // frame played from
        int fine; // frame of the command
        const char *args;
    };
    const Caso casi[] = {
        {"unione.swf", 2, 50, "cambio"},
        {"unionehdau.swf", 2, 50, "cambiouda"},
        {"unionehdau.swf", 51, 116, "cambiodah"},
    };
    for (const Caso &c : casi) {
        Lettore l = Carica(QString::fromLatin1(c.file));
        QSignalSpy comandi(l.sw.get(), &ShockwaveFlash::FSCommand);
        const bool hdau = l.f->tipo() == Tipo::UnioneHdau;
        // A union of 14 units, 10 longs (up to 999) or 3 longs, 2 flats.
        Mostra(*l.sw, QStringLiteral("u"), 1, 14);
        Mostra(*l.sw, QStringLiteral("da"), 1, hdau ? 10 : 3);
        if (hdau)
            Mostra(*l.sw, QStringLiteral("h"), 1, 2);
        QHash<QString, bool> prima;
        for (const QString &n : l.f->clip())
            prima.insert(n, l.f->visibile(n));

        l.sw->GotoFrame(c.da);
        l.sw->Play();
        ASSERT_TRUE(l.f->inRiproduzione()) << c.file << " " << c.da;
        int passi = 0;
        while (l.f->inRiproduzione() && passi < 500) {
            EXPECT_EQ(comandi.count(), 0) << "no command before the end";
            l.f->avanza();
            ++passi;
            for (const QString &n : l.f->clip())
                ASSERT_EQ(l.f->visibile(n), prima.value(n)) << n.toStdString() << " at frame " << l.f->fotogramma();
            ASSERT_TRUE(NienteSiSovrappone(*l.f)) << c.file;
        }
        EXPECT_EQ(l.f->fotogramma(), c.fine);
        ASSERT_EQ(comandi.count(), 1) << c.file;
        EXPECT_EQ(comandi[0][1].toString(), QString::fromLatin1(c.args));
        // Smooth and inside the windows' 4 seconds: 1.5 to 2.5 s at 30 frames a second.
        EXPECT_GE(passi, 45);
        EXPECT_LE(passi, 75);
        // It stopped by itself: further steps raise nothing.
        for (int i = 0; i < 100; ++i)
            l.f->avanza();
        EXPECT_EQ(comandi.count(), 1);
        EXPECT_EQ(l.f->fotogramma(), c.fine);
        // At rest again: nothing on the move.
        for (const auto &s : l.f->forme())
            EXPECT_EQ(s.gruppo, 0);
        // The jumps the windows make keep the visibility too.
        for (int f : {1, 2, 51}) {
            l.sw->GotoFrame(f);
            for (const QString &n : l.f->clip())
                EXPECT_EQ(l.f->visibile(n), prima.value(n));
        }
    }
    // The exchange of units ends before frame 51.
    EXPECT_LT(FilmatiBlocchi::FineCambioUnita, FilmatiBlocchi::InizioCambioLunghi);
}

TEST(FilmatiBlocchi, DaUnFotogrammaFermoPlayNonFaNulla)
{
    Lettore l = Carica(QStringLiteral("unione.swf"));
    QSignalSpy comandi(l.sw.get(), &ShockwaveFlash::FSCommand);
    l.sw->Play();
    EXPECT_FALSE(l.f->inRiproduzione());
    l.sw->GotoFrame(51);   // no such animation up to 99
    l.sw->Play();
    EXPECT_FALSE(l.f->inRiproduzione());
    l.sw->GotoFrame(500);
    EXPECT_EQ(l.f->fotogramma(), FilmatiBlocchi::FineCambioUnita);
    EXPECT_EQ(comandi.count(), 0);
}

TEST(FilmatiBlocchi, IlNuovoBloccoArrivaSubitoDopoLUltimoVisibileSenzaSovrapporsiANulla)
{
    // Unions up to 999: units 10..18 with longs so that the new long lands in
    // either row, and longs exchanged into a flat of the bottom row.
    struct Caso {
        int unita, lunghi, piatti;
        bool cambioLunghi;
    };
    const Caso casi[] = {
        {10, 0, 0, false}, {10, 9, 3, false}, {18, 4, 0, false}, {12, 12, 2, false}, {13, 18, 1, false},
        {0, 10, 0, true},  {0, 13, 4, true},  {5, 18, 3, true},  {9, 11, 0, true},
    };
    for (const Caso &c : casi) {
        Lettore l = Carica(QStringLiteral("unionehdau.swf"));
        Mostra(*l.sw, QStringLiteral("u"), 1, c.unita);
        Mostra(*l.sw, QStringLiteral("da"), 1, c.lunghi);
        Mostra(*l.sw, QStringLiteral("h"), 1, c.piatti);
        l.sw->GotoFrame(c.cambioLunghi ? 51 : 2);
        l.sw->Play();
        QRectF ultimo;
        while (l.f->inRiproduzione()) {
            ASSERT_TRUE(NienteSiSovrappone(*l.f)) << c.unita << " " << c.lunghi << " " << c.piatti;
            for (const auto &s : l.f->forme())
                if (s.gruppo == 1 && s.clip.isEmpty())
                    ultimo = s.rettangolo;
            l.f->avanza();
        }
        const QString meta = c.cambioLunghi ? QStringLiteral("h%1").arg(c.piatti + 1)
                                            : QStringLiteral("da%1").arg(c.lunghi + 1);
        EXPECT_EQ(ultimo, l.f->rettangoloCasa(meta)) << meta.toStdString();
    }
    // Up to 99 as well.
    for (int lunghi = 0; lunghi <= 8; ++lunghi) {
        Lettore l = Carica(QStringLiteral("unione.swf"));
        Mostra(*l.sw, QStringLiteral("u"), 1, 10 + lunghi % 9);
        Mostra(*l.sw, QStringLiteral("da"), 1, lunghi);
        l.sw->GotoFrame(2);
        l.sw->Play();
        QRectF ultimo;
        while (l.f->inRiproduzione()) {
            ASSERT_TRUE(NienteSiSovrappone(*l.f));
            for (const auto &s : l.f->forme())
                if (s.gruppo == 1 && s.clip.isEmpty())
                    ultimo = s.rettangolo;
            l.f->avanza();
        }
        EXPECT_EQ(ultimo, l.f->rettangoloCasa(QStringLiteral("da%1").arg(lunghi + 1)));
    }
}

TEST(FilmatiBlocchi, LeClipNascosteNonSiAnimano)
{
    Lettore l = Carica(QStringLiteral("unione.swf"));
    // The window completed the exchange itself: the ten units are hidden.
    Mostra(*l.sw, QStringLiteral("u"), 11, 12);
    l.sw->GotoFrame(2);
    l.sw->Play();
    while (l.f->inRiproduzione()) {
        for (const auto &s : l.f->forme())
            EXPECT_EQ(s.gruppo, 0);
        l.f->avanza();
    }
}

TEST(FilmatiBlocchi, IlTimerDelLettoreAnimaEUnFilmatoPuoEssereSostituitoDalSuoComando)
{
    ShockwaveFlash sw;
    sw.resize(400, 200);
    sw.setMovie(QStringLiteral("unione.swf"));
    Mostra(sw, QStringLiteral("u"), 1, 10);
    int comandi = 0;
    QObject::connect(&sw, &ShockwaveFlash::FSCommand, &sw, [&](const QString &, const QString &args) {
        ++comandi;
        EXPECT_EQ(args, QStringLiteral("cambio"));
        // Replacing the movie while its command is handled is safe.
        sw.setMovie(QStringLiteral("unione.swf"));
    });
    sw.GotoFrame(2);
    sw.Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return comandi > 0; }, 30000));   // the movie runs on its own timer: time for a loaded machine
    EXPECT_EQ(comandi, 1);
    EXPECT_GE(sw.fotogrammiAvanzati(), 48);
    // The new movie stands still.
    EXPECT_FALSE(sw.filmato()->inRiproduzione());
    EXPECT_EQ(sw.filmato()->fotogramma(), 1);
}

TEST(FilmatiBlocchi, DisegnaIColoriDeiPulsantiDeiBlocchi)
{
    Lettore l = Carica(QStringLiteral("hdau.swf"));
    l.sw->TSetProperty(QStringLiteral("h1"), 7, QStringLiteral("1"));
    l.sw->TSetProperty(QStringLiteral("da1"), 7, QStringLiteral("1"));
    l.sw->TSetProperty(QStringLiteral("u1"), 7, QStringLiteral("1"));
    const QSizeF scena = l.f->dimensioneScena();
    QImage img(int(scena.width() * 4), int(scena.height() * 4), QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.scale(4, 4);
        l.f->disegna(p);
    }
    auto colore = [&](const QString &clip) {
        const QPointF c = l.f->rettangoloCasa(clip).center() * 4 + QPointF(3, 3);   // off the grid lines
        return QColor(img.pixel(c.toPoint()));
    };
    // Flats green, longs red, units blue, as the block buttons.
    EXPECT_EQ(colore(QStringLiteral("h1")), QColor(0, 255, 0));
    EXPECT_EQ(colore(QStringLiteral("da1")), QColor(255, 0, 0));
    EXPECT_EQ(colore(QStringLiteral("u1")), QColor(0, 0, 255));
}

TEST(FilmatiBlocchi, RidisegnareSoloCioCheSiMuoveDaLaStessaImmagineDiUnRidisegnoCompleto)
{
    // The player repaints only the blocks on the move during an animation: what
    // is on screen after each frame must equal a full drawing of that frame.
    QWidget finestra;
    finestra.setAutoFillBackground(true);
    finestra.resize(900, 420);
    auto *sw = new ShockwaveFlash(&finestra);
    sw->setGeometry(10, 10, 880, 400);
    sw->impostaTimerAttivo(false);
    sw->setMovie(QStringLiteral("unionehdau.swf"));
    Mostra(*sw, QStringLiteral("u"), 1, 14);
    Mostra(*sw, QStringLiteral("da"), 1, 9);
    Mostra(*sw, QStringLiteral("h"), 1, 4);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QScreen *schermo = finestra.screen();
    ASSERT_NE(schermo, nullptr);
    auto confronta = [&](const char *quando) {
        QCoreApplication::processEvents();
        const QImage aSchermo = schermo->grabWindow(finestra.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage intero = finestra.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (aSchermo.isNull() || aSchermo.size() != intero.size())
            return;   // this platform cannot read its screen back
        // Blending over a clipped area may round a colour by a unit or two.
        int peggiore = 0;
        for (int y = 0; y < intero.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(aSchermo.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(intero.constScanLine(y));
            for (int x = 0; x < intero.width(); ++x)
                peggiore = std::max({peggiore, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                     std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
        EXPECT_LE(peggiore, 3) << quando << " at frame " << sw->filmato()->fotogramma();
    };
    for (int inizio : {2, 51}) {
        sw->GotoFrame(inizio);
        sw->Play();
        confronta("start");
        while (sw->filmato()->inRiproduzione()) {
            sw->filmato()->avanza();
            if (sw->filmato()->fotogramma() % 4 == 0)
                confronta("during the exchange");
            if (HasFailure())
                return;
        }
        // The window's answer to the command.
        if (inizio == 2) {
            sw->TSetProperty(QStringLiteral("da10"), 7, QStringLiteral("1"));
            Mostra(*sw, QStringLiteral("u"), 1, 10, false);
        }
        confronta("end");
    }
}

namespace {
// The block windows maximized on a 1024 x 768 screen, under a window
// manager's title bar.
class DimensioneBlocchi : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        ImpostaRegistroSuoni([](const QString &) {});
    }

    // Pixels of a stage unit in a player, as the player shows its stage.
    static double PixelPerUnita(const ShockwaveFlash *sw)
    {
        return sw->areaScena().width() / sw->filmato()->dimensioneScena().width();
    }
};
} // namespace

TEST_F(DimensioneBlocchi, UnitaELunghiSiContanoA1024x768)
{
    // A unit cube of about 16 pixels or more: as large as those of the 99
    // windows' addends (20) is not possible with nine flats beside them.
    struct Caso {
        const char *finestra;
        double minimo[3];   // unit side in pixels: addend 1, addend 2, union
    };
    const Caso casi[] = {
        {"FormLU", {18, 18, 18}},
        {"FormHLU", {16, 16, 16}},
    };
    for (const Caso &c : casi) {
        TipoEsercizio = 3;
        Form *f = CreaFinestra(QString::fromLatin1(c.finestra));
        ASSERT_NE(f, nullptr) << c.finestra;
        GestoreFinestre::istanza().mostra(f);
        f->resize(1024, 768 - 24);
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            auto *sw = f->findChild<ShockwaveFlash *>(QStringLiteral("ShockwaveFlash%1").arg(i + 1));
            ASSERT_NE(sw, nullptr);
            auto *film = qobject_cast<FilmatoBlocchi *>(sw->filmato());
            ASSERT_NE(film, nullptr);
            const double scala = PixelPerUnita(sw);
            const QRectF unita = film->posto(FilmatoBlocchi::Genere::Unita, 1);
            const QRectF lungo = film->posto(FilmatoBlocchi::Genere::Lungo, 1);
            SCOPED_TRACE(testing::Message() << c.finestra << " " << sw->objectName().toStdString() << " "
                                            << sw->width() << "x" << sw->height());
            EXPECT_GE(unita.width() * scala, c.minimo[i]);
            // A long is ten units, a flat the largest block.
            EXPECT_DOUBLE_EQ(lungo.height(), 10 * unita.height());
            EXPECT_DOUBLE_EQ(lungo.width(), unita.width());
            const QRectF piatto = film->posto(FilmatoBlocchi::Genere::Piatto, 1);
            if (!piatto.isEmpty()) {
                EXPECT_GT(piatto.width() * piatto.height(), 1.5 * lungo.width() * lungo.height());
                EXPECT_DOUBLE_EQ(piatto.width(), piatto.height());
            }
        }
        ScaricaFinestreDiProva();
    }
}
