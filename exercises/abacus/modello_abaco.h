#pragma once
// The abacus of the three abacus windows (mouse, switch scanning, Zefirpad):
// four rods (thousands, hundreds, tens, units), each with a tray of ten beads
// waiting to go onto it, drawn by the movie "abaco.swf" through its clips.
//
// The model keeps the beads (the counts on the rods and the tray flags) and
// tells the movie what to show through one function that receives the clip
// properties exactly as the windows hand them to the player (TSetProperty:
// property 7 visibility "0"/"1", property 6 opacity "0" to "100").
//
// The three windows share one abacus and differ only in a few rules, given
// as data (RegoleAbaco): which tray bead goes onto a rod, whether insertions
// are capped, what happens when a rod reaches ten, whether exchanges chain,
// which tray bead of the next rod an exchange takes.
//
// What always holds when no exchange is under way (tests check it after
// every operation):
// - every count stays within 0 to 10 (the thousands tray never offers more
//   than nine beads: the tenth thousand needs an exchange);
// - in every row, count + beads in the tray = 10: no bead is made or lost;
// - rod slots 0 to count - 1 are shown, the others hidden;
// - a tray slot is shown exactly when its bead lies in the tray and the kind
//   of exercise shows that tray, except the thousands slot 0, which stays a
//   hidden reserve (it only shows while an exchange fades it out);
// - every slot index stays within 0 to 9.
//
// Exchanges (ten beads of a rod for one of the next rod) run as two fades of
// 100 steps each; the model performs one step per call of passoCambio (the
// animation calls it every 0.03 s), and refuses every other change of the
// abacus while an exchange is under way.
//
// The model also holds the addition on show and its one answer check: the
// mouse and scanning windows check the typed number, the Zefirpad window the
// number the abacus shows; a right answer solves the addition, which then
// takes no further answer.
#include "frame/generatori.h"
#include "frame/numeri.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Rows of the abacus, numbered as the tray flags are.
enum RigaAbaco : int {
    RigaMigliaia = 1,
    RigaCentinaia = 2,
    RigaDecine = 3,
    RigaUnita = 4,
};
constexpr int PrimaRiga = RigaMigliaia;
constexpr int UltimaRiga = RigaUnita;
constexpr int PosizioniPerRiga = 10;   // slots 0 to 9 of every rod and tray
constexpr int PassiDissolvenza = 100;  // steps of each fade
constexpr double DurataPassoDissolvenza = 0.03;   // seconds per step

// Clip properties of the player.
constexpr int ProprietaAlfa = 6;
constexpr int ProprietaVisibile = 7;

bool RigaValida(int riga);
// The row above (thousands have none: 0).
int RigaSuperiore(int riga);
// Clip name prefixes: rods "k", "h", "da", "u"; trays "ka", "ha", "daa", "ua".
QString PrefissoAsta(int riga);
QString PrefissoVassoio(int riga);
// The args the movie raises with a click on a tray or a rod clip of the row.
QString ArgsVassoio(int riga);   // "migliaioinattesa", ...
QString ArgsAsta(int riga);      // "migliaioinserito", ...
// prefix + slot ("da" and 3 give "da3").
QString NomeClipAsta(int riga, int posizione);
QString NomeClipVassoio(int riga, int posizione);

// A clip of the movie, read back from its name.
struct ClipAbaco {
    int riga = 0;
    bool vassoio = false;
    int posizione = 0;
};
// The clip a name stands for; empty for any other text ("u10", "ka", "x3").
std::optional<ClipAbaco> AnalizzaNomeClip(const QString &nome);

// One row of the table of the 23 kinds of exercise.
struct TipoAbaco {
    int tipo = 0;
    Generatore generatore = nullptr;
    int sommaMassima = 0;            // 99, 999 or 9 999
    bool vassoioMigliaia = false;    // trays shown (tens and units: always)
    bool vassoioCentinaia = false;
    int16_t lunghezzaRisposta = 0;   // MaxLength of the answer box: 2, 3 or 5
    bool pulsanteCambioUDa = false;  // exchange buttons of the mouse window
    bool pulsanteCambioDaH = false;
    bool pulsanteCambioHK = false;
    bool KVisibile = false;          // place-value keys of the scanning window
    bool HVisibile = false;
    // Whether the tray of a row is shown.
    bool vassoioMostrato(int riga) const;
};
constexpr int NumeroTipiAbaco = 23;
// The kind, or nullptr outside 1 to 23.
const TipoAbaco *TipoAbacoDi(int tipo);
// The kind, or kind 1 outside 1 to 23: the generators draw kind 1 for an
// unknown kind, so the abacus must offer kind 1's trays and answer length.
const TipoAbaco &TipoAbacoOPrimo(int tipo);

// The rules in which the three windows differ.
struct RegoleAbaco {
    // Which tray bead goes onto the rod on an insertion: the clicked one
    // (mouse), or the first one in the tray (by the count).
    enum class Inserimento { Cliccata, PerConteggio };
    // Which tray bead of the next rod an exchange takes: the highest slot
    // still in the tray (mouse), or the first one in the tray (by the count).
    enum class PallinaCambio { PiuAlta, PerConteggio };
    // What an insertion that brings a rod (units, tens, hundreds) to ten does:
    // nothing (Zefirpad), enable the rod's exchange button (mouse), or start
    // the rod's exchange at once (scanning).
    enum class AlDieci { Niente, AbilitaCambio, CambioAutomatico };

    Inserimento inserimento = Inserimento::Cliccata;
    PallinaCambio pallinaCambio = PallinaCambio::PiuAlta;
    // Insertions stop at ten beads (thousands: nine). Without the cap a rod
    // still never takes more than its tray offers.
    bool inserimentiLimitati = false;
    AlDieci alDieci = AlDieci::AbilitaCambio;
    // When an exchange brings the next rod to ten, that rod's exchange follows.
    bool cambiInCatena = false;

    static RegoleAbaco Mouse();
    static RegoleAbaco Scansione();
    static RegoleAbaco Zefirpad();
};

class ModelloAbaco {
public:
    // Receives every clip property the model sets, as TSetProperty does.
    using ImpostaProprieta = std::function<void(const QString &clip, int proprieta, const QString &valore)>;

    explicit ModelloAbaco(const RegoleAbaco &regole = RegoleAbaco::Mouse());

    const RegoleAbaco &regole() const { return m_regole; }
    void impostaRegole(const RegoleAbaco &regole) { m_regole = regole; }
    // Where the clip properties go (the window's movie player); none: nowhere.
    void impostaPalco(ImpostaProprieta palco) { m_palco = std::move(palco); }

    // The beads on the rods.
    int16_t PallineUnita() const { return m_conteggi[RigaUnita - 1]; }
    int16_t PallineDecine() const { return m_conteggi[RigaDecine - 1]; }
    int16_t PallineCentinaia() const { return m_conteggi[RigaCentinaia - 1]; }
    int16_t PallineMigliaia() const { return m_conteggi[RigaMigliaia - 1]; }
    int16_t conteggio(int riga) const;
    // True when the tray bead of that row and slot lies in the tray (false
    // for any row or slot outside the abacus).
    bool PallinaInAttesa(int riga, int posizione) const;
    int pallineNelVassoio(int riga) const;
    // 1000 thousands + 100 hundreds + 10 tens + units.
    int valore() const;
    // The kind the last reset laid out (kind 1 before any reset).
    const TipoAbaco &tipo() const { return *m_tipo; }

    // The largest count a row may hold, and the largest an insertion may
    // bring it to under the rules (10; thousands 9 when capped).
    static int massimoRiga(int riga) { return RigaValida(riga) ? PosizioniPerRiga : 0; }
    int massimoInserimento(int riga) const;

    // The reset (EliminaNumeroSW1): rods empty, the trays of the kind full and
    // opaque, the thousands reserve hidden. Also drops an exchange under way
    // (the windows finish it first, so that its end is seen).
    void EliminaNumeroSW1(int tipoEsercizio);

    struct EsitoInserimento {
        bool eseguito = false;
        // The rod has just reached ten (units, tens, hundreds) and the rules
        // ask the window to enable its exchange button.
        bool abilitaCambio = false;
        // The rod has just reached ten and the rules ask for its exchange now.
        bool avviaCambio = false;
    };
    // One bead from the tray onto the rod. With the clicked-bead rule the
    // bead is the clicked clip, which must be a tray bead of that row that
    // the tray shows; otherwise it is the first bead in the tray. Refused
    // while an exchange is under way, at the cap, or with a clip that is not
    // a shown bead of the row.
    EsitoInserimento inserisci(int riga, const QString &clipCliccato = QString());
    // The rod's top bead back to the tray, into the highest free slot.
    // Refused with an empty rod or while an exchange is under way. Returns
    // whether a bead moved.
    bool rimuovi(int riga);

    // ---- the addition and its answer
    // Draws a new addition with the generator of the kind (it lands in the
    // shared Totale, Addendo1 and Addendo2 too; a kind the abacus lacks draws
    // as kind 1, whose trays the reset lays out) and opens it: not solved.
    void NuovaAddizione(int tipoEsercizio);
    // The same with a given addition (tests, benchmarks).
    void NuovaAddizione(int addendo1, int addendo2);
    bool haAddizione() const { return m_haAddizione; }
    int addendo1() const { return m_addendo1; }
    int addendo2() const { return m_addendo2; }
    int totale() const { return m_addendo1 + m_addendo2; }
    // The addition as the windows show it: each addend with the shared
    // pattern FormatoNumero, SegnoPiu between them, SegnoUguale after.
    QString operazione() const;

    // The answer check. The typed number (mouse and scanning windows: the
    // entry box's value; 007 is 7, a value with decimals simply wrong) or
    // the value the abacus shows (Zefirpad) is compared with the total; a
    // right answer solves the addition. A solved addition, or none at all,
    // takes no further answer: Ignorata, and nothing changes.
    enum class Esito { Giusta, Sbagliata, Ignorata };
    Esito Rispondi(const Valuta &valore);
    Esito RispondiConAbaco();
    bool risolta() const { return m_risolta; }
    // The log line of a solved addition (the frame adds CR LF): the addition
    // as shown, Spazio, the answer as the window writes it.
    static QString RigaLog(const QString &operazione, const QString &risposta);

    // The exchange of ten beads of the rod rigaBassa (units, tens or
    // hundreds) for one bead of the rod above.
    bool cambioPossibile(int rigaBassa) const;
    // Starts it: shows the ten tray clips of the lower rod and sets the first
    // step of the first fade. False (and nothing changes) when the lower rod
    // holds fewer than ten, the upper rod ten, or an exchange is under way.
    bool avviaCambio(int rigaBassa);
    // One step of 0.03 s; at the 200th the exchange ends (the lower rod
    // empties, the upper rod gains a bead). True while the exchange goes on
    // after this step; false when it has ended or none was under way.
    bool passoCambio();
    // Every remaining step at once.
    void completaCambio();
    bool cambioInCorso() const { return m_cambio.has_value(); }
    // Lower row of the exchange under way (0 when none).
    int rigaCambio() const { return m_cambio ? m_cambio->rigaBassa : 0; }
    // Steps left before the exchange under way ends (0 when none).
    int passiRimanenti() const;

private:
    struct Cambio {
        int rigaBassa = 0;
        int rigaAlta = 0;
        int posizioneVassoioAlta = 0;   // tray bead t of the upper row
        bool secondaDissolvenza = false;
        int a = 0;                      // the fade's alpha step
    };

    int16_t &conteggioRif(int riga) { return m_conteggi[riga - 1]; }
    bool &flag(int riga, int posizione) { return m_inAttesa[riga - 1][posizione]; }
    bool vassoioVisibile(int riga, int posizione) const;
    // The first bead in the tray, by slot; the thousands reserve last. -1 when empty.
    int primaInVassoio(int riga) const;
    // The highest slot still in the tray. -1 when empty.
    int piuAltaInVassoio(int riga) const;
    int pallinaPerCambio(int rigaAlta) const;

    void imposta(const QString &clip, int proprieta, const QString &valore) const;
    void mostra(const QString &clip, bool si) const;
    void alfa(const QString &clip, int a) const;
    void primaDissolvenza(int a) const;
    void secondaDissolvenza(int a) const;
    void fineCambio();

    RegoleAbaco m_regole;
    ImpostaProprieta m_palco;
    std::array<int16_t, 4> m_conteggi{};
    std::array<std::array<bool, PosizioniPerRiga>, 4> m_inAttesa{};
    const TipoAbaco *m_tipo;
    std::optional<Cambio> m_cambio;
    int m_addendo1 = 0;
    int m_addendo2 = 0;
    bool m_haAddizione = false;
    bool m_risolta = false;
};
