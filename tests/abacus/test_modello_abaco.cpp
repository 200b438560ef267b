// The abacus model: kinds table, reset, insertion, removal and the exchange
// with its fades, under the rules of the three windows, checked against the
// invariants after every operation.
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/modello_abaco.h"
#include "frame/casuale.h"
#include "frame/generatori.h"
#include "frame/stato.h"
#include "tests/abacus/palco_prova.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <array>

#include <random>

namespace {

// Pairs a printable name with one of the three rule sets, so that loops over the rules can label
// each failure with SCOPED_TRACE.
struct Regole {
    const char *nome;
    RegoleAbaco regole;
};
// The rule sets of the three windows. A test that loops over this array runs its whole body once
// for each rule set.
const Regole tutteLeRegole[] = {
    {"mouse", RegoleAbaco::Mouse()},
    {"scanning", RegoleAbaco::Scansione()},
    {"zefirpad", RegoleAbaco::Zefirpad()},
};

// Each prepara call rebuilds the whole fixture: a model, the test stage it draws on, and the
// exchange animation driving it.
class Abaco : public StatoPulito {
protected:
    // The order matters. The stage is emptied first, then handed to the model, so that the layout
    // EliminaNumeroSW1 draws lands in the new stage. Only then is the animation built on the
    // finished model, with its timer off so that tests step it by hand.
    void prepara(const RegoleAbaco &regole, int tipo)
    {
        modello = std::make_unique<ModelloAbaco>(regole);
        palco = PalcoProva();
        modello->impostaPalco(palco.funzione());
        modello->EliminaNumeroSW1(tipo);
        animazione = std::make_unique<AnimazioneCambio>(*modello);
        animazione->impostaTimerAttivo(false);
    }

    // The clip a pupil would click: a tray bead shown in the row.
    QString pallinaCliccabile(int riga)
    {
        // Collects the positions of the row's tray beads that the stage shows. Hidden slots, such
        // as gaps left by earlier clicks, are never offered.
        std::vector<int> mostrate;
        for (int i = 0; i < PosizioniPerRiga; ++i)
            if (palco.mostrato(NomeClipVassoio(riga, i)))
                mostrate.push_back(i);
        // When no tray bead of the row is shown, there is nothing to click. The empty name tells
        // callers to make room first.
        if (mostrate.empty())
            return QString();
        // The choice is drawn from the fixture's fixed-seed generator, so every run clicks the
        // same beads. For example, with slots 2, 5 and 9 shown, one of those three names comes
        // back.
        std::uniform_int_distribution<size_t> d(0, mostrate.size() - 1);
        return NomeClipVassoio(riga, mostrate[d(rng)]);
    }

    // Runs the animation to its end one step at a time; the steps it took.
    int eseguiAnimazione()
    {
        // The 2000-step cap stops a run whose animation never ends. Limits are checked before
        // every step, so a count is seen mid-fade and not only at the end.
        int passi = 0;
        while (animazione->inCorso() && passi < 2000) {
            ControllaLimiti(*modello);
            animazione->tick();
            ++passi;
        }
        EXPECT_FALSE(animazione->inCorso());
        return passi;
    }

    // The exchange of a row as the window starts it; checks that the value stays.
    void cambia(int riga)
    {
        // One exchange is two fades of 100 steps, and a chain of exchanges adds 200 for each link.
        // The step count must therefore be a multiple of 200, and the abacus's value must not
        // change.
        const int prima = modello->valore();
        ASSERT_TRUE(animazione->avvia(riga)) << "row " << riga;
        const int passi = eseguiAnimazione();
        EXPECT_EQ(passi % 200, 0);
        EXPECT_EQ(modello->valore(), prima);
        ControllaInvarianti(*modello, palco);
    }

    // An exchange as a pupil makes it: a full rod above is exchanged first.
    void cambiaFacendoSpazio(int riga)
    {
        // Climbs while the rod above holds ten. With tens and hundreds both full, exchanging the
        // units first exchanges the hundreds, then the tens, then the units. It never climbs into
        // the thousands, which have no rod above.
        const int alta = RigaSuperiore(riga);
        if (alta != RigaMigliaia && modello->conteggio(alta) == 10)
            cambiaFacendoSpazio(alta);
        cambia(riga);
    }

    // One bead onto the rod as the pupil of each window does it: an exchange
    // first when the rod cannot take another bead.
    void unaPallina(int riga)
    {
        // Under the clicked-bead rule, a bead needs a shown tray clip. Under the counting rules,
        // the row's tray only needs a bead left. Either a full rod or nothing to take calls for an
        // exchange first.
        const bool cliccata = modello->regole().inserimento == RegoleAbaco::Inserimento::Cliccata;
        if (modello->conteggio(riga) >= modello->massimoInserimento(riga) ||
            (cliccata ? pallinaCliccabile(riga).isEmpty() : modello->pallineNelVassoio(riga) == 0)) {
            // The thousands have no rod above to exchange into, so reaching this point for them
            // would leave the pupil stuck.
            ASSERT_NE(riga, RigaMigliaia) << "the thousands never need an exchange";
            cambiaFacendoSpazio(riga);
        }
        const QString clip = cliccata ? pallinaCliccabile(riga) : QString();
        const int prima = modello->valore();
        // The clip is empty under the counting rules, where the model picks the bead itself.
        const auto esito = modello->inserisci(riga, clip);
        ASSERT_TRUE(esito.eseguito) << "row " << riga << " clip " << clip.toStdString();
        // Under the automatic-exchange rule, the tenth bead asks for an exchange, as the window
        // would start it.
        if (esito.avviaCambio) {
            // Starting may be refused only when the rod above already holds ten. The chain stops
            // there, and the test accepts that.
            ASSERT_TRUE(animazione->avvia(riga) || modello->conteggio(RigaSuperiore(riga)) == 10);
            eseguiAnimazione();
        }
        // Exchanges keep the value, so one bead always adds exactly the weight of its row,
        // whatever exchanges ran before or after.
        EXPECT_EQ(modello->valore(), prima + PesoRiga(riga));
        ControllaInvarianti(*modello, palco);
    }

    std::unique_ptr<ModelloAbaco> modello;
    std::unique_ptr<AnimazioneCambio> animazione;
    // The stage records visibility, alpha and an optional log of every write the model makes to
    // the clips.
    PalcoProva palco;
    // Fixed seed: the beads pallinaCliccabile picks repeat from run to run.
    std::mt19937 rng{20240611u};
};

// ------------------------------------------------------------ kinds

TEST_F(Abaco, LaTabellaDeiTipiSegueIntervalliEGeneratori)
{
    for (int k = 1; k <= NumeroTipiAbaco; ++k) {
        SCOPED_TRACE(k);
        const TipoAbaco *t = TipoAbacoDi(k);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->tipo, k);
        EXPECT_EQ(t->generatore, GeneratorePer(Famiglia::EsercizioAbaco, k));
        // Kinds fall into three bands. Kinds 1–5 stay within 99, kinds 6–14 within 999, and kinds
        // 15 up to NumeroTipiAbaco within 9999. Each band adds one tray and one visible key.
        const int fascia = k <= 5 ? 0 : k <= 14 ? 1 : 2;
        EXPECT_EQ(t->sommaMassima, (std::array{99, 999, 9999}[size_t(fascia)]));
        EXPECT_EQ(t->lunghezzaRisposta, (std::array{2, 3, 5}[size_t(fascia)]));
        EXPECT_EQ(t->vassoioMigliaia, fascia == 2);
        EXPECT_EQ(t->vassoioCentinaia, fascia >= 1);
        EXPECT_EQ(t->KVisibile, fascia == 2);
        EXPECT_EQ(t->HVisibile, fascia >= 1);
        EXPECT_TRUE(t->vassoioMostrato(RigaDecine) && t->vassoioMostrato(RigaUnita));
        // The first kind of each band (1, 6, 15) offers no exchange button. Kind 8 lacks only the
        // units-to-tens button, and kind 7 only the tens-to-hundreds one. For example, kind 7 has
        // UDa but neither DaH nor HK.
        const bool senzaCambio = k == 1 || k == 6 || k == 15;
        EXPECT_EQ(t->pulsanteCambioUDa, !senzaCambio && k != 8);
        EXPECT_EQ(t->pulsanteCambioDaH, fascia >= 1 && !senzaCambio && k != 7);
        EXPECT_EQ(t->pulsanteCambioHK, fascia == 2 && !senzaCambio);
    }
    // Kinds outside 1..NumeroTipiAbaco have no table entry. TipoAbacoOPrimo falls back to kind 1
    // for them.
    for (int k : {0, -1, 24, 32767}) {
        EXPECT_EQ(TipoAbacoDi(k), nullptr);
        EXPECT_EQ(TipoAbacoOPrimo(k).tipo, 1);
    }
}

TEST_F(Abaco, INomiDelleClipSiRileggonoENullAltroEUnaClip)
{
    // Every row, slot and tray-or-rod choice must survive a round trip through its name.
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i)
            for (bool vassoio : {false, true}) {
                const QString n = vassoio ? NomeClipVassoio(r, i) : NomeClipAsta(r, i);
                const auto c = AnalizzaNomeClip(n);
                ASSERT_TRUE(c) << n.toStdString();
                EXPECT_EQ(c->riga, r);
                EXPECT_EQ(c->vassoio, vassoio);
                EXPECT_EQ(c->posizione, i);
            }
    // A tray name is the rod's name with an extra letter, for example daa3 against da3.
    EXPECT_EQ(NomeClipVassoio(RigaDecine, 3), QStringLiteral("daa3"));
    EXPECT_EQ(NomeClipAsta(RigaDecine, 3), QStringLiteral("da3"));
    // An out-of-range slot or row yields an empty name, never a name for some other clip.
    EXPECT_EQ(NomeClipAsta(RigaUnita, 10), QString());
    EXPECT_EQ(NomeClipAsta(0, 1), QString());
    // Rejected names cover a missing position, a position past the last slot, a doubled tray
    // letter, wrong case, a sign, a space, and a digit outside ASCII.
    for (const char *n : {"", "u", "ka", "u10", "x3", "da", "daaa3", "U3", "h-1", "k 3", "ua٣"})
        EXPECT_FALSE(AnalizzaNomeClip(QString::fromUtf8(n))) << n;
    EXPECT_EQ(ArgsVassoio(RigaMigliaia), QStringLiteral("migliaioinattesa"));
    EXPECT_EQ(ArgsAsta(RigaDecine), QStringLiteral("decinainserita"));
}

// ------------------------------------------------------------ reset

TEST_F(Abaco, LAzzeramentoDisponeIVassoiDiOgniTipo)
{
    // Kinds 0 and NumeroTipiAbaco+1 are each one step past the table, so the fallback is checked
    // at both ends.
    for (const auto &[nome, regole] : tutteLeRegole)
        for (int k = 0; k <= NumeroTipiAbaco + 1; ++k) {
            SCOPED_TRACE(std::string(nome) + " kind " + std::to_string(k));
            prepara(regole, k);
            ControllaInvarianti(*modello, palco);
            const int usato = TipoAbacoOPrimo(k).tipo;   // 0 and 24 lay out kind 1
            EXPECT_EQ(modello->tipo().tipo, usato);
            const int fascia = usato <= 5 ? 0 : usato <= 14 ? 1 : 2;
            // Expected tray beads per row, thousands first. The thousands tray shows 9 in the top
            // band. The hundreds tray shows 10 from the middle band up. Tens and units always show
            // 10, and every rod starts empty.
            const int attese[] = {fascia == 2 ? 9 : 0, fascia >= 1 ? 10 : 0, 10, 10};
            for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
                EXPECT_EQ(palco.vassoioMostrate(r), attese[r - 1]);
                EXPECT_EQ(palco.astaMostrate(r), 0);
            }
            // Slot 0 of the thousands is a reserve and stays hidden after a reset.
            EXPECT_FALSE(palco.mostrato(QStringLiteral("ka0")));
        }
}

TEST_F(Abaco, LAzzeramentoRendeOpacaOgniPallinaDelVassoioPrimaDiMostrarla)
{
    // Ten units and an exchange leave a tray clip faded out at alpha 0. A reset must not show it
    // still transparent.
    prepara(RegoleAbaco::Mouse(), 18);
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaUnita, NomeClipVassoio(RigaUnita, i));
    cambia(RigaUnita);
    EXPECT_EQ(palco.alfaDi(QStringLiteral("daa9")), 0);   // faded out by the exchange
    palco.registra = true;
    // Recording starts only now, so the log holds just the writes of this reset.
    modello->EliminaNumeroSW1(18);
    ControllaInvarianti(*modello, palco);
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = (r == RigaMigliaia ? 1 : 0); i < PosizioniPerRiga; ++i) {
            const QString c = NomeClipVassoio(r, i);
            // The entry that sets the clip to 100 must come before the entry that shows it.
            // Otherwise the bead would show, for a moment, with its old alpha.
            const auto alfa = palco.registro.indexOf(c + QStringLiteral(" 6 100"));
            const auto mostra = palco.registro.indexOf(c + QStringLiteral(" 7 1"));
            ASSERT_GE(alfa, 0) << c.toStdString();
            EXPECT_LT(alfa, mostra) << c.toStdString();
            EXPECT_EQ(palco.alfaDi(c), 100);
        }
}

// ------------------------------------------------------------ whole additions

// A pupil builds both addends bead by bead, exchanging whenever a rod is
// full, then tidies the full rods: the abacus shows the total, digit by digit.
TEST_F(Abaco, UnAlunnoCostruisceOgniAddizioneDiOgniTipoConOgniRegola)
{
    for (const auto &[nome, regole] : tutteLeRegole)
        for (int k = 1; k <= NumeroTipiAbaco; ++k) {
            // The seed depends on the kind, so each kind draws its own 30 additions, the same on
            // every run.
            InizializzaCasuale(unsigned(1000 + k));
            for (int prova = 0; prova < 30; ++prova) {
                SCOPED_TRACE(std::string(nome) + " kind " + std::to_string(k) + " draw " + std::to_string(prova));
                prepara(regole, k);
                // The generator fills the shared Addendo1, Addendo2 and Totale that the loops
                // below read.
                TipoAbacoDi(k)->generatore();
                ASSERT_LE(Totale, TipoAbacoDi(k)->sommaMassima);
                // Each addend is built from the units up, one bead for each unit of the row's
                // digit. For example, 47 puts 7 units and then 4 tens.
                for (int addendo : {int(Addendo1), int(Addendo2)})
                    for (int r = UltimaRiga; r >= PrimaRiga; --r)
                        for (int q = 0; q < CifraDi(addendo, r); ++q) {
                            unaPallina(r);
                            // An ASSERT inside unaPallina only leaves that helper, so the test
                            // must check and stop itself.
                            if (HasFatalFailure())
                                return;
                        }
                EXPECT_EQ(modello->valore(), Totale);
                // Tidying runs from the units up to the hundreds. A full rod passes its ten into
                // the rod above, so each rod ends on one digit of the total. For example, 45 + 55
                // leaves ten units and nine tens: the units exchange makes ten tens, and the tens
                // exchange makes 1 hundred.
                for (int r = UltimaRiga; r > PrimaRiga; --r)
                    if (modello->conteggio(r) == 10) {
                        cambiaFacendoSpazio(r);
                    }
                ASSERT_EQ(modello->valore(), Totale) << Addendo1 << " + " << Addendo2;
                for (int r = PrimaRiga; r <= UltimaRiga; ++r)
                    ASSERT_EQ(modello->conteggio(r), CifraDi(Totale, r)) << Addendo1 << " + " << Addendo2;
            }
        }
}

// ------------------------------------------------------------ random play

// Random clicks, keys, exchanges, cut-short exchanges and resets, with
// misdirected clip names among them: no count leaves its bounds, no bead is
// made or lost, no clip name leaves the movie.
TEST_F(Abaco, IlGiocoACasoRispettaOgniInvariante)
{
    for (const auto &[nome, regole] : tutteLeRegole) {
        SCOPED_TRACE(nome);
        prepara(regole, 18);
        // The ranges reach past the valid values on purpose. Rows 0 and 5, slots -1 and 10–11, and
        // kinds -1, 0, 24 and 25 are all invalid, so misdirected input is exercised.
        std::uniform_int_distribution<int> op(0, 99), riga(0, 5), slot(-1, 11), tipo(-1, 25);
        for (int n = 0; n < 6000; ++n) {
            const int o = op(rng);
            const int r = riga(rng);
            // Of every hundred operations: 45 clicks, 20 removals, 20 exchanges cut short, 12
            // refused exchanges and 3 resets.
            if (o < 45) {
                QString clip;
                const int scelta = op(rng);
                // Most clicks are on a shown bead of a valid row. The rest are tray or rod names,
                // maybe of another row or an invalid slot.
                if (scelta < 70)
                    clip = pallinaCliccabile(RigaValida(r) ? r : RigaUnita);
                else if (scelta < 85)
                    clip = NomeClipVassoio(riga(rng), slot(rng));   // perhaps another row
                else
                    clip = NomeClipAsta(riga(rng), slot(rng));
                // A click puts one bead of the row clicked on its rod, or
                // nothing. Nothing at all for an invalid row, during an
                // exchange, and (clicked-bead rule) for a clip that is not a
                // bead the row's tray shows.
                bool suoVassoio = false;
                // Tells whether the clip names one of row r's own tray beads.
                for (int i = 0; RigaValida(r) && i < PosizioniPerRiga; ++i)
                    suoVassoio = suoVassoio || clip == NomeClipVassoio(r, i);
                const bool nienteDaFare =
                    !RigaValida(r) || modello->cambioInCorso() ||
                    (modello->regole().inserimento == RegoleAbaco::Inserimento::Cliccata &&
                     !(suoVassoio && palco.mostrato(clip)));
                const int prima = modello->valore();
                const auto e = modello->inserisci(r, clip);
                const int dopo = modello->valore();
                // Under the automatic-exchange rule, the exchange starts as the window would start
                // it. A refused start is allowed.
                if (e.avviaCambio)
                    animazione->avvia(r);
                if (nienteDaFare) {
                    EXPECT_EQ(dopo, prima) << "row " << r << " clip " << clip.toStdString();
                } else if (dopo != prima) {
                    EXPECT_EQ(dopo - prima, PesoRiga(r)) << "row " << r << " clip " << clip.toStdString();
                }
            } else if (o < 65) {
                modello->rimuovi(r);
            } else if (o < 85) {
                const int prima = modello->valore();
                // Fewer than 200 steps are fewer than one exchange takes, so the animation must
                // still be running. Meanwhile every insertion, removal and exchange request has to
                // be refused.
                if (animazione->avvia(r)) {
                    // Some steps of the fades, clicks that must change nothing, then the rest.
                    std::uniform_int_distribution<int> passi(0, 199);
                    for (int p = passi(rng); p > 0 && animazione->inCorso(); --p)
                        animazione->tick();
                    ASSERT_TRUE(animazione->inCorso());
                    EXPECT_FALSE(modello->inserisci(RigaUnita, pallinaCliccabile(RigaUnita)).eseguito);
                    EXPECT_FALSE(modello->inserisci(RigaUnita).eseguito);
                    EXPECT_FALSE(modello->rimuovi(RigaDecine));
                    EXPECT_FALSE(modello->avviaCambio(RigaDecine));
                    ControllaLimiti(*modello);
                    // Finishing at once must land on the same value as running every step.
                    animazione->finisciSubito();
                    EXPECT_EQ(modello->valore(), prima);
                }
            } else if (o < 97) {
                const int prima = modello->valore();
                // The thousands cannot be exchanged, and row 0 is invalid. Both are refused
                // without touching the value.
                EXPECT_FALSE(animazione->avvia(RigaMigliaia));
                EXPECT_FALSE(animazione->avvia(0));
                EXPECT_EQ(modello->valore(), prima);
                animazione->finisciSubito();
            } else {
                modello->EliminaNumeroSW1(tipo(rng));
            }
            // Any exchange still running is completed, so the invariants are checked on a settled
            // abacus.
            if (animazione->inCorso())
                animazione->finisciSubito();
            ControllaInvarianti(*modello, palco);
            if (HasFatalFailure())
                return;
        }
    }
}

// ------------------------------------------------------------ exchanges

TEST_F(Abaco, UnCambioDelleUnitaSvuotaLAstaRiempieIlSuoVassoioEAggiungeUnaDecina)
{
    for (const auto &[nome, regole] : tutteLeRegole) {
        SCOPED_TRACE(nome);
        // Three tens and ten units make 40. Only the tenth unit reports whether an exchange is
        // enabled or started, and which one depends on the rule set's alDieci.
        prepara(regole, 2);
        for (int i = 0; i < 3; ++i)
            modello->inserisci(RigaDecine, pallinaCliccabile(RigaDecine));
        for (int i = 0; i < 9; ++i)
            modello->inserisci(RigaUnita, pallinaCliccabile(RigaUnita));
        const int tensTray = palco.vassoioMostrate(RigaDecine);
        const auto e = modello->inserisci(RigaUnita, pallinaCliccabile(RigaUnita));
        ASSERT_TRUE(e.eseguito);
        EXPECT_EQ(e.abilitaCambio, regole.alDieci == RegoleAbaco::AlDieci::AbilitaCambio);
        EXPECT_EQ(e.avviaCambio, regole.alDieci == RegoleAbaco::AlDieci::CambioAutomatico);
        EXPECT_EQ(modello->valore(), 40);
        cambia(RigaUnita);
        // After the exchange, the units rod is empty and its tray shows all ten again. The tens
        // rod gains the bead the tens tray lost, and the value stays 40.
        EXPECT_EQ(modello->PallineUnita(), 0);
        EXPECT_EQ(palco.vassoioMostrate(RigaUnita), 10);
        EXPECT_EQ(modello->PallineDecine(), 4);
        EXPECT_EQ(palco.astaMostrate(RigaDecine), 4);
        EXPECT_EQ(palco.vassoioMostrate(RigaDecine), tensTray - 1);
        EXPECT_EQ(modello->valore(), 40);
    }
}

TEST_F(Abaco, LeDissolvenzeDuranoDuecentoPassiEImpostanoLeClipInOrdine)
{
    // Ten units fill the rod, and clicking daa9 moves one ten onto its rod. The tens tray's
    // highest shown bead is then slot 8.
    prepara(RegoleAbaco::Mouse(), 10);
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaUnita, NomeClipVassoio(RigaUnita, i));
    modello->inserisci(RigaDecine, QStringLiteral("daa9"));
    palco.registra = true;
    // Starting shows the ten units tray clips from slot 9 down and then runs the first step. That
    // is 30 log entries, with 200 steps left.
    ASSERT_TRUE(modello->avviaCambio(RigaUnita));
    // The ten tray clips shown from slot 9 down, then the first step at a = 100.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(palco.registro[i], QStringLiteral("ua%1 7 1").arg(9 - i));
    EXPECT_EQ(palco.registro[10], QStringLiteral("ua0 6 0"));
    EXPECT_EQ(palco.registro[11], QStringLiteral("u0 6 100"));
    EXPECT_EQ(palco.registro.size(), 30);
    EXPECT_EQ(modello->passiRimanenti(), 200);

    int passi = 0;
    // From 200 left, 99 steps bring the count to 101. Each of these steps writes the alpha of the
    // ten tray and ten rod clips.
    while (modello->passiRimanenti() > 101) {
        palco.registro.clear();
        ASSERT_TRUE(modello->passoCambio());
        ++passi;
        EXPECT_EQ(palco.registro.size(), 20);   // ten tray and ten rod clips per step
    }
    EXPECT_EQ(passi, 99);
    // Through the first fade, the tray clips rise while the rod clips fall. The counts still show
    // ten units until the exchange ends.
    EXPECT_EQ(palco.alfaDi(QStringLiteral("ua5")), 99);
    EXPECT_EQ(palco.alfaDi(QStringLiteral("u5")), 1);
    EXPECT_EQ(modello->PallineUnita(), 10);   // the counts change at the end only

    // The middle: rods hidden, the tens tray's highest bead (slot 8) chosen,
    // the tens rod's next slot shown, and the second fade's first step.
    palco.registro.clear();
    // The middle step hides the rod beads, starting from u9. It then shows the next tens rod slot
    // and begins the second fade. In that fade the new ten rises from 1 while the chosen tray bead
    // falls from 99.
    ASSERT_TRUE(modello->passoCambio());
    EXPECT_EQ(palco.registro.first(), QStringLiteral("u9 7 0"));
    EXPECT_TRUE(palco.registro.contains(QStringLiteral("da1 7 1")));
    EXPECT_EQ(palco.registro.mid(palco.registro.size() - 2),
              (QStringList{QStringLiteral("da1 6 1"), QStringLiteral("daa8 6 99")}));
    // The second fade writes only those two clips on each step. 99 more steps bring the count to
    // 1, and then stepping reports nothing to do.
    for (passi = 0; modello->passiRimanenti() > 1; ++passi) {
        palco.registro.clear();
        ASSERT_TRUE(modello->passoCambio());
        EXPECT_EQ(palco.registro.size(), 2);
    }
    EXPECT_EQ(passi, 99);
    EXPECT_FALSE(modello->passoCambio());
    EXPECT_FALSE(modello->passoCambio());   // nothing more
    EXPECT_EQ(palco.alfaDi(QStringLiteral("daa8")), 0);
    EXPECT_FALSE(palco.mostrato(QStringLiteral("daa8")));
    EXPECT_EQ(modello->PallineDecine(), 2);
    ControllaInvarianti(*modello, palco);
}

TEST_F(Abaco, UnCambioERifiutatoSeLAstaSeguenteNeHaDieci)
{
    for (const auto &[nome, regole] : tutteLeRegole) {
        SCOPED_TRACE(nome);
        // Ten tens on the rod make the units exchange impossible, because its ten could not land.
        prepara(regole, 18);
        for (int i = 0; i < 10; ++i)
            modello->inserisci(RigaDecine, pallinaCliccabile(RigaDecine));
        // Under the automatic-exchange rule, the tenth ten is exchanged at once. So here the test
        // only checks that this exchange lands in the hundreds.
        if (regole.alDieci == RegoleAbaco::AlDieci::CambioAutomatico) {
            // The scanning rules exchange the tenth ten at once: put it back.
            EXPECT_EQ(modello->PallineDecine(), 10);
            ASSERT_TRUE(animazione->avvia(RigaDecine));
            animazione->finisciSubito();
            EXPECT_EQ(modello->PallineCentinaia(), 1);
            continue;
        }
        for (int i = 0; i < 10; ++i)
            modello->inserisci(RigaUnita, pallinaCliccabile(RigaUnita));
        // The stage is copied so that the test can check that a refused exchange writes nothing to
        // it.
        const auto visibili = palco.visibile;
        const auto alfa = palco.alfa;
        EXPECT_FALSE(modello->cambioPossibile(RigaUnita));
        EXPECT_FALSE(animazione->avvia(RigaUnita));
        EXPECT_EQ(palco.visibile, visibili);
        EXPECT_EQ(palco.alfa, alfa);
        EXPECT_EQ(modello->valore(), 110);
        // The full tens go first, so that the units exchange has room. 110 becomes 1 hundred, 1
        // ten and 0 units.
        cambia(RigaDecine);
        cambia(RigaUnita);
        EXPECT_EQ(modello->valore(), 110);
        EXPECT_EQ(modello->PallineDecine(), 1);
    }
}

// ------------------------------------------------------------ the mouse rules

TEST_F(Abaco, MouseUnaPallinaCliccataLasciaUnVuotoEUnaToltaRiempieLaPosizioneLiberaPiuAlta)
{
    prepara(RegoleAbaco::Mouse(), 2);
    // Clicking ua9 and then ua4 leaves a gap at slot 4. A removal puts the bead back in the
    // highest free slot, 9, and the gap stays.
    EXPECT_TRUE(modello->inserisci(RigaUnita, QStringLiteral("ua9")).eseguito);
    EXPECT_TRUE(modello->inserisci(RigaUnita, QStringLiteral("ua4")).eseguito);
    EXPECT_FALSE(palco.mostrato(QStringLiteral("ua4")));
    EXPECT_TRUE(modello->rimuovi(RigaUnita));
    EXPECT_TRUE(palco.mostrato(QStringLiteral("ua9")));
    EXPECT_FALSE(palco.mostrato(QStringLiteral("ua4")));   // the gap stays
    // Two beads went on and one came off, so only rod slot 0 still shows.
    EXPECT_FALSE(palco.mostrato(QStringLiteral("u1")));
    EXPECT_TRUE(palco.mostrato(QStringLiteral("u0")));
    ControllaInvarianti(*modello, palco);
}

TEST_F(Abaco, MouseSiMuoveSoloUnaPallinaVisibileDellaRiga)
{
    // Kind 3 lays out no hundreds or thousands tray, so clicks there are ignored.
    prepara(RegoleAbaco::Mouse(), 3);   // within 99: no hundreds or thousands tray
    const auto prima = palco.visibile;
    for (auto [riga, clip] : std::initializer_list<std::pair<int, const char *>>{
             {RigaUnita, "daa3"},   // a bead of another row
             {RigaUnita, "u3"},     // a rod bead
             {RigaUnita, "ua10"},
             {RigaUnita, ""},
             {RigaCentinaia, "ha2"},  // a tray the kind hides
             {RigaMigliaia, "ka5"},
             {0, "ua1"},
             {5, "ua1"}}) {
        // Each listed click is refused: another row's bead, a rod bead, a slot past the end, an
        // empty name, a hidden tray and invalid rows.
        EXPECT_FALSE(modello->inserisci(riga, QString::fromLatin1(clip)).eseguito) << clip;
    }
    EXPECT_TRUE(modello->inserisci(RigaUnita, QStringLiteral("ua3")).eseguito);
    // The first click hides ua3, so the second has nothing to move.
    EXPECT_FALSE(modello->inserisci(RigaUnita, QStringLiteral("ua3")).eseguito);   // already gone
    EXPECT_EQ(modello->valore(), 1);
    EXPECT_FALSE(modello->rimuovi(RigaDecine));   // empty rod
    EXPECT_FALSE(modello->rimuovi(0));
    ControllaInvarianti(*modello, palco);
}

TEST_F(Abaco, MouseIlVassoioDelleMigliaiaNeOffreNoveELaRiservaArrivaSoloColCambio)
{
    // Kind 20 offers the nine thousands in slots 1 to 9. The reserve in slot 0 cannot be clicked,
    // either at first or once the tray is empty.
    prepara(RegoleAbaco::Mouse(), 20);
    EXPECT_EQ(palco.vassoioMostrate(RigaMigliaia), 9);
    EXPECT_FALSE(modello->inserisci(RigaMigliaia, QStringLiteral("ka0")).eseguito);
    for (int i = 1; i <= 9; ++i)
        ASSERT_TRUE(modello->inserisci(RigaMigliaia, NomeClipVassoio(RigaMigliaia, i)).eseguito);
    EXPECT_EQ(palco.vassoioMostrate(RigaMigliaia), 0);
    EXPECT_FALSE(modello->inserisci(RigaMigliaia, QStringLiteral("ka0")).eseguito);
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaCentinaia, NomeClipVassoio(RigaCentinaia, i));
    // Ten hundreds exchanged make the tenth thousand.
    ASSERT_TRUE(animazione->avvia(RigaCentinaia));
    // After 100 steps the first fade is over. By then the reserve has been shown to fade out in
    // the thousands tray.
    for (int p = 0; p < 100; ++p)
        animazione->tick();
    EXPECT_TRUE(palco.mostrato(QStringLiteral("ka0")));   // the reserve shows as it fades out
    animazione->finisciSubito();
    EXPECT_EQ(modello->PallineMigliaia(), 10);
    EXPECT_EQ(modello->valore(), 10000);
    ControllaInvarianti(*modello, palco);
    // Taken back bead by bead, the reserve goes back hidden.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(modello->rimuovi(RigaMigliaia));
    EXPECT_FALSE(modello->rimuovi(RigaMigliaia));
    EXPECT_EQ(palco.vassoioMostrate(RigaMigliaia), 9);
    EXPECT_FALSE(palco.mostrato(QStringLiteral("ka0")));
    ControllaInvarianti(*modello, palco);
}

// ------------------------------------------------------------ by the count

TEST_F(Abaco, AlConteggioGliInserimentiSiFermanoADieciELeMigliaiaANove)
{
    // Under the counting rules, twelve requests stop at nine thousands, which empties their tray.
    // The units stop at ten only where the rule does nothing at ten. Under the scanning rules, the
    // tenth unit would start an exchange instead.
    for (const auto &regole : {RegoleAbaco::Zefirpad(), RegoleAbaco::Scansione()}) {
        prepara(regole, 23);
        for (int i = 0; i < 12; ++i)
            modello->inserisci(RigaMigliaia);
        EXPECT_EQ(modello->PallineMigliaia(), 9);
        EXPECT_EQ(palco.vassoioMostrate(RigaMigliaia), 0);   // the ninth thousand empties the tray
        if (regole.alDieci == RegoleAbaco::AlDieci::Niente) {
            for (int i = 0; i < 12; ++i)
                modello->inserisci(RigaUnita);
            EXPECT_EQ(modello->PallineUnita(), 10);
            EXPECT_EQ(palco.vassoioMostrate(RigaUnita), 0);
        }
        ControllaInvarianti(*modello, palco);
    }
}

// ------------------------------------------------------------ chains

TEST_F(Abaco, ScansioneLaDecimaUnitaConNoveDecineFaDueCambiDiSeguito)
{
    // Nine tens and nine units, then a tenth unit: the units exchange makes ten tens, and those
    // are exchanged at once. That is two exchanges of 200 steps each. They report their rows in
    // order, units then tens, and report the end once.
    prepara(RegoleAbaco::Scansione(), 10);
    for (int i = 0; i < 9; ++i)
        modello->inserisci(RigaDecine);
    for (int i = 0; i < 9; ++i)
        modello->inserisci(RigaUnita);
    QSignalSpy finiti(animazione.get(), &AnimazioneCambio::cambioTerminato);
    QSignalSpy terminata(animazione.get(), &AnimazioneCambio::terminata);
    const auto e = modello->inserisci(RigaUnita);
    ASSERT_TRUE(e.avviaCambio);
    ASSERT_TRUE(animazione->avvia(RigaUnita));
    EXPECT_EQ(eseguiAnimazione(), 400);
    ASSERT_EQ(finiti.size(), 2);
    EXPECT_EQ(finiti[0][0].toInt(), int(RigaUnita));
    EXPECT_EQ(finiti[1][0].toInt(), int(RigaDecine));
    EXPECT_EQ(terminata.size(), 1);
    EXPECT_EQ(modello->valore(), 100);
    EXPECT_EQ(modello->PallineCentinaia(), 1);
    ControllaInvarianti(*modello, palco);
}

TEST_F(Abaco, ScansioneLaCatenaSiFermaDoveLAstaSeguenteEPiena)
{
    prepara(RegoleAbaco::Scansione(), 18);
    // Nine thousands, plus the thousand the exchange below brings, fill the thousands rod.
    for (int i = 0; i < 9; ++i)
        modello->inserisci(RigaMigliaia);
    // Ten hundreds: the tenth is exchanged at once into the tenth thousand.
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaCentinaia);
    ASSERT_TRUE(animazione->avvia(RigaCentinaia));
    animazione->finisciSubito();
    EXPECT_EQ(modello->PallineMigliaia(), 10);
    // Ten hundreds again: their exchange is refused.
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaCentinaia);
    // The hundreds exchange is refused, because the thousands rod already holds ten.
    EXPECT_FALSE(animazione->avvia(RigaCentinaia));
    for (int i = 0; i < 9; ++i)
        modello->inserisci(RigaDecine);
    for (int i = 0; i < 9; ++i)
        modello->inserisci(RigaUnita);
    QSignalSpy terminata(animazione.get(), &AnimazioneCambio::terminata);
    // The tenth unit makes ten tens, but the chain stops there because the hundreds are full. So
    // only one exchange of 200 steps runs, leaving 10 thousands, 10 hundreds and 10 tens, which is
    // 11100.
    ASSERT_TRUE(modello->inserisci(RigaUnita).avviaCambio);
    ASSERT_TRUE(animazione->avvia(RigaUnita));
    EXPECT_EQ(eseguiAnimazione(), 200);
    EXPECT_EQ(terminata.size(), 1);
    EXPECT_EQ(modello->PallineDecine(), 10);
    EXPECT_EQ(modello->PallineCentinaia(), 10);
    EXPECT_EQ(modello->PallineUnita(), 0);
    EXPECT_EQ(modello->valore(), 11100);
    // Nothing more goes on any full rod.
    EXPECT_FALSE(modello->inserisci(RigaDecine).eseguito);
    EXPECT_FALSE(modello->inserisci(RigaMigliaia).eseguito);
    ControllaInvarianti(*modello, palco);
}

TEST_F(Abaco, FinireSubitoCompieTuttaLaCatenaEISuoiSegnali)
{
    prepara(RegoleAbaco::Scansione(), 18);
    // Nine hundreds, nine tens and nine units are 999. The tenth unit sets off a chain of three
    // exchanges that ends on 1000.
    for (int i = 0; i < 9; ++i) {
        modello->inserisci(RigaCentinaia);
        modello->inserisci(RigaDecine);
        modello->inserisci(RigaUnita);
    }
    QSignalSpy finiti(animazione.get(), &AnimazioneCambio::cambioTerminato);
    QSignalSpy terminata(animazione.get(), &AnimazioneCambio::terminata);
    ASSERT_TRUE(modello->inserisci(RigaUnita).avviaCambio);
    ASSERT_TRUE(animazione->avvia(RigaUnita));
    // 57 steps fall inside the first exchange. Finishing at once must still complete all three
    // exchanges and emit every signal they would have emitted.
    for (int i = 0; i < 57; ++i)
        animazione->tick();
    animazione->finisciSubito();
    EXPECT_FALSE(animazione->inCorso());
    EXPECT_EQ(finiti.size(), 3);
    EXPECT_EQ(terminata.size(), 1);
    EXPECT_EQ(modello->valore(), 1000);
    ControllaInvarianti(*modello, palco);
    // With nothing left to run, finishing again emits no second end signal.
    animazione->finisciSubito();   // nothing left: no signal
    EXPECT_EQ(terminata.size(), 1);
}

TEST_F(Abaco, UnAzzeramentoDuranteUnCambioLasciaUnAbacoPulito)
{
    prepara(RegoleAbaco::Mouse(), 18);
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaUnita, NomeClipVassoio(RigaUnita, i));
    ASSERT_TRUE(animazione->avvia(RigaUnita));
    // 150 steps fall inside the second fade of the units exchange, when clips are partly
    // transparent.
    for (int i = 0; i < 150; ++i)
        animazione->tick();
    // A reset in mid-exchange must stop the animation. It must also leave every shown tray bead
    // fully opaque, at alpha 100.
    modello->EliminaNumeroSW1(18);
    EXPECT_FALSE(animazione->inCorso());
    animazione->tick();   // a late timer changes nothing
    ControllaInvarianti(*modello, palco);
    EXPECT_EQ(modello->valore(), 0);
    for (int r = PrimaRiga; r <= UltimaRiga; ++r)
        for (int i = 0; i < PosizioniPerRiga; ++i)
            if (palco.mostrato(NomeClipVassoio(r, i))) {
                EXPECT_EQ(palco.alfaDi(NomeClipVassoio(r, i)), 100);
            }
}

// The timer runs the steps on its own, against the clock: steps keep coming
// without anyone stepping them, and never more of them than are due (a busy
// machine may run fewer, never more).
TEST_F(Abaco, IlTimerFaIPassiDovuti)
{
    prepara(RegoleAbaco::Mouse(), 2);
    // Only this test lets the real timer run. The steps then come without any tick calls.
    animazione->impostaTimerAttivo(true);
    for (int i = 0; i < 10; ++i)
        modello->inserisci(RigaUnita, NomeClipVassoio(RigaUnita, i));
    QElapsedTimer orologio;
    orologio.start();
    ASSERT_TRUE(animazione->avvia(RigaUnita));
    // Waits up to 30 seconds for the fifth step.
    EXPECT_TRUE(QTest::qWaitFor([&] { return animazione->passiEseguiti() >= 5; }, 30000));
    const qint64 trascorsi = orologio.elapsed();
    // The first step runs when the exchange starts, so five steps need at least four intervals. On
    // the other side, no more than one step per elapsed interval plus that first one may have run.
    EXPECT_GE(trascorsi, 4 * AnimazioneCambio::IntervalloMs) << "five steps came before they were due";
    EXPECT_LE(animazione->passiEseguiti(), trascorsi / AnimazioneCambio::IntervalloMs + 1);
    animazione->finisciSubito();
    EXPECT_EQ(modello->valore(), 10);
}

} // namespace

// The one answer check of the three windows: the typed number (mouse and
// scanning) or the abacus's value (Zefirpad) against the total; a solved
// addition takes no further answer.
TEST_F(Abaco, IlControlloDellaRispostaDellAddizione)
{
    CaricaTestiCondivisi();
    prepara(RegoleAbaco::Zefirpad(), 17);
    ModelloAbaco &m = *modello;
    using E = ModelloAbaco::Esito;
    // Before any addition there is no total, so an answer is ignored and not judged.
    EXPECT_EQ(m.Rispondi(Valuta::daIntero32(0)), E::Ignorata) << "no addition yet";
    m.NuovaAddizione(1234, 56);
    // Numbers are grouped in threes with a space, and the addends are right-aligned to the same
    // width. RigaLog appends the answer after one more space.
    EXPECT_EQ(m.operazione(), QStringLiteral("1 234 +  56 = "));
    EXPECT_EQ(ModelloAbaco::RigaLog(m.operazione(), QStringLiteral("1 290")), QStringLiteral("1 234 +  56 =  1 290"));
    const struct {
        const char *testo;
        E esito;
    } sbagliate[] = {{"1289", E::Sbagliata}, {"1290.5", E::Sbagliata}, {"-1290", E::Sbagliata},
                     {"129", E::Sbagliata}, {"12900", E::Sbagliata}};
    for (const auto &c : sbagliate) {
        const auto v = ValValuta(QString::fromLatin1(c.testo));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(m.Rispondi(*v), c.esito) << c.testo;
        EXPECT_FALSE(m.risolta());
    }
    // Leading zeros do not matter; once right, nothing more counts.
    EXPECT_EQ(m.Rispondi(*ValValuta(QStringLiteral("001290"))), E::Giusta);
    EXPECT_TRUE(m.risolta());
    EXPECT_EQ(m.Rispondi(Valuta::daIntero32(1290)), E::Ignorata);
    EXPECT_EQ(m.Rispondi(Valuta::daIntero32(7)), E::Ignorata);
    EXPECT_EQ(m.RispondiConAbaco(), E::Ignorata);

    // The abacus's value, whether or not full rods were exchanged: four tens
    // and ten units are 50.
    m.NuovaAddizione(20, 30);
    EXPECT_FALSE(m.risolta());
    EXPECT_EQ(m.RispondiConAbaco(), E::Sbagliata);
    for (int i = 0; i < 4; ++i)
        m.inserisci(RigaDecine);
    for (int i = 0; i < 10; ++i)
        m.inserisci(RigaUnita);
    ASSERT_EQ(m.valore(), 50);
    EXPECT_EQ(m.RispondiConAbaco(), E::Giusta);
    // A second check after a right one is ignored.
    EXPECT_EQ(m.RispondiConAbaco(), E::Ignorata);

    // The kind's generator draws into the shared addition; a kind the abacus
    // lacks draws as kind 1.
    for (int tipo : {1, 9, 17, 23, 0, 24}) {
        InizializzaCasuale(unsigned(tipo + 5));
        m.NuovaAddizione(tipo);
        EXPECT_EQ(m.addendo1(), Addendo1);
        EXPECT_EQ(m.addendo2(), Addendo2);
        EXPECT_EQ(m.totale(), Totale);
        EXPECT_LE(m.totale(), TipoAbacoOPrimo(tipo).sommaMassima) << tipo;
        EXPECT_FALSE(m.risolta());
        EXPECT_EQ(m.Rispondi(Valuta::daIntero32(Totale)), E::Giusta);
    }
}
