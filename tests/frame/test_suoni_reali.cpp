// The feedback sounds for real: a private PulseAudio daemon with a null sink,
// its monitor recorded with parec, and every sound looked for in the
// recording. This is how the sounds were once found to go silent for good
// after seven or so answers while the offscreen suite passed.
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/suono.h"
#include "tests/frame/pulse_privato.h"
#include "tests/frame/suoni_prova.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <string>
#include <vector>

using suoni_prova::Ampiezza;
using suoni_prova::Attacchi;
using suoni_prova::Tono;

namespace {

constexpr int Fr = PulsePrivato::FrequenzaRegistrazione;
constexpr double HzSi = 1000, HzNo = 500;

class SuoniReali : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        ImpostaRegistroSuoni({});
        const QString mancante = PulsePrivato::ProgrammaMancante();
        if (!mancante.isEmpty())
            GTEST_SKIP() << mancante.toStdString() << " is not installed: no real sound test";
        const QString errore = pulse.Avvia();
        ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
        pulse.UsaPerLeTest();
        scriviFile(QStringLiteral("suoni/si.wav"), Tono(HzSi, 100));
        scriviFile(QStringLiteral("suoni/no.wav"), Tono(HzNo, 100));
    }
    void TearDown() override
    {
        // Every sound ends (played or cut) before the link closes.
        EXPECT_TRUE(QTest::qWaitFor([] { return SuoniInCorso() == 0; }, 10000));
        ChiudiServizioSuono();
        pulse.Ferma();
        if (HasFailure())
            std::cerr << "pulseaudio said:\n" << pulse.Registro().toStdString() << std::endl;
        StatoPulito::TearDown();
    }

    // Plays names[i] one after another, `passoMs` apart at least (each play is
    // timed from the previous one, as answers are), letting events run.
    static void SuonaAlPasso(const std::vector<QString> &nomi, int passoMs)
    {
        for (const QString &nome : nomi) {
            RiproduciSuono(nome);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < passoMs)
                QTest::qWait(5);
        }
    }

    // Waits until every sound has ended, then for the recording to catch up.
    std::vector<float> FineRegistrazione()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return SuoniInCorso() == 0; }, 20000));
        QTest::qWait(300);
        return pulse.FermaRegistrazione();
    }

    // "s" or "n" for each sound that starts in the recording, by its pitch.
    static std::string Ascoltati(const std::vector<float> &r)
    {
        std::string s;
        for (size_t a : Attacchi(r, Fr)) {
            // 40 ms of the tone, past the fade in.
            const double si = Ampiezza(r, a + Fr / 100, Fr / 25, HzSi, Fr);
            const double no = Ampiezza(r, a + Fr / 100, Fr / 25, HzNo, Fr);
            s += si > 0.1 && si > 4 * no ? 's' : no > 0.1 && no > 4 * si ? 'n' : '?';
        }
        return s;
    }

    PulsePrivato pulse;
};

} // namespace

// Fifty answers at a brisk pupil's pace, right and wrong mixed: every "si"
// and every "no" is heard, in order. The same two files are played again and
// again, as in a lesson.
TEST_F(SuoniReali, CinquantaRisposteSiSentonoTutte)
{
    std::string attese;
    std::vector<QString> nomi;
    for (int i = 0; i < 50; ++i) {
        const bool giusta = (i * 7) % 5 < 3; // 30 right, 20 wrong, mixed
        attese += giusta ? 's' : 'n';
        nomi.push_back(giusta ? QStringLiteral("si") : QStringLiteral("no"));
    }
    const ContatoriSuoni prima = ContaSuoni();
    ASSERT_EQ(pulse.AvviaRegistrazione(), QString());
    SuonaAlPasso(nomi, 300);
    const std::vector<float> r = FineRegistrazione();

    EXPECT_EQ(Ascoltati(r), attese);
    EXPECT_EQ(ContaSuoni().finiti - prima.finiti, 50);
    EXPECT_EQ(ContaSuoni().interrotti - prima.interrotti, 0);
}

// Far faster than anyone answers (25 a second): the sounds overlap and each
// plays whole. Every sound has a pitch of its own, so each is found in the
// mix.
TEST_F(SuoniReali, UnaRafficaSiSenteTuttaInsieme)
{
    std::vector<QString> nomi;
    std::vector<double> hz;
    for (int i = 0; i < 50; ++i) {
        nomi.push_back(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')));
        hz.push_back(400 + 80 * i);
        scriviFile(QStringLiteral("suoni/") + nomi.back() + QStringLiteral(".wav"), Tono(hz.back(), 150));
    }
    const ContatoriSuoni prima = ContaSuoni();
    ASSERT_EQ(pulse.AvviaRegistrazione(), QString());
    SuonaAlPasso(nomi, 40);
    const std::vector<float> r = FineRegistrazione();

    EXPECT_EQ(ContaSuoni().finiti - prima.finiti, 50);
    EXPECT_EQ(ContaSuoni().interrotti - prima.interrotti, 0);
    // 50 ms looks every 10 ms: each tone shows at its pitch somewhere.
    std::vector<double> massimo(hz.size(), 0);
    for (size_t da = 0; da + Fr / 20 <= r.size(); da += Fr / 100)
        for (size_t k = 0; k < hz.size(); ++k)
            massimo[k] = std::max(massimo[k], Ampiezza(r, da, Fr / 20, hz[k], Fr));
    for (size_t k = 0; k < hz.size(); ++k)
        EXPECT_GT(massimo[k], 0.15) << "sound " << k << " (" << hz[k] << " Hz) is missing";
}

// Forty sounds in one go (a key held down, a stuck switch): the oldest are cut
// short, nothing is left behind, and the next answers are heard.
TEST_F(SuoniReali, DopoUnaRafficaIstantaneaSiSenteAncora)
{
    const ContatoriSuoni prima = ContaSuoni();
    ASSERT_EQ(pulse.AvviaRegistrazione(), QString());
    for (int i = 0; i < 40; ++i)
        RiproduciSuono(QStringLiteral("si"));
    EXPECT_LE(SuoniInCorso(), 40);
    ASSERT_TRUE(QTest::qWaitFor([] { return SuoniInCorso() == 0; }, 20000));
    const ContatoriSuoni dopo = ContaSuoni();
    EXPECT_EQ(dopo.finiti + dopo.interrotti - prima.finiti - prima.interrotti, 40);
    EXPECT_GE(dopo.finiti - prima.finiti, 1);
    QTest::qWait(300);
    SuonaAlPasso(std::vector<QString>(5, QStringLiteral("no")), 300);
    const std::string ascoltati = Ascoltati(FineRegistrazione());

    ASSERT_GE(ascoltati.size(), 6u) << ascoltati;
    EXPECT_EQ(ascoltati.substr(ascoltati.size() - 5), "nnnnn") << ascoltati;
    EXPECT_EQ(ascoltati.find('n'), ascoltati.size() - 5) << ascoltati;
}

// The sound server stops in the middle of a lesson (a crash, a restart of the
// desktop's sound): answers go on in silence, and once it is back, the
// sounds are heard again without restarting the program.
TEST_F(SuoniReali, IlServerRipartitoSiSenteDiNuovo)
{
    ASSERT_EQ(pulse.AvviaRegistrazione(), QString());
    SuonaAlPasso({QStringLiteral("si"), QStringLiteral("no")}, 300);
    EXPECT_EQ(Ascoltati(FineRegistrazione()), "sn");

    pulse.Ferma();
    for (int i = 0; i < 5; ++i) {
        RiproduciSuono(QStringLiteral("no"));
        QTest::qWait(50);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return SuoniInCorso() == 0; }, 10000));

    ASSERT_EQ(pulse.Avvia(), QString());
    // The next answers find the server again (at most a second after the last
    // attempt that failed).
    const int finitiPrima = ContaSuoni().finiti;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (SuoniInCorso() == 0)
                RiproduciSuono(QStringLiteral("si"));
            return ContaSuoni().finiti > finitiPrima;
        },
        15000));
    ASSERT_TRUE(QTest::qWaitFor([] { return SuoniInCorso() == 0; }, 10000));
    ASSERT_EQ(pulse.AvviaRegistrazione(), QString());
    SuonaAlPasso({QStringLiteral("no"), QStringLiteral("si"), QStringLiteral("no")}, 300);
    EXPECT_EQ(Ascoltati(FineRegistrazione()), "nsn");
}
