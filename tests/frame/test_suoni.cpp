// Feedback sounds: nothing while sounds are off, nothing reported for a
// missing or broken file, each file read once, the WAV reader, and a sound
// server that never answers. These tests reach no real sound server: the
// program's sound is pointed at a socket of the test's own.
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/suono.h"
#include "tests/frame/suoni_prova.h"
#include "tests/support/support.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <random>

using suoni_prova::Tono;
using suoni_prova::Wav;

namespace {

// A short, valid PCM WAV file: 8 kHz, 16-bit mono silence.
QByteArray WavBreve() { return Wav(QByteArray(800, '\0'), 1, 8000); }

// Fixture for the sound tests: it keeps the program's sound away from any real server and restores
// the two environment variables it changes once each test ends.
class Suoni : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        // Clears any recorder left by an earlier test, so names are collected only after a test
        // calls registra().
        ImpostaRegistroSuoni({});
        // No real server: whatever is played goes to a socket nobody listens on.
        serverPrima = qgetenv("PULSE_SERVER");
        // Saves the previous values first, so that TearDown can put them back.
        clientPrima = qgetenv("PULSE_CLIENTCONFIG");
        // Points the sound server at a socket path inside the test's folder that nothing listens
        // on, so any attempt to play stays within the test.
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + cartella() + QStringLiteral("/nessuno")).toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", (cartella() + QStringLiteral("/client.conf")).toLocal8Bit());
        // Closes any link already open, so that the next sound does not go on with one opened
        // under the earlier settings.
        ChiudiServizioSuono();
    }
    void TearDown() override
    {
        ChiudiServizioSuono();
        // Once the link is closed, no sound may still be counted as in progress.
        EXPECT_EQ(SuoniInCorso(), 0);
        Ripristina("PULSE_SERVER", serverPrima);
        Ripristina("PULSE_CLIENTCONFIG", clientPrima);
        // Clears the recorder again, because its lambda captures this fixture and must not outlive
        // it.
        ImpostaRegistroSuoni({});
        StatoPulito::TearDown();
    }
    static void Ripristina(const char *nome, const QByteArray &valore)
    {
        // An empty saved value is treated as "was not set", so the variable is removed rather than
        // set to an empty string.
        if (valore.isEmpty())
            qunsetenv(nome);
        else
            qputenv(nome, valore);
    }
    // Installs a recorder that appends every requested sound name to richiesti, in order.
    void registra() { ImpostaRegistroSuoni([this](const QString &n) { richiesti << n; }); }
    // Names seen by the recorder, including repeats, in the order they were requested.
    QStringList richiesti;
    QByteArray serverPrima, clientPrima;
};

} // namespace

// While SuoniAttivi is false, requests never reach the recorder; once it is true again, both names
// arrive in the order they were asked for.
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

// Even with a valid file present, turned-off sounds neither read the file nor start anything.
TEST_F(Suoni, SpentiNonCaricanoNeppureIlFile)
{
    scriviFile(QStringLiteral("suoni/si.wav"), WavBreve());
    // Counts are compared with their values before the call, not with zero, because other tests
    // may already have loaded or started sounds.
    const int prima = FileWavCaricati();
    const int avviatiPrima = ContaSuoni().avviati;
    SuoniAttivi = false;
    RiproduciSuono(QStringLiteral("si"));
    EXPECT_EQ(FileWavCaricati(), prima);
    EXPECT_EQ(ContaSuoni().avviati, avviatiPrima);
}

// Each kind of bad input is tried in turn: no folder, no file, content that is not a WAV, an empty
// file and an empty name. None of them loads or starts a sound, and none of them stops the run.
TEST_F(Suoni, FileMancanteOCartellaMancanteNonFermanoNulla)
{
    const int prima = FileWavCaricati();
    const int avviatiPrima = ContaSuoni().avviati;
    RiproduciSuono(QStringLiteral("si"));   // no folder "suoni" at all
    scriviFile(QStringLiteral("suoni/altro.wav"), WavBreve());
    RiproduciSuono(QStringLiteral("no"));   // folder, but no file
    scriviFile(QStringLiteral("suoni/rotto.wav"), QByteArray("not a sound file"));
    RiproduciSuono(QStringLiteral("rotto"));   // unreadable content
    scriviFile(QStringLiteral("suoni/vuoto.wav"), QByteArray());
    RiproduciSuono(QStringLiteral("vuoto"));
    RiproduciSuono(QString());
    // Preloading with only broken or unrelated files in the folder also adds nothing.
    PrecaricaSuoni();
    // Lets any work queued by the calls above run before the counts are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(FileWavCaricati(), prima);
    EXPECT_EQ(ContaSuoni().avviati, avviatiPrima);
}

TEST_F(Suoni, OgniFileELettoUnaVoltaERiLettoSeCambia)
{
    scriviFile(QStringLiteral("suoni/si.wav"), WavBreve());
    scriviFile(QStringLiteral("suoni/no.wav"), WavBreve());
    const int prima = FileWavCaricati();
    // Preloading reads both files at once, so the count rises by exactly two.
    PrecaricaSuoni();
    EXPECT_EQ(FileWavCaricati(), prima + 2);
    for (int i = 0; i < 5; ++i) {
        RiproduciSuono(QStringLiteral("si"));
        RiproduciSuono(QStringLiteral("no"));
        QCoreApplication::processEvents();
    }
    // Ten plays after the preload add no reads: each file is read only once.
    EXPECT_EQ(FileWavCaricati(), prima + 2);

    // Replaced by a broken file: dropped, silent; replaced again: played.
    scriviFile(QStringLiteral("suoni/si.wav"), QByteArray("RIFF....WAVE"));
    RiproduciSuono(QStringLiteral("si"));
    // FileWavCaricati counts files held as loaded, so the broken replacement lowers it from prima
    // + 2 to prima + 1 rather than adding a read.
    EXPECT_EQ(FileWavCaricati(), prima + 1);
    scriviFile(QStringLiteral("suoni/si.wav"), Tono(440, 50));
    RiproduciSuono(QStringLiteral("si"));
    // A valid file in the same place is loaded again, bringing the count back to prima + 2.
    EXPECT_EQ(FileWavCaricati(), prima + 2);
}

TEST_F(Suoni, SoloNomiSempliciRaggiungonoIFile)
{
    // A file outside "suoni" that a crafted name could reach.
    scriviFile(QStringLiteral("fuori.wav"), WavBreve());
    const int prima = FileWavCaricati();
    // Parent steps with either slash, an absolute path, a step out through a subfolder and a
    // trailing newline: none of these names may load a file.
    for (const char *nome : {"../fuori", "..\\fuori", "/fuori", "a/../../fuori", "si.wav\n"})
        RiproduciSuono(QString::fromLatin1(nome));
    EXPECT_EQ(FileWavCaricati(), prima);
}

// A server that takes the connection and then never says a word: sounds wait
// for it (a bounded number), nothing holds up the program, and closing the
// link drops them.
TEST_F(Suoni, UnServerCheNonRispondeNonFermaIlProgramma)
{
    // The server accepts connections and never writes, so a client waits for an answer that never
    // comes.
    QLocalServer muto;
    const QString presa = cartella() + QStringLiteral("/muto");
    ASSERT_TRUE(muto.listen(presa));
    QList<QLocalSocket *> accolti;
    // Accepted sockets are kept in accolti, so they stay open for the whole test.
    QObject::connect(&muto, &QLocalServer::newConnection, [&] {
        while (QLocalSocket *s = muto.nextPendingConnection())
            accolti << s;
    });
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + presa).toLocal8Bit());
    // Closes the old link, so that the next sound connects to the silent server.
    ChiudiServizioSuono();
    scriviFile(QStringLiteral("suoni/si.wav"), WavBreve());

    int battiti = 0;
    // A 5 ms timer counts ticks; at least five ticks show that the event loop kept running while
    // sounds were waiting.
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] { ++battiti; });
    battito.start(5);
    const ContatoriSuoni prima = ContaSuoni();
    // Fifty requests, far more than can be in progress at once.
    for (int i = 0; i < 50; ++i) {
        RiproduciSuono(QStringLiteral("si"));
        QCoreApplication::processEvents();
    }
    // The event loop goes on while the sounds wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return battiti >= 5 && !accolti.isEmpty(); }, 10000));
    // Every request counts as started, even those beyond the limit.
    EXPECT_EQ(ContaSuoni().avviati - prima.avviati, 50);
    // Only SuoniContemporaneiMassimi sounds are in progress at once.
    EXPECT_EQ(SuoniInCorso(), SuoniContemporaneiMassimi);

    ChiudiServizioSuono();
    EXPECT_EQ(SuoniInCorso(), 0);
    // Closing the link counts all 50 as interrupted and none as finished.
    EXPECT_EQ(ContaSuoni().interrotti - prima.interrotti, 50);
    EXPECT_EQ(ContaSuoni().finiti, prima.finiti);
}

// ------------------------------------------------------------ WAV reader

namespace {

// Byte i is i*7 taken modulo 256, so byte 3 is 21; a reader that starts at the wrong offset
// returns different bytes.
QByteArray Campioni(int byte)
{
    QByteArray c(byte, '\0');
    for (int i = 0; i < byte; ++i)
        c[i] = char(i * 7);
    return c;
}

// A file built chunk by chunk, to put chunks in odd orders and sizes.
QByteArray Pezzo(const char *nome, const QByteArray &contenuto, qint64 lunghezzaDichiarata = -1)
{
    // Each chunk is a four-byte name, then a four-byte little-endian length, then the content.
    QByteArray b(nome, 4);
    char l[4];
    // A negative lunghezzaDichiarata means "use the real size"; any other value is written as
    // given, so a chunk can claim more bytes than it holds.
    qToLittleEndian<quint32>(quint32(lunghezzaDichiarata < 0 ? contenuto.size() : lunghezzaDichiarata), l);
    b.append(l, 4).append(contenuto);
    // An odd-length chunk gets one pad byte that its length does not count: "LIST" with "abc"
    // gives 4 + 4 + 3 + 1 = 12 bytes and a declared length of 3.
    if (contenuto.size() % 2 == 1)
        b.append('\0');
    return b;
}

// Builds the 16-byte format body. The block size defaults to channels × whole bytes per sample: 2
// channels at 16 bit give 4, and the byte rate at 22050 Hz is then 88200.
QByteArray Fmt(quint16 codice, quint16 canali, quint32 frequenza, quint16 bit, int allineamento = -1)
{
    // Integer division makes 12 bits count as 1 byte and 4 bits as 0 bytes.
    const quint16 a = quint16(allineamento < 0 ? canali * (bit / 8) : allineamento);
    QByteArray f;
    QDataStream s(&f, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << codice << canali << frequenza << quint32(frequenza * a) << a << bit;
    return f;
}

// Builds the extended format with code 0xFFFE: the basic 16 bytes, an extension size of 22, the
// valid bits, a channel mask of 0, the subformat code and then 14 fixed bytes, 40 bytes in all.
QByteArray FmtEsteso(quint16 sottoformato, quint16 canali, quint32 frequenza, quint16 bit)
{
    QByteArray f = Fmt(0xFFFE, canali, frequenza, bit);
    QDataStream s(&f, QIODevice::Append);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(22) << bit << quint32(0) << sottoformato;
    f.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return f;
}

// The outer RIFF chunk wraps "WAVE" followed by the given chunks, with its length counting both.
QByteArray Riff(const QByteArray &pezzi) { return Pezzo("RIFF", "WAVE" + pezzi); }

// One table row: a name for the trace, the file, whether it must be read, and the expected format,
// channels, rate and number of sample bytes. Rows that must fail keep the defaults.
struct CasoWav {
    const char *nome;
    QByteArray file;
    bool valido;
    FormatoCampioni formato = FormatoCampioni::S16LE;
    int canali = 0;
    int frequenza = 0;
    // Sample bytes expected out; the test also checks that they match the first bytes of the input
    // samples.
    qsizetype byte = 0;
};

} // namespace

TEST(LetturaWav, FormatiEFileRotti)
{
    const QByteArray dati = Campioni(96);
    const std::vector<CasoWav> casi = {
        {"16 bit mono", Wav(dati), true, FormatoCampioni::S16LE, 1, 22050, 96},
        {"8 bit stereo", Wav(dati, 2, 8000, 8), true, FormatoCampioni::U8, 2, 8000, 96},
        {"24 bit stereo", Wav(dati, 2, 48000, 24), true, FormatoCampioni::S24LE, 2, 48000, 96},
        {"32 bit", Wav(dati, 1, 44100, 32), true, FormatoCampioni::S32LE, 1, 44100, 96},
        {"float", Wav(dati, 2, 44100, 32, 3), true, FormatoCampioni::Float32LE, 2, 44100, 96},
        {"A-law", Wav(dati, 1, 8000, 8, 6), true, FormatoCampioni::ALaw, 1, 8000, 96},
        {"mu-law", Wav(dati, 1, 8000, 8, 7), true, FormatoCampioni::MuLaw, 1, 8000, 96},
        {"extensible PCM", Riff(Pezzo("fmt ", FmtEsteso(1, 2, 44100, 16)) + Pezzo("data", dati)), true,
         FormatoCampioni::S16LE, 2, 44100, 96},
        {"extensible float", Riff(Pezzo("fmt ", FmtEsteso(3, 1, 44100, 32)) + Pezzo("data", dati)), true,
         FormatoCampioni::Float32LE, 1, 44100, 96},
        {"other chunks first, odd length padded",
         Riff(Pezzo("LIST", "abc") + Pezzo("fmt ", Fmt(1, 1, 22050, 16)) + Pezzo("data", dati)), true,
         FormatoCampioni::S16LE, 1, 22050, 96},
        {"data before fmt", Riff(Pezzo("data", dati) + Pezzo("fmt ", Fmt(1, 1, 22050, 16))), true,
         FormatoCampioni::S16LE, 1, 22050, 96},
        {"data cut short: the whole frames that are there",
         Riff(Pezzo("fmt ", Fmt(1, 2, 22050, 16)) + Pezzo("data", dati.left(46), 4000)), true,
         FormatoCampioni::S16LE, 2, 22050, 44},
        {"data length unknown (streamed)",
         Riff(Pezzo("fmt ", Fmt(1, 1, 22050, 16)) + Pezzo("data", dati, 0xFFFFFFFF)), true,
         FormatoCampioni::S16LE, 1, 22050, 96},
        {"empty", QByteArray(), false},
        {"not RIFF", "RIFX" + Wav(dati).mid(4), false},
        {"not WAVE", Wav(dati).left(8) + "AVI " + Wav(dati).mid(12), false},
        {"header only", Wav(dati).left(12), false},
        {"no fmt", Riff(Pezzo("data", dati)), false},
        {"no data", Riff(Pezzo("fmt ", Fmt(1, 1, 22050, 16))), false},
        {"fmt too short", Riff(Pezzo("fmt ", Fmt(1, 1, 22050, 16).left(12)) + Pezzo("data", dati)), false},
        {"fmt cut by the end of the file", Riff(Pezzo("data", dati) + Pezzo("fmt ", Fmt(1, 1, 22050, 16)).left(14)), false},
        {"no whole frame", Wav(dati.left(1)), false},
        {"empty data", Wav(QByteArray()), false},
        {"0 channels", Riff(Pezzo("fmt ", Fmt(1, 0, 22050, 16, 2)) + Pezzo("data", dati)), false},
        {"33 channels", Riff(Pezzo("fmt ", Fmt(1, 33, 22050, 16)) + Pezzo("data", dati)), false},
        {"rate 0", Wav(dati, 1, 0), false},
        {"rate far too high", Wav(dati, 1, 4000000000u), false},
        {"12 bits", Wav(dati, 1, 22050, 12), false},
        {"64-bit float", Wav(dati, 1, 22050, 64, 3), false},
        {"ADPCM", Wav(dati, 1, 22050, 4, 2), false},
        {"block size not the frame size", Riff(Pezzo("fmt ", Fmt(1, 2, 22050, 16, 3)) + Pezzo("data", dati)), false},
        {"extensible, unknown identifier",
         Riff(Pezzo("fmt ", FmtEsteso(1, 1, 22050, 16).left(30) + QByteArray(10, 'x')) + Pezzo("data", dati)), false},
        {"extensible, header too short",
         Riff(Pezzo("fmt ", FmtEsteso(1, 1, 22050, 16).left(24)) + Pezzo("data", dati)), false},
    };
    // SCOPED_TRACE names the row in any failure; ASSERT_EQ stops at the first row whose success or
    // failure is wrong.
    for (const CasoWav &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto wav = LeggiWav(c.file);
        ASSERT_EQ(wav.has_value(), c.valido);
        if (!wav)
            continue;
        EXPECT_EQ(wav->formato, c.formato);
        EXPECT_EQ(wav->canali, c.canali);
        EXPECT_EQ(wav->frequenza, c.frequenza);
        EXPECT_EQ(wav->campioni.size(), c.byte);
        // In the cut-short row, 46 bytes are present while 4000 are declared; a stereo 16-bit
        // frame is 4 bytes, so only 11 whole frames, 44 bytes, come out.
        EXPECT_EQ(wav->campioni, dati.left(c.byte));
    }
}

// Damaged files of every sort (bytes changed, cut, lengths gone wild) are read
// without reading past the end, and what comes out is whole frames.
TEST(LetturaWav, FileDanneggiatiACaso)
{
    // A valid file with a chunk before fmt and the extended format, so damage can hit any of these
    // parts.
    const QByteArray buono = Riff(Pezzo("LIST", "abcd") + Pezzo("fmt ", FmtEsteso(1, 2, 22050, 16)) +
                                  Pezzo("data", Campioni(64)));
    // A fixed seed makes every run produce the same damaged files, so a failure can be repeated.
    std::mt19937 casuale(20240611u);
    for (int prova = 0; prova < 20000; ++prova) {
        QByteArray f = buono;
        // Between one and four bytes are overwritten at random positions.
        const int modifiche = 1 + int(casuale() % 4);
        for (int m = 0; m < modifiche; ++m)
            f[int(casuale() % quint32(f.size()))] = char(casuale());
        // One time in four, the file is also cut to a random length from 0 up to its full size.
        if (casuale() % 4 == 0)
            f.truncate(int(casuale() % quint32(f.size() + 1)));
        // A copy of exactly the file's size, so the address checker sees any
        // read past its end.
        const QByteArray esatto(f.constData(), f.size());
        const auto wav = LeggiWav(esatto);
        if (!wav)
            continue;
        // Bytes per sample for each format; the remaining formats in this list (U8, ALaw, MuLaw)
        // use one byte.
        const int campione = wav->formato == FormatoCampioni::S16LE ? 2
                             : wav->formato == FormatoCampioni::S24LE ? 3
                             : wav->formato == FormatoCampioni::S32LE || wav->formato == FormatoCampioni::Float32LE ? 4
                                                                                                                    : 1;
        ASSERT_GT(wav->campioni.size(), 0);
        // Any file that is accepted must give samples that are not empty, made of whole frames and
        // no larger than the file itself.
        ASSERT_EQ(wav->campioni.size() % (campione * wav->canali), 0);
        ASSERT_LE(wav->campioni.size(), esatto.size());
    }
}
