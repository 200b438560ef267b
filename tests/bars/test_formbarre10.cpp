// FormBarre10: the number buttons in the open slot's colour, wrong buttons
// put out one by one, a right one greying the rest; the switch to the typed
// window carrying the counts over; no control with the focus at a new
// addition, and nothing answering behind the log panel.
#include "tests/support/support.h"
#include "exercises/bars/formbarre10.h"
#include "exercises/bars/formbarre10tastiera.h"
#include "finestre_barre_prova.h"
#include "tests/support/tasti_prova.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using FormBarre10Prova = FinestreBarreProva;

void clicca(FormBarre10 *f, int i) { QTest::mouseClick(f->PulsanteNumero(i), Qt::LeftButton); }

// No answer button, no help, no next: where the focus may wait at a new addition.
bool FuocoNeutro(FormBarre10 *f)
{
    QWidget *fuoco = QApplication::focusWidget();
    for (int i = 0; i <= 10; ++i)
        if (fuoco == f->PulsanteNumero(i))
            return false;
    return fuoco && fuoco->window() == f && fuoco != f->PulsanteAiuto() && fuoco != f->PulsanteAvanti();
}

// The colour the screen shows on a button's face: a point inside its border,
// clear of the caption. The pointer is first taken off the buttons, so no
// hover highlight is read.
QColor Dipinta(FormBarre10 *f, int i)
{
    QTest::mouseMove(f->Picture1(), QPoint(2, 2));
    QWidget *b = f->PulsanteNumero(i);
    const QImage img = b->grab().toImage();
    return img.pixelColor(std::max(5, b->width() / 10), b->height() / 2);
}

// The buttons' colour for each covered bar: the open slot's.
QColor ColoreDellaCoperta(Barra coperta)
{
    switch (coperta) {
    case Barra::Somma:
        return QColor(255, 0, 0);
    case Barra::Addendo2:
        return QColor(0, 192, 0);
    case Barra::Addendo1:
        return QColor(0, 255, 255);
    }
    return QColor();
}

const QColor Spento(224, 224, 224);

TEST_F(FormBarre10Prova, PulsantiNelColoreDelloSlotAperto)
{
    struct Caso {
        int tipo;
        std::initializer_list<double> frazioni;
        QColor colore;
        int giusta;
    };
    const Caso casi[] = {
        {1, {0.55, 0.5}, QColor(255, 0, 0), 6},           // 6 = 3 + 3, the sum
        {2, {0.2, 0.55, 0.5}, QColor(0, 192, 0), 3},      // the second addend
        {2, {0.7, 0.55, 0.0}, QColor(0, 255, 255), 0},    // the first addend, 0
    };
    for (const Caso &c : casi) {
        CopioneCasuale({0.55, 0.5});
        FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
        ASSERT_NE(f, nullptr);
        CopioneCasuale(c.frazioni);
        QTest::keyClick(f, c.tipo == 1 ? Qt::Key_F1 : Qt::Key_F2);
        EXPECT_EQ(TipoEsercizio, c.tipo);
        EXPECT_EQ(f->RispostaEsatta(), c.giusta);
        for (int i = 0; i <= 10; ++i) {
            EXPECT_TRUE(f->PulsanteNumero(i)->isEnabled());
            EXPECT_EQ(Dipinta(f, i), c.colore) << "button " << i;
            EXPECT_EQ(f->PulsanteNumero(i)->text(), QString::number(i));
        }
        // The buttons stay in their row under the board.
        EXPECT_GT(f->PulsanteNumero(0)->y(), f->Picture1()->y() + f->Picture1()->height());
        clicca(f, c.giusta);
        EXPECT_EQ(NumeroEsatti, 1);
        ScaricaFinestreDiProva();
        NumeroEsatti = 0;
    }
}

// Wrong buttons one after another: each counts once and goes out; at the
// end only the right one is left; it solves the addition.
TEST_F(FormBarre10Prova, SbagliateUnaDopoLAltraPoiGiusta)
{
    FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
    ASSERT_NE(f, nullptr);
    const int giusta = f->RispostaEsatta();
    const QColor colore = ColoreDellaCoperta(f->modello().coperta());
    EXPECT_EQ(Dipinta(f, 0), colore);
    int errate = 0;
    for (int i = 0; i <= 10; ++i) {
        if (i == giusta)
            continue;
        clicca(f, i);
        ++errate;
        EXPECT_EQ(NumeroErrati, errate);
        EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  " + QString::number(errate));
        EXPECT_FALSE(f->PulsanteNumero(i)->isEnabled());
        EXPECT_EQ(Dipinta(f, i), colore) << "a wrong button keeps its colour: " << i;
        EXPECT_FALSE(f->ImgNo()->isHidden());
        EXPECT_TRUE(f->ImgSi()->isHidden());
        // A second click on a button that is out does nothing.
        clicca(f, i);
        EXPECT_EQ(NumeroErrati, errate);
    }
    EXPECT_EQ(errate, 10);
    EXPECT_EQ(suoni.size(), 10);
    EXPECT_EQ(suoni.count("no"), 10);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(f->PulsanteNumero(i)->isEnabled(), i == giusta);
    EXPECT_EQ(f->barra(f->modello().coperta())->text(), "?");
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());

    const int a1 = Addendo1, a2 = Addendo2, t = Totale;
    clicca(f, giusta);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(suoni.last(), "si");
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  1");
    EXPECT_EQ(f->n1()->text(), " " + QString::number(a1));
    EXPECT_EQ(f->n2()->text(), " " + QString::number(a2));
    EXPECT_EQ(f->n3()->text(), " " + QString::number(t));
    EXPECT_EQ(f->Label4(4)->text(), QString::number(t));
    EXPECT_TRUE(f->TestoLog().endsWith(QString("    %1 + %2 = %3\r\n")
                                           .arg(" " + QString::number(a1), " " + QString::number(a2),
                                                " " + QString::number(t))));
    for (int i = 0; i <= 10; ++i) {
        EXPECT_FALSE(f->PulsanteNumero(i)->isEnabled());
        EXPECT_EQ(Dipinta(f, i), i == giusta ? colore : Spento) << "button " << i;
    }
    EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->focusWidget(), f->PulsanteAvanti());
    clicca(f, giusta);
    EXPECT_EQ(NumeroEsatti, 1);

    // "avanti": all buttons back, in the new addition's colour.
    QTest::keyClick(f->PulsanteAvanti(), Qt::Key_Space);
    EXPECT_FALSE(f->modello().risolta());
    for (int i = 0; i <= 10; ++i) {
        EXPECT_TRUE(f->PulsanteNumero(i)->isEnabled());
        EXPECT_EQ(Dipinta(f, i), ColoreDellaCoperta(f->modello().coperta())) << "button " << i;
    }
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
}

TEST_F(FormBarre10Prova, AiutoSenzaSegnoDecinaECambioTipo)
{
    FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Line1(), nullptr);
    // Board geometry of this window: n1 in the board's corner.
    EXPECT_EQ(f->MargineAlto(), 0);
    EXPECT_EQ(f->MargineSinistro(), 0);
    QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
    EXPECT_EQ(quadrettiVisibili(f, Barra::Somma), Totale);
    EXPECT_EQ(quadrettiVisibili(f, Barra::Addendo1), Addendo1);
    EXPECT_EQ(f->elementiAiuto(Barra::Somma), 10);
    clicca(f, sbagliata(f));
    ASSERT_EQ(NumeroErrati, 1);
    QTest::keyClick(f, Qt::Key_F2);
    EXPECT_EQ(TipoEsercizio, 2);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(quadrettiVisibili(f, Barra::Somma), 0);
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(f->PulsanteNumero(i)->isEnabled());
}

// "Utilizza la tastiera" in the middle of an addition: the typed window opens
// with kind 1 and a new log; the counts come along; this window goes.
TEST_F(FormBarre10Prova, PassaggioAllaTastieraPortaIConteggi)
{
    FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
    ASSERT_NE(f, nullptr);
    clicca(f, f->RispostaEsatta());
    QTest::mouseClick(f->PulsanteAvanti(), Qt::LeftButton);
    clicca(f, sbagliata(f));
    clicca(f, f->RispostaEsatta() == 3 ? 4 : 3);
    ASSERT_EQ(NumeroEsatti, 1);
    ASSERT_EQ(NumeroErrati, 2);
    QTest::keyClick(f, Qt::Key_F3);
    ASSERT_EQ(TipoEsercizio, 3);

    // By its access key, as from the keyboard; the item sits before "Esci".
    const QList<QAction *> voci = f->menuBar()->actions();
    ASSERT_GE(voci.size(), 2);
    EXPECT_EQ(voci[voci.size() - 2], f->mnuTastiera());
    QTest::keyClick(f, Qt::Key_U, Qt::AltModifier);
    auto *t = qobject_cast<FormBarre10Tastiera *>(GestoreFinestre::istanza().attiva());
    ASSERT_NE(t, nullptr) << "Alt+U did not open the typed window";
    EXPECT_TRUE(f->scaricata());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 2);
    EXPECT_EQ(t->EtichettaEsatti()->text(), "Esatte:  1");
    EXPECT_EQ(t->EtichettaErrati()->text(), "Errate:  2");
    EXPECT_EQ(TipoEsercizio, 1);
    EXPECT_EQ(NumeroMassimo, 10);
    EXPECT_EQ(t->TestoLog().count("\r\n"), 3);
    EXPECT_EQ(t->modello().coperta(), Barra::Somma);
    // The typed window goes on counting from there.
    QTest::keyClicks(t->TestoInput(), QString::number(t->RispostaEsatta()));
    QTest::keyClick(t->TestoInput(), Qt::Key_Return);
    EXPECT_EQ(NumeroEsatti, 2);
    // Its exit leads to the bar menu, not back here.
    t->mnuEsci()->trigger();
    ASSERT_NE(GestoreFinestre::istanza().attiva(), nullptr);
    EXPECT_EQ(GestoreFinestre::istanza().attiva()->objectName(), "FormMenuBarre");
}

// No control is given the focus at a new addition: Space and Enter answer
// nothing, however the addition began; Tab still reaches the buttons.
TEST_F(FormBarre10Prova, NessunControlloHaIlFuocoAUnaNuovaAddizione)
{
    FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
    ASSERT_NE(f, nullptr);
    auto nessunaRisposta = [&](const char *come) {
        SCOPED_TRACE(come);
        QWidget *fuoco = QApplication::focusWidget();
        EXPECT_TRUE(FuocoNeutro(f)) << (fuoco ? fuoco->objectName().toStdString() : "none");
        tasto(Qt::Key_Space);
        tasto(Qt::Key_Return);
        EXPECT_EQ(NumeroEsatti + NumeroErrati, 0);
        EXPECT_TRUE(suoni.isEmpty());
        EXPECT_FALSE(f->modello().risolta());
    };
    nessunaRisposta("activation");
    // Solved with a click: "avanti" has the focus; Space on it, then the mouse.
    f->PulsanteNumero(f->RispostaEsatta())->click();
    EXPECT_EQ(QApplication::focusWidget(), f->PulsanteAvanti());
    tasto(Qt::Key_Space);
    NumeroEsatti = 0;
    suoni.clear();
    nessunaRisposta("avanti by Space");
    f->PulsanteNumero(f->RispostaEsatta())->click();
    QTest::mouseClick(f->PulsanteAvanti(), Qt::LeftButton);
    NumeroEsatti = 0;
    suoni.clear();
    nessunaRisposta("avanti by click");
    f->PulsanteNumero(f->RispostaEsatta())->click();
    tasto(Qt::Key_F2);
    NumeroEsatti = 0;
    suoni.clear();
    nessunaRisposta("F2");
    // The window comes to the front again: still no control.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(f);
    nessunaRisposta("back to the front");

    // The keyboard still reaches the buttons with Tab.
    tasto(Qt::Key_Tab);
    bool numero = false;
    for (int i = 0; i <= 10; ++i)
        numero = numero || QApplication::focusWidget() == f->PulsanteNumero(i);
    EXPECT_TRUE(numero);
}

// The log panel open: Space, Enter, Tab and the access keys of "aiuto" and
// "avanti" act on nothing behind.
TEST_F(FormBarre10Prova, ColPannelloApertoNessunPulsanteDietroRisponde)
{
    FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
    ASSERT_NE(f, nullptr);
    f->PulsanteNumero(0)->setFocus();
    f->mnuStampa()->trigger();
    for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right}) {
        tasto(k);
        EXPECT_TRUE(f->PictureStampa()->isAncestorOf(QApplication::focusWidget()));
    }
    // An access key would press its button at once.
    tasto(Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(f->PulsanteAiuto()->isDown());
    f->PulsanteAvanti()->setEnabled(true);
    tasto(Qt::Key_V, Qt::AltModifier);
    EXPECT_FALSE(f->PulsanteAvanti()->isDown());
    EXPECT_FALSE(f->PictureStampa()->isHidden());
    EXPECT_EQ(NumeroEsatti + NumeroErrati, 0);
    EXPECT_EQ(quadrettiVisibili(f, Barra::Somma), 0);
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(f->PulsanteNumero(i)->isEnabled());
}

} // namespace

namespace {

// Held keys as the display server sends them: a held Space or Enter on a
// number button counts one answer; on "avanti" after a right answer it starts
// one new addition and answers nothing (the focus lands on a number button
// meanwhile).
TEST_F(FinestreBarreProva, FormBarre10UnTastoTenutoContaUnaVolta)
{
    using namespace tasti_prova;
    FormBarre10 *f = apri<FormBarre10>("FormBarre10", 10);
    ASSERT_NE(f, nullptr);
    unsigned long long t = 100000;
    for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return}) {
        const int giusta = f->RispostaEsatta();
        const int errata = giusta == 0 ? 1 : 0;
        const int esatte = NumeroEsatti, errate = NumeroErrati;
        f->PulsanteNumero(errata)->setFocus();
        t = TieniPremuto(Ingresso(f->PulsanteNumero(errata)), tasto, 20, t);
        EXPECT_EQ(NumeroErrati, errate + 1) << "key " << tasto;
        EXPECT_EQ(NumeroEsatti, esatte);
        f->PulsanteNumero(giusta)->setFocus();
        t = TieniPremuto(Ingresso(f->PulsanteNumero(giusta)), tasto, 20, t);
        EXPECT_EQ(NumeroEsatti, esatte + 1);
        EXPECT_EQ(NumeroErrati, errate + 1);
        ASSERT_EQ(f->focusWidget(), f->PulsanteAvanti());
        t = TieniPremuto(Ingresso(f->PulsanteAvanti()), tasto, 20, t);
        EXPECT_FALSE(f->modello().risolta()) << "key " << tasto;
        EXPECT_EQ(NumeroEsatti, esatte + 1) << "key " << tasto;
        EXPECT_EQ(NumeroErrati, errate + 1) << "key " << tasto;
        for (int i = 0; i <= 10; ++i)
            EXPECT_TRUE(f->PulsanteNumero(i)->isEnabled()) << i;
    }
}

} // namespace
