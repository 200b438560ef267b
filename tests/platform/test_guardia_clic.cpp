// Two guards of every window, with a clock the tests step by hand.
// The pause after a window comes to the front: presses, their releases and
// double clicks are ignored for a short while, keys are not.
// Covering panels: while one is shown nothing behind it takes the focus, a
// key, a click or an access key; the menus stay live.
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/support/support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts what reaches it from the mouse.
class Bersaglio : public QWidget {
public:
    int pressioni = 0, rilasci = 0, doppi = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++pressioni; }
    void mouseReleaseEvent(QMouseEvent *) override { ++rilasci; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doppi; }
};

// A window with a button, a target, an answer box, and a panel that covers
// them all with two buttons of its own.
class FinestraClic : public Form {
public:
    explicit FinestraClic(const QString &nome = QStringLiteral("FormClic")) : Form(nome, 6000, 4000)
    {
        pulsante = colloca(new QPushButton(QStringLiteral("&Avanti")), "Command1", 300, 300, 1500, 600);
        bersaglio = colloca(new Bersaglio, "Picture1", 2000, 300, 1500, 600);
        casella = colloca(new QLineEdit, "TestoInput", 300, 1200, 1500, 600);
        pannello = colloca(new QWidget, "PictureStampa", 0, 0, 6000, 4000);
        primo = colloca(new QPushButton(QStringLiteral("Stampa")), "CommandStampa", 300, 300, 1500, 600, pannello);
        secondo = colloca(new QPushButton(QStringLiteral("Chiudi")), "CommandChiudi", 300, 1200, 1500, 600, pannello);
        pannello->setAutoFillBackground(true);
        pannello->hide();
        registraPannelloCoprente(pannello, primo);
        QMenu *m = aggiungiMenu("mnuFile", "File");
        esci = aggiungiVoce(m, "mnuEsci", "Esci", QKeySequence("Ctrl+E"));
        connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        connect(esci, &QAction::triggered, [this] { ++uscite; });
    }
    void Form_Load() override { registraLayout(); }

    QPushButton *pulsante;
    Bersaglio *bersaglio;
    QLineEdit *casella;
    QWidget *pannello;
    QPushButton *primo;
    QPushButton *secondo;
    QAction *esci;
    int clic = 0;
    int uscite = 0;
};

class Guardie : public ConFinestre<> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        auto &g = GestoreFinestre::istanza();
        g.impostaOrologio([this] { return ora; });
        g.impostaPausaClic(500);
    }
    void TearDown() override
    {
        ConFinestre::TearDown();
        auto &g = GestoreFinestre::istanza();
        g.impostaPausaClic(0);
        g.impostaOrologio({});
    }

    FinestraClic *mostra(const QString &nome = QStringLiteral("FormClic"))
    {
        auto *f = new FinestraClic(nome);
        GestoreFinestre::istanza().mostra(f);
        QApplication::setActiveWindow(f);
        return f;
    }

    qint64 ora = 10000;
};

TEST_F(Guardie, UnaPressioneSubitoDopoLaComparsaEIgnorata)
{
    struct Caso {
        int dopo;   // milliseconds after the window was shown
        int clic;
    };
    const Caso casi[] = {{0, 0}, {100, 0}, {499, 0}, {500, 1}, {900, 1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dopo);
        ora = 10000;
        FinestraClic *f = mostra();
        EXPECT_TRUE(GestoreFinestre::istanza().inPausaClic(f->pulsante));
        f->casella->setFocus();
        ora += c.dopo;
        // From the window system, as the pupil clicks: an ignored press does
        // not give the button the focus either.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, f->pulsante->mapTo(f, f->pulsante->rect().center()));
        EXPECT_EQ(f->clic, c.clic);
        EXPECT_EQ(QApplication::focusWidget() == f->pulsante, c.clic == 1);
        // Sent to the button itself.
        ora = 10000;
        GestoreFinestre::istanza().avviaPausaClic(f);
        ora += c.dopo;
        QTest::mouseClick(f->pulsante, Qt::LeftButton);
        EXPECT_EQ(f->clic, 2 * c.clic);
        ScaricaFinestreDiProva();
    }
}

TEST_F(Guardie, IlRilascioEIlDoppioClicDiUnaPressioneIgnorataLoSonoAnche)
{
    FinestraClic *f = mostra();
    Bersaglio *b = f->bersaglio;
    ora += 400;
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseDClick(b, Qt::LeftButton);
    ora += 300;   // the pause is over, but this release belongs to an ignored press
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(b->pressioni + b->rilasci + b->doppi, 0);
    // The next press is the pupil's own.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(b->pressioni, 1);
    EXPECT_EQ(b->rilasci, 1);
}

TEST_F(Guardie, LaTastieraNonAspetta)
{
    FinestraClic *f = mostra();
    f->pulsante->setFocus();
    QTest::keyClick(f->pulsante, Qt::Key_Space);
    EXPECT_EQ(f->clic, 1);
    QTest::keyClick(f->casella, Qt::Key_7);
    EXPECT_EQ(f->casella->text(), "7");
}

TEST_F(Guardie, LaFinestraCheTornaDavantiRiprendeLaPausa)
{
    FinestraClic *dietro = mostra("FormDietro");
    ora += 5000;
    FinestraClic *davanti = mostra("FormDavanti");
    ora += 5000;
    GestoreFinestre::istanza().scarica(davanti);
    ASSERT_EQ(GestoreFinestre::istanza().attiva(), dietro);
    ora += 100;
    QTest::mouseClick(dietro->pulsante, Qt::LeftButton);
    EXPECT_EQ(dietro->clic, 0);
    ora += 500;
    QTest::mouseClick(dietro->pulsante, Qt::LeftButton);
    EXPECT_EQ(dietro->clic, 1);
}

TEST_F(Guardie, OgniFinestraNonSoloQuelleDelGestore_MaNonIMenu)
{
    // A dialog (a message box, the print dialog) pauses as it appears.
    QDialog dialogo;
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    int premuti = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++premuti; });
    dialogo.show();
    ora += 200;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(premuti, 0);
    ora += 300;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(premuti, 1);

    // A menu opened by a press takes the release that picks an item at once.
    QMenu menu;
    QAction *voce = menu.addAction(QStringLiteral("voce"));
    int scelte = 0;
    QObject::connect(voce, &QAction::triggered, [&] { ++scelte; });
    menu.popup(QPoint(10, 10));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(voce).center());
    EXPECT_EQ(scelte, 1);
}

TEST_F(Guardie, LaPausaDalDesktopAlmenoOttoDecimi_ZeroLaSpegne)
{
    auto &g = GestoreFinestre::istanza();
    g.impostaPausaClic(-1);
    EXPECT_GE(g.pausaClic(), 800);
    EXPECT_GE(g.pausaClic(), QGuiApplication::styleHints()->mouseDoubleClickInterval());
    g.impostaPausaClic(0);
    FinestraClic *f = mostra();
    EXPECT_FALSE(g.inPausaClic(f));
    QTest::mouseClick(f->pulsante, Qt::LeftButton);
    EXPECT_EQ(f->clic, 1);
}

TEST_F(Guardie, DietroIlPannelloNienteFuocoTastiClicOTastiDiAccesso)
{
    GestoreFinestre::istanza().impostaPausaClic(0);
    FinestraClic *f = mostra();
    f->casella->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f->casella);
    auto tasto = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget *fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco);
        QTest::keyClick(fuoco, Qt::Key(k), m);
    };

    f->pannello->show();
    EXPECT_EQ(f->pannelloCoprente(), f->pannello);
    // A click on a control behind does nothing.
    QTest::mouseClick(f->pulsante, Qt::LeftButton);
    QTest::mouseClick(f->bersaglio, Qt::LeftButton);
    EXPECT_EQ(f->bersaglio->pressioni, 0);
    EXPECT_EQ(f->clic, 0);
    EXPECT_EQ(QApplication::focusWidget(), f->primo);
    // Tab and the arrows go round the panel's own buttons.
    for (int k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right}) {
        tasto(k);
        EXPECT_TRUE(f->pannello->isAncestorOf(QApplication::focusWidget()));
    }
    tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f->pannello->isAncestorOf(QApplication::focusWidget()));
    // Typed digits and Enter land nowhere behind.
    QTest::keyClicks(QApplication::focusWidget(), "20");
    tasto(Qt::Key_Return);
    EXPECT_EQ(f->casella->text(), "");
    // The code gives the box the focus: the panel keeps it.
    f->casella->setFocus();
    EXPECT_TRUE(f->pannello->isAncestorOf(QApplication::focusWidget()));
    // Keys sent to a control behind do nothing.
    QTest::keyClicks(f->casella, "20");
    EXPECT_EQ(f->casella->text(), "");
    // Raised by the code, it stays behind the panel.
    f->casella->raise();
    QWidget *davanti = f->cliente()->childAt(f->casella->geometry().center());
    EXPECT_TRUE(davanti == f->pannello || f->pannello->isAncestorOf(davanti));
    // The button's access key does nothing (an access key presses the button
    // at once and lets it go a moment later); the menus stay live.
    tasto(Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(f->pulsante->isDown());
    EXPECT_EQ(f->clic, 0);
    tasto(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(f->uscite, 1);

    // Hidden: the box has the focus again, and everything acts as before.
    f->pannello->hide();
    EXPECT_EQ(f->pannelloCoprente(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f->casella);
    tasto(Qt::Key_4);
    EXPECT_EQ(f->casella->text(), "4");
    tasto(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(f->pulsante->isDown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->clic == 1; }));
    tasto(Qt::Key_Tab);
    EXPECT_FALSE(f->pannello->isAncestorOf(QApplication::focusWidget()));
}

} // namespace
