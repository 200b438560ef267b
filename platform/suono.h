#pragma once
// Playback of short WAV files (feedback sounds), without holding up the
// program: the call returns at once and the sound plays on the system's side.
#include <QString>

// Plays the WAV file at percorso asynchronously. Each file is loaded once and
// kept for the whole run, so later plays start at once; playing a sound that
// is still playing starts it again from the beginning. A missing or
// unreadable file, or no audio output, is not reported: nothing is heard and
// the program goes on.
void SuonaFileWav(const QString &percorso);

// Loads the WAV file at percorso without playing it (so its first play is
// heard at once). Missing files are ignored.
void PreparaFileWav(const QString &percorso);

// How many files are loaded and kept, and how many of them are still being
// read (tests). Files load on a thread of the sound service: a test that
// lets real files load waits for the loading to end before it finishes, or a
// process that ends meanwhile leaves the loader's memory behind (which the
// leak checker reports).
int FileWavCaricati();
int FileWavInCaricamento();
