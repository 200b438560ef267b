#pragma once
// Playback of short WAV files (feedback sounds) through the desktop's sound
// server (PulseAudio, or PipeWire's PulseAudio service). The call returns at
// once: the whole sound is handed to the server in one piece and plays there,
// so nothing the program does afterwards (a busy window, a wait, another
// sound) can stall or silence it.
#include <QByteArray>
#include <QString>

#include <optional>

// Plays the WAV file at percorso asynchronously. Every call is a sound of its
// own: a sound that is still playing goes on while the next one starts, up to
// SuoniContemporaneiMassimi at once (a further one cuts the oldest short). A
// missing or unreadable file, or no sound server, is not reported: nothing is
// heard and the program goes on. The file is read once and kept while it does
// not change on disk.
void SuonaFileWav(const QString &percorso);

// Reads the WAV file at percorso and connects to the sound server without
// playing anything, so that the first sound is heard at once. Missing files
// are ignored.
void PreparaFileWav(const QString &percorso);

inline constexpr int SuoniContemporaneiMassimi = 16;
// Larger files are not read: a feedback sound lasts a second or two.
inline constexpr qint64 DimensioneMassimaWav = 4 * 1024 * 1024;

// The samples of a WAV file, in a layout the sound server plays as they are.
enum class FormatoCampioni { U8, S16LE, S24LE, S32LE, Float32LE, ALaw, MuLaw };
struct SuonoWav {
    FormatoCampioni formato = FormatoCampioni::S16LE;
    int frequenza = 0;   // frames per second
    int canali = 0;
    QByteArray campioni; // whole frames only
};
// Reads a RIFF/WAVE file held in memory: PCM of 8, 16, 24 or 32 bits, 32-bit
// float, A-law or mu-law, plain or "extensible" header, chunks in any order.
// Anything else, or a file with no whole frame of sound, gives nothing; a data
// chunk cut short keeps the frames that are there.
std::optional<SuonoWav> LeggiWav(const QByteArray &file);

// Tests. Files read and kept; sounds started and not yet finished (those
// waiting for the connection to the server included); and counts since the
// start of the run of sounds that played to their end and of sounds cut short
// or lost (cut by a newer one, the server gone, ...).
int FileWavCaricati();
int SuoniInCorso();
struct ContatoriSuoni {
    int avviati = 0;
    int finiti = 0;
    int interrotti = 0;
};
ContatoriSuoni ContaSuoni();

// Stops every sound and closes the connection to the sound server; the next
// sound connects again (reading the server's address anew). The program does
// it when it ends; tests do it to move to a server of their own.
void ChiudiServizioSuono();
