// The abacus movie: its clips, their places, clicks on shown and hidden
// clips, and what it draws.
#include "exercises/abacus/filmato_abaco.h"
#include "exercises/abacus/modello_abaco.h"
#include "tests/support/support.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

class FilmatoAbacoProva : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        // The player is given the stage's own size, 780 × 540.
        player = std::make_unique<ShockwaveFlash>();
        player->resize(780, 540);
        player->setMovie(QStringLiteral("C:\\Programmi\\Contarello\\swf\\abaco.swf"));
        // The movie is chosen from the file name given to setMovie; the test below expects another
        // folder and upper case to give the same movie.
        filmato = dynamic_cast<FilmatoAbaco *>(player->filmato());
        ASSERT_NE(filmato, nullptr);
    }

    // Every clip name of the movie.
    static QStringList tuttiIClip()
    {
        QStringList r;
        for (int riga = PrimaRiga; riga <= UltimaRiga; ++riga)
            for (int i = 0; i < PosizioniPerRiga; ++i)
                r << NomeClipAsta(riga, i) << NomeClipVassoio(riga, i);
        return r;
    }

    // Where the player shows a point of the stage.
    QPoint nelPlayer(QPointF scena) const
    {
        const QRectF area = player->areaScena();
        const QSizeF s = filmato->dimensioneScena();
        // Example: with the area at x = 10, 390 wide, and a stage 780 wide, stage x 100 becomes 10
        // + 100 × 390/780 = 60.
        return QPointF(area.x() + scena.x() * area.width() / s.width(),
                       area.y() + scena.y() * area.height() / s.height())
            .toPoint();
    }

    QImage disegno() const
    {
        QImage img(player->size(), QImage::Format_ARGB32);
        // The white background makes undrawn places compare equal between pictures.
        img.fill(Qt::white);
        player->render(&img);
        return img;
    }

    std::unique_ptr<ShockwaveFlash> player;
    FilmatoAbaco *filmato = nullptr;
};

TEST_F(FilmatoAbacoProva, SiCaricaPerNomeDiFileConAbacoVuotoEVassoiPieni)
{
    EXPECT_EQ(player->Movie(), QStringLiteral("C:\\Programmi\\Contarello\\swf\\abaco.swf"));
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i) {
            EXPECT_FALSE(filmato->visibile(NomeClipAsta(r, i)));
            // At the start every tray bead is shown except the first thousands slot.
            EXPECT_EQ(filmato->visibile(NomeClipVassoio(r, i)), !(r == RigaMigliaia && i == 0));
        }
    // A stage of the proportions of the place the windows give it.
    EXPECT_NEAR(filmato->dimensioneScena().width() / filmato->dimensioneScena().height(), 7815.0 / 5415.0, 0.01);
    ShockwaveFlash altro;
    altro.setMovie(QStringLiteral("/x/ABACO.SWF"));
    EXPECT_NE(dynamic_cast<FilmatoAbaco *>(altro.filmato()), nullptr);
}

TEST_F(FilmatoAbacoProva, OgniClipHaIlSuoPostoSullaScena)
{
    const QRectF scena(QPointF(0, 0), filmato->dimensioneScena());
    const QStringList clip = tuttiIClip();
    ASSERT_EQ(clip.size(), 80);
    for (int a = 0; a < clip.size(); ++a) {
        const QRectF r = FilmatoAbaco::rettangoloClip(clip[a]);
        ASSERT_FALSE(r.isEmpty()) << clip[a].toStdString();
        EXPECT_TRUE(scena.contains(r)) << clip[a].toStdString();
        // A hit test at each clip's centre must give back that same clip.
        EXPECT_EQ(FilmatoAbaco::clipInPunto(r.center()), clip[a]);
        // Every pair is checked once (3160 pairs), so no two clips overlap.
        for (int b = a + 1; b < clip.size(); ++b)
            EXPECT_FALSE(r.intersects(FilmatoAbaco::rettangoloClip(clip[b])))
                << clip[a].toStdString() << " " << clip[b].toStdString();
    }
    // A slot number out of range has no place, and a point on the frame hits no clip.
    EXPECT_TRUE(FilmatoAbaco::rettangoloClip(QStringLiteral("u10")).isEmpty());
    EXPECT_EQ(FilmatoAbaco::clipInPunto(QPointF(2, 2)), QString());
}

TEST_F(FilmatoAbacoProva, UnClicSuUnaClipVisibileDaIlSuoNomeEIlTestoDellaSuaRiga)
{
    const QHash<QString, QString> args{
        {QStringLiteral("k"), QStringLiteral("migliaioinserito")},
        {QStringLiteral("ka"), QStringLiteral("migliaioinattesa")},
        {QStringLiteral("h"), QStringLiteral("centinaioinserito")},
        {QStringLiteral("ha"), QStringLiteral("centinaioinattesa")},
        {QStringLiteral("da"), QStringLiteral("decinainserita")},
        {QStringLiteral("daa"), QStringLiteral("decinainattesa")},
        {QStringLiteral("u"), QStringLiteral("unitainserita")},
        {QStringLiteral("ua"), QStringLiteral("unitainattesa")},
    };
    QSignalSpy comandi(player.get(), &ShockwaveFlash::FSCommand);
    for (const QString &c : tuttiIClip()) {
        const QPointF centro = FilmatoAbaco::rettangoloClip(c).center();
        player->TSetProperty(c, ProprietaVisibile, QStringLiteral("1"));
        comandi.clear();
        QTest::mouseClick(player.get(), Qt::LeftButton, Qt::NoModifier, nelPlayer(centro));
        ASSERT_EQ(comandi.size(), 1) << c.toStdString();
        EXPECT_EQ(comandi[0][0].toString(), c);
        // The row's text is looked up by the name without its last character, for example "daa3"
        // gives "daa" and so "decinainattesa"; this relies on slot numbers having one digit.
        EXPECT_EQ(comandi[0][1].toString(), args.value(c.left(c.size() - 1))) << c.toStdString();

        player->TSetProperty(c, ProprietaVisibile, QStringLiteral("0"));
        comandi.clear();
        QTest::mouseClick(player.get(), Qt::LeftButton, Qt::NoModifier, nelPlayer(centro));
        // A hidden clip is clicked both through the mouse and directly on the movie; neither may
        // send a command.
        filmato->cliccato(centro);
        EXPECT_EQ(comandi.size(), 0) << c.toStdString() << " is hidden";
    }
    // Between beads, on the frame, with the right button: nothing.
    comandi.clear();
    // A point on the frame and a point between beads.
    filmato->cliccato(QPointF(1, 1));
    filmato->cliccato(QPointF(390, 20));
    player->TSetProperty(QStringLiteral("ua0"), ProprietaVisibile, QStringLiteral("1"));
    QTest::mouseClick(player.get(), Qt::RightButton, Qt::NoModifier,
                      nelPlayer(FilmatoAbaco::rettangoloClip(QStringLiteral("ua0")).center()));
    EXPECT_EQ(comandi.size(), 0);
}

TEST_F(FilmatoAbacoProva, DisegnaLePallineVisibiliConLaLoroOpacitaENienteDiQuelleNascoste)
{
    const QPoint u0 = nelPlayer(FilmatoAbaco::rettangoloClip(QStringLiteral("u0")).center());
    // Five units below the tray bead's centre.
    const QPoint ua3 = nelPlayer(FilmatoAbaco::rettangoloClip(QStringLiteral("ua3")).center() + QPointF(0, 5));
    // The colour of the place with no bead, for comparison with alpha 0.
    const QRgb vuota = disegno().pixel(u0);

    player->TSetProperty(QStringLiteral("u0"), ProprietaVisibile, QStringLiteral("1"));
    player->TSetProperty(QStringLiteral("u0"), ProprietaAlfa, QStringLiteral("100"));
    const QColor piena = QColor(disegno().pixel(u0));
    EXPECT_GT(piena.blue(), piena.red() + 60) << "a units bead is blue";

    player->TSetProperty(QStringLiteral("u0"), ProprietaAlfa, QStringLiteral("0"));
    EXPECT_EQ(disegno().pixel(u0), vuota);
    player->TSetProperty(QStringLiteral("u0"), ProprietaAlfa, QStringLiteral("50"));
    const QColor mezza = QColor(disegno().pixel(u0));
    // At half opacity the bead is blended with what is behind it, so it shows more red than the
    // full blue bead.
    EXPECT_GT(mezza.red(), piena.red());   // half way to the rod behind

    const QColor vassoio = QColor(disegno().pixel(ua3));
    EXPECT_GT(vassoio.blue(), vassoio.red() + 60);
    player->TSetProperty(QStringLiteral("ua3"), ProprietaVisibile, QStringLiteral("0"));
    const QColor vuoto = QColor(disegno().pixel(ua3));
    // Once the bead is hidden, the tray place is no longer clearly blue.
    EXPECT_LT(vuoto.blue(), vuoto.red() + 30) << "an empty place of the tray";
}

TEST_F(FilmatoAbacoProva, LeAsteHannoIlLoroColoreELeSecondeCinqueSonoPiuChiare)
{
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i)
            player->TSetProperty(NomeClipAsta(r, i), ProprietaVisibile, QStringLiteral("1"));
    const QImage img = disegno();
    auto colore = [&](int r, int i) {
        return QColor(img.pixel(nelPlayer(FilmatoAbaco::rettangoloClip(NomeClipAsta(r, i)).center())));
    };
    const QColor k = colore(RigaMigliaia, 0), h = colore(RigaCentinaia, 0), da = colore(RigaDecine, 0),
                 u = colore(RigaUnita, 0);
    EXPECT_TRUE(k.red() > 180 && k.green() > 150 && k.blue() < 100) << "thousands yellow";
    EXPECT_TRUE(h.green() > h.red() + 50 && h.green() > h.blue() + 50) << "hundreds green";
    EXPECT_TRUE(da.red() > da.green() + 80 && da.red() > da.blue() + 80) << "tens red";
    EXPECT_TRUE(u.blue() > u.red() + 80) << "units blue";
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        EXPECT_GT(colore(r, 7).lightness(), colore(r, 2).lightness()) << "row " << r;
}

} // namespace
