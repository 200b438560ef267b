// Feedback sounds: nothing while sounds are off, nothing reported for a
// missing file, each file loaded once.
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/suono.h"
#include "tests/support.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QStringList>
#include <QTest>
#include <QtEndian>

namespace {

// A short, valid PCM WAV file: 8 kHz, 16-bit mono silence.
QByteArray WavBreve()
{
    const quint32 campioni = 400;
    const quint32 dati = campioni * 2;
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + dati);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << dati;
    b.append(QByteArray(int(dati), '\0'));
    return b;
}

class Suoni : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        ImpostaRegistroSuoni({});
    }
    void TearDown() override
    {
        // Let the sound service finish reading what the test asked for.
        EXPECT_TRUE(QTest::qWaitFor([] { return FileWavInCaricamento() == 0; }, 10000));
        ImpostaRegistroSuoni({});
        StatoPulito::TearDown();
    }
    void registra() { ImpostaRegistroSuoni([this](const QString &n) { richiesti << n; }); }
    QStringList richiesti;
};

} // namespace

TEST_F(Suoni, SpentiNonSuonanoNulla_RiaccesiSiSentonoDiNuovo)
{
    registra();
    SuoniAttivi = false;
    RiproduciSuono(QStringLiteral("si"));
    RiproduciSuono(QStringLiteral("no"));
    EXPECT_TRUE(richiesti.isEmpty());

    SuoniAttivi = true;
    RiproduciSuono(QStringLiteral("si"));
    RiproduciSuono(QStringLiteral("no"));
    EXPECT_EQ(richiesti, (QStringList{QStringLiteral("si"), QStringLiteral("no")}));
}

TEST_F(Suoni, SpentiNonCaricanoNeppureIlFile)
{
    scriviFile(QStringLiteral("suoni/si.wav"), WavBreve());
    const int prima = FileWavCaricati();
    SuoniAttivi = false;
    RiproduciSuono(QStringLiteral("si"));
    EXPECT_EQ(FileWavCaricati(), prima);
}

TEST_F(Suoni, FileMancanteOCartellaMancanteNonFermanoNulla)
{
    const int prima = FileWavCaricati();
    RiproduciSuono(QStringLiteral("si"));   // no folder "suoni" at all
    scriviFile(QStringLiteral("suoni/altro.wav"), WavBreve());
    RiproduciSuono(QStringLiteral("no"));   // folder, but no file
    scriviFile(QStringLiteral("suoni/rotto.wav"), QByteArray("not a sound file"));
    RiproduciSuono(QStringLiteral("rotto"));   // unreadable content
    RiproduciSuono(QString());
    PrecaricaSuoni();
    QCoreApplication::processEvents();
    EXPECT_LE(FileWavCaricati(), prima + 1);   // at most the broken file was tried
}

TEST_F(Suoni, OgniFileECaricatoUnaVoltaSola)
{
    scriviFile(QStringLiteral("suoni/si.wav"), WavBreve());
    scriviFile(QStringLiteral("suoni/no.wav"), WavBreve());
    const int prima = FileWavCaricati();
    PrecaricaSuoni();
    EXPECT_EQ(FileWavCaricati(), prima + 2);
    for (int i = 0; i < 5; ++i) {
        RiproduciSuono(QStringLiteral("si"));
        RiproduciSuono(QStringLiteral("no"));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(FileWavCaricati(), prima + 2);
    EXPECT_TRUE(QTest::qWaitFor([] { return FileWavInCaricamento() == 0; }, 10000));
    EXPECT_EQ(FileWavCaricati(), prima + 2);
}

TEST_F(Suoni, SoloNomiSempliciRaggiungonoIFile)
{
    // A file outside "suoni" that a crafted name could reach.
    scriviFile(QStringLiteral("fuori.wav"), WavBreve());
    const int prima = FileWavCaricati();
    for (const char *nome : {"../fuori", "..\\fuori", "/fuori", "a/../../fuori", "si.wav\n"})
        RiproduciSuono(QString::fromLatin1(nome));
    EXPECT_EQ(FileWavCaricati(), prima);
}
