#pragma once
// The feedback sounds of the exercise windows: "si" for a right answer, "no"
// for a wrong one, WAV files in the folder "suoni" of the program folder.
#include <QString>
#include <functional>

// Plays suoni/<Nome>.wav of the program folder asynchronously, unless the
// sounds are switched off (SuoniAttivi). Reports nothing: a missing file, a
// name that is not a bare sound name, or no audio output leave the program
// going on in silence.
void RiproduciSuono(const QString &Nome);

// Loads the feedback sounds ("si" and "no") ahead of their first use, so the
// first answer is heard at once. Missing files are ignored.
void PrecaricaSuoni();

// Tests: every sound that would be played (sounds on) is handed by name to this
// function instead of the sound device; an empty function restores playback.
void ImpostaRegistroSuoni(std::function<void(const QString &)> registro);
