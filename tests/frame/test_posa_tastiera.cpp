// Placing a scanning keypad over its placeholder and setting up its scanning
// from the settings, as every scanning window does; and a keypad frozen on
// its next key in a window that the pupil's desktop resizes.
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "frame/posa_tastiera.h"
#include "frame/stato.h"
#include "platform/form.h"
#include "tests/support/support.h"
#include "tests/support/tasti_prova.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the keypad's geometry at each resize and move it hears.
class Geometrie : public QObject {
public:
    std::vector<QRect> viste;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
            viste.push_back(static_cast<QWidget *>(o)->geometry());
        return false;
    }
};

// A window of the program with a hidden placeholder and its keypad.
class FinestraTastiera : public Form {
public:
    FinestraTastiera() : Form(QStringLiteral("FormProvaTastiera"), 11190, 7500)
    {
        pannello = colloca(new QWidget, QStringLiteral("Pannello"), 600, 600, 9000, 3000);
        segnaposto = colloca(new QLabel, QStringLiteral("LabelDimensioneTastiera"), 3240, 6600, 7455, 495);
        segnaposto->hide();
        nelPannello = colloca(new QLabel, QStringLiteral("LabelNelPannello"), 300, 450, 6000, 400, pannello);
        nelPannello->hide();
        tastiera = colloca(new TastieraNumericaScansione, QStringLiteral("TastieraNumericaScansione1"), 3240,
                           6600, 7575, 540);
    }
    QWidget *pannello;
    QLabel *segnaposto;
    QLabel *nelPannello;
    TastieraNumericaScansione *tastiera;
};

class PosaTastieraProva : public StatoPulito {
protected:
    // The window laid out (at its design size, or the size given) and shown.
    bool apri(FinestraTastiera &f, QSize dimensione = QSize())
    {
        if (dimensione.isValid())
            f.resize(dimensione);
        f.registraLayout();
        f.show();
        return QTest::qWaitForWindowExposed(&f);
    }
};

} // namespace

TEST_F(PosaTastieraProva, LaTastieraPrendeLarghezzaAltoESinistraDelSegnaposto)
{
    FinestraTastiera f;
    ASSERT_TRUE(apri(f));
    TastieraNumericaScansione *t = f.tastiera;
    const QRect s = f.segnaposto->geometry();
    t->move(0, 0);
    Geometrie g;
    t->installEventFilter(&g);
    PosaTastieraSu(t, f.segnaposto);
    t->removeEventFilter(&g);
    EXPECT_EQ(t->pos(), s.topLeft());
    EXPECT_EQ(t->width(), s.width());
    // Its own height, from the width (7455 twips: one key every 532 twips).
    EXPECT_EQ(t->height(), ControlloUtente::pixel(ControlloUtente::twips(s.width()) / 14));
    EXPECT_NE(t->height(), s.height());
    // The width first (at the old place), then the top, then the left.
    ASSERT_GE(g.viste.size(), 3u);
    EXPECT_EQ(g.viste.front().width(), s.width());
    EXPECT_NE(g.viste.front().topLeft(), s.topLeft());
    EXPECT_EQ(g.viste.back().topLeft(), s.topLeft());
    bool altoPrimaDellaSinistra = false;
    for (const QRect &r : g.viste)
        altoPrimaDellaSinistra |= r.y() == s.y() && r.x() != s.x();
    EXPECT_TRUE(altoPrimaDellaSinistra);

    // A placeholder inside a panel: the keypad lands where it is seen.
    PosaTastieraSu(t, f.nelPannello);
    EXPECT_EQ(t->geometry().topLeft(), f.nelPannello->geometry().topLeft() + f.pannello->pos());
    EXPECT_EQ(t->width(), f.nelPannello->width());
    // Nothing to place, or nothing to place it on: nothing happens.
    PosaTastieraSu(nullptr, f.segnaposto);
    PosaTastieraSu(t, nullptr);
    EXPECT_EQ(t->width(), f.nelPannello->width());
}

// Windows place their keypads while they are still hidden and set them up
// before showing them: the layout comes at once, and what the window set up
// is still there when the keypad appears.
TEST_F(PosaTastieraProva, UnaTastieraNascostaSiImpaginaSubito)
{
    FinestraTastiera f;
    ASSERT_TRUE(apri(f));
    TastieraNumericaScansione *t = f.tastiera;
    t->hide();
    PosaTastieraSu(t, f.segnaposto);
    EXPECT_EQ(t->height(), ControlloUtente::pixel(ControlloUtente::twips(f.segnaposto->width()) / 14));
    t->Attiva();
    t->DisattivaAvanti();
    t->SelezionaCestino();
    t->show();
    QApplication::processEvents();
    EXPECT_EQ(t->posizioneEvidenziata(), 10);
    t->Disattiva();
}

// The scanning the settings ask for, on both keypads: stepped scanning sets
// only the mode; every other input mode sets the mode, then the step.
TEST_F(PosaTastieraProva, LaScansioneSecondoLeImpostazioni)
{
    const struct {
        int16_t modalita;
        bool automatica;
        int16_t tempo;
        QStringList impostate;
    } casi[] = {
        {InputScansioneManuale, false, 9, {"ScansioneAutomatica"}},
        {InputScansioneAutomatica, true, 7, {"ScansioneAutomatica", "TempoScansione"}},
        {InputMouse, true, 7, {"ScansioneAutomatica", "TempoScansione"}},
        {InputTastieraZF, true, 7, {"ScansioneAutomatica", "TempoScansione"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.modalita);
        ModalitaInput = c.modalita;
        DurataPassoScansione = 7;
        EXPECT_EQ(ScansioneDalleImpostazioni().automatica, c.automatica);

        TastieraNumericaScansione n;
        TastieraHDUScansione h;
        for (TastieraScansione *t : {(TastieraScansione *)&n, (TastieraScansione *)&h}) {
            t->setTempoScansione(9);
            t->setScansioneAutomatica(!c.automatica);
        }
        QSignalSpy spiaN(&n, &ControlloUtente::ProprietaModificata);
        QSignalSpy spiaH(&h, &ControlloUtente::ProprietaModificata);
        ImpostaScansione(&n);
        ImpostaScansione(&h);
        for (TastieraScansione *t : {(TastieraScansione *)&n, (TastieraScansione *)&h}) {
            EXPECT_EQ(t->ScansioneAutomatica(), c.automatica);
            EXPECT_EQ(t->TempoScansione(), c.tempo);
        }
        for (QSignalSpy *spia : {&spiaN, &spiaH}) {
            QStringList impostate;
            for (const QList<QVariant> &a : *spia)
                impostate << a.at(0).toString();
            EXPECT_EQ(impostate, c.impostate);
        }
    }
    ImpostaScansione(static_cast<TastieraNumericaScansione *>(nullptr));
}

// The whole road: a keypad placed over its placeholder in a window, frozen
// on its next key after a right answer, then the window is resized (wider,
// then only taller): the switch still reaches the next key.
TEST_F(PosaTastieraProva, LaTastieraBloccataSopravviveAlRidimensionamentoDellaFinestra)
{
    ModalitaInput = InputScansioneManuale;
    FinestraTastiera f;
    ASSERT_TRUE(apri(f, QSize(800, 560)));
    TastieraNumericaScansione *t = f.tastiera;
    std::vector<int> comunicati;
    QObject::connect(t, &TastieraScansione::ComunicaPulsante, [&](int16_t k) { comunicati.push_back(k); });
    PosaTastieraSu(t, f.segnaposto);
    ImpostaScansione(t);
    t->Attiva();
    t->DisattivaAvanti();
    tasti_prova::Batti(t->RicevitoreTasti(), Qt::Key_Space);
    t->AttivaAvanti();

    for (const QSize dimensione : {QSize(1000, 700), QSize(1000, 760), QSize(700, 500)}) {
        SCOPED_TRACE(dimensione.width() * 10000 + dimensione.height());
        const int larghezza = t->width();
        f.cliente()->resize(dimensione);
        f.ridimensiona();
        QApplication::processEvents();
        EXPECT_EQ(t->posizioneEvidenziata(), 13);
        EXPECT_EQ(t->height(), ControlloUtente::pixel(ControlloUtente::twips(t->width()) / 14));
        if (dimensione.height() == 760) {
            EXPECT_EQ(t->width(), larghezza);
        }
    }
    tasti_prova::Batti(t->RicevitoreTasti(), Qt::Key_Return);
    EXPECT_EQ(comunicati, std::vector<int>{13});
    t->Disattiva();
}

// On a screen much wider than the design the keys grow with the width: the
// keypad would run past the window's bottom. It stays inside instead,
// narrower and centred on its place, its height still its own; and so after
// the window is resized again.
TEST_F(PosaTastieraProva, SuUnoSchermoLargoLaTastieraRestaNellaFinestra)
{
    FinestraTastiera f;
    ASSERT_TRUE(apri(f));
    TastieraNumericaScansione *t = f.tastiera;
    for (const QSize dimensione : {QSize(1600, 500), QSize(1900, 520)}) {
        SCOPED_TRACE(dimensione.width());
        f.cliente()->resize(dimensione);
        f.ridimensiona();
        QApplication::processEvents();
        if (dimensione.width() == 1600)
            PosaTastieraSu(t, f.segnaposto);
        // The width the place gives would not fit.
        const QRect s = f.segnaposto->geometry();
        ASSERT_GT(s.y() + ControlloUtente::pixel(ControlloUtente::twips(s.width()) / 14), dimensione.height());
        EXPECT_LE(t->geometry().bottom(), dimensione.height() - 1);
        EXPECT_GE(t->geometry().bottom(), dimensione.height() - 3) << "as wide as the room allows";
        EXPECT_EQ(t->y(), s.y());
        EXPECT_NEAR(t->geometry().center().x(), s.center().x(), 1);
        EXPECT_EQ(t->height(), ControlloUtente::pixel(ControlloUtente::twips(t->width()) / 14));
    }
}
