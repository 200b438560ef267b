#pragma once
// The program's entry: refuses a second instance, sets the defaults, seeds
// the random source, reads the shared texts and shows the splash window.
class IstanzaUnica;

// Returns false when another instance is running (after telling the user);
// the caller then ends without an event loop.
bool Main(IstanzaUnica &istanza);

// The first window of the program. The splash window registers itself here,
// so start-up does not depend on the windows built on top of it.
using CostruttoreFinestra = class Form *(*)();
void RegistraFinestraIniziale(CostruttoreFinestra costruttore);
