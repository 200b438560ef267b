/*
 * Implements the shared abacus model: clip-name tables, the table of the 23 kinds of exercise, the
 * three rule sets and ModelloAbaco. Every visible change goes through imposta, which hands clip,
 * property and value to the palco function when one is set. inserisci and rimuovi move one bead
 * between a tray and its rod and keep count plus tray at ten in each row. avviaCambio starts an
 * exchange that passoCambio advances one step per call, and all other bead changes are refused
 * while m_cambio is set. The addition part stores the addends and judges answers with Rispondi.
 */
#include "exercises/abacus/modello_abaco.h"

#include "frame/stato.h"

// ---------------------------------------------------------------- names

bool RigaValida(int riga) { return riga >= PrimaRiga && riga <= UltimaRiga; }

// Rows count down toward thousands: units (4) gives tens (3), and thousands or an invalid row give
// 0, which cambioPossibile reads as no exchange.
int RigaSuperiore(int riga) { return (riga > PrimaRiga && riga <= UltimaRiga) ? riga - 1 : 0; }

namespace {
struct NomiRiga {
    const char *asta;
    const char *vassoio;
    const char *argsVassoio;
    const char *argsAsta;
};
// Indexed by riga - 1, so the order must stay thousands, hundreds, tens, units.
constexpr std::array<NomiRiga, 4> nomiRighe{{
    {"k", "ka", "migliaioinattesa", "migliaioinserito"},
    {"h", "ha", "centinaioinattesa", "centinaioinserito"},
    {"da", "daa", "decinainattesa", "decinainserita"},
    {"u", "ua", "unitainattesa", "unitainserita"},
}};

// The pointer to member picks one of the four names. An invalid row gives an empty string, clip()
// turns that into another empty name, and imposta drops empty names.
QString nome(int riga, const char *NomiRiga::*campo)
{
    return RigaValida(riga) ? QString::fromLatin1(nomiRighe[size_t(riga - 1)].*campo) : QString();
}

QString clip(const QString &prefisso, int posizione)
{
    if (prefisso.isEmpty() || posizione < 0 || posizione >= PosizioniPerRiga)
        return QString();
    return prefisso + QString::number(posizione);
}
} // namespace

QString PrefissoAsta(int riga) { return nome(riga, &NomiRiga::asta); }
QString PrefissoVassoio(int riga) { return nome(riga, &NomiRiga::vassoio); }
QString ArgsVassoio(int riga) { return nome(riga, &NomiRiga::argsVassoio); }
QString ArgsAsta(int riga) { return nome(riga, &NomiRiga::argsAsta); }
QString NomeClipAsta(int riga, int posizione) { return clip(PrefissoAsta(riga), posizione); }
QString NomeClipVassoio(int riga, int posizione) { return clip(PrefissoVassoio(riga), posizione); }

// The prefix must match one of the eight prefixes exactly: "daa3" is the tens tray slot 3 and
// "da3" the tens rod slot 3. "u10" fails because its prefix "u1" matches none.
std::optional<ClipAbaco> AnalizzaNomeClip(const QString &n)
{
    // A prefix, then exactly one decimal digit.
    if (n.size() < 2)
        return std::nullopt;
    const QChar cifra = n.back();
    if (cifra < QLatin1Char('0') || cifra > QLatin1Char('9'))
        return std::nullopt;
    const QString prefisso = n.left(n.size() - 1);
    for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
        const bool asta = prefisso == PrefissoAsta(r);
        if (asta || prefisso == PrefissoVassoio(r))
            return ClipAbaco{r, !asta, cifra.unicode() - '0'};
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- kinds

bool TipoAbaco::vassoioMostrato(int riga) const
{
    switch (riga) {
    case RigaMigliaia:
        return vassoioMigliaia;
    case RigaCentinaia:
        return vassoioCentinaia;
    case RigaDecine:
    case RigaUnita:
        return true;
    default:
        return false;
    }
}

namespace {
// kind, generator, sums up to, trays (k, h), answer length, buttons (UDa,
// DaH, HK), keys (K, H).
constexpr TipoAbaco T99(int t, Generatore g, bool cambio)
{
    // Fields in declaration order: up to 99, no thousands or hundreds tray, answer length 2, only
    // the units-to-tens button as given, no K or H key.
    return {t, g, 99, false, false, 2, cambio, false, false, false, false};
}
constexpr TipoAbaco T999(int t, Generatore g, bool uda, bool dah)
{
    // Hundreds tray and H key, answer length 3. The two lower exchange buttons are as given, and
    // the hundreds-to-thousands button never shows.
    return {t, g, 999, false, true, 3, uda, dah, false, false, true};
}
constexpr TipoAbaco T9999(int t, Generatore g, bool cambi)
{
    // Both trays and both keys, answer length 5, and all three exchange buttons follow the single
    // flag.
    return {t, g, 9999, true, true, 5, cambi, cambi, cambi, true, true};
}

// TipoAbacoDi looks a kind up at index tipo - 1, so each entry's number must equal its position
// plus one.
constexpr std::array<TipoAbaco, NumeroTipiAbaco> tipi{{
    T99(1, GeneraEntro99SenzaCambio, false),
    T99(2, GeneraEntro99ConCambio, true),
    T99(3, GeneraEntro99ConESenzaCambio, true),
    T99(4, GeneraEntro99SoloUnita, true),
    T99(5, GeneraEntro99SoloDecine, true),
    T999(6, GeneraEntro999SenzaCambio, false, false),
    T999(7, GeneraEntro999CambioUnita, true, false),
    T999(8, GeneraEntro999CambioDecine, false, true),
    T999(9, GeneraEntro999UnCambio, true, true),
    T999(10, GeneraEntro999DueCambi, true, true),
    T999(11, GeneraEntro999ConESenzaCambi, true, true),
    T999(12, GeneraEntro999SoloUnita, true, true),
    T999(13, GeneraEntro999SoloDecine, true, true),
    T999(14, GeneraEntro999SoloCentinaia, true, true),
    T9999(15, GeneraEntro9999SenzaCambio, false),
    T9999(16, GeneraEntro9999UnCambio, true),
    T9999(17, GeneraEntro9999DueCambi, true),
    T9999(18, GeneraEntro9999TreCambi, true),
    T9999(19, GeneraEntro9999ConESenzaCambi, true),
    T9999(20, GeneraEntro9999SoloUnita, true),
    T9999(21, GeneraEntro9999SoloDecine, true),
    T9999(22, GeneraEntro9999SoloCentinaia, true),
    T9999(23, GeneraEntro9999SoloMigliaia, true),
}};
} // namespace

const TipoAbaco *TipoAbacoDi(int tipo)
{
    return (tipo >= 1 && tipo <= NumeroTipiAbaco) ? &tipi[size_t(tipo - 1)] : nullptr;
}

const TipoAbaco &TipoAbacoOPrimo(int tipo)
{
    const TipoAbaco *t = TipoAbacoDi(tipo);
    return t ? *t : tipi[0];
}

// ---------------------------------------------------------------- rules

RegoleAbaco RegoleAbaco::Mouse()
{
    // Fields in order: insertion, exchange bead, capped insertions, action at ten, chained
    // exchanges.
    return {Inserimento::Cliccata, PallinaCambio::PiuAlta, false, AlDieci::AbilitaCambio, false};
}

RegoleAbaco RegoleAbaco::Scansione()
{
    return {Inserimento::PerConteggio, PallinaCambio::PerConteggio, true, AlDieci::CambioAutomatico, true};
}

RegoleAbaco RegoleAbaco::Zefirpad()
{
    return {Inserimento::PerConteggio, PallinaCambio::PerConteggio, true, AlDieci::Niente, false};
}

// ---------------------------------------------------------------- model

ModelloAbaco::ModelloAbaco(const RegoleAbaco &regole) : m_regole(regole), m_tipo(&TipoAbacoOPrimo(1))
{
    // Every tray flag starts as set and every count at zero, so count plus tray is ten in each row
    // before the first reset; no clip is set here.
    for (auto &riga : m_inAttesa)
        riga.fill(true);
}

int16_t ModelloAbaco::conteggio(int riga) const { return RigaValida(riga) ? m_conteggi[size_t(riga - 1)] : 0; }

bool ModelloAbaco::PallinaInAttesa(int riga, int posizione) const
{
    if (!RigaValida(riga) || posizione < 0 || posizione >= PosizioniPerRiga)
        return false;
    return m_inAttesa[size_t(riga - 1)][size_t(posizione)];
}

int ModelloAbaco::pallineNelVassoio(int riga) const
{
    int n = 0;
    for (int i = 0; i < PosizioniPerRiga; ++i)
        n += PallinaInAttesa(riga, i) ? 1 : 0;
    return n;
}

int ModelloAbaco::valore() const
{
    // Counts of 1, 2, 3 and 4 give 1234. A rod at ten weighs like a bead of the next rod: ten
    // units and four tens give 50.
    return 1000 * PallineMigliaia() + 100 * PallineCentinaia() + 10 * PallineDecine() + PallineUnita();
}

int ModelloAbaco::massimoInserimento(int riga) const
{
    if (!RigaValida(riga))
        return 0;
    // Nine, because thousands slot 0 is the reserve that only an exchange takes.
    if (m_regole.inserimentiLimitati && riga == RigaMigliaia)
        return PosizioniPerRiga - 1;
    return PosizioniPerRiga;
}

// At the start a = 100: 99 + 100 + 1 = 200. With a = 1 still in the first fade: 0 + 101 = 101.
// After the switch (a = 1): 100. With a = 100 in the second fade: 1, and that call ends the
// exchange.
int ModelloAbaco::passiRimanenti() const
{
    if (!m_cambio)
        return 0;
    // First fade: steps a = 100 down to 1 set, then the exchange's middle,
    // second fade a = 1 to 100, then its end.
    return m_cambio->secondaDissolvenza ? (PassiDissolvenza - m_cambio->a + 1)
                                        : (m_cambio->a - 1) + PassiDissolvenza + 1;
}

// Empty names, which come from invalid rows or slots, and an unset palco are dropped without
// effect.
void ModelloAbaco::imposta(const QString &c, int proprieta, const QString &valore) const
{
    if (m_palco && !c.isEmpty())
        m_palco(c, proprieta, valore);
}

void ModelloAbaco::mostra(const QString &c, bool si) const
{
    imposta(c, ProprietaVisibile, si ? QStringLiteral("1") : QStringLiteral("0"));
}

void ModelloAbaco::alfa(const QString &c, int a) const { imposta(c, ProprietaAlfa, QString::number(a)); }

bool ModelloAbaco::vassoioVisibile(int riga, int posizione) const
{
    // The thousands slot 0 is the reserve: nine thousands come from the tray,
    // the tenth only from an exchange.
    if (riga == RigaMigliaia && posizione == 0)
        return false;
    return m_tipo->vassoioMostrato(riga);
}

int ModelloAbaco::primaInVassoio(int riga) const
{
    const int inizio = (riga == RigaMigliaia) ? 1 : 0;
    for (int i = inizio; i < PosizioniPerRiga; ++i)
        if (PallinaInAttesa(riga, i))
            return i;
    if (inizio == 1 && PallinaInAttesa(riga, 0))
        return 0;
    return -1;
}

int ModelloAbaco::piuAltaInVassoio(int riga) const
{
    for (int i = PosizioniPerRiga - 1; i >= 0; --i)
        if (PallinaInAttesa(riga, i))
            return i;
    return -1;
}

int ModelloAbaco::pallinaPerCambio(int rigaAlta) const
{
    return m_regole.pallinaCambio == RegoleAbaco::PallinaCambio::PiuAlta ? piuAltaInVassoio(rigaAlta)
                                                                   : primaInVassoio(rigaAlta);
}

// Any exchange under way is dropped half-faded, with counts and flags reset below. All rod clips
// are hidden.
void ModelloAbaco::EliminaNumeroSW1(int tipoEsercizio)
{
    m_cambio.reset();
    m_tipo = &TipoAbacoOPrimo(tipoEsercizio);
    for (int i = 0; i < PosizioniPerRiga; ++i) {
        for (int r = PrimaRiga; r <= UltimaRiga; ++r)
            mostra(NomeClipAsta(r, i), false);
        for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
            const QString c = NomeClipVassoio(r, i);
            if (vassoioVisibile(r, i)) {
                // Opaque first: a bead faded out by an exchange comes back whole.
                alfa(c, 100);
                mostra(c, true);
            } else {
                mostra(c, false);
            }
            // Set even for trays the kind hides, so count plus tray stays ten in every row.
            flag(r, i) = true;
        }
    }
    m_conteggi.fill(0);
}

ModelloAbaco::EsitoInserimento ModelloAbaco::inserisci(int riga, const QString &clipCliccato)
{
    EsitoInserimento esito;
    if (!RigaValida(riga) || m_cambio)
        return esito;
    const int n = conteggio(riga);
    if (n >= massimoInserimento(riga))
        return esito;

    // The tray slot whose bead moves onto the rod.
    int t = -1;
    if (m_regole.inserimento == RegoleAbaco::Inserimento::Cliccata) {
        // Only a bead that the tray shows can be clicked: a name of another
        // row, a hidden tray, the reserve or a bead already gone moves nothing.
        const auto c = AnalizzaNomeClip(clipCliccato);
        if (!c || !c->vassoio || c->riga != riga || !PallinaInAttesa(riga, c->posizione) ||
            !vassoioVisibile(riga, c->posizione))
            return esito;
        t = c->posizione;
    } else {
        t = primaInVassoio(riga);
        if (t < 0)
            return esito;
    }

    // Rod slots fill from 0 upward, so the new bead takes slot n.
    const QString asta = NomeClipAsta(riga, n);
    // An exchange leaves rod clips at a faded opacity before hiding them, so each bead must be
    // made opaque again.
    alfa(asta, 100);
    mostra(asta, true);
    conteggioRif(riga) = int16_t(n + 1);
    mostra(NomeClipVassoio(riga, t), false);
    flag(riga, t) = false;
    esito.eseguito = true;

    // Thousands have no rod above, so their tenth bead sets neither flag.
    if (n + 1 == PosizioniPerRiga && riga != RigaMigliaia) {
        esito.abilitaCambio = m_regole.alDieci == RegoleAbaco::AlDieci::AbilitaCambio;
        esito.avviaCambio = m_regole.alDieci == RegoleAbaco::AlDieci::CambioAutomatico;
    }
    return esito;
}

bool ModelloAbaco::rimuovi(int riga)
{
    if (!RigaValida(riga) || m_cambio)
        return false;
    const int n = conteggio(riga);
    if (n <= 0)
        return false;
    // The highest free slot, which need not be the one the bead came from.
    int libera = -1;
    for (int i = PosizioniPerRiga - 1; i >= 0; --i)
        if (!PallinaInAttesa(riga, i)) {
            libera = i;
            break;
        }
    if (libera < 0)
        return false;   // cannot happen while count + tray = 10
    flag(riga, libera) = true;
    if (vassoioVisibile(riga, libera)) {
        const QString c = NomeClipVassoio(riga, libera);
        mostra(c, true);
        // Restored because a slot an exchange took from the upper tray ends hidden at opacity 0.
        alfa(c, 100);
    }
    conteggioRif(riga) = int16_t(n - 1);
    mostra(NomeClipAsta(riga, n - 1), false);
    return true;
}

bool ModelloAbaco::cambioPossibile(int rigaBassa) const
{
    // Needs ten on the lower rod, room and a tray bead on the upper one, and no exchange under
    // way. Ten units with ten tens gives false.
    const int alta = RigaSuperiore(rigaBassa);
    return !m_cambio && alta != 0 && conteggio(rigaBassa) == PosizioniPerRiga &&
           conteggio(alta) < PosizioniPerRiga && pallinaPerCambio(alta) >= 0;
}

bool ModelloAbaco::avviaCambio(int rigaBassa)
{
    if (!cambioPossibile(rigaBassa))
        return false;
    // The upper tray bead is chosen now and kept for both fades.
    Cambio c;
    c.rigaBassa = rigaBassa;
    c.rigaAlta = RigaSuperiore(rigaBassa);
    c.posizioneVassoioAlta = pallinaPerCambio(c.rigaAlta);
    c.a = PassiDissolvenza;
    m_cambio = c;
    // The ten tray beads of the lower rod come back, still transparent at
    // the first step: the rod's beads fade out as they fade in.
    // (A tray the kind does not show stays hidden.)
    for (int i = PosizioniPerRiga - 1; i >= 0; --i)
        if (vassoioVisibile(rigaBassa, i))
            mostra(NomeClipVassoio(rigaBassa, i), true);
    // Step a = 100: tray clips at opacity 0, rod clips at 100.
    primaDissolvenza(c.a);
    return true;
}

// As a falls from 100 to 1 the rod fades and the tray appears: a = 40 gives rod 40 and tray 60.
void ModelloAbaco::primaDissolvenza(int a) const
{
    for (int i = 0; i < PosizioniPerRiga; ++i) {
        alfa(NomeClipVassoio(m_cambio->rigaBassa, i), 100 - a);
        alfa(NomeClipAsta(m_cambio->rigaBassa, i), a);
    }
}

void ModelloAbaco::secondaDissolvenza(int a) const
{
    // The upper count rises only in fineCambio, so slot conteggio(rigaAlta) is where the new bead
    // lands.
    alfa(NomeClipAsta(m_cambio->rigaAlta, conteggio(m_cambio->rigaAlta)), a);
    alfa(NomeClipVassoio(m_cambio->rigaAlta, m_cambio->posizioneVassoioAlta), 100 - a);
}

// From avviaCambio's a = 100, 99 calls bring a to 1, one call switches fades, 99 calls bring a to
// 100, and one more ends the exchange: 200 calls, the last returning false.
bool ModelloAbaco::passoCambio()
{
    if (!m_cambio)
        return false;
    Cambio &c = *m_cambio;
    if (!c.secondaDissolvenza) {
        if (c.a > 1) {
            --c.a;
            primaDissolvenza(c.a);
            return true;
        }
        // The lower rod's beads are gone into the tray.
        for (int i = PosizioniPerRiga - 1; i >= 0; --i) {
            mostra(NomeClipAsta(c.rigaBassa, i), false);
            flag(c.rigaBassa, i) = true;
        }
        // One bead of the upper tray moves onto the upper rod. The thousands
        // reserve, hidden in the tray, shows while it fades out.
        flag(c.rigaAlta, c.posizioneVassoioAlta) = false;
        // When the kind hides the thousands tray, the reserve stays hidden while it fades.
        if (c.rigaAlta == RigaMigliaia && c.posizioneVassoioAlta == 0 && m_tipo->vassoioMostrato(RigaMigliaia))
            mostra(NomeClipVassoio(c.rigaAlta, c.posizioneVassoioAlta), true);
        mostra(NomeClipAsta(c.rigaAlta, conteggio(c.rigaAlta)), true);
        c.secondaDissolvenza = true;
        c.a = 1;
        secondaDissolvenza(c.a);
        return true;
    }
    if (c.a < PassiDissolvenza) {
        ++c.a;
        secondaDissolvenza(c.a);
        return true;
    }
    fineCambio();
    return false;
}

void ModelloAbaco::fineCambio()
{
    // Copied first because reset destroys the stored exchange.
    const Cambio c = *m_cambio;
    m_cambio.reset();
    mostra(NomeClipVassoio(c.rigaAlta, c.posizioneVassoioAlta), false);
    conteggioRif(c.rigaBassa) = 0;
    // The lower rod's clips were already hidden in passoCambio. The upper rod's new clip stays
    // shown at full opacity.
    conteggioRif(c.rigaAlta) = int16_t(conteggio(c.rigaAlta) + 1);
}

void ModelloAbaco::completaCambio()
{
    // Does nothing when no exchange is under way.
    while (passoCambio()) {
    }
}

// ---------------------------------------------------------------- the addition and its answer

void ModelloAbaco::NuovaAddizione(int tipoEsercizio)
{
    // The generator leaves its numbers in the shared Addendo1 and Addendo2, which are read back
    // here.
    GeneraAddizione(::Famiglia::EsercizioAbaco, tipoEsercizio);
    NuovaAddizione(Addendo1, Addendo2);
}

void ModelloAbaco::NuovaAddizione(int addendo1, int addendo2)
{
    m_addendo1 = addendo1;
    m_addendo2 = addendo2;
    m_haAddizione = true;
    m_risolta = false;
}

QString ModelloAbaco::operazione() const
{
    return FormattaNumero(m_addendo1, FormatoNumero) + SegnoPiu + FormattaNumero(m_addendo2, FormatoNumero) +
           SegnoUguale;
}

// With a total of 57, an answer of 57 gives Giusta, and any later answer gives Ignorata until a
// new addition opens. A wrong answer leaves the addition open.
ModelloAbaco::Esito ModelloAbaco::Rispondi(const Valuta &valore)
{
    if (!m_haAddizione || m_risolta)
        return Esito::Ignorata;
    if (valore != Valuta::daIntero32(totale()))
        return Esito::Sbagliata;
    m_risolta = true;
    return Esito::Giusta;
}

// The abacus value counts ten beads on a rod as the next place, so ten units and four tens answer
// 50.
ModelloAbaco::Esito ModelloAbaco::RispondiConAbaco() { return Rispondi(Valuta::daIntero32(valore())); }

QString ModelloAbaco::RigaLog(const QString &operazione, const QString &risposta)
{
    return operazione + Spazio + risposta;
}
