/*
 * Registers the Zefirpad abacus window, places its controls and turns each touch key into an
 * action. The constructor builds the window with the Zefirpad rules and this file's layout, then
 * installs a touch grab on the abacus grid that hands every key to InterpretaSegnale.
 * InterpretaSegnale drops keys while the window is leaving or an exchange fades, and holds bead
 * and exchange keys while the abacus cannot be clicked. It then dispatches them: 1 to 4 insert
 * beads, 6 to 8 exchange, and 10 to 12 press the bin, confirm and next buttons.
 */
#include "exercises/abacus/formabacozf.h"

#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/filmato.h"

REGISTRA_FINESTRA(FormAbacoZF)

namespace {
FinestraEsercizio::Opzioni OpzioniZF()
{
    // Starts from the shared abacus options and moves only these four controls.
    FinestraEsercizio::Opzioni o = FinestraAbaco::OpzioniAbaco();
    o.disegno.ImgSi = QRect(8880, 360, 855, 855);
    o.disegno.EtichettaEsatti = QRect(8280, 1320, 2415, 375);
    o.disegno.EtichettaErrati = QRect(8280, 1680, 2175, 495);
    o.disegno.PulsanteAvanti = QRect(8760, 6360, 1815, 975);
    return o;
}

FinestraAbaco::DisegnoAbaco DisegnoZF()
{
    FinestraAbaco::DisegnoAbaco d;
    d.Label1 = QRect(120, 120, 7935, 6255);
    d.Picture1 = QRect(120, 6480, 7815, 975);
    d.EtOperazione = QRect(120, 120, 5055, 735);
    d.puntiOperazione = 26.25;
    // An empty rectangle for the answer box.
    d.TestoInput = QRect();
    d.PulsanteCestino = QRect(8760, 3960, 1815, 975);
    d.PulsanteConferma = QRect(8760, 5160, 1815, 975);
    // Inside Picture1, thousands first. The thousands label ends where the
    // hundreds one begins.
    d.Label2 = {{QRect(5280, 120, 720, 735), 0x0000FFFF},
                {QRect(6000, 120, 495, 735), 0x0000FF00},
                {QRect(6480, 120, 495, 735), 0x000000FF},
                {QRect(6960, 120, 495, 735), 0x00FFFF80}};
    return d;
}
} // namespace

FormAbacoZF::FormAbacoZF() : FinestraAbaco(QStringLiteral("FormAbacoZF"), RegoleAbaco::Zefirpad(), DisegnoZF(), OpzioniZF())
{
    ImpostaPresaTocco(std::make_unique<PresaZefirpad>(this, GrigliaAbaco(),
                                                      [this](int tasto) { InterpretaSegnale(tasto); },
                                                      QStringLiteral("FormStampaAbaco")),
                      QStringLiteral("mnuStampaZW"));
}

FormAbacoZF::~FormAbacoZF() = default;

void FormAbacoZF::DopoAttivazione() { EtichettaEsatti()->setFont(EtichettaErrati()->font()); }

// Checks the total, not the beads already placed: with a total of 457, key 1 (minimo 1000) plays
// "no", while key 2 (minimo 100) inserts a hundred.
void FormAbacoZF::InserisciSeServe(int riga, int minimo)
{
    if (modello().totale() >= minimo)
        Inserisci(riga);
    else
        RiproduciSuono(QStringLiteral("no"));
}

void FormAbacoZF::InterpretaSegnale(int MessaggioTastiera)
{
    if (inUscita() || CambioInCorso())
        return;
    // Beads and exchanges act on the abacus itself: only while it is in
    // the pupil's reach, as a button must be (not behind the log panel).
    if (MessaggioTastiera >= 1 && MessaggioTastiera <= 8 && !Cliccabile(ShockwaveFlash1()))
        return;
    // Tens and units (3, 4) go in without a check on the total. Each exchange key asks for one
    // rod's exchange, and nothing here starts one when a rod reaches ten.
    switch (MessaggioTastiera) {
    case 1: InserisciSeServe(RigaMigliaia, 1000); break;
    case 2: InserisciSeServe(RigaCentinaia, 100); break;
    case 3: InserisciDecina(); break;
    case 4: InserisciUnita(); break;
    case 6: CambioHK(); break;
    case 7: CambioDaH(); break;
    case 8: CambioUDa(); break;
    case 10: PremiSeCliccabile(PulsanteCestino()); break;
    case 11: PremiSeCliccabile(PulsanteConferma()); break;
    case 12: PremiSeCliccabile(PulsanteAvanti()); break;
    default: break;   // 5, 9, 0 and every other number: no key
    }
}
