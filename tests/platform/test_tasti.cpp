// The program's key filter: a held key acts once however its repeats arrive,
// two real presses always count twice, Enter clicks a focused push button
// once, and the listeners (the keypads) hear the keys after repeats are
// recognised.
#include "platform/tasti.h"
#include "tests/support/tasti_prova.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace tasti_prova;

namespace {

// ---------------------------------------------------------------- the rule

// A stream of key events written as words: P or R for a press or a release
// of Space, E or U for a press or a release of Enter, lower case for events
// already marked as auto-repeat, then the time ("P1000 R1500 P1500"); "T"
// stands for the wait running out. What comes out is written the same way,
// without times: what each event became, in the order delivered.
std::string Passa(const std::string &ingresso)
{
    RiconoscitoreRipetizioni r;
    std::string uscita;
    char trattenuto = 0;
    auto scrivi = [&](char c) { uscita += uscita.empty() ? std::string(1, c) : std::string(" ") + c; };
    std::istringstream parole(ingresso);
    std::string parola;
    while (parole >> parola) {
        const char c = parola[0];
        if (c == 'T') {
            if (r.trattenuto()) {
                r.Libera();
                scrivi(trattenuto);
            }
            continue;
        }
        RiconoscitoreRipetizioni::Tasto t;
        const char maiuscola = char(std::toupper(c));
        t.premuto = maiuscola == 'P' || maiuscola == 'E';
        t.codice = (maiuscola == 'P' || maiuscola == 'R') ? Qt::Key_Space : Qt::Key_Return;
        t.ripetuto = c != maiuscola;
        t.tempo = std::stoull(parola.substr(1));
        const RiconoscitoreRipetizioni::Esito e = r.Arriva(t);
        if (e.prima == RiconoscitoreRipetizioni::Prima::Consegna)
            scrivi(trattenuto);
        switch (e.azione) {
        case RiconoscitoreRipetizioni::Azione::Lascia:
            scrivi(c);
            break;
        case RiconoscitoreRipetizioni::Azione::SegnaRipetuto:
            scrivi(char(std::tolower(c)));
            break;
        case RiconoscitoreRipetizioni::Azione::Trattieni:
            trattenuto = c;
            break;
        }
    }
    return uscita;
}

struct Caso {
    const char *nome;
    const char *ingresso;
    const char *uscita;
};

const Caso kCasi[] = {
    {"tasto tenuto, coppie con lo stesso tempo", "P1000 R1500 P1500 R1540 P1540 R1580 P1580 R2000 T", "P p p p R"},
    {"tasto tenuto, coppie a pochi ms", "P1000 R1500 P1503 R1543 P1545 R2000 T", "P p p R"},
    {"coppie al limite", "P1000 R1500 P1510 R2000 T", "P p R"},
    {"appena oltre il limite: due pressioni", "P1000 R1500 P1511 R2000 T", "P R P R"},
    {"due pressioni vere e rapide", "P1000 R1050 P1110 R1160 T", "P R P R"},
    {"il rilascio arriva se non segue nulla", "P1000 R1080 T", "P R"},
    {"il rilascio arriva prima del tasto seguente", "P1000 R1080 E1080 U1200 T", "P R E U"},
    {"un altro tasto subito non ripete", "P1000 R1500 E1500 T", "P R E"},
    {"una pressione prima del tempo del rilascio", "P1000 R1500 P1498 R2000 T", "P p R"},
    {"le ripetizioni segnate passano come sono", "P1000 r1500 p1500 r1540 p1540 R2000 T", "P r p r p R"},
    {"pressione segnata dopo un rilascio non segnato", "P1000 R1500 p1500 R2000 T", "P p R"},
    {"eventi senza tempo mai accoppiati", "P0 R0 P0 R0 P0 R0", "P R P R P R"},
    {"rilascio col tempo, poi pressione senza tempo", "P1000 R1500 P0 R0", "P R P R"},
    {"Invio tenuto", "E1000 U1500 E1500 U1540 E1540 U2000 T", "E e e U"},
    {"Spazio e Invio tenuti insieme", "P1000 E1100 R1500 P1500 U1520 E1520 R2000 U2010 T", "P E p e R U"},
};

class Ripetizioni : public testing::TestWithParam<Caso> {};

TEST_P(Ripetizioni, OgniSequenzaDaIPremutiGiusti)
{
    EXPECT_EQ(Passa(GetParam().ingresso), GetParam().uscita) << GetParam().ingresso;
}

INSTANTIATE_TEST_SUITE_P(Tabella, Ripetizioni, testing::ValuesIn(kCasi),
                         [](const testing::TestParamInfo<Caso> &info) {
                             std::string n;
                             for (const char *c = info.param.nome; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// ---------------------------------------------------------------- the filter

// A window with a push button, a box and another button, shown and active.
struct Finestra {
    QWidget finestra;
    QPushButton *pulsante;
    QPushButton *altro;
    QLineEdit *casella;
    int clic = 0;
    int clicAltro = 0;

    Finestra()
    {
        FiltroTasti::Installa();
        finestra.resize(400, 200);
        pulsante = new QPushButton(QStringLiteral("avanti"), &finestra);
        pulsante->setGeometry(10, 10, 120, 40);
        altro = new QPushButton(QStringLiteral("altro"), &finestra);
        altro->setGeometry(150, 10, 120, 40);
        casella = new QLineEdit(&finestra);
        casella->setGeometry(10, 100, 200, 30);
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        QObject::connect(altro, &QPushButton::clicked, [this] { ++clicAltro; });
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        pulsante->setFocus();
    }
    ~Finestra()
    {
        if (FiltroTasti *f = FiltroTasti::Istanza())
            f->ConsegnaTrattenuto();
    }
};

// A held Space or Enter on a focused push button clicks it once, whether the
// keys go to the button or, as the display server sends them, to its window.
TEST(FiltroTasti, UnTastoTenutoSuUnPulsanteLoPremeUnaVolta)
{
    for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        for (bool allaFinestra : {false, true}) {
            Finestra f;
            ASSERT_TRUE(f.pulsante->hasFocus());
            QObject *d = allaFinestra ? Ingresso(f.pulsante) : static_cast<QObject *>(f.pulsante);
            TieniPremuto(d, tasto);
            EXPECT_EQ(f.clic, 1) << "key " << tasto << (allaFinestra ? " through the window" : "");
            // Pairs a few milliseconds apart are repeats too.
            TieniPremuto(d, tasto, 10, 200000, 4);
            EXPECT_EQ(f.clic, 2) << "key " << tasto;
            EXPECT_FALSE(f.pulsante->isDown());
        }
    }
}

// Two real presses 60 ms apart both count; so do taps without times.
TEST(FiltroTasti, DuePressioniVereContanoDue)
{
    Finestra f;
    for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return}) {
        f.clic = 0;
        Invia(f.pulsante, QEvent::KeyPress, tasto, 1000);
        Invia(f.pulsante, QEvent::KeyRelease, tasto, 1030);
        Invia(f.pulsante, QEvent::KeyPress, tasto, 1090);
        Invia(f.pulsante, QEvent::KeyRelease, tasto, 1120);
        FiltroTasti::Istanza()->ConsegnaTrattenuto();
        EXPECT_EQ(f.clic, 2) << "key " << tasto;
        QTest::keyClick(f.pulsante, tasto);
        QTest::keyClick(f.pulsante, tasto);
        EXPECT_EQ(f.clic, 4) << "key " << tasto;
    }
}

// A release that no press follows reaches its widget when the short wait
// runs out, or at once when another key or a click comes.
TEST(FiltroTasti, IlRilascioTrattenutoArrivaComunque)
{
    Finestra f;
    Invia(f.pulsante, QEvent::KeyPress, Qt::Key_Space, 5000);
    Invia(f.pulsante, QEvent::KeyRelease, Qt::Key_Space, 5080);
    EXPECT_EQ(f.clic, 0) << "held back for a moment";
    EXPECT_TRUE(FiltroTasti::Istanza()->haTrattenuto());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.clic == 1; }, 10000));
    EXPECT_FALSE(FiltroTasti::Istanza()->haTrattenuto());

    // The next key, a click or the focus moving on: the release goes first,
    // to the widget it came to.
    std::vector<std::string> ordine;
    QObject::connect(f.pulsante, &QPushButton::clicked, [&] { ordine.push_back("avanti"); });
    QObject::connect(f.altro, &QPushButton::clicked, [&] { ordine.push_back("altro"); });
    unsigned long long t = 6000;
    const std::function<void()> poi[] = {
        [&] { Invia(f.altro, QEvent::KeyPress, Qt::Key_Return, t + 80); },
        [&] { QTest::mouseClick(f.altro, Qt::LeftButton); },
        [&] { f.altro->setFocus(); },
    };
    for (const auto &p : poi) {
        ordine.clear();
        f.pulsante->setFocus();
        Invia(Ingresso(f.pulsante), QEvent::KeyPress, Qt::Key_Space, t);
        Invia(Ingresso(f.pulsante), QEvent::KeyRelease, Qt::Key_Space, t + 80);
        ASSERT_TRUE(ordine.empty());
        p();
        ASSERT_FALSE(ordine.empty());
        EXPECT_EQ(ordine.front(), "avanti");
        t += 1000;
    }
    EXPECT_EQ(f.clic, 4);
    EXPECT_EQ(f.clicAltro, 2);
    f.pulsante->setFocus();

    // A widget gone meanwhile gets nothing, and nothing fails.
    auto *effimero = new QPushButton(QStringLiteral("x"), &f.finestra);
    effimero->show();
    effimero->setFocus();
    Invia(effimero, QEvent::KeyPress, Qt::Key_Space, 8000);
    Invia(effimero, QEvent::KeyRelease, Qt::Key_Space, 8080);
    delete effimero;
    FiltroTasti::Istanza()->ConsegnaTrattenuto();
    EXPECT_FALSE(FiltroTasti::Istanza()->haTrattenuto());
}

// Enter and the keypad's Enter click any focused push button once, on the
// press, default button or not; a disabled or hidden button does nothing,
// and Ctrl or Alt with Enter is not a click.
TEST(FiltroTasti, InvioPremeIlPulsanteConIlFuoco)
{
    Finestra f;
    ASSERT_FALSE(f.pulsante->autoDefault());
    QTest::keyPress(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(f.clic, 1) << "on the press";
    QTest::keyRelease(f.pulsante, Qt::Key_Return);
    QTest::keyClick(f.pulsante, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.clic, 2);
    Abbassa(f.pulsante, Qt::Key_Return, true);
    EXPECT_EQ(f.clic, 2) << "a marked repeat does nothing";
    QTest::keyClick(f.pulsante, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.clic, 2);
    f.pulsante->setAutoDefault(true);
    QTest::keyClick(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(f.clic, 3) << "an auto-default button clicks once too";
    f.pulsante->setEnabled(false);
    QTest::keyClick(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(f.clic, 3);
    // Enter in a box is the box's.
    f.casella->setFocus();
    QSignalSpy invio(f.casella, &QLineEdit::returnPressed);
    QTest::keyClick(f.casella, Qt::Key_Return);
    EXPECT_EQ(invio.count(), 1);
    EXPECT_EQ(f.clic + f.clicAltro, 3);
}

// The listeners hear the keys after the repeats are recognised, latest
// first, before the push buttons; a listener that takes a key keeps it.
TEST(FiltroTasti, GliAscoltatoriSentonoITastiGiaRiconosciuti)
{
    Finestra f;
    QObject primo, secondo;
    std::vector<std::string> sentiti;
    // What reaches the button (a repeat it ignores goes on to its parent).
    auto scrivi = [&](const char *chi, QObject *o, QKeyEvent *k) {
        if (k->type() == QEvent::ShortcutOverride || o != f.pulsante)
            return;
        sentiti.push_back(std::string(chi) + (k->type() == QEvent::KeyPress ? " P" : " R") +
                          (k->isAutoRepeat() ? "r" : ""));
    };
    FiltroTasti::Istanza()->AggiungiAscoltatore(&primo, [&](QObject *o, QKeyEvent *k) {
        scrivi("1", o, k);
        return false;
    });
    FiltroTasti::Istanza()->AggiungiAscoltatore(&secondo, [&](QObject *o, QKeyEvent *k) {
        scrivi("2", o, k);
        return k->key() == Qt::Key_Return;
    });
    TieniPremuto(Ingresso(f.pulsante), Qt::Key_Space, 2);
    const std::vector<std::string> attesi{"2 P", "1 P", "2 Pr", "1 Pr", "2 Pr", "1 Pr", "2 R", "1 R"};
    EXPECT_EQ(sentiti, attesi);
    EXPECT_EQ(f.clic, 1);
    sentiti.clear();
    QTest::keyClick(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(sentiti, (std::vector<std::string>{"2 P", "2 R"}));
    EXPECT_EQ(f.clic, 1) << "the listener took Enter";
    FiltroTasti::Istanza()->RimuoviAscoltatore(&secondo);
    QTest::keyClick(f.pulsante, Qt::Key_Return);
    EXPECT_EQ(f.clic, 2);
    FiltroTasti::Istanza()->RimuoviAscoltatore(&primo);
}

} // namespace
