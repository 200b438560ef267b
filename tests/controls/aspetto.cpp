// A small demo window hosting the three controls, drawn: one red key, the
// others grey, every key's caption or picture drawn, the entry box grouping
// the confirmed value. (tools/schermate saves the same views as pictures.)
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "controls/testo_input_numerico.h"
#include "controls/tasto_scansione.h"
#include "tests/support/tasti_prova.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DemoControlli : public QWidget {
public:
    DemoControlli()
    {
        setWindowTitle(QStringLiteral("Controlli"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 192));
        setPalette(pal);
        setAutoFillBackground(true);
        resize(760, 300);
        numerica = new TastieraNumericaScansione(this);
        numerica->setGeometry(20, 20, 7575 / 15, 40);
        hdu = new TastieraHDUScansione(this, DatiProgetto{{"KVisibile", false}});
        hdu->setGeometry(20, 90, 4095 / 15, 40);
        casella = new TestoInputNumerico(this);
        casella->setGeometry(20, 170, 200, 60);
        casella->setDimensioneTesto(24);
        casella->Reimposta();
        stato = new QLabel(this);
        stato->setGeometry(320, 170, 400, 60);
        QObject::connect(numerica, &TastieraScansione::ComunicaPulsante, stato,
                         [this](int16_t t) { stato->setText(QStringLiteral("numerica: %1").arg(t)); });
        QObject::connect(hdu, &TastieraScansione::ComunicaPulsante, stato,
                         [this](int16_t t) { stato->setText(QStringLiteral("hdu: %1").arg(t)); });
    }
    TastieraNumericaScansione *numerica;
    TastieraHDUScansione *hdu;
    TestoInputNumerico *casella;
    QLabel *stato;
};

// The colour of a key's face near its top left corner (inside the bevel,
// away from caption and picture).
QColor faccia(const QImage &img, const TastieraScansione &t, int tasto)
{
    const QRect r = t.Tasto(tasto)->geometry();
    return img.pixelColor(r.x() + 3, r.y() + 3);
}

void controllaEvidenziato(const QImage &img, const TastieraScansione &t, int atteso)
{
    SCOPED_TRACE(testing::Message() << "highlight expected on " << atteso);
    for (int i = 0; i < t.numeroTasti(); ++i) {
        if (t.Tasto(i)->isHidden())
            continue;
        EXPECT_EQ(faccia(img, t, i), i == atteso ? QColor(255, 0, 0) : QColor(224, 224, 224)) << "key " << i;
    }
}

// Some pixel inside the key differs from its face: a caption or picture was drawn.
bool disegnato(const QImage &img, const TastieraScansione &t, int tasto)
{
    const QRect r = t.Tasto(tasto)->geometry().adjusted(6, 6, -6, -6);
    const QColor f = faccia(img, t, tasto);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != f)
                return true;
    return false;
}

TEST(Aspetto, TastiereInEntrambiIModiECasella)
{
    DemoControlli demo;
    demo.show();
    demo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&demo));

    // Stepped: the highlight moved by Space onto key 3.
    TastieraNumericaScansione *n = demo.numerica;
    n->DisattivaAvanti();
    n->Attiva();
    for (int i = 0; i < 3; ++i)
        tasti_prova::Batti(n->RicevitoreTasti(), Qt::Key_Space);
    QImage img = n->grab().toImage();
    controllaEvidenziato(img, *n, 3);
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(disegnato(img, *n, i)) << "numeric key " << i;
    EXPECT_EQ(n->Tasto(13)->isEnabled(), false);

    // Automatic, frozen on the next key after a right answer.
    n->setScansioneAutomatica(true);
    n->AttivaAvanti();
    img = n->grab().toImage();
    controllaEvidenziato(img, *n, 13);
    n->SelezionaCestino();
    img = n->grab().toImage();
    controllaEvidenziato(img, *n, 10);
    n->Disattiva();

    // The place-value keypad without "k", stepped then automatic.
    TastieraHDUScansione *h = demo.hdu;
    h->Attiva();
    tasti_prova::Batti(h->RicevitoreTasti(), Qt::Key_Space);
    img = h->grab().toImage();
    controllaEvidenziato(img, *h, 2);
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(disegnato(img, *h, i)) << "place-value key " << i;
    h->setScansioneAutomatica(true);
    h->setTempoScansione(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->Prossimo() == 3; }, 10000));
    img = h->grab().toImage();
    controllaEvidenziato(img, *h, 3);
    h->Disattiva();

    // The entry box typing, then showing the confirmed value.
    TestoInputNumerico *c = demo.casella;
    QTest::keyClicks(c->CasellaInput(), QStringLiteral("1234"));
    c->TerminaInserimento();
    EXPECT_EQ(c->CasellaOutput()->text(), QStringLiteral("1 234"));
}

} // namespace
