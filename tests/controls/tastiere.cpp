// The two scanning keypads as widgets: layout, properties and design data,
// the switch keys through the window, the focus keeper and the step timer.
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "controls/tasto_scansione.h"

#include "tests/support/tasti_prova.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tasti_prova;

namespace {

const QColor Rosso(255, 0, 0);
const QColor Grigio(224, 224, 224);

// Keys painted in the highlight colour.
std::vector<int> evidenziati(const TastieraScansione &t)
{
    std::vector<int> r;
    const QColor c = ColoreProprieta(t.ColoreScansione(), 255);
    for (int i = 0; i < t.numeroTasti(); ++i)
        if (t.ColoreTasto(i) == c)
            r.push_back(i);
    return r;
}

// A small host window: the keypad, a text box and a button that could take
// the focus and the switch keys.
struct Finestra {
    QWidget finestra;
    QLineEdit *casella;
    QPushButton *pulsante;
    int clicPulsante = 0;

    explicit Finestra(TastieraScansione *tastiera)
    {
        finestra.resize(640, 200);
        tastiera->setParent(&finestra);
        tastiera->setGeometry(10, 10, 505, 40);
        casella = new QLineEdit(&finestra);
        casella->setGeometry(10, 100, 200, 30);
        pulsante = new QPushButton(QStringLiteral("Pulsante"), &finestra);
        pulsante->setGeometry(250, 100, 120, 30);
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clicPulsante; });
    }
    bool mostra()
    {
        finestra.show();
        finestra.activateWindow();
        return QTest::qWaitForWindowActive(&finestra, 10000);
    }
};

// ---------------------------------------------------------------- layout

TEST(Tastiere, LaLarghezzaDecideTastiEAltezza)
{
    TastieraNumericaScansione n;
    n.resize(505, 10);   // 7575 twips: keys of 505 twips every 541 twips, 541 high
    n.show();
    QApplication::processEvents();
    EXPECT_EQ(n.height(), 36);
    EXPECT_EQ(n.Tasto(0)->geometry(), QRect(0, 0, 34, 34));
    EXPECT_EQ(n.Tasto(13)->geometry(), QRect(469, 0, 34, 34));

    TastieraHDUScansione h;
    h.resize(273, 10);   // 4095 twips: keys of 585 twips every 682 twips
    h.show();
    QApplication::processEvents();
    EXPECT_EQ(h.height(), 45);
    EXPECT_EQ(h.Tasto(5)->geometry(), QRect(227, 0, 39, 39));

    // A tiny or empty keypad lays out without failing.
    n.resize(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(n.height(), 0);
}

TEST(Tastiere, UnaNuovaLarghezzaRimetteLEvidenziazioneSulPrimoTasto)
{
    TastieraHDUScansione h(nullptr, DatiProgetto{{"KVisibile", false}});
    h.show();
    h.Attiva();
    h.setProssimo(4);
    h.resize(h.width() + 30, h.height());
    QApplication::processEvents();
    EXPECT_EQ(h.Prossimo(), 1);
    EXPECT_EQ(evidenziati(h), std::vector<int>{1});
    h.Disattiva();
}

// A pupil who has just answered right finds the keypad frozen on its next
// key; every window resize lays the keypad out again, and that must not put
// the frozen highlight on key 0, which the switch could then never leave.
TEST(Tastiere, UnaTastieraBloccataRestaSulTastoAvantiDopoOgniImpaginazione)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    std::vector<int> comunicati;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    n->Attiva();
    n->DisattivaAvanti();
    QWidget *r = n->RicevitoreTasti();
    Batti(r, Qt::Key_Space);
    n->AttivaAvanti();
    ASSERT_EQ(n->posizioneEvidenziata(), 13);

    const struct {
        const char *caso;
        std::function<void()> impagina;
    } casi[] = {
        {"a new width", [&] { n->resize(n->width() + 45, n->height()); }},
        {"a narrower one", [&] { n->resize(n->width() - 60, n->height()); }},
        {"a new height alone", [&] { n->resize(n->width(), n->height() + 17); }},
        {"a new place and size", [&] { n->setGeometry(20, 30, 420, 90); }},
        {"a setter", [&] { n->setColoreSfondo(0xC0C0C0); }},
        {"the scanning set-up", [&] { n->setScansioneAutomatica(false); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        c.impagina();
        QApplication::processEvents();
        EXPECT_EQ(n->posizioneEvidenziata(), 13);
        EXPECT_EQ(evidenziati(*n), std::vector<int>{13});
        EXPECT_TRUE(n->AvantiAttivo());
        Batti(r, Qt::Key_Space);   // frozen: Space does not move it
        EXPECT_EQ(n->posizioneEvidenziata(), 13);
    }
    // The layout followed the last width; Enter reports the next key.
    EXPECT_EQ(n->height(), ControlloUtente::pixel(ControlloUtente::twips(n->width()) / 14));
    Batti(r, Qt::Key_Return);
    EXPECT_EQ(comunicati, std::vector<int>{13});
    // Unfrozen, a new width puts the highlight back on key 0 as before.
    n->DisattivaAvanti();
    Batti(r, Qt::Key_Space);
    Batti(r, Qt::Key_Space);
    n->resize(n->width() + 30, n->height());
    QApplication::processEvents();
    EXPECT_EQ(n->posizioneEvidenziata(), 0);
    n->Disattiva();
}

// A resize that changes only the height (the window grew taller) keeps the
// keys and the scan where they are, on both keypads; the height stays the
// keypad's own.
TEST(Tastiere, UnaNuovaAltezzaNonSpostaLEvidenziazione)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    auto *h = new TastieraHDUScansione(&f.finestra, DatiProgetto{{"KVisibile", false}});
    h->setGeometry(10, 60, 273, 45);
    ASSERT_TRUE(f.mostra());
    n->Attiva();
    n->DisattivaAvanti();
    for (int i = 0; i < 5; ++i)
        Batti(n->RicevitoreTasti(), Qt::Key_Space);
    h->setProssimo(4);
    const int altezzaN = n->height(), altezzaH = h->height();
    const QRect tasto = n->Tasto(3)->geometry();
    n->resize(n->width(), altezzaN + 25);
    h->resize(h->width(), altezzaH + 25);
    QApplication::processEvents();
    EXPECT_EQ(n->posizioneEvidenziata(), 5);
    EXPECT_EQ(h->Prossimo(), 4);
    EXPECT_EQ(evidenziati(*h), std::vector<int>{4});
    EXPECT_EQ(n->height(), altezzaN);
    EXPECT_EQ(h->height(), altezzaH);
    EXPECT_EQ(n->Tasto(3)->geometry(), tasto);
    n->Disattiva();
}

TEST(Tastiere, LaPrimaComparsaNonRimetteLEvidenziazioneAZero)
{
    // Hosts set a hidden keypad up before showing it: the resize event that
    // comes with its first showing brings no new size and no layout pass.
    TastieraNumericaScansione n;
    n.DisattivaAvanti();
    n.Attiva();
    n.SelezionaCestino();
    n.show();
    QApplication::processEvents();
    EXPECT_EQ(n.posizioneEvidenziata(), 10);
    n.Disattiva();
}

// ---------------------------------------------------------------- highlight

TEST(Tastiere, DopoOgniOperazioneUnSoloTastoEvidenziato)
{
    TastieraNumericaScansione n;
    n.show();
    using Op = std::function<void()>;
    const std::vector<std::pair<const char *, Op>> operazioni = {
        {"Attiva", [&] { n.Attiva(); }},
        {"DisattivaAvanti", [&] { n.DisattivaAvanti(); }},
        {"SelezionaCestino", [&] { n.SelezionaCestino(); }},
        {"ColoreSfondo", [&] { n.setColoreSfondo(65280); }},
        {"AttivaAvanti", [&] { n.AttivaAvanti(); }},
        {"ColoreScansione", [&] { n.setColoreScansione(16711680); }},
        {"AiutoVisibile", [&] { n.setAiutoVisibile(false); }},
        {"SelezionaCestino", [&] { n.SelezionaCestino(); }},
        {"ScansioneAutomatica", [&] { n.setScansioneAutomatica(true); }},
        {"TempoScansione", [&] { n.setTempoScansione(8); }},
        {"resize", [&] { n.resize(600, 40); QApplication::processEvents(); }},
        {"Disattiva", [&] { n.Disattiva(); }},
        {"Attiva", [&] { n.Attiva(); }},
    };
    for (const auto &[nome, op] : operazioni) {
        op();
        const auto e = evidenziati(n);
        ASSERT_EQ(e.size(), 1u) << "after " << nome;
        EXPECT_EQ(e[0], n.posizioneEvidenziata()) << "after " << nome;
        if (std::string(nome) != "ColoreSfondo" && n.attivata()) {
            // Every other key in the background colour.
            for (int i = 0; i < n.numeroTasti(); ++i) {
                if (i != e[0]) {
                    EXPECT_EQ(n.ColoreTasto(i), ColoreProprieta(n.ColoreSfondo(), 0)) << nome << " key " << i;
                }
            }
        }
    }
    n.Disattiva();
}

TEST(Tastiere, ColoriConIlRossoNelByteBasso)
{
    TastieraNumericaScansione n;
    n.Attiva();
    n.DisattivaAvanti();
    EXPECT_EQ(n.ColoreTasto(0), Rosso);
    EXPECT_EQ(n.ColoreTasto(1), Grigio);
    n.setColoreScansione(16711680);   // &HFF0000: blue
    EXPECT_EQ(n.ColoreTasto(0), QColor(0, 0, 255));
    n.setColoreSfondo(65280.4);       // rounded: green
    EXPECT_EQ(n.ColoreTasto(1), QColor(0, 255, 0));
    n.setColoreSfondo(-1);            // not a colour: the designed grey
    EXPECT_EQ(n.ColoreTasto(1), Grigio);
    n.Disattiva();
}

TEST(Tastiere, PrimaDiAttivaGliAltriTastiHannoIlColoreDelloStile)
{
    TastieraNumericaScansione n;
    EXPECT_EQ(n.ColoreTasto(0), Rosso);
    EXPECT_EQ(n.ColoreTasto(5), n.palette().color(QPalette::Button));
    TastieraHDUScansione h;
    EXPECT_EQ(h.ColoreTasto(1), Grigio);
}

// ---------------------------------------------------------------- the numeric keypad

TEST(Tastiere, TastieraNumericaAppenaCaricataBloccataSulPrimoTasto)
{
    TastieraNumericaScansione n;
    EXPECT_TRUE(n.AvantiAttivo());
    EXPECT_TRUE(n.AiutoVisibile());
    EXPECT_FALSE(n.ScansioneAutomatica());
    EXPECT_EQ(n.TempoScansione(), 4);
    EXPECT_EQ(n.IntervalloScansione(), 1000);
    EXPECT_EQ(n.posizioneEvidenziata(), 0);
    EXPECT_FALSE(n.attivata());
    EXPECT_FALSE(n.passoInCorso());
}

TEST(Tastiere, SpazioEInvioNellaTastieraNumericaConAvantiEAiuto)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    std::vector<int> comunicati;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    n->Attiva();
    n->DisattivaAvanti();
    QWidget *r = n->RicevitoreTasti();

    // Stepped: 12 steps from 0 go to 12, the next one skips the disabled 13.
    for (int i = 0; i < 12; ++i)
        Batti(r, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 12);
    Batti(r, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 0);

    // The help key hidden: 10 goes to 12.
    n->setAiutoVisibile(false);
    EXPECT_TRUE(n->Tasto(11)->isHidden());
    for (int i = 0; i < 11; ++i)
        Batti(r, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 12);
    Batti(r, Qt::Key_Return);
    EXPECT_EQ(comunicati, std::vector<int>{12});

    // Frozen on 13: Space does nothing, Enter (keypad Enter too) reports 13.
    n->AttivaAvanti();
    EXPECT_TRUE(n->Tasto(13)->isEnabled());
    Batti(r, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 13);
    Batti(r, Qt::Key_Enter);
    EXPECT_EQ(comunicati, (std::vector<int>{12, 13}));

    // The bin: the next step goes to 12 (help hidden).
    n->DisattivaAvanti();
    EXPECT_FALSE(n->Tasto(13)->isEnabled());
    n->SelezionaCestino();
    EXPECT_EQ(n->posizioneEvidenziata(), 10);
    Batti(r, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 12);
    n->Disattiva();
}

TEST(Tastiere, GliInterruttoriArrivanoQualunqueWidgetAbbiaIlFuoco)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    std::vector<int> comunicati;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    n->DisattivaAvanti();
    n->Attiva();

    // Straight to the button and the text box, as if they held the focus.
    Batti(f.pulsante, Qt::Key_Space);
    Batti(f.casella, Qt::Key_Space);
    Batti(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(comunicati, std::vector<int>{2});
    EXPECT_EQ(f.clicPulsante, 0) << "the button never got the switch";
    EXPECT_TRUE(f.casella->text().isEmpty());

    // A press seen by the button's window but released elsewhere still pairs:
    // both reach the keypad.
    Abbassa(f.casella, Qt::Key_Return);
    Alza(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(comunicati, (std::vector<int>{2, 2}));

    // Other keys are not the keypad's.
    QTest::keyClick(f.casella, Qt::Key_A);
    EXPECT_EQ(f.casella->text(), QStringLiteral("a"));
    n->Disattiva();

    // Inactive: the switches are the window's again.
    f.pulsante->setFocus();
    Batti(f.pulsante, Qt::Key_Space);
    EXPECT_EQ(f.clicPulsante, 1);
    EXPECT_EQ(comunicati.size(), 2u);
}

TEST(Tastiere, UnInterruttoreTenutoPremutoAgisceUnaVolta)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    std::vector<int> comunicati;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    n->DisattivaAvanti();
    n->Attiva();
    QWidget *r = n->RicevitoreTasti();

    Abbassa(r, Qt::Key_Space);
    Ripeti(r, Qt::Key_Space, 5);
    Alza(r, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 1);

    Abbassa(r, Qt::Key_Return);
    Ripeti(r, Qt::Key_Return, 5);
    Alza(r, Qt::Key_Return);
    EXPECT_EQ(comunicati, std::vector<int>{1});

    // Automatic: a held Space chooses once.
    n->setScansioneAutomatica(true);
    Abbassa(r, Qt::Key_Space);
    Ripeti(r, Qt::Key_Space, 5);
    EXPECT_FALSE(n->passoInCorso()) << "held still while the switch is down";
    Alza(r, Qt::Key_Space);
    EXPECT_EQ(comunicati, (std::vector<int>{1, 0}));
    EXPECT_TRUE(n->passoInCorso());

    // A release whose press the keypad never saw does nothing.
    Alza(r, Qt::Key_Space);
    Alza(r, Qt::Key_Return);
    EXPECT_EQ(comunicati.size(), 2u);
    n->Disattiva();
}

// A held switch as the display server may send it: pairs of a release and a
// press with the same time, not marked as repeats, through the window. It
// steps once, chooses once, and in automatic scanning holds the highlight
// still until its one release, whatever widget has the focus.
TEST(Tastiere, UnInterruttoreTenutoSenzaSegnoDiRipetizioneAgisceUnaVolta)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    std::vector<int> comunicati;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    n->DisattivaAvanti();
    n->Attiva();
    QObject *ingresso = Ingresso(n->RicevitoreTasti());

    unsigned long long t = TieniPremuto(ingresso, Qt::Key_Space);
    EXPECT_EQ(n->posizioneEvidenziata(), 1);
    t = TieniPremuto(ingresso, Qt::Key_Return, 20, t);
    EXPECT_EQ(comunicati, std::vector<int>{1});
    // Two quick real presses step twice.
    t = Premi(ingresso, Qt::Key_Space, t);
    t = Premi(ingresso, Qt::Key_Space, t);
    EXPECT_EQ(n->posizioneEvidenziata(), 3);
    // The focus elsewhere in the window changes nothing: the keypad hears it.
    f.pulsante->setFocus();
    t = TieniPremuto(Ingresso(f.pulsante), Qt::Key_Return, 20, t);
    EXPECT_EQ(comunicati, (std::vector<int>{1, 3}));
    EXPECT_EQ(f.clicPulsante, 0);

    n->setScansioneAutomatica(true);
    Invia(ingresso, QEvent::KeyPress, Qt::Key_Space, t);
    for (int i = 0; i < 10; ++i) {
        t += 40;
        Invia(ingresso, QEvent::KeyRelease, Qt::Key_Space, t);
        Invia(ingresso, QEvent::KeyPress, Qt::Key_Space, t);
        EXPECT_FALSE(n->passoInCorso()) << "held still while the switch is down";
    }
    Invia(ingresso, QEvent::KeyRelease, Qt::Key_Space, t + 40);
    FiltroTasti::Istanza()->ConsegnaTrattenuto();
    EXPECT_EQ(comunicati, (std::vector<int>{1, 3, 0}));
    EXPECT_TRUE(n->passoInCorso());
    n->Disattiva();
}

TEST(Tastiere, TastieraDisattivataNonSiMuoveENonComunica)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    int comunicati = 0;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t) { ++comunicati; });
    n->DisattivaAvanti();
    n->setTempoScansione(1);
    n->setScansioneAutomatica(true);
    n->Attiva();
    EXPECT_TRUE(n->passoInCorso());
    n->Disattiva();
    EXPECT_FALSE(n->passoInCorso());
    const int posizione = n->posizioneEvidenziata();
    QTest::qWait(600);   // two steps' worth
    EXPECT_EQ(n->posizioneEvidenziata(), posizione);

    // The receiver may still hold the focus: the switches do nothing to it.
    n->RicevitoreTasti()->setFocus();
    Batti(n->RicevitoreTasti(), Qt::Key_Space);
    Batti(n->RicevitoreTasti(), Qt::Key_Return);
    EXPECT_EQ(comunicati, 0);
    EXPECT_EQ(n->posizioneEvidenziata(), posizione);

    // A property change does not start a stopped keypad's timer.
    n->setTempoScansione(2);
    EXPECT_FALSE(n->passoInCorso());
}

TEST(Tastiere, TempoFuoriCampoRicondottoMaiUnTimerAZero)
{
    TastieraNumericaScansione n;
    n.setScansioneAutomatica(true);
    n.Attiva();
    const int16_t casi[][2] = {{0, 1}, {-5, 1}, {1, 1}, {60, 60}, {131, 131}, {132, 131}, {32767, 131}};
    for (const auto &c : casi) {
        n.setTempoScansione(c[0]);
        EXPECT_EQ(n.TempoScansione(), c[1]) << c[0];
        EXPECT_EQ(n.IntervalloScansione(), c[1] * 250) << c[0];
        EXPECT_TRUE(n.passoInCorso());
        EXPECT_GT(n.findChild<QTimer *>(QStringLiteral("TimerScansione"))->interval(), 0);
    }
    n.Disattiva();
}

TEST(Tastiere, IlTimerAutomaticoFaPassiVeri)
{
    TastieraHDUScansione h;
    h.setScansioneAutomatica(true);
    h.setTempoScansione(1);   // 250 ms
    h.Attiva();
    EXPECT_EQ(h.Prossimo(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.Prossimo() == 2; }, 10000));
    h.Disattiva();
}

TEST(Tastiere, OgniTastoNumericoAlSuoPassoENessunAltro)
{
    std::vector<std::string> fatti;
    const TastieraNumericaScansione::Passi passi{
        .cifra = [&](int c) { fatti.push_back("cifra " + std::to_string(c)); },
        .cestino = [&] { fatti.push_back("cestino"); },
        .aiuto = [&] { fatti.push_back("aiuto"); },
        .conferma = [&] { fatti.push_back("conferma"); },
        .avanti = [&] { fatti.push_back("avanti"); },
    };
    const struct {
        int16_t tasto;
        std::vector<std::string> atteso;
    } casi[] = {
        {0, {"cifra 0"}},   {1, {"cifra 1"}},    {9, {"cifra 9"}},      {10, {"cestino"}},
        {11, {"aiuto"}},    {12, {"conferma"}}, {13, {"avanti"}},      {-1, {}},
        {14, {}},           {255, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tasto);
        fatti.clear();
        TastieraNumericaScansione::Esegui(c.tasto, passi);
        EXPECT_EQ(fatti, c.atteso);
    }

    // A window without a step (the hidden help key, a key not taken now):
    // the key does nothing.
    for (int16_t tasto = -1; tasto <= 14; ++tasto)
        EXPECT_NO_THROW(TastieraNumericaScansione::Esegui(tasto, {})) << tasto;
    fatti.clear();
    TastieraNumericaScansione::Esegui(11, {.cifra = passi.cifra, .avanti = passi.avanti});
    TastieraNumericaScansione::Esegui(4, {.cifra = passi.cifra, .avanti = passi.avanti});
    EXPECT_EQ(fatti, (std::vector<std::string>{"cifra 4"}));
}

// ---------------------------------------------------------------- the place-value keypad

TEST(Tastiere, TastieraHDUPrimoPulsanteEProssimo)
{
    auto *h = new TastieraHDUScansione;
    Finestra f(h);
    ASSERT_TRUE(f.mostra());
    std::vector<int> comunicati;
    QObject::connect(h, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    QWidget *r = h->RicevitoreTasti();

    h->setKVisibile(false);
    h->setHVisibile(false);
    EXPECT_EQ(h->PrimoPulsante(), 2);
    h->Attiva();
    EXPECT_EQ(h->Prossimo(), 2);
    EXPECT_TRUE(h->Tasto(0)->isHidden());
    EXPECT_TRUE(h->Tasto(1)->isHidden());
    std::vector<int> visti;
    for (int i = 0; i < 5; ++i) {
        Batti(r, Qt::Key_Space);
        visti.push_back(h->Prossimo());
    }
    EXPECT_EQ(visti, (std::vector<int>{3, 4, 5, 2, 3}));

    // The host writes the highlighted key; Enter reports it.
    h->setProssimo(5);
    Batti(r, Qt::Key_Return);
    EXPECT_EQ(comunicati, std::vector<int>{5});
    EXPECT_EQ(evidenziati(*h), std::vector<int>{5});

    // A write outside the usable keys is brought back.
    h->setProssimo(0);
    EXPECT_EQ(h->Prossimo(), 2);
    h->setProssimo(99);
    EXPECT_EQ(h->Prossimo(), 5);
    h->setProssimo(-1);
    EXPECT_EQ(h->Prossimo(), 2);

    // Showing "h" again moves the highlight to the new first key.
    h->setHVisibile(true);
    EXPECT_EQ(h->PrimoPulsante(), 1);
    EXPECT_EQ(h->Prossimo(), 1);
    h->Disattiva();
}

// ---------------------------------------------------------------- design data

TEST(Tastiere, DatiDiProgettoSoloDiversiDalPredefinito)
{
    TastieraNumericaScansione n;
    EXPECT_TRUE(n.SalvaProprieta().vuoto());
    n.setAiutoVisibile(false);
    n.setTempoScansione(4);
    const DatiProgetto d = n.SalvaProprieta();
    EXPECT_EQ(d.nomi(), QStringList{QStringLiteral("AiutoVisibile")});

    TastieraNumericaScansione caricata(nullptr, d);
    EXPECT_FALSE(caricata.AiutoVisibile());
    EXPECT_TRUE(caricata.Tasto(11)->isHidden());
    EXPECT_TRUE(caricata.proprietaCambiate().isEmpty());

    TastieraHDUScansione h(nullptr, DatiProgetto{{"kvisibile", false}, {"HVisibile", "False"}, {"TempoScansione", "abc"}});
    EXPECT_FALSE(h.KVisibile());
    EXPECT_FALSE(h.HVisibile());
    EXPECT_EQ(h.TempoScansione(), 4);
    EXPECT_EQ(h.SalvaProprieta().nomi(), (QStringList{QStringLiteral("KVisibile"), QStringLiteral("HVisibile")}));
}

TEST(Tastiere, OgniSetterAvvisaNellOrdineDiCaricamento)
{
    TastieraNumericaScansione n;
    QStringList avvisi;
    QObject::connect(&n, &ControlloUtente::ProprietaModificata, [&](const QString &p) { avvisi << p; });
    n.InizializzaProprieta();
    EXPECT_EQ(avvisi, (QStringList{"ColoreSfondo", "ColoreScansione", "AiutoVisibile", "ScansioneAutomatica",
                                   "TempoScansione", "AvantiAttivo"}));
    avvisi.clear();
    n.CaricaProprieta(DatiProgetto{});
    EXPECT_EQ(avvisi, (QStringList{"ColoreSfondo", "ColoreScansione", "AiutoVisibile", "ScansioneAutomatica",
                                   "TempoScansione", "AvantiAttivo"}));
    n.setColoreSfondo(1);
    EXPECT_TRUE(n.ProprietaCambiata(QStringLiteral("ColoreSfondo")));

    TastieraHDUScansione h;
    avvisi.clear();
    QObject::connect(&h, &ControlloUtente::ProprietaModificata, [&](const QString &p) { avvisi << p; });
    h.CaricaProprieta(DatiProgetto{});
    EXPECT_EQ(avvisi, (QStringList{"ColoreSfondo", "ColoreScansione", "KVisibile", "HVisibile",
                                   "ScansioneAutomatica", "TempoScansione"}));
}

TEST(Tastiere, LeImmaginiDeiTasti)
{
    TastieraNumericaScansione n;
    for (int i : {10, 11, 12, 13})
        EXPECT_TRUE(n.Tasto(i)->haImmagine()) << i;
    EXPECT_EQ(n.Tasto(7)->didascalia(), QStringLiteral("7"));
    TastieraHDUScansione h;
    EXPECT_EQ(h.Tasto(2)->didascalia(), QStringLiteral("da"));
    EXPECT_TRUE(h.Tasto(4)->haImmagine());
    // A missing picture leaves a plain face and paints without failing.
    TastoScansione vuoto(QString(), QStringLiteral(":/immagini/manca.svg"), nullptr);
    EXPECT_FALSE(vuoto.haImmagine());
    vuoto.resize(30, 30);
    EXPECT_FALSE(vuoto.grab().isNull());
}

// ---------------------------------------------------------------- focus keeper

TEST(Tastiere, IlCustodeRiprendeIlFuocoSoloDaAttiva)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    QWidget *r = n->RicevitoreTasti();
    n->Attiva();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 10000));
    for (int volta = 0; volta < 3; ++volta) {
        f.casella->setFocus();
        ASSERT_TRUE(f.casella->hasFocus());
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 10000)) << "time " << volta;
    }
    n->Disattiva();
    f.casella->setFocus();
    QTest::qWait(60);
    EXPECT_TRUE(f.casella->hasFocus());
}

TEST(Tastiere, IlCustodeLasciaStareMenuEFinestreModali)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    QWidget *r = n->RicevitoreTasti();
    std::vector<int> comunicati;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t t) { comunicati.push_back(t); });
    n->Attiva();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 10000));

    // An open menu keeps its keys.
    QMenu menu(&f.finestra);
    int scelte = 0;
    QObject::connect(menu.addAction(QStringLiteral("Voce")), &QAction::triggered, [&] { ++scelte; });
    menu.popup(f.finestra.mapToGlobal(QPoint(20, 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }, 10000));
    QTest::qWait(40);
    EXPECT_TRUE(menu.isVisible()) << "the keeper must not close the menu";
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(scelte, 1);
    EXPECT_TRUE(comunicati.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 10000));

    // A modal box keeps the focus and its keys; afterwards the keypad takes it back.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QStringLiteral("Domanda"),
                                                QStringLiteral("Va bene?"), QMessageBox::Ok, &f.finestra);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box, 10000));
    QTest::qWait(40);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->window(), box.data());
    QWidget *pulsanteBox = QApplication::focusWidget();
    Batti(pulsanteBox, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); }, 10000)) << "Space answered the box";
    EXPECT_TRUE(comunicati.empty());
    f.finestra.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 10000));
    n->Disattiva();
}

TEST(Tastiere, IlCustodeNonFallisceConLaTastieraNascosta)
{
    auto *n = new TastieraNumericaScansione;
    Finestra f(n);
    ASSERT_TRUE(f.mostra());
    n->Attiva();
    n->hide();
    f.casella->setFocus();
    QTest::qWait(40);
    EXPECT_TRUE(f.casella->hasFocus());
    // A hidden keypad takes no switch either.
    f.pulsante->setFocus();
    Batti(f.pulsante, Qt::Key_Space);
    EXPECT_EQ(f.clicPulsante, 1);
    n->Disattiva();
}

TEST(Tastiere, DueTastiereAttiveLUltimaAvviataSente)
{
    QWidget finestra;
    auto *n = new TastieraNumericaScansione(&finestra);
    auto *h = new TastieraHDUScansione(&finestra);
    h->move(0, 60);
    finestra.resize(600, 200);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra, 10000));
    int daN = 0, daH = 0;
    QObject::connect(n, &TastieraScansione::ComunicaPulsante, [&](int16_t) { ++daN; });
    QObject::connect(h, &TastieraScansione::ComunicaPulsante, [&](int16_t) { ++daH; });
    n->Attiva();
    h->Attiva();
    Batti(&finestra, Qt::Key_Return);
    EXPECT_EQ(daH, 1);
    EXPECT_EQ(daN, 0);
    // A press that the place-value keypad saw, released after it stopped:
    // the numeric keypad, which never saw the press, does nothing.
    Abbassa(&finestra, Qt::Key_Return);
    h->Disattiva();
    Alza(&finestra, Qt::Key_Return);
    EXPECT_EQ(daN, 0);
    EXPECT_EQ(daH, 1);
    Batti(&finestra, Qt::Key_Return);
    EXPECT_EQ(daN, 1);
    EXPECT_EQ(daH, 1);
    n->Disattiva();
}

TEST(Tastiere, IGestoriDelloSpazioInAutomaticoVengonoPrimaDelRiavvio)
{
    // The host's handler runs before the scan restarts; when it stops the
    // keypad, the scan stays stopped.
    auto *h = new TastieraHDUScansione;
    Finestra f(h);
    ASSERT_TRUE(f.mostra());
    h->setScansioneAutomatica(true);
    h->Attiva();
    bool passoDuranteGestore = true;
    QObject::connect(h, &TastieraScansione::ComunicaPulsante, [&](int16_t) {
        passoDuranteGestore = h->passoInCorso();
        h->Disattiva();
        h->hide();
    });
    Batti(h->RicevitoreTasti(), Qt::Key_Space);
    EXPECT_FALSE(passoDuranteGestore);
    EXPECT_FALSE(h->passoInCorso());
}

TEST(Tastiere, UnaTastieraDistruttaDalGestoreNonFaDanni)
{
    QWidget finestra;
    QPointer<TastieraHDUScansione> h = new TastieraHDUScansione(&finestra);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra, 10000));
    h->Attiva();
    QObject::connect(h, &TastieraScansione::ComunicaPulsante, [&](int16_t) { delete h.data(); });
    Batti(&finestra, Qt::Key_Return);
    EXPECT_TRUE(h.isNull());
    Batti(&finestra, Qt::Key_Return);   // nobody listens any more
}

} // namespace
