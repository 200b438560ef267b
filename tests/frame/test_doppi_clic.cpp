// Clicks meant for the window before: every button that changes the window
// (the menus, the back buttons, the about box's "Chiudi") puts the next
// window under the pointer. A pupil's double click, or two clicks half a
// second apart, must act once: the second press is ignored by the window
// that has just appeared. The windows are the program's own, maximized, and
// the second press goes to whatever lies under the pointer, as it would on a
// desktop; the clock is the test's.
#include "frame/finestra_esercizio.h"
#include "frame/formmenu.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/printing/coda_pdf.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/stampante_prova.h"
#include "tests/support/support.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DoppiClic : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        auto &g = GestoreFinestre::istanza();
        g.impostaOrologio([this] { return ora; });
        g.impostaPausaClic(-1);   // the program's own pause
        ImpostaRegistroSuoni([](const QString &) {});
        ImpostaUscitaProgramma([this] { ++uscite; });
    }
    void TearDown() override
    {
        ScaricaFinestreDiProva();
        auto &g = GestoreFinestre::istanza();
        g.impostaPausaClic(0);
        g.impostaOrologio({});
        ImpostaRegistroSuoni({});
        ImpostaUscitaProgramma({});
        StatoPulito::TearDown();
    }

    Form *mostra(const QString &nome)
    {
        Form *f = CreaFinestra(nome);
        EXPECT_TRUE(f) << nome.toStdString();
        if (!f)
            return nullptr;
        GestoreFinestre::istanza().mostra(f);
        QApplication::setActiveWindow(f);
        return f;
    }

    static Form *davanti() { return GestoreFinestre::istanza().attiva(); }

    // The control of the window in front that lies under a point of the screen.
    static QWidget *sotto(const QPoint &globale)
    {
        Form *f = davanti();
        if (!f)
            return nullptr;
        QWidget *w = f->childAt(f->mapFromGlobal(globale));
        return w ? w : f;
    }

    static QPoint centro(QWidget *w) { return w->mapToGlobal(w->rect().center()); }

    // One click of the pupil where the pointer is, or the second press of a
    // double click (where the pointer still is).
    static void clic(const QPoint &globale, bool secondoDelDoppio = false)
    {
        QPointer<QWidget> w = sotto(globale);
        ASSERT_TRUE(w);
        if (secondoDelDoppio)
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFromGlobal(globale));
        else
            QTest::mousePress(w, Qt::LeftButton, {}, w->mapFromGlobal(globale));
        if (w)
            QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(globale));
        QApplication::processEvents();
    }

    static int finestreVisibili()
    {
        int n = 0;
        for (Form *f : GestoreFinestre::istanza().caricate())
            n += f->isVisible() ? 1 : 0;
        return n;
    }

    // The buttons of a window that lead to another window, in placing order
    // (all of them but the main menu's "Esci").
    static QList<QPushButton *> pulsanti(Form *f)
    {
        QList<QPushButton *> r;
        for (const auto &c : f->controlli()) {
            auto *b = qobject_cast<QPushButton *>(c.data());
            if (b && b->isVisible() && !(f->nome() == "FormMenu" && b->objectName() == "Command1"))
                r.append(b);
        }
        return r;
    }

    // An exercise window of the mouse with its log panel open, looked at
    // for a while.
    FinestraEsercizio *conPannelloAperto(const QString &nome)
    {
        ModalitaInput = InputMouse;
        auto *f = qobject_cast<FinestraEsercizio *>(mostra(nome));
        EXPECT_TRUE(f) << nome.toStdString();
        if (!f)
            return nullptr;
        f->mnuStampa()->trigger();
        ora += 2000;
        return f;
    }

    qint64 ora = 100000;
    int uscite = 0;
    MessaggiDiProva messaggi;
};

// "Torna al menù principale" and the about box's "Chiudi" sit where the main
// menu has "Esci": a second click 0.3 to 0.7 s later must not end the program.
TEST_F(DoppiClic, DueClicSuTornaLascianoApertoIlMenuPrincipale)
{
    const QList<std::pair<const char *, int>> indietro = {
        {"FormMenuBarre", -1}, {"FormMenuNumeri", 0}, {"FormMenuTabella", -1},
        {"FormMenuPLU", -1},   {"FormMenuAbaco", 0},  {"FormInfo", -1}};
    for (const auto &[menu, indice] : indietro) {
        for (int intervallo : {150, 300, 500, 700}) {
            SCOPED_TRACE(std::string(menu) + " " + std::to_string(intervallo) + " ms");
            Form *f = mostra(menu);
            ASSERT_TRUE(f);
            auto *torna = f->ctl<QPushButton>("Command1", indice);
            ASSERT_TRUE(torna);
            ora += 2000;   // the pupil has looked at the menu
            clic(centro(torna));
            auto *principale = qobject_cast<FormMenu *>(davanti());
            ASSERT_TRUE(principale);
            auto *esci = principale->ctl<QPushButton>("Command1");
            ora += intervallo;
            QTest::mouseClick(esci, Qt::LeftButton);
            EXPECT_EQ(uscite, 0);
            EXPECT_EQ(davanti(), principale);
            EXPECT_FALSE(principale->scaricata());
            // A click made once the pause is over is the pupil's own.
            ora += 1000;
            QTest::mouseClick(esci, Qt::LeftButton);
            EXPECT_EQ(uscite, 1);
            uscite = 0;
            ScaricaFinestreDiProva();
        }
    }
}

// A double click on any button of the main menu or of an exercise menu opens
// one window, whose counts are still 0: the second press lands on the window
// that opened (a cell of the hundred square, a button of the next menu) and
// does nothing there.
TEST_F(DoppiClic, UnDoppioClicSuUnPulsanteDiMenuApreUnaFinestraSola)
{
    ModalitaInput = InputMouse;
    for (const char *menu :
         {"FormAvvio", "FormMenu", "FormMenuBarre", "FormMenuNumeri", "FormMenuTabella", "FormMenuPLU", "FormMenuAbaco"}) {
        Form *m = mostra(menu);
        ASSERT_TRUE(m);
        QList<QPoint> punti;
        for (QPushButton *b : pulsanti(m))
            punti.append(centro(b));
        ScaricaFinestreDiProva();
        ASSERT_FALSE(punti.isEmpty()) << menu;
        for (int i = 0; i < punti.size(); ++i) {
            SCOPED_TRACE(std::string(menu) + " button " + std::to_string(i));
            ASSERT_TRUE(mostra(menu));
            ora += 2000;
            clic(punti[i]);
            Form *aperta = davanti();
            ASSERT_TRUE(aperta);
            ASSERT_NE(aperta->nome(), menu);
            const QString nome = aperta->nome();
            ora += 150;
            clic(punti[i], true);
            EXPECT_EQ(davanti(), aperta);
            EXPECT_EQ(nome, davanti() ? davanti()->nome() : QString());
            EXPECT_EQ(finestreVisibili(), 1);
            EXPECT_EQ(NumeroEsatti, 0);
            EXPECT_EQ(NumeroErrati, 0);
            EXPECT_EQ(uscite, 0);
            uscite = 0;
            ScaricaFinestreDiProva();
        }
    }
}

// One print per press: a double click on the log panel's "Stampa" prints the
// log once, as the key sheet's "Stampa" does. The print is made while the
// button is clicked, and the second press of the double click comes after it,
// on the same button. A click made once the pause is over is the teacher's
// own and prints again. With no printer each print is a message.
TEST_F(DoppiClic, UnDoppioClicSuStampaStampaIlRegistroUnaVolta)
{
    const StampantePredefinitaDiProva nessuna;
    for (const char *nome : {"FormBarre20", "FormNumeriTotale", "FormTabella"}) {
        for (int intervallo : {150, 300, 500, 700}) {
            SCOPED_TRACE(std::string(nome) + " " + std::to_string(intervallo) + " ms");
            FinestraEsercizio *f = conPannelloAperto(nome);
            ASSERT_TRUE(f);
            const QPoint stampa = centro(f->CommandStampa());
            clic(stampa);
            EXPECT_EQ(messaggi.size(), 1);
            ora += intervallo;
            clic(stampa, true);
            EXPECT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(f->pannelloStampaAperto());
            ora += 1000;
            clic(stampa);
            EXPECT_EQ(messaggi.size(), 2);
            messaggi.clear();
            ScaricaFinestreDiProva();
        }
    }
}

// The same through a real print queue (the private print server): one job.
TEST_F(DoppiClic, UnDoppioClicSuStampaMandaUnLavoroAllaCoda)
{
    coda_pdf::CodaPdf server;
    if (const QString motivo = server.motivoAssenza(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    coda_pdf::CodaDiProva coda(QStringLiteral("contarello-doppio-clic"), QStringLiteral("file:/dev/null"));
    ASSERT_TRUE(coda.fatta());
    const StampantePredefinitaDiProva predefinita(coda.nome());
    FinestraEsercizio *f = conPannelloAperto(QStringLiteral("FormBarre20"));
    ASSERT_TRUE(f);
    const QPoint stampa = centro(f->CommandStampa());
    clic(stampa);
    ora += 150;
    clic(stampa, true);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
    EXPECT_EQ(coda.lavori().size(), 1) << coda.lavori().join('|').toStdString();
}

} // namespace
