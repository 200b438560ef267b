// The hundred square FormTabella driven by clicks: the opening, the numbers
// the cells show at each level, a right and a wrong cell at every level and
// kind of question, the level changed in the middle of a question, the log
// panel, the pointer setting, the hundred-square menu opening it.
#include "tests/support/support.h"
#include "exercises/numbers/formtabella.h"
#include "frame/menu_esercizi.h"
#include "platform/form.h"
#include "prova_numeri.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const int kTipi[] = {0, 1, 5, 6, 10};

// The cells' colours: free at every new question, the right cell clicked,
// a wrong cell clicked.
const QColor kLibera(192, 255, 255);
const QColor kGiusta(0, 255, 0);
const QColor kSbagliata(255, 0, 0);

// The colour a cell is painted in, inside its edge and away from its number.
QColor Dipinta(CellaTabella *c) { return c->grab().toImage().pixelColor(4, 4); }

class FormTabellaProva : public FinestreNumeriProva {
protected:
    FormTabella *apriTabella(int tipo) { return apri<FormTabella>(QStringLiteral("FormTabella"), tipo); }

    static void clic(FormTabella *f, int n) { QTest::mouseClick(f->Numero(n), Qt::LeftButton); }

    static QAction *voce(FormTabella *f, LivelloTabella l)
    {
        switch (l) {
        case LivelloTabella::Facile:
            return f->mnuFacile();
        case LivelloTabella::Media:
            return f->mnuMedia();
        case LivelloTabella::Difficile:
            break;
        }
        return f->mnudifficile();
    }

    // Every cell shows what the level shows.
    static void controllaDidascalie(FormTabella *f, LivelloTabella l)
    {
        for (int n = 0; n < FormTabella::NumeroCelle; ++n) {
            QString atteso;
            if (l == LivelloTabella::Facile || (l == LivelloTabella::Media && (n < 10 || n % 10 == 0)))
                atteso = " " + QString::number(n);
            ASSERT_EQ(f->Numero(n)->text(), atteso) << n;
        }
    }

    // Every cell enabled and free, but the red ones.
    static void controllaCelleLibere(FormTabella *f, std::initializer_list<int> rosse = {})
    {
        for (int n = 0; n < FormTabella::NumeroCelle; ++n) {
            const bool rossa = std::find(rosse.begin(), rosse.end(), n) != rosse.end();
            ASSERT_EQ(f->Numero(n)->isEnabled(), !rossa) << n;
            ASSERT_EQ(f->Numero(n)->BackColor(), rossa ? kSbagliata : kLibera) << n;
        }
    }
};

// The grid as designed: cell n for the number n, ten to a row, neighbours
// overlapping; the menu "Tabella" with "media" ticked.
TEST_F(FormTabellaProva, Apertura)
{
    NumeroEsatti = 5;
    NumeroErrati = 2;
    CopioneCasuale({Per(23, 99), Per(45, 99)});
    FormTabella *f = apriTabella(10);
    ASSERT_NE(f, nullptr);
    // The window's own activation sets both counts to 0.
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  0");
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  0");
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_TRUE(f->PulsanteAvanti()->isVisible());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    EXPECT_EQ(f->TestoLog(), "\r\n\r\n\r\n");   // no language file: key "0040" is empty
    EXPECT_TRUE(f->mnuMedia()->isChecked());
    EXPECT_FALSE(f->mnuFacile()->isChecked());
    EXPECT_FALSE(f->mnudifficile()->isChecked());
    EXPECT_EQ(f->livello(), LivelloTabella::Media);
    EXPECT_EQ(f->MenuAzzera()->text(), "Azzera conteggio");
    EXPECT_EQ(f->mnuTabella()->title(), "Tabella");
    EXPECT_EQ(f->mnuStampa()->text(), "Stampa");
    EXPECT_EQ(f->mnuEsci()->text(), "Esci");
    EXPECT_EQ(f->Label3()->text(), "clicca sul risultato");
    controllaDidascalie(f, LivelloTabella::Media);
    controllaCelleLibere(f);
    EXPECT_EQ(f->EtichettaNumero()->text(), " 23 +  45 = ");
    EXPECT_EQ(NumeroDaTrovare, 68);
    EXPECT_EQ(f->modello().NumeroDaTrovare(), 68);
    // The white-to-yellow background is painted.
    EXPECT_FALSE(f->cliente()->immagineSfondo().isNull());

    // Rows and columns: cell n right of n - 1 and under n - 10.
    for (int n = 0; n < FormTabella::NumeroCelle; ++n) {
        const QRect r = f->Numero(n)->geometry();
        if (n % 10) {
            EXPECT_GT(r.x(), f->Numero(n - 1)->geometry().x());
        }
        if (n >= 10) {
            EXPECT_GT(r.y(), f->Numero(n - 10)->geometry().y());
        }
        EXPECT_EQ(f->Numero(n)->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(FormTabella::PostoCella(0), QRect(120, 120, 615, 615));
    EXPECT_EQ(FormTabella::PostoCella(37), QRect(120 + 4200, 120 + 1800, 615, 615));
}

// At every level and for every kind of question: the numbers on the cells,
// a wrong cell (red, disabled, counted, the question still open), the right
// cell (green, counted, logged, every cell disabled, "avanti" focused), then
// Enter on "avanti" draws a new question with every cell free again.
TEST_F(FormTabellaProva, GiustaESbagliataPerLivelloETipo)
{
    for (int tipo : kTipi) {
        for (LivelloTabella l : {LivelloTabella::Facile, LivelloTabella::Media, LivelloTabella::Difficile}) {
            SCOPED_TRACE(testing::Message() << "tipo " << tipo << " livello " << int(l));
            suoni.clear();
            FormTabella *f = apriTabella(tipo);
            ASSERT_NE(f, nullptr);
            voce(f, l)->trigger();
            EXPECT_EQ(f->livello(), l);
            controllaDidascalie(f, l);
            for (int giro = 0; giro < 4; ++giro) {
                const int giusto = f->modello().NumeroDaTrovare();
                const QString domanda = f->EtichettaNumero()->text();
                EXPECT_EQ(domanda, QStringLiteral(" %1 +  %2 = ").arg(f->modello().a()).arg(f->modello().b()));
                const int sbagliato = (giusto + 11 + giro) % 100;

                clic(f, sbagliato);
                EXPECT_EQ(NumeroErrati, giro + 1);
                EXPECT_EQ(f->EtichettaErrati()->text(), QString("Errate:  %1").arg(giro + 1));
                EXPECT_TRUE(f->ImgSi()->isHidden());
                EXPECT_FALSE(f->ImgNo()->isHidden());
                EXPECT_EQ(suoni.last(), "no");
                EXPECT_EQ(f->Numero(sbagliato)->BackColor(), kSbagliata);
                EXPECT_FALSE(f->Numero(sbagliato)->isEnabled());
                // A second click on the red cell counts nothing.
                clic(f, sbagliato);
                EXPECT_EQ(NumeroErrati, giro + 1);
                controllaCelleLibere(f, {sbagliato});
                EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
                EXPECT_EQ(f->EtichettaNumero()->text(), domanda);

                clic(f, giusto);
                EXPECT_EQ(NumeroEsatti, giro + 1);
                EXPECT_EQ(f->EtichettaEsatti()->text(), QString("Esatte:  %1").arg(giro + 1));
                EXPECT_FALSE(f->ImgSi()->isHidden());
                EXPECT_TRUE(f->ImgNo()->isHidden());
                EXPECT_EQ(suoni.last(), "si");
                EXPECT_EQ(f->Numero(giusto)->BackColor(), kGiusta);
                EXPECT_EQ(f->Numero(sbagliato)->BackColor(), kSbagliata);
                EXPECT_EQ(Dipinta(f->Numero(giusto)), kGiusta);
                EXPECT_EQ(Dipinta(f->Numero(sbagliato)), kSbagliata);
                for (int n = 0; n < FormTabella::NumeroCelle; ++n)
                    ASSERT_FALSE(f->Numero(n)->isEnabled()) << n;
                EXPECT_TRUE(f->TestoLog().endsWith(domanda + " " + QString::number(giusto) + "\r\n"));
                EXPECT_EQ(f->TestoLog().count("\r\n"), 3 + giro + 1);
                EXPECT_TRUE(f->PulsanteAvanti()->isEnabled());
                EXPECT_EQ(f->focusWidget(), f->PulsanteAvanti());
                // The captions are those of the level, also after the answer.
                controllaDidascalie(f, l);

                // Enter on "avanti": a new question of the same kind.
                QTest::keyClick(f->PulsanteAvanti(), Qt::Key_Return);
                EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
                controllaCelleLibere(f);
                EXPECT_EQ(Dipinta(f->Numero(giusto)), kLibera);
                EXPECT_EQ(Dipinta(f->Numero(sbagliato)), kLibera);
                EXPECT_EQ(f->EtichettaNumero()->text(),
                          QStringLiteral(" %1 +  %2 = ").arg(f->modello().a()).arg(f->modello().b()));
                controllaDidascalie(f, l);
                // The faces stay as the last answer left them.
                EXPECT_FALSE(f->ImgSi()->isHidden());
            }
            ScaricaFinestreDiProva();
        }
    }
}

// The numbers of each kind's questions as the window draws them.
TEST_F(FormTabellaProva, DomandeDiOgniTipo)
{
    for (int tipo : kTipi) {
        SCOPED_TRACE(tipo);
        FormTabella *f = apriTabella(tipo);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < 300; ++i) {
            QTest::mouseClick(f->Numero(f->modello().NumeroDaTrovare()), Qt::LeftButton);
            f->PulsanteAvanti()->click();
            const int a = f->modello().a(), b = f->modello().b();
            ASSERT_LE(a + b, 99);
            switch (tipo) {
            case 0:
                ASSERT_EQ(b, 1);
                ASSERT_LE(a, 97);
                break;
            case 1:
                ASSERT_EQ(b, 10);
                ASSERT_LE(a, 89);
                break;
            case 5:
                ASSERT_LE(b, 9);
                ASSERT_LE(a, 89);
                break;
            case 6:
                ASSERT_EQ(b % 10, 0);
                ASSERT_LE(a, 89);
                break;
            default:
                ASSERT_LE(a, 98);
                ASSERT_LE(b, 98);
            }
        }
        EXPECT_EQ(NumeroEsatti, 300);
        ScaricaFinestreDiProva();
    }
}

// Kind 10 can ask for 0 + 0: cell 0 is right, also where no cell shows a number.
TEST_F(FormTabellaProva, ZeroPiuZeroDifficile)
{
    CopioneCasuale({0.0, 0.0});
    FormTabella *f = apriTabella(10);
    ASSERT_NE(f, nullptr);
    f->mnudifficile()->trigger();
    controllaDidascalie(f, LivelloTabella::Difficile);
    EXPECT_EQ(f->EtichettaNumero()->text(), " 0 +  0 = ");
    clic(f, 0);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_TRUE(f->TestoLog().endsWith(" 0 +  0 =  0\r\n"));
}

// The level changed in the middle of a question changes only the captions:
// the question, the red cells and the counts stay.
TEST_F(FormTabellaProva, CambioDiLivelloAMetaDomanda)
{
    FormTabella *f = apriTabella(5);
    ASSERT_NE(f, nullptr);
    f->mnuFacile()->trigger();
    controllaDidascalie(f, LivelloTabella::Facile);
    const int giusto = f->modello().NumeroDaTrovare();
    const int rossa = (giusto + 50) % 100;
    clic(f, rossa);
    const QString domanda = f->EtichettaNumero()->text();
    f->mnudifficile()->trigger();
    EXPECT_TRUE(f->mnudifficile()->isChecked());
    EXPECT_FALSE(f->mnuFacile()->isChecked());
    EXPECT_FALSE(f->mnuMedia()->isChecked());
    controllaDidascalie(f, LivelloTabella::Difficile);
    EXPECT_EQ(f->EtichettaNumero()->text(), domanda);
    controllaCelleLibere(f, {rossa});
    EXPECT_EQ(NumeroErrati, 1);
    // The ticked item chosen again keeps its tick.
    f->mnudifficile()->trigger();
    EXPECT_TRUE(f->mnudifficile()->isChecked());
    f->mnuMedia()->trigger();
    controllaDidascalie(f, LivelloTabella::Media);
    // In a solved question too: the cells stay disabled.
    clic(f, giusto);
    f->mnuFacile()->trigger();
    controllaDidascalie(f, LivelloTabella::Facile);
    EXPECT_FALSE(f->Numero(giusto)->isEnabled());
    EXPECT_EQ(f->Numero(giusto)->BackColor(), kGiusta);
    EXPECT_EQ(NumeroEsatti, 1);
}

// Closing the log panel draws a new question: after a right answer with
// "avanti" disabled again, in the middle of a question without counting it.
TEST_F(FormTabellaProva, PannelloDelLog)
{
    FormTabella *f = apriTabella(1);
    ASSERT_NE(f, nullptr);
    clic(f, f->modello().NumeroDaTrovare());
    f->mnuStampa()->trigger();
    EXPECT_TRUE(f->pannelloStampaAperto());
    QTest::mouseClick(f->CommandChiudi(), Qt::LeftButton);
    EXPECT_FALSE(f->pannelloStampaAperto());
    EXPECT_FALSE(f->PulsanteAvanti()->isEnabled());
    controllaCelleLibere(f);

    const int rossa = (f->modello().NumeroDaTrovare() + 3) % 100;
    clic(f, rossa);
    f->mnuStampa()->trigger();
    QTest::mouseClick(f->CommandChiudi(), Qt::LeftButton);
    controllaCelleLibere(f);
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(f->TestoLog().count("\r\n"), 4);
}

// The pointer: every control carries the cells' picture unless the system
// pointer is chosen.
TEST_F(FormTabellaProva, Puntatore)
{
    for (bool sistema : {false, true}) {
        SCOPED_TRACE(sistema);
        CursoreSistema = sistema;
        FormTabella *f = apriTabella(0);
        ASSERT_NE(f, nullptr);
        for (QWidget *w : std::initializer_list<QWidget *>{f->Numero(0), f->Numero(57), f->EtichettaNumero(),
                                                          f->PulsanteAvanti(), f->ImgSi()}) {
            EXPECT_EQ(w->testAttribute(Qt::WA_SetCursor), !sistema) << w->objectName().toStdString();
            if (!sistema) {
                EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
            }
        }
        ScaricaFinestreDiProva();
    }
}

// The hundred-square menu opens the square in every input mode with the
// button's kind; entering twice starts both times at 0 and 0 and at "media";
// "Esci" goes back to the menu.
TEST_F(FormTabellaProva, DalMenuTabella)
{
    const int modi[] = {InputMouse, InputScansioneManuale, InputScansioneAutomatica, InputTastieraZF, InputMouse};
    int giro = 0;
    for (int modo : modi) {
        const int tipo = kTipi[size_t(giro++ % 5)];
        SCOPED_TRACE(testing::Message() << "modo " << modo << " tipo " << tipo);
        ModalitaInput = int16_t(modo);
        Form *menu = CreaFinestra(QStringLiteral("FormMenuTabella"));
        ASSERT_NE(menu, nullptr);
        GestoreFinestre::istanza().mostra(menu);
        auto *b = menu->ctl<QPushButton>(QStringLiteral("Command2"), tipo);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        auto *f = qobject_cast<FormTabella *>(GestoreFinestre::istanza().attiva());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(TipoEsercizio, tipo);
        EXPECT_TRUE(f->mnuMedia()->isChecked());
        EXPECT_EQ(NumeroEsatti, 0);
        clic(f, f->modello().NumeroDaTrovare());
        f->mnuFacile()->trigger();
        EXPECT_EQ(NumeroEsatti, 1);
        f->mnuEsci()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(GestoreFinestre::istanza().attiva(), nullptr);
        EXPECT_EQ(GestoreFinestre::istanza().attiva()->objectName(), "FormMenuTabella");
        EXPECT_EQ(NumeroEsatti, 0);
        ScaricaFinestreDiProva();
    }
}

// The texts of the language file, the log heading from key "0040" and the
// menu items translated.
TEST_F(FormTabellaProva, TestiDellaLingua)
{
    scriviFile(QStringLiteral("English.lng"),
               QByteArray("[Strings]\n0040=Hundred square\n[FormTabella]\nmnuTabella.Caption=Square\n"
                          "mnuFacile.Caption=easy\nLabel3.Caption=click the result\n"));
    LinguaCorrente = QStringLiteral("English");
    FormTabella *f = apriTabella(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TestoLog(), "\r\nHundred square\r\n\r\n");
    EXPECT_EQ(f->mnuTabella()->title(), "Square");
    EXPECT_EQ(f->mnuFacile()->text(), "easy");
    EXPECT_EQ(f->Label3()->text(), "click the result");
}

} // namespace
