#pragma once
// Waits that keep the program alive: while a window waits for an animation,
// every event goes on being handled (clicks, keypad timers, link messages,
// movie commands), and further waits may start from those handlers.
#include <functional>

class QObject;

// Waits secondi seconds (fractions allowed) in a nested event loop that sleeps
// until the next event or the end of the wait, so no processor time is burnt.
// The end is measured on a monotonic clock, so a wait across midnight or a
// change of the system clock lasts as asked.
//
// A wait of 0 seconds or less (or not a number) returns at once and handles
// no event at all.
//
// Nested waits (a handler that runs during a wait and waits itself) each end
// at their own deadline, or as soon as control comes back to them when a
// longer inner wait held them up.
//
// guardia is the object whose code is waiting, usually its window. When it is
// destroyed during the wait (the window was unloaded by a handler that ran
// meanwhile), the wait ends at once and Attendi returns false: the caller must
// then return without touching the object. It returns true otherwise, and
// always true without a guard.
//
// The wait also ends early when the application is quitting.
bool Attendi(double secondi, QObject *guardia = nullptr);

// Tests: replace the real wait by a function that receives the seconds asked
// (it may post or handle events, or destroy the guard, to play out what would
// happen during the wait). The guard is still checked after it returns. An
// empty function gives the real wait back.
void ImpostaAttesaProva(std::function<void(double)> attesa);
