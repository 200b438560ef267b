#include "tests/support/support.h"
#include "platform/didascalie.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/istanza_unica.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with a few controls; it counts its handlers.
class FinestraProva : public Form {
public:
    explicit FinestraProva(const QString &nome = QStringLiteral("FormProva")) : Form(nome, 9000, 6000)
    {
        pulsante = colloca(new QPushButton(QStringLiteral("&Avvio")), "Command1", 1500, 1500, 3000, 750);
        etichetta = colloca(new QLabel, "Label1", 0, 0, 0, 1500, 300);
        etichetta->setFont(Carattere("Tahoma", 12));
        QMenu *m = aggiungiMenu("mnuFile", "File");
        voce = aggiungiVoce(m, "mnuEsci", "Esci", QKeySequence("Ctrl+E"));
    }
    void Form_Load() override { ++caricamenti; registraLayout(); }
    void Form_Activate() override { ++attivazioni; }
    QPushButton *pulsante;
    QLabel *etichetta;
    QAction *voce;
    int caricamenti = 0;
    int attivazioni = 0;
};

using GestoreProva = ConFinestre<>;

TEST(Form, ControlliPerNomeEIndiceInTwips)
{
    FinestraProva f;
    EXPECT_EQ(f.dimensioneProgetto(), QSize(600, 400));
    EXPECT_EQ(f.controllo("Command1"), f.pulsante);
    EXPECT_EQ(f.controllo("Label1", 0), f.etichetta);
    EXPECT_EQ(f.controllo("Label1"), nullptr);
    EXPECT_EQ(f.controllo("mnuEsci"), f.voce);
    EXPECT_EQ(Form::indiceDi(f.etichetta), 0);
    EXPECT_EQ(f.pulsante->geometry(), QRect(100, 100, 200, 50));
    EXPECT_EQ(f.controlli().size(), 4);   // button, label, menu, menu item: in placing order
    EXPECT_EQ(f.controlli()[2]->objectName(), "mnuFile");
}

TEST(Form, IlRidimensionatoreScalaPosizioniEFont)
{
    FinestraProva f;
    f.carica();
    // The client area is resized as the window would resize it.
    f.cliente()->resize(1200, 800);
    f.ridimensiona();
    EXPECT_EQ(f.pulsante->geometry(), QRect(200, 200, 400, 100));
    EXPECT_EQ(f.etichetta->font().pixelSize(), 32);   // 12 pt = 16 px at design size
    // A control moved by code keeps its new place at the next resize.
    f.spostaTwips(f.pulsante, 3000, 0, 3000, 750);
    EXPECT_EQ(f.pulsante->geometry(), QRect(400, 0, 400, 100));
    f.pulsante->move(100, 100);   // moved in pixels, at scale 2
    f.cliente()->resize(600, 400);
    f.ridimensiona();
    EXPECT_EQ(f.pulsante->geometry(), QRect(50, 50, 200, 50));
    EXPECT_EQ(f.etichetta->font().pixelSize(), 16);
}

TEST(Form, DidascalieDiOgniTipoDiControllo)
{
    FinestraProva f;
    ImpostaDidascalia(f.etichetta, "Rock && &Roll");
    EXPECT_EQ(f.etichetta->text(), "Rock & Roll");
    EXPECT_EQ(Didascalia(f.etichetta), "Rock && &Roll");
    EXPECT_EQ(f.etichetta->textFormat(), Qt::PlainText);
    ImpostaDidascalia(f.voce, "Fine");
    EXPECT_EQ(f.voce->text(), "Fine");
    EXPECT_TRUE(ImpostaDidascalia(f.controllo("mnuFile"), "Archivio"));
    EXPECT_EQ(f.menuBar()->actions().first()->text(), "Archivio");
    QWidget senza;
    EXPECT_FALSE(ImpostaDidascalia(&senza, "x"));
}

TEST(Form, RifiutaLaChiusuraSpontanea)
{
    FinestraProva f;
    f.show();
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    f.impostaChiusuraConsentita(true);
    EXPECT_TRUE(f.close());
}

TEST_F(GestoreProva, MostraPoiScaricaEAttivaUnaVolta)
{
    auto &g = GestoreFinestre::istanza();
    auto *a = new FinestraProva("A");
    g.mostra(a);
    EXPECT_EQ(a->caricamenti, 1);
    EXPECT_EQ(a->attivazioni, 1);
    QPointer<FinestraProva> pa(a);
    auto *b = new FinestraProva("B");
    g.mostra(b, a);
    EXPECT_EQ(b->attivazioni, 1);
    EXPECT_TRUE(a->scaricata());
    EXPECT_EQ(g.attiva(), b);
    EXPECT_EQ(g.caricate(), QList<Form *>{b});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pa.isNull());
}

TEST_F(GestoreProva, LaFinestraDietroSiRiattivaQuandoQuellaDavantiVaVia)
{
    auto &g = GestoreFinestre::istanza();
    auto *sotto = new FinestraProva("Sotto");
    g.mostra(sotto);
    auto *foglio = new FinestraProva("Foglio");
    g.mostra(foglio);   // shown over it, the window behind stays loaded
    EXPECT_EQ(sotto->attivazioni, 1);
    // The window system's activation (a message box closing, another
    // application) does not count as an activation of the program's.
    QEvent att(QEvent::WindowActivate);
    QApplication::sendEvent(sotto, &att);
    EXPECT_EQ(sotto->attivazioni, 1);
    g.scarica(foglio);
    EXPECT_EQ(sotto->attivazioni, 2);
    EXPECT_EQ(g.attiva(), sotto);
}

TEST_F(GestoreProva, FinestraNascostaCaricataUnaVoltaENonAttivata)
{
    auto &g = GestoreFinestre::istanza();
    auto *h = new FinestraProva("Nascosta");
    g.caricaNascosta(h);
    g.caricaNascosta(h);
    EXPECT_EQ(h->caricamenti, 1);
    EXPECT_EQ(h->attivazioni, 0);
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(g.trova("Nascosta"), h);
}

TEST(IstanzaUnica, LaSecondaIstanzaERifiutata)
{
    QTemporaryDir dir;
    const QString blocco = dir.filePath("c.lock");
    {
        IstanzaUnica prima(blocco), seconda(blocco);
        EXPECT_TRUE(prima.prima());
        EXPECT_FALSE(seconda.prima());
    }
    IstanzaUnica dopo(blocco);
    EXPECT_TRUE(dopo.prima());   // released when the first one ended
}

} // namespace
