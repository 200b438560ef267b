// The typed bar windows FormBarre20 and FormBarre10Tastiera, driven by keys
// and clicks as a pupil drives them; the board's layout, the help squares,
// the kinds, the log, the focus in the box at every new addition and nothing
// typed reaching behind the log panel; the bar menu opening FormBarre20.
#include "tests/support/support.h"
#include "exercises/bars/finestra_barre_digitata.h"
#include "exercises/bars/formbarre10.h"
#include "finestre_barre_prova.h"
#include "frame/finestra_esercizio.h"
#include "frame/lingua.h"
#include "tests/support/tasti_prova.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

struct Digitata {
    const char *nome;
    int massimo;
};

class FinestraDigitata : public FinestreBarreProva, public testing::WithParamInterface<Digitata> {
protected:
    FinestraBarreDigitata *apriParam() { return apri<FinestraBarreDigitata>(GetParam().nome, GetParam().massimo); }

    static void digita(FinestraBarreDigitata *f, const QString &testo)
    {
        QTest::keyClicks(f->TestoInput(), testo);
    }
    static void invio(FinestraBarreDigitata *f) { QTest::keyClick(f->TestoInput(), Qt::Key_Return); }
    static void rispondi(FinestraBarreDigitata *f, int numero)
    {
        f->TestoInput()->clear();
        digita(f, QString::number(numero));
        invio(f);
    }
};

// Loading and activation: counters at 0, the smiling face, kind 1 with its
// tick, the log heading, the help squares made for the largest sum, the first
// addition on the board with the box over its open slot.
TEST_P(FinestraDigitata, AperturaPrimaAddizione)
{
    NumeroEsatti = 4;   // the menu sets them to 0; the window shows what it finds
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    const int n = GetParam().massimo;
    EXPECT_EQ(TipoEsercizio, 1);
    EXPECT_TRUE(f->mnuRossa()->isChecked());
    EXPECT_FALSE(f->mnuGiallaVerde()->isChecked());
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  4");
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  0");
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_TRUE(f->PulsanteAvanti()->isVisible());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->TestoLog(), QString("\r\n     Esercizi con le barre - somme fino a %1\r\n\r\n").arg(n));
    for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma})
        EXPECT_EQ(f->elementiAiuto(b), n);
    EXPECT_EQ(f->Line1() != nullptr, n == 20);
    // Kind 1: the sum covered, the box over slot 4, empty and in red.
    EXPECT_GE(Totale, 1);
    EXPECT_LE(Totale, n);
    EXPECT_EQ(f->RispostaEsatta(), Totale);
    EXPECT_EQ(f->n3()->text(), "?");
    EXPECT_EQ(f->n1()->text(), " " + QString::number(Addendo1));
    EXPECT_EQ(f->Label3()->text(), IstruzioneBarraRossa);
    EXPECT_EQ(f->Label4(0)->text(), QString::number(Addendo1));
    EXPECT_EQ(f->Label4(4)->text(), "");
    EXPECT_EQ(f->TestoInput()->geometry(), f->Label4(4)->geometry());
    EXPECT_EQ(f->TestoInput()->text(), "");
    EXPECT_FALSE(f->TestoInput()->bloccata());
    EXPECT_EQ(f->focusWidget(), f->TestoInput());
    EXPECT_EQ(f->TestoInput()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(f->Label4(0)->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(f->Label4(2)->palette().color(QPalette::WindowText), QColor(0, 192, 0));
}

// A right answer typed and confirmed with Enter.
TEST_P(FinestraDigitata, RispostaGiusta)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    const int a1 = Addendo1, a2 = Addendo2, t = Totale;
    digita(f, QString::number(f->RispostaEsatta()));
    EXPECT_TRUE(suoni.isEmpty());   // typing is not answering
    invio(f);
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(suoni, QStringList{"si"});
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  1");
    // The bars show their numbers, the sentence is complete.
    EXPECT_EQ(f->n1()->text(), " " + QString::number(a1));
    EXPECT_EQ(f->n2()->text(), " " + QString::number(a2));
    EXPECT_EQ(f->n3()->text(), " " + QString::number(t));
    EXPECT_EQ(f->Label4(0)->text(), QString::number(a1));
    EXPECT_EQ(f->Label4(2)->text(), QString::number(a2));
    EXPECT_EQ(f->Label4(4)->text(), QString::number(t));
    // The log line, the box locked with the answer in it, "avanti" ready.
    EXPECT_TRUE(f->TestoLog().endsWith(QString("    %1 + %2 = %3\r\n")
                                           .arg(" " + QString::number(a1), " " + QString::number(a2),
                                                " " + QString::number(t))));
    EXPECT_TRUE(f->TestoStampa()->toPlainText().contains(QString(" + ") + " " + QString::number(a2)));
    EXPECT_TRUE(f->TestoInput()->bloccata());
    EXPECT_EQ(f->TestoInput()->text(), QString::number(t));
    EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->focusWidget(), f->PulsanteAvanti());

    // Enter again in the locked box, and digits: nothing happens.
    const QString log = f->TestoLog();
    f->TestoInput()->setFocus();
    digita(f, "5");
    invio(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(f->TestoLog(), log);
    EXPECT_EQ(f->TestoInput()->text(), QString::number(t));

    // "avanti" by a click: the next addition, the box open again.
    QTest::mouseClick(f->PulsanteAvanti(), Qt::LeftButton);
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->TestoInput()->text(), "");
    EXPECT_FALSE(f->TestoInput()->bloccata());
    EXPECT_EQ(f->focusWidget(), f->TestoInput());
    EXPECT_EQ(f->n3()->text(), "?");
    // The face of the last answer stays.
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_EQ(NumeroEsatti, 1);
}

// Enter on "avanti" starts the next addition; its release reaches the
// emptied box and counts nothing.
TEST_P(FinestraDigitata, InvioSuAvanti)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    rispondi(f, f->RispostaEsatta());
    ASSERT_EQ(f->focusWidget(), f->PulsanteAvanti());
    QTest::keyPress(f->PulsanteAvanti(), Qt::Key_Return);
    EXPECT_EQ(f->focusWidget(), f->TestoInput());
    EXPECT_EQ(f->n3()->text(), "?");
    QTest::keyRelease(f->TestoInput(), Qt::Key_Return);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    // A held Enter (auto-repeated presses) does not skip the solved addition.
    rispondi(f, f->RispostaEsatta());
    const int totale = Totale;
    tasti_prova::Abbassa(f->PulsanteAvanti(), Qt::Key_Return, true);
    EXPECT_TRUE(f->modello().risolta());
    EXPECT_EQ(Totale, totale);
}

// A wrong answer: the same addition stays, every Enter counts again, the box
// keeps its text and the focus.
TEST_P(FinestraDigitata, RispostaSbagliata)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    const int t = Totale, a1 = Addendo1, giusta = f->RispostaEsatta();
    const QString errata = QString::number(sbagliata(f));
    digita(f, errata);
    invio(f);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  1");
    EXPECT_TRUE(f->ImgSi()->isHidden());
    EXPECT_FALSE(f->ImgNo()->isHidden());
    EXPECT_EQ(suoni, QStringList{"no"});
    invio(f);
    invio(f);
    EXPECT_EQ(NumeroErrati, 3);
    EXPECT_EQ(suoni, (QStringList{"no", "no", "no"}));
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(Totale, t);
    EXPECT_EQ(Addendo1, a1);
    EXPECT_EQ(f->RispostaEsatta(), giusta);
    EXPECT_EQ(f->n3()->text(), "?");
    EXPECT_EQ(f->TestoInput()->text(), errata);
    EXPECT_FALSE(f->TestoInput()->bloccata());
    EXPECT_EQ(f->focusWidget(), f->TestoInput());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->TestoLog().count("\r\n"), 3);   // the heading alone
    // Corrected: right at last, and the face turns.
    rispondi(f, giusta);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
}

// What the box takes: digits and Backspace only, two at most; Enter on a
// blank box counts nothing; a leading zero is allowed.
TEST_P(FinestraDigitata, FiltroDellaCasella)
{
    CopioneCasuale({0.3, 0.5});   // 0.3 * 20 + 1 = 7 (bars of 20) or 0.3 * 10 + 1 = 4 (bars of 10)
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    const int giusta = f->RispostaEsatta();
    ASSERT_LT(giusta, 10);
    invio(f);
    EXPECT_EQ(NumeroErrati + NumeroEsatti, 0);
    digita(f, "a+ -.x");
    EXPECT_EQ(f->TestoInput()->text(), "");
    digita(f, "1a2b3");
    EXPECT_EQ(f->TestoInput()->text(), "12");
    QTest::keyClick(f->TestoInput(), Qt::Key_Backspace);
    EXPECT_EQ(f->TestoInput()->text(), "1");
    QTest::keyClick(f->TestoInput(), Qt::Key_Backspace);
    EXPECT_EQ(f->TestoInput()->text(), "");
    invio(f);
    EXPECT_EQ(NumeroErrati + NumeroEsatti, 0);
    // A paste of letters is refused; a paste of digits goes in.
    f->TestoInput()->insert(QStringLiteral("ab"));
    EXPECT_EQ(f->TestoInput()->text(), "");
    // 0 then the digit: right.
    digita(f, "0" + QString::number(giusta));
    invio(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(CasellaRisposta::Valore("  7x"), 7);
    EXPECT_EQ(CasellaRisposta::Valore("x7"), 0);
    EXPECT_EQ(CasellaRisposta::Valore("07"), 7);
}

// F1, F2, F3 in the middle of an addition: a new addition of the chosen kind
// at once, the box emptied and open again; nothing is counted or logged.
TEST_P(FinestraDigitata, CambioDiTipoNonConta)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    rispondi(f, sbagliata(f));
    ASSERT_EQ(NumeroErrati, 1);
    digita(f, "3");
    const QString log = f->TestoLog();
    suoni.clear();

    QTest::keyClick(f, Qt::Key_F2);
    EXPECT_EQ(TipoEsercizio, 2);
    EXPECT_FALSE(f->mnuRossa()->isChecked());
    EXPECT_TRUE(f->mnuGiallaVerde()->isChecked());
    EXPECT_FALSE(f->mnuTutteBarre()->isChecked());
    EXPECT_NE(f->modello().coperta(), Barra::Somma);
    EXPECT_EQ(f->TestoInput()->text(), "");
    EXPECT_FALSE(f->TestoInput()->bloccata());
    EXPECT_EQ(f->focusWidget(), f->TestoInput());
    const int slot = f->modello().slotAperto();
    EXPECT_EQ(f->TestoInput()->geometry(), f->Label4(slot)->geometry());
    ASSERT_TRUE(slot == 0 || slot == 2);
    // The colour of the covered bar: the first addend's cyan, the second's green.
    EXPECT_EQ(f->TestoInput()->palette().color(QPalette::Text), slot == 0 ? QColor(0, 255, 255) : QColor(0, 192, 0));
    EXPECT_EQ(f->Label3()->text(), slot == 0 ? IstruzioneBarraGialla : IstruzioneBarraVerde);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(f->TestoLog(), log);
    EXPECT_TRUE(suoni.isEmpty());
    // The sad face of the last answer stays.
    EXPECT_FALSE(f->ImgNo()->isHidden());

    // Kind 3 after a right answer: a new addition, "avanti" disabled again.
    rispondi(f, f->RispostaEsatta());
    ASSERT_TRUE(f->PulsanteAvanti()->isEnabled());
    QTest::keyClick(f, Qt::Key_F3);
    EXPECT_EQ(TipoEsercizio, 3);
    EXPECT_TRUE(f->mnuTutteBarre()->isChecked());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_FALSE(f->modello().risolta());
    EXPECT_EQ(NumeroEsatti, 1);

    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(TipoEsercizio, 1);
    EXPECT_TRUE(f->mnuRossa()->isChecked());
    EXPECT_EQ(f->modello().coperta(), Barra::Somma);
}

// The help squares line up with the bars square by square, the covered
// caption stays "?", the ten mark shows in the bars of 20; asking twice shows
// the same; the next addition hides them all again.
TEST_P(FinestraDigitata, QuadrettiDiAiuto)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    const int n = GetParam().massimo;
    for (int prova = 0; prova < 12; ++prova) {
        QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
        QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
        const int l = latoPixel(f);
        ASSERT_GT(l, 0);
        EXPECT_EQ(f->n1()->height(), l);
        EXPECT_EQ(f->n3()->height(), l);
        EXPECT_EQ(quadrettiVisibili(f, Barra::Addendo1), Addendo1);
        EXPECT_EQ(quadrettiVisibili(f, Barra::Addendo2), Addendo2);
        EXPECT_EQ(quadrettiVisibili(f, Barra::Somma), Totale);
        for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma}) {
            QLabel *barra = f->barra(b);
            EXPECT_EQ(barra->width(), f->modello().numeroDellaBarra(b) * l);
            for (int i = 0; i < f->modello().numeroDellaBarra(b); ++i) {
                const QRect q = f->aiuto(b, i)->geometry();
                EXPECT_EQ(q.size(), QSize(l, l));
                EXPECT_EQ(q.x(), barra->x() + i * l);
            }
        }
        // Rows: addend squares right under the sum bar, sum squares a row lower.
        EXPECT_EQ(f->n3()->x(), f->n1()->x());
        EXPECT_EQ(f->n3()->y(), f->n1()->y() + l);
        EXPECT_EQ(f->aiuto(Barra::Addendo2, 0)->y(), f->n3()->y() + l + 1);
        EXPECT_EQ(f->aiuto(Barra::Somma, 0)->y(), f->n3()->y() + 2 * l);
        // Everything inside the board.
        EXPECT_LE(f->n3()->x() + f->n3()->width(), f->Picture1()->width());
        EXPECT_LE(f->aiuto(Barra::Somma, 0)->y() + l, f->Picture1()->height());
        EXPECT_EQ(f->barra(f->modello().coperta())->text(), "?");
        if (n == 20) {
            EXPECT_FALSE(f->Line1()->isHidden());
            EXPECT_EQ(f->Line1()->x() + f->Line1()->width() / 2, f->n1()->x() + 10 * l);
        }
        EXPECT_EQ(NumeroEsatti + NumeroErrati, 0);
        // Right answer, help still works; then the next addition hides it all.
        rispondi(f, f->RispostaEsatta());
        QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
        EXPECT_EQ(quadrettiVisibili(f, Barra::Somma), Totale);
        QTest::mouseClick(f->PulsanteAvanti(), Qt::LeftButton);
        for (Barra b : {Barra::Addendo1, Barra::Addendo2, Barra::Somma})
            EXPECT_EQ(quadrettiVisibili(f, b), 0);
        if (n == 20) {
            EXPECT_TRUE(f->Line1()->isHidden());
        }
        NumeroEsatti = 0;
    }
}

// Another activation of the same window: a new log and a new addition, the
// counts kept, the help squares not made again.
TEST_P(FinestraDigitata, NuovaAttivazione)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    rispondi(f, f->RispostaEsatta());
    ASSERT_GT(f->TestoLog().count("\r\n"), 3);
    f->Form_Activate();
    EXPECT_EQ(f->TestoLog().count("\r\n"), 3);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_FALSE(f->modello().risolta());
    EXPECT_FALSE(f->TestoInput()->bloccata());
    EXPECT_EQ(f->elementiAiuto(Barra::Somma), GetParam().massimo);
}

// Resized (a late maximize, another screen): the board is laid out again on
// whole squares, the visible help squares with it.
TEST_P(FinestraDigitata, RidimensionataRestaInQuadretti)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
    for (QSize s : {QSize(1024, 768), QSize(1920, 1080), QSize(700, 1000), QSize(1280, 1024)}) {
        f->resize(s);
        QCoreApplication::processEvents();
        const int l = latoPixel(f);
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height() << " lato " << l);
        EXPECT_EQ(f->n1()->height(), l);
        EXPECT_EQ(f->n3()->width(), Totale * l);
        EXPECT_EQ(f->n2()->x(), f->n1()->x() + Addendo1 * l);
        for (int i = 0; i < Totale; ++i)
            EXPECT_EQ(f->aiuto(Barra::Somma, i)->geometry(),
                      QRect(f->n3()->x() + i * l, f->n3()->y() + 2 * l, l, l));
        // The longest bar fits the board even on a tall, narrow window.
        EXPECT_LE(f->n1()->x() + GetParam().massimo * l, f->Picture1()->width());
        EXPECT_LE(f->n1()->y() + 4 * l + 1, f->Picture1()->height());
        EXPECT_EQ(f->TestoInput()->geometry(), f->Label4(f->modello().slotAperto())->geometry());
    }
}

// Every new addition gives the box the focus: typing answers at once.
TEST_P(FinestraDigitata, OgniNuovaAddizioneDaIlFuocoAllaCasella)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f->TestoInput());
    for (int k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F1}) {
        scriviCifre(f->RispostaEsatta());
        tasto(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->PulsanteAvanti());
        tasto(Qt::Key_Space);   // "avanti"
        EXPECT_EQ(QApplication::focusWidget(), f->TestoInput());
        tasto(k);
        EXPECT_EQ(QApplication::focusWidget(), f->TestoInput());
    }
    EXPECT_EQ(NumeroEsatti, 3);
    EXPECT_EQ(NumeroErrati, 0);
}

// The log panel open: typed digits, Enter, Tab and Space reach nothing of the
// exercise, whatever the code does behind; closed, the box has the focus and
// takes the answer.
TEST_P(FinestraDigitata, ColPannelloApertoLaRispostaNonArrivaDietro)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    const QString log = f->TestoLog();
    f->mnuStampa()->trigger();
    EXPECT_EQ(QApplication::focusWidget(), f->TestoStampa());
    scriviCifre(f->RispostaEsatta());
    tasto(Qt::Key_Return);
    QTest::keyClicks(f->TestoInput(), "20");   // sent to the box itself
    QTest::keyClick(f->TestoInput(), Qt::Key_Return);
    for (int i = 0; i < 6; ++i) {
        tasto(Qt::Key_Tab);
        EXPECT_TRUE(f->PictureStampa()->isAncestorOf(QApplication::focusWidget()));
    }
    // The menus stay live: a new kind draws a new addition behind the panel,
    // which keeps the focus.
    tasto(Qt::Key_F1);
    EXPECT_TRUE(f->PictureStampa()->isAncestorOf(QApplication::focusWidget()));
    // The box, moved onto the new open slot, stays behind the panel.
    QWidget *davanti = f->cliente()->childAt(f->TestoInput()->geometry().center());
    EXPECT_TRUE(davanti == f->PictureStampa() || f->PictureStampa()->isAncestorOf(davanti));
    tasto(Qt::Key_A, Qt::AltModifier);   // "aiuto"
    EXPECT_FALSE(f->PulsanteAiuto()->isDown());
    EXPECT_EQ(NumeroEsatti + NumeroErrati, 0);
    EXPECT_TRUE(suoni.isEmpty());
    EXPECT_EQ(f->TestoLog(), log);
    EXPECT_EQ(f->TestoInput()->text(), "");

    f->CommandChiudi()->click();
    EXPECT_EQ(QApplication::focusWidget(), f->TestoInput());
    scriviCifre(f->RispostaEsatta());
    tasto(Qt::Key_Return);
    EXPECT_EQ(NumeroEsatti, 1);
}

INSTANTIATE_TEST_SUITE_P(Barre, FinestraDigitata,
                         testing::Values(Digitata{"FormBarre20", 20}, Digitata{"FormBarre10Tastiera", 10}),
                         [](const testing::TestParamInfo<Digitata> &i) { return std::string(i.param.nome); });

using FinestreBarreMenu = FinestreBarreProva;

// The bar menu in the mouse mode opens FormBarre20 and FormBarre10 with their
// first addition drawn; "Esci" goes back to the bar menu.
TEST_F(FinestreBarreMenu, IlMenuApreLeFinestreDelMouse)
{
    struct Caso {
        const char *pulsante, *finestra;
        int massimo;
    };
    for (const Caso &c : {Caso{"Command4", "FormBarre20", 20}, Caso{"Command2", "FormBarre10", 10}}) {
        ModalitaInput = InputMouse;
        Form *menu = CreaFinestra(QStringLiteral("FormMenuBarre"));
        ASSERT_NE(menu, nullptr);
        NumeroEsatti = 3;
        GestoreFinestre::istanza().mostra(menu);
        auto *pulsante = menu->ctl<QPushButton>(c.pulsante);
        ASSERT_NE(pulsante, nullptr);
        QTest::mouseClick(pulsante, Qt::LeftButton);
        auto *f = qobject_cast<FinestraBarre *>(GestoreFinestre::istanza().attiva());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName(), c.finestra);
        EXPECT_EQ(NumeroMassimo, c.massimo);
        EXPECT_EQ(NumeroEsatti, 0);   // the menu set it to 0 when it loaded
        EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  0");
        EXPECT_TRUE(f->modello().haAddizione());
        EXPECT_EQ(f->n3()->text(), "?");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(GestoreFinestre::istanza().trova("FormMenuBarre"), nullptr);

        f->mnuEsci()->trigger();
        ASSERT_NE(GestoreFinestre::istanza().attiva(), nullptr);
        EXPECT_EQ(GestoreFinestre::istanza().attiva()->objectName(), "FormMenuBarre");
        ScaricaFinestreDiProva();
    }
}

} // namespace

namespace {

using FinestreBarreImpostazioni = FinestreBarreProva;

// The pointer setting: with the system pointer chosen the buttons show it;
// otherwise they carry the program's own arrow.
TEST_F(FinestreBarreImpostazioni, PuntatoreDeiPulsanti)
{
    for (bool sistema : {false, true}) {
        CursoreSistema = sistema;
        for (const char *nome : {"FormBarre20", "FormBarre10"}) {
            FinestraBarre *f = apri(nome, QString(nome) == "FormBarre20" ? 20 : 10);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->PulsanteAiuto()->testAttribute(Qt::WA_SetCursor), !sistema) << nome;
            EXPECT_EQ(f->PulsanteAvanti()->testAttribute(Qt::WA_SetCursor), !sistema) << nome;
            ScaricaFinestreDiProva();
        }
    }
}

// The windows' texts come from their sections of the language file.
TEST_F(FinestreBarreImpostazioni, TestiDalFileDiLingua)
{
    QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/English.lng"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    scriviFile(QStringLiteral("English.lng"), f.readAll());
    scriviFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    LeggiLinguaCorrente();
    ASSERT_EQ(LinguaCorrente, "English");
    for (const char *nome : {"FormBarre20", "FormBarre10Tastiera", "FormBarre10"}) {
        FinestraBarre *w = apri(nome, QString(nome) == "FormBarre20" ? 20 : 10);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->mnuRossa()->text(), "Find the red bar") << nome;
        EXPECT_EQ(w->mnuEsercizio()->title(), "Exercise &type") << nome;
        EXPECT_EQ(w->PulsanteAiuto()->text(), "&Help") << nome;
        EXPECT_EQ(w->PulsanteAvanti()->text(), "&Next") << nome;
        EXPECT_EQ(w->mnuEsci()->text(), "&Exit") << nome;
        if (auto *b10 = qobject_cast<FormBarre10 *>(w)) {
            EXPECT_EQ(b10->mnuTastiera()->text(), "&Use the keyboard");
        }
        // The instruction comes from the shared texts, not from the section.
        EXPECT_EQ(w->Label3()->text(), IstruzioneBarraRossa);
        ScaricaFinestreDiProva();
    }
}

} // namespace

namespace {

// The help asked for with the mouse in the middle of typing: the digits typed
// next still go into the box.
TEST_P(FinestraDigitata, AiutoNonRubaLaCasella)
{
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    f->TestoInput()->setFocus();
    QTest::keyClick(f->TestoInput(), Qt::Key_1);
    QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
    EXPECT_EQ(f->focusWidget(), f->TestoInput());
    EXPECT_EQ(quadrettiVisibili(f, Barra::Somma), Totale);
}

} // namespace

namespace {

// Held keys as the display server sends them (pairs of a release and a press
// not marked as repeats) act once: a held Enter after a wrong answer counts
// one wrong answer, after the right one one right answer; a held Enter or
// Space on "avanti" starts the next addition and counts nothing.
TEST_P(FinestraDigitata, UnTastoTenutoContaUnaVolta)
{
    using namespace tasti_prova;
    FinestraBarreDigitata *f = apriParam();
    ASSERT_NE(f, nullptr);
    digita(f, QString::number(sbagliata(f)));
    unsigned long long t = TieniPremuto(Ingresso(f->TestoInput()), Qt::Key_Return);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(suoni, QStringList{"no"});
    for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        f->TestoInput()->clear();
        digita(f, QString::number(f->RispostaEsatta()));
        const int esatte = NumeroEsatti;
        t = TieniPremuto(Ingresso(f->TestoInput()), Qt::Key_Return, 20, t);
        EXPECT_EQ(NumeroEsatti, esatte + 1);
        ASSERT_EQ(f->focusWidget(), f->PulsanteAvanti());
        suoni.clear();
        t = TieniPremuto(Ingresso(f->PulsanteAvanti()), tasto, 20, t);
        EXPECT_FALSE(f->modello().risolta()) << "key " << tasto;
        EXPECT_EQ(f->focusWidget(), f->TestoInput());
        EXPECT_EQ(f->TestoInput()->text(), "");
        EXPECT_EQ(NumeroEsatti, esatte + 1);
        EXPECT_EQ(NumeroErrati, 1);
        EXPECT_TRUE(suoni.isEmpty());
    }
}

} // namespace
