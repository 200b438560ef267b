#pragma once
// The settings and the state that every window shares. Windows never pass
// arguments to each other: a choice travels through these variables and the
// next window reads them when it is built.
#include "frame/lingua.h"

#include <QString>
#include <cstdint>

// Input modes (values of ModalitaInput, and indices of the main menu's items).
enum TipoInput : int16_t {
    InputMouse = 0,
    InputScansioneManuale = 1,
    InputScansioneAutomatica = 2,
    InputTastieraZF = 3,
};

// Settings (start from their defaults at every run; see InizializzaImpostazioni).
extern bool SuoniAttivi;
extern bool CursoreSistema;
extern int16_t ModalitaInput;
extern int16_t DurataPassoScansione;   // quarter seconds, 4 to 60
// LinguaCorrente, the language, belongs to the language support (frame/lingua.h).

// Exercise state.
extern int16_t NumeroEsatti;
extern int16_t NumeroErrati;
extern int32_t NumeroDaTrovare;
extern int32_t NumeroMassimo;
extern QString TitoloEsercizio;
extern int16_t TipoEsercizio;
extern int16_t Totale;
extern int16_t Addendo1;
extern int16_t Addendo2;

// Shared texts, read at start-up and again whenever a language is picked, in
// this order (see CaricaTestiCondivisi).
extern QString TestoErrati;
extern QString TestoEsatti;
extern QString Spazio;
extern QString MessaggioTastieraCollegata;
extern QString TitoloStampaBarre;
extern QString Trattino;
extern QString TitoloBarre10;
extern QString TitoloBarre20;
extern QString TitoloStampaHLU;
extern QString TitoloSenzaCambio;
extern QString TitoloUnCambio;
extern QString TitoloDueCambi;
extern QString TitoloConESenzaCambio;
extern QString TitoloStampaLU;
extern QString TitoloSoloUnita;
extern QString TitoloConCambio;
extern QString TitoloSoloDecine;
extern QString TitoloSoloCentinaia;
extern QString TitoloCambioUnita;
extern QString TitoloCambioDecine;
extern QString SegnoPiu;
extern QString SegnoUguale;
extern QString FormatoNumero;
extern QString DomandaFoglioTastiera;
extern QString IstruzioneBarraRossa;
extern QString IstruzioneBarraGialla;
extern QString IstruzioneBarraVerde;

// The program's own text when a Zefirpad window's key sheet cannot be shown
// yet (section "Messaggi" of the language file), in the current language.
QString MessaggioFoglioNonDisponibile();

// Sets the four settings to their defaults. Reads and writes no file.
void InizializzaImpostazioni();

// Fills the 27 shared texts from the current language, in their fixed order:
// at start-up, and when the main menu's language menu sets a new language.
void CaricaTestiCondivisi();

// Puts every shared variable back to its start-of-run value (tests use it
// between cases; the program itself starts from these values).
void AzzeraStatoCondiviso();

// Adds one to a counter, stopping at the largest 16-bit value instead of
// wrapping round to a negative number.
void IncrementaConteggio(int16_t &conteggio);
