// The exercise window frame, through a small window built on it: loading
// steps, counters, right and wrong feedback in their order, "Azzera
// conteggio", the log panel, the pointer setting, the exit to the menu.
#include "frame/finestra_esercizio.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/cursore.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/stampante_prova.h"
#include "tests/support/tasti_prova.h"
#include "tests/support/support.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages (this file only).
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

#include <map>

namespace {

using Famiglia = FinestraEsercizio::Famiglia;
using Puntatore = FinestraEsercizio::Puntatore;
using Avanti = FinestraEsercizio::Avanti;

// A window of a family that only answers when the test tells it to. Every
// hook and step writes into a shared diary.
class FinestraDiProva : public FinestraEsercizio {
public:
    // zefirpad: a touch keyboard's link (PresaToccoFinta, into the same
    // diary) with its key-sheet item.
    FinestraDiProva(const Opzioni &o, QStringList &diario, bool zefirpad = false)
        : FinestraEsercizio(QStringLiteral("FormProvaEsercizio"), 10980, 7605, o), m_diario(diario)
    {
        QMenu *m = aggiungiMenuFamiglia(QStringLiteral("mnuEsercizio"), QStringLiteral("&Tipo esercizio"));
        aggiungiVoce(m, QStringLiteral("mnuRossa"), QStringLiteral("trova la barra rossa"));
        if (zefirpad)
            ImpostaPresaTocco(std::make_unique<PresaToccoFinta>(diario), QStringLiteral("mnuStampaFoglio"));
    }
    void Form_Activate() override
    {
        if (!IniziaAttivazione())
            return;
        m_diario << "attiva";
        IniziaLog(QStringLiteral("\r\n     Prova\r\n\r\n"));
    }
    PresaToccoFinta *presaFinta() const { return static_cast<PresaToccoFinta *>(presaTocco()); }
    void giusta(const QString &riga)
    {
        RispostaGiusta();
        AggiungiRigaLog(riga);
    }
    void sbagliata() { RispostaSbagliata(); }
    void ImpostaCursoreSistema() override
    {
        m_diario << "cursore";
        FinestraEsercizio::ImpostaCursoreSistema();
    }

protected:
    void NuovoEsercizio() override { m_diario << "nuovo"; }
    void ImpostazioneFamiglia() override
    {
        m_diario << "famiglia:" + EtichettaEsatti()->text();
    }
    void PrimaDiAprireStampa() override { m_diario << "PrimaDiAprire"; }
    void PrimaDiChiudereStampa() override
    {
        m_diario << QString("PrimaDiChiudere:%1").arg(PictureStampa()->isHidden() ? "nascosto" : "aperto");
    }
    void DopoChiusuraStampa() override
    {
        m_diario << QString("DopoChiusura:%1").arg(PictureStampa()->isHidden() ? "nascosto" : "aperto");
    }
    void PrimaDiUscire() override { m_diario << "PrimaDiUscire"; }
    // The input's step inside the answer sequences, written down only when
    // the test asks (what the window shows at that moment).
    void PassoInputRispostaGiusta() override { passo(QStringLiteral("passo giusta")); }
    void PassoInputRispostaSbagliata() override { passo(QStringLiteral("passo sbagliata")); }

public:
    bool registraPassi = false;

private:
    void passo(const QString &quale)
    {
        if (registraPassi)
            m_diario << QString("%1 si:%2 no:%3 esatti:%4 errati:%5 [%6] [%7]")
                            .arg(quale)
                            .arg(!ImgSi()->isHidden())
                            .arg(!ImgNo()->isHidden())
                            .arg(NumeroEsatti)
                            .arg(NumeroErrati)
                            .arg(EtichettaEsatti()->text(), EtichettaErrati()->text());
    }
    QStringList &m_diario;
};

// A stand-in for the menu that the window goes back to.
class MenuFinto : public Form {
public:
    MenuFinto(const QString &nome, QStringList &diario) : Form(nome, 3000, 2000), m_diario(diario) {}
    void Form_Load() override
    {
        m_diario << "menu:" + nome();
        registraLayout();
    }

private:
    QStringList &m_diario;
};

class Cornice : public ConFinestre<StatoPulito> {
protected:
    void SetUp() override
    {
        ConFinestre::SetUp();
        ImpostaRegistroSuoni({});
        TestoEsatti = "Esatte:";
        TestoErrati = "Errate:";
        Spazio = " ";
    }
    void TearDown() override
    {
        ConFinestre::TearDown();
        for (auto it = vecchie.begin(); it != vecchie.end(); ++it)
            SostituisciFinestra(it->first, it->second);
    }

    FinestraDiProva *apri(const FinestraEsercizio::Opzioni &o, bool zefirpad = false)
    {
        auto *f = new FinestraDiProva(o, diario, zefirpad);
        GestoreFinestre::istanza().mostra(f);
        return f;
    }
    void sostituisci(const QString &nome, CostruttoreForm c)
    {
        CostruttoreForm vecchio = SostituisciFinestra(nome, std::move(c));
        if (vecchie.find(nome) == vecchie.end())
            vecchie[nome] = vecchio;
    }
    void menuFinti()
    {
        for (const char *n : {"FormMenuBarre", "FormMenuNumeri", "FormMenuTabella", "FormMenuPLU", "FormMenu"}) {
            const QString nome = n;
            sostituisci(nome, [this, nome]() -> Form * { return new MenuFinto(nome, diario); });
        }
    }
    static QStringList nomiBarra(QMainWindow *w)
    {
        QStringList r;
        for (QAction *a : w->menuBar()->actions())
            r << (a->menu() ? a->menu()->objectName() : a->objectName());
        return r;
    }

    QStringList diario;
    MessaggiDiProva messaggi;
    std::map<QString, CostruttoreForm> vecchie;
};

} // namespace

TEST_F(Cornice, CaricamentoFacceContatoriMenuEPannelloNascosto)
{
    NumeroEsatti = 3;
    NumeroErrati = 0;
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    EXPECT_FALSE(f->ImgSi()->isHidden());
    EXPECT_TRUE(f->ImgNo()->isHidden());
    EXPECT_TRUE(f->ImgSi()->haImmagine());
    EXPECT_TRUE(f->ImgNo()->haImmagine());
    EXPECT_EQ(f->ImgSi()->geometry(), f->ImgNo()->geometry());
    ASSERT_TRUE(f->PulsanteAvanti());
    EXPECT_FALSE(f->PulsanteAvanti()->isHidden());
    EXPECT_EQ(f->PulsanteAvanti()->text(), "a&vanti");
    EXPECT_TRUE(f->PulsanteAvanti()->haImmagine());
    EXPECT_TRUE(f->CommandStampa()->haImmagine());
    EXPECT_TRUE(f->CommandChiudi()->haImmagine());
    // Leading-blank form after the separating blank.
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  3");
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  0");
    EXPECT_TRUE(f->PictureStampa()->isHidden());
    EXPECT_TRUE(f->TestoStampa()->isReadOnly());
    EXPECT_EQ(nomiBarra(f), (QStringList{"MenuAzzera", "mnuEsercizio", "mnuStampa", "mnuEsci"}));
    EXPECT_EQ(f->MenuAzzera()->text(), "A&zzera conteggio");
    EXPECT_EQ(f->mnuStampa()->text(), "&Stampa");
    EXPECT_EQ(f->mnuEsci()->text(), "&Esci");
    EXPECT_EQ(f->cliente()->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    // The loading steps in order: the counters are written before the family's set-up.
    EXPECT_EQ(diario, (QStringList{"famiglia:Esatte:  3", "attiva"}));
    EXPECT_EQ(f->TestoLog(), "\r\n     Prova\r\n\r\n");
}

TEST_F(Cornice, LeDifferenzeDiOgniFinestraSonoOpzioni)
{
    // The hundred square: pointer before the icon, no counters at load, next
    // button left to the window, no access keys, no border, pink background.
    FinestraDiProva *t = apri(FinestraEsercizio::OpzioniPer(Famiglia::Tabella));
    EXPECT_EQ(diario, (QStringList{"cursore", "famiglia:", "attiva"}));
    EXPECT_TRUE(t->PulsanteAvanti()->isHidden());
    EXPECT_EQ(t->MenuAzzera()->text(), "Azzera conteggio");
    EXPECT_EQ(t->mnuEsci()->text(), "Esci");
    EXPECT_TRUE(t->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t->cliente()->palette().color(QPalette::Window), QColor(255, 192, 255));
    GestoreFinestre::istanza().scaricaTutte();
    diario.clear();

    // A scanning window: no next button at all, never the pointer setting.
    auto o = FinestraEsercizio::OpzioniPer(Famiglia::Barre);
    o.avanti = Avanti::Assente;
    o.puntatore = Puntatore::Mai;
    o.pulsantiConPuntatore = false;
    CursoreSistema = true;
    FinestraDiProva *s = apri(o);
    EXPECT_EQ(s->PulsanteAvanti(), nullptr);
    EXPECT_EQ(s->controllo("PulsanteAvanti"), nullptr);
    EXPECT_FALSE(diario.contains("cursore"));
    EXPECT_FALSE(HaCursoreProprio(s->CommandStampa()));
    GestoreFinestre::istanza().scaricaTutte();

    // A Zefirpad window's key-sheet item comes first on the menu bar.
    FinestraDiProva *z = apri(FinestraEsercizio::OpzioniPer(Famiglia::Numeri), true);
    EXPECT_EQ(nomiBarra(z), (QStringList{"mnuStampaFoglio", "MenuAzzera", "mnuEsercizio", "mnuStampa", "mnuEsci"}));
}

TEST_F(Cornice, IlPuntatoreAlCaricamentoSecondoLaTabella)
{
    struct Caso {
        Puntatore puntatore;
        bool sistema;
        bool chiamato;
    };
    const Caso casi[] = {
        {Puntatore::Sempre, false, true},           {Puntatore::Sempre, true, true},
        {Puntatore::SeCursoreSistema, false, false}, {Puntatore::SeCursoreSistema, true, true},
        {Puntatore::Mai, false, false},             {Puntatore::Mai, true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.puntatore) * 10 + int(c.sistema));
        diario.clear();
        CursoreSistema = c.sistema;
        auto o = FinestraEsercizio::OpzioniPer(Famiglia::Numeri);
        o.puntatore = c.puntatore;
        FinestraDiProva *f = apri(o);
        EXPECT_EQ(diario.count("cursore"), c.chiamato ? 1 : 0);
        // The buttons show their own pointer unless the system one was asked for.
        const bool proprio = !(c.chiamato && c.sistema);
        for (QWidget *b : {static_cast<QWidget *>(f->PulsanteAvanti()), static_cast<QWidget *>(f->CommandStampa()),
                           static_cast<QWidget *>(f->CommandChiudi())}) {
            EXPECT_TRUE(HaCursoreProprio(b));
            EXPECT_EQ(b->testAttribute(Qt::WA_SetCursor), proprio) << b->objectName().toStdString();
        }
        EXPECT_FALSE(f->EtichettaEsatti()->testAttribute(Qt::WA_SetCursor));
        ScaricaFinestreDiProva();
    }
}

TEST_F(Cornice, RispostaGiustaESbagliataNellOrdineGiusto)
{
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    // What the window shows at the moment each sound starts.
    ImpostaRegistroSuoni([&](const QString &suono) {
        diario << QString("%1 si:%2 no:%3 esatti:%4 errati:%5 [%6] [%7]")
                      .arg(suono)
                      .arg(!f->ImgSi()->isHidden())
                      .arg(!f->ImgNo()->isHidden())
                      .arg(NumeroEsatti)
                      .arg(NumeroErrati)
                      .arg(f->EtichettaEsatti()->text(), f->EtichettaErrati()->text());
    });
    diario.clear();
    f->sbagliata();
    // Wrong: count, caption and sad face come before the sound.
    EXPECT_EQ(diario.last(), "no si:0 no:1 esatti:0 errati:1 [Esatte:  0] [Errate:  1]");
    f->giusta("     7 +  5 =  12");
    // Right: face and count before the sound, the caption after it.
    EXPECT_EQ(diario.last(), "si si:1 no:0 esatti:1 errati:1 [Esatte:  0] [Errate:  1]");
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  1");
    EXPECT_EQ(f->TestoLog(), "\r\n     Prova\r\n\r\n     7 +  5 =  12\r\n");
    EXPECT_EQ(f->TestoStampa()->toPlainText(), "\n     Prova\n\n     7 +  5 =  12\n");
    // Every wrong answer counts; the faces stay until the next answer.
    f->sbagliata();
    f->sbagliata();
    EXPECT_EQ(NumeroErrati, 3);
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  3");
    EXPECT_TRUE(f->ImgSi()->isHidden());

    // With sounds off the pictures and counters still work.
    SuoniAttivi = false;
    const int suoni = int(diario.size());
    f->giusta("x");
    EXPECT_EQ(diario.size(), suoni);
    EXPECT_EQ(NumeroEsatti, 2);
    EXPECT_FALSE(f->ImgSi()->isHidden());
}

// A scanning window's keypad step has its place inside the sequences: after
// the sound "si" and before the right caption (the keypad freezes on its next
// key); after the sad face and before the sound "no" (its highlight on the bin).
TEST_F(Cornice, IlPassoDellInputHaIlSuoPostoNelleSequenze)
{
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    ImpostaRegistroSuoni([&](const QString &suono) { diario << suono; });
    f->registraPassi = true;
    diario.clear();
    f->sbagliata();
    EXPECT_EQ(diario, (QStringList{"passo sbagliata si:0 no:1 esatti:0 errati:1 [Esatte:  0] [Errate:  1]", "no"}));
    diario.clear();
    f->giusta("riga");
    EXPECT_EQ(diario, (QStringList{"si", "passo giusta si:1 no:0 esatti:1 errati:1 [Esatte:  0] [Errate:  1]"}));
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  1");
    // With sounds off the step still comes, once.
    SuoniAttivi = false;
    diario.clear();
    f->sbagliata();
    f->giusta("riga");
    EXPECT_EQ(diario.size(), 2);
    EXPECT_TRUE(diario[0].startsWith("passo sbagliata"));
    EXPECT_TRUE(diario[1].startsWith("passo giusta"));
}

TEST_F(Cornice, IContatoriSiFermanoA32767)
{
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Numeri));
    NumeroEsatti = 32766;
    NumeroErrati = 32767;
    f->giusta("a");
    f->giusta("b");
    f->sbagliata();
    EXPECT_EQ(NumeroEsatti, 32767);
    EXPECT_EQ(NumeroErrati, 32767);
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  32767");
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  32767");
    EXPECT_EQ(FinestraEsercizio::FormaConSpazio(-4), "-4");
}

TEST_F(Cornice, AzzeraConteggioColPannelloAperto)
{
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    f->giusta("     1 +  1 =  2");
    f->sbagliata();
    f->mnuStampa()->trigger();
    ASSERT_FALSE(f->PictureStampa()->isHidden());
    const QString log = f->TestoLog();
    f->MenuAzzera()->trigger();
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(NumeroErrati, 0);
    EXPECT_EQ(f->EtichettaEsatti()->text(), "Esatte:  0");
    EXPECT_EQ(f->EtichettaErrati()->text(), "Errate:  0");
    EXPECT_EQ(f->TestoLog(), log);
    EXPECT_FALSE(f->PictureStampa()->isHidden());
    EXPECT_FALSE(f->ImgNo()->isHidden());   // the faces stay as they were
}

TEST_F(Cornice, IlPannelloCopreLaFinestraEIMenuRestanoUsabili)
{
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    f->resize(900, 700);
    QCoreApplication::processEvents();
    diario.clear();
    f->mnuStampa()->trigger();
    QWidget *p = f->PictureStampa();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->geometry(), QRect(0, 0, f->width(), f->height()));
    EXPECT_TRUE(p->geometry().contains(f->cliente()->rect()));
    // In front of every other control.
    for (const QPoint &punto : {f->cliente()->rect().center(), f->PulsanteAvanti()->geometry().center(),
                                f->ImgSi()->geometry().center()}) {
        QWidget *sotto = f->cliente()->childAt(punto);
        ASSERT_TRUE(sotto);
        EXPECT_TRUE(sotto == p || p->isAncestorOf(sotto)) << sotto->objectName().toStdString();
    }
    EXPECT_TRUE(f->menuBar()->isEnabled());
    EXPECT_TRUE(f->mnuEsci()->isEnabled());
    EXPECT_EQ(p->palette().color(QPalette::Window), QColor(192, 255, 192));

    // Closing: the window's own step before hiding, then its step after.
    QTest::mouseClick(f->CommandChiudi(), Qt::LeftButton);
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(diario, (QStringList{"PrimaDiAprire", "PrimaDiChiudere:aperto", "DopoChiusura:nascosto"}));
    // A resize keeps the panel covering the window the next time.
    f->mnuStampa()->trigger();
    f->resize(1000, 760);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p->geometry().contains(f->cliente()->rect()));
}

TEST_F(Cornice, StampaSenzaStampanteAvvisaELasciaTuttoComEra)
{
    const StampantePredefinitaDiProva nessuna;
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    f->giusta("     2 +  3 =  5");
    f->mnuStampa()->trigger();
    const QString log = f->TestoLog();
    QTest::mouseClick(f->CommandStampa(), Qt::LeftButton);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->PictureStampa()->isHidden());
    EXPECT_EQ(f->TestoLog(), log);
}

// A switch press never prints. In a window whose switches close the log
// panel (the scanning windows), once the teacher's mouse has clicked "Stampa"
// (which prints) or the log text, and so moved the focus there, Space and
// Enter still act as on "Chiudi": a tap, or a key held down with its repeats
// marked or sent as X11 sends them, closes the panel once and prints nothing.
TEST_F(Cornice, ConIlPannelloApertoGliInterruttoriAgisconoSuChiudiDovunqueSiaIlFuoco)
{
    const StampantePredefinitaDiProva nessuna;
    FinestraEsercizio::Opzioni o = FinestraEsercizio::OpzioniPer(Famiglia::Barre);
    o.avanti = Avanti::Assente;
    o.chiudiStampaConInterruttori = true;
    FinestraDiProva *f = apri(o);
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // The keys come as the display server sends them, to the window.
    enum class Come { Tocco, TenutoSegnato, TenutoX11 };
    unsigned long long tempo = 100000;
    auto premi = [&](Qt::Key tasto, Come come) {
        QObject *ingresso = tasti_prova::Ingresso(f);
        tempo += 1000;
        if (come == Come::Tocco) {
            tempo = tasti_prova::Premi(ingresso, tasto, tempo);
        } else if (come == Come::TenutoX11) {
            tempo = tasti_prova::TieniPremuto(ingresso, tasto, 20, tempo);
        } else {
            tasti_prova::Invia(ingresso, QEvent::KeyPress, tasto, tempo);
            for (int i = 0; i < 20; ++i, tempo += 40) {
                tasti_prova::Invia(ingresso, QEvent::KeyRelease, tasto, tempo, Qt::NoModifier, true);
                tasti_prova::Invia(ingresso, QEvent::KeyPress, tasto, tempo, Qt::NoModifier, true);
            }
            tasti_prova::Invia(ingresso, QEvent::KeyRelease, tasto, tempo);
            FiltroTasti::Istanza()->ConsegnaTrattenuto();
        }
    };

    for (QWidget *cliccato : {static_cast<QWidget *>(f->CommandStampa()), static_cast<QWidget *>(f->TestoStampa())}) {
        for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return}) {
            for (Come come : {Come::Tocco, Come::TenutoSegnato, Come::TenutoX11}) {
                SCOPED_TRACE(cliccato->objectName().toStdString() + " " + QKeySequence(tasto).toString().toStdString() +
                             " " + std::to_string(int(come)));
                f->mnuStampa()->trigger();
                ASSERT_TRUE(f->CommandChiudi()->hasFocus());
                // The teacher's click, from the window system: the focus goes
                // where the mouse went, and "Stampa" prints.
                QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                                  cliccato->mapTo(f, cliccato->rect().center()));
                ASSERT_TRUE(cliccato->hasFocus());
                EXPECT_EQ(messaggi.size(), cliccato == f->CommandStampa() ? 1 : 0);
                messaggi.clear();
                diario.clear();
                premi(tasto, come);
                EXPECT_TRUE(f->PictureStampa()->isHidden());
                EXPECT_EQ(diario, (QStringList{"PrimaDiChiudere:aperto", "DopoChiusura:nascosto"}));
                EXPECT_TRUE(messaggi.isEmpty()) << messaggi.testi().join('|').toStdString();
            }
        }
    }
}

TEST_F(Cornice, AvantiChiamaNuovoEsercizio)
{
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    diario.clear();
    QTest::mouseClick(f->PulsanteAvanti(), Qt::LeftButton);
    EXPECT_EQ(diario, QStringList{"nuovo"});
}

TEST_F(Cornice, EsciTornaAlMenuDellaFamiglia)
{
    menuFinti();
    const std::pair<Famiglia, const char *> casi[] = {{Famiglia::Barre, "FormMenuBarre"},
                                                      {Famiglia::Numeri, "FormMenuNumeri"},
                                                      {Famiglia::Tabella, "FormMenuTabella"},
                                                      {Famiglia::Blocchi, "FormMenuPLU"},
                                                      {Famiglia::Abaco, "FormMenu"}};
    for (const auto &[famiglia, menu] : casi) {
        SCOPED_TRACE(menu);
        QPointer<FinestraDiProva> f = apri(FinestraEsercizio::OpzioniPer(famiglia));
        f->mnuStampa()->trigger();   // also with the panel open
        diario.clear();
        f->mnuEsci()->trigger();
        f->mnuEsci()->trigger();   // a second click on the way out does nothing
        EXPECT_EQ(diario, (QStringList{"PrimaDiUscire", QString("menu:") + menu}));
        EXPECT_TRUE(!f || f->scaricata());
        ASSERT_TRUE(GestoreFinestre::istanza().attiva());
        EXPECT_EQ(GestoreFinestre::istanza().attiva()->nome(), menu);
        ScaricaFinestreDiProva();
    }
}

// A touch window's link through the window's life: opened once at load
// (before the family's set-up), asked for touches first thing at every
// activation with the pending events run before the rest of it (a touch that
// comes with the request acts first), its key-sheet item first on the menu
// bar, a touch passed on, closed on the way out after PrimaDiUscire and
// before the menu comes; on the way out the item does nothing.
TEST_F(Cornice, LaPresaDiToccoNeiMomentiDellaFinestra)
{
    menuFinti();
    NumeroEsatti = 3;
    auto *z = new FinestraDiProva(FinestraEsercizio::OpzioniPer(Famiglia::Barre), diario, true);
    z->presaFinta()->dopoRichiesta = [this] {
        QMetaObject::invokeMethod(qApp, [this] { diario << "evento"; }, Qt::QueuedConnection);
    };
    GestoreFinestre::istanza().mostra(z);
    EXPECT_EQ(diario, (QStringList{"Apri", "famiglia:Esatte:  3", "RichiediTocco", "evento", "attiva"}));

    EXPECT_EQ(nomiBarra(z), (QStringList{"mnuStampaFoglio", "MenuAzzera", "mnuEsercizio", "mnuStampa", "mnuEsci"}));
    ASSERT_NE(z->VoceFoglioTastiera(), nullptr);
    EXPECT_EQ(z->VoceFoglioTastiera()->text(), "Stampa &Foglio Tastiera Zefirpad");
    diario.clear();
    z->VoceFoglioTastiera()->trigger();
    z->DecodificaSegnali(3, 22);
    EXPECT_EQ(diario, (QStringList{"MenuFoglio", "DecodificaSegnali 3 22"}));

    // Active again (back from the key sheet): the request again, nothing of the load.
    diario.clear();
    z->Form_Activate();
    EXPECT_EQ(diario, (QStringList{"RichiediTocco", "evento", "attiva"}));

    diario.clear();
    const QPointer<FinestraDiProva> guardia(z);
    z->mnuEsci()->trigger();
    if (guardia) {
        guardia->VoceFoglioTastiera()->trigger();
        guardia->Form_Activate();
    }
    EXPECT_EQ(diario, (QStringList{"PrimaDiUscire", "Chiudi", "menu:FormMenuBarre"}));
}

// The pupil leaves while the activation lets events run: the activation
// stops there. A window without a link lets nothing run in that step.
TEST_F(Cornice, IniziaAttivazioneSiFermaSeLaFinestraEsceNelFrattempo)
{
    menuFinti();
    auto *z = new FinestraDiProva(FinestraEsercizio::OpzioniPer(Famiglia::Barre), diario, true);
    GestoreFinestre::istanza().mostra(z);
    z->giusta("a");
    z->presaFinta()->dopoRichiesta = [z] {
        QMetaObject::invokeMethod(z, [z] { z->mnuEsci_Click(); }, Qt::QueuedConnection);
    };
    diario.clear();
    const QPointer<FinestraDiProva> guardia(z);
    z->Form_Activate();
    EXPECT_EQ(diario, (QStringList{"RichiediTocco", "PrimaDiUscire", "Chiudi", "menu:FormMenuBarre"}));
    EXPECT_TRUE(!guardia || guardia->TestoLog().endsWith("a\r\n")) << "no new heading on the way out";
    ScaricaFinestreDiProva();

    FinestraDiProva *m = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    EXPECT_EQ(m->presaTocco(), nullptr);
    EXPECT_EQ(m->VoceFoglioTastiera(), nullptr);
    diario.clear();
    QMetaObject::invokeMethod(m, [this] { diario << "evento"; }, Qt::QueuedConnection);
    m->Form_Activate();
    EXPECT_EQ(diario, QStringList{"attiva"});
    QCoreApplication::processEvents();
    EXPECT_EQ(diario, (QStringList{"attiva", "evento"}));
}

TEST_F(Cornice, TornareAlMenuAzzeraIConteggi)
{
    // The real bar menu: entering it sets both counts to 0.
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    f->giusta("a");
    f->sbagliata();
    f->mnuEsci()->trigger();
    ASSERT_TRUE(GestoreFinestre::istanza().attiva());
    EXPECT_EQ(GestoreFinestre::istanza().attiva()->nome(), "FormMenuBarre");
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(NumeroErrati, 0);
}

TEST_F(Cornice, SenzaMenuLaFinestraResta)
{
    sostituisci("FormMenuNumeri", {});
    sostituisci("FormMenu", {});
    QPointer<FinestraDiProva> f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Numeri));
    f->mnuEsci()->trigger();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->scaricata());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].testo, "Il menu non è disponibile.");   // no language file: the Italian text
    // The language file words it in its own language.
    scriviFile("English.lng", "[Messaggi]\nMenuNonDisponibile=The menu is not available.\n");
    LinguaCorrente = "English";
    f->mnuEsci()->trigger();
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[1].testo, "The menu is not available.");
    // Once a menu exists the same item works.
    menuFinti();
    f->mnuEsci()->trigger();
    EXPECT_TRUE(!f || f->scaricata());
}

TEST_F(Cornice, ITestiDellaFinestraVengonoDallaLingua)
{
    scriviFile("English.lng", "[Strings]\n0003=Right\n"
                              "[FormProvaEsercizio]\nCommandStampa.Caption=Print\nCommandChiudi.Caption=Close\n"
                              "MenuAzzera.Caption=&Reset count\nmnuEsci.Caption=E&xit\nPulsanteAvanti.Caption=&next\n");
    LinguaCorrente = "English";
    FinestraDiProva *f = apri(FinestraEsercizio::OpzioniPer(Famiglia::Barre));
    EXPECT_EQ(f->CommandStampa()->text(), "Print");
    EXPECT_EQ(f->CommandChiudi()->text(), "Close");
    EXPECT_EQ(f->MenuAzzera()->text(), "&Reset count");
    EXPECT_EQ(f->mnuEsci()->text(), "E&xit");
    EXPECT_EQ(f->PulsanteAvanti()->text(), "&next");
    EXPECT_EQ(f->mnuStampa()->text(), "&Stampa");   // not in the file: as designed
}

TEST(PulsanteCornice, UnaDidascaliaLungaSiRimpicciolisceInveceDiEssereTagliata)
{
    const QFont base = Carattere("Tahoma", 12);
    const int flags = Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QSize spazio(90, 40);
    // A short caption keeps its size.
    EXPECT_EQ(PulsanteCornice::CarattereCheEntra(base, "no", spazio, flags).pixelSize(), base.pixelSize());
    // A long one gets smaller until it fits the face, down to 7 pixels.
    const QString lunga = "with and without exchanges";
    const QFont f = PulsanteCornice::CarattereCheEntra(base, lunga, spazio, flags);
    EXPECT_LT(f.pixelSize(), base.pixelSize());
    EXPECT_GE(f.pixelSize(), 7);
    const QRect misura = QFontMetrics(f).boundingRect(QRect(QPoint(), spazio), flags | Qt::AlignCenter, lunga);
    EXPECT_LE(misura.height(), spazio.height());
    EXPECT_LE(misura.width(), spazio.width());
    // No room at all: the smallest size, no endless loop.
    EXPECT_EQ(PulsanteCornice::CarattereCheEntra(base, lunga, QSize(5, 5), flags).pixelSize(), 7);
}

// A label for a growing text keeps its designed font while the text fits and
// draws a longer one smaller, whole inside the label; its own font, which the
// resizer scales, stays as designed.
TEST(EtichettaAdattata, UnTestoLungoSiDisegnaPiuPiccoloMaIntero)
{
    EtichettaAdattata l;
    l.setFont(Carattere(QStringLiteral("Tahoma"), 26.25));
    l.setAlignment(Qt::AlignCenter);
    l.resize(300, 50);
    l.setText(QStringLiteral("5 + 3 = "));
    EXPECT_EQ(l.carattereDisegnato().pixelSize(), l.font().pixelSize());
    l.setText(QStringLiteral("5 838 + 1 692 =  7 530"));
    const QFont f = l.carattereDisegnato();
    EXPECT_LT(f.pixelSize(), l.font().pixelSize());
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(l.text()), l.width());
    // One size larger would not have fitted: no smaller than it needs.
    QFont piuGrande = f;
    piuGrande.setPixelSize(f.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(piuGrande).horizontalAdvance(l.text()), l.width());
    EXPECT_EQ(l.font().pixelSize(), 35);
}
