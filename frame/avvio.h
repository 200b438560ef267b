#pragma once
// The program's entry: refuses a second instance, sets the defaults, seeds
// the random source, reads the shared texts and shows the splash window.
class IstanzaUnica;

// Returns false when another instance is running (after telling the user);
// the caller then ends without an event loop.
bool Main(IstanzaUnica &istanza);

