/*
 * Builds the switch-scanning number windows. The constructor puts a hidden label and the scanning
 * numeric keypad on the same designed rectangle, and routes each key the keypad reports either to
 * the answer box or to a new addition. PosaInput lays the keypad over the label and shows it.
 * DopoNuovoEsercizio starts it with its next key off, and a right answer turns that key on. The
 * keypad is stopped and restarted around the log panel, and closing the panel draws a new
 * addition.
 */
#include "exercises/numbers/finestra_numeri_scansione.h"

#include "controls/tastiera_numerica_scansione.h"
#include "controls/testo_input_numerico.h"
#include "frame/posa_tastiera.h"

#include <QLabel>

namespace {
// The designed places, the same in both windows.
const QRect kTestoInputInvisibile(3360, 2400, 2175, 1095);
constexpr double kPuntiCasella = 20.25;
const QRect kLabelPerTastieraNumerica(360, 4320, 9975, 735);

FinestraNumeriCasella::DisegnoCasella Casella()
{
    FinestraNumeriCasella::DisegnoCasella c;
    c.TestoInputInvisibile = kTestoInputInvisibile;
    c.punti = kPuntiCasella;
    return c;
}

// There is no avanti button: the keypad's own next key calls NuovoEsercizio in its place.
FinestraEsercizio::Opzioni OpzioniScansione()
{
    FinestraEsercizio::Opzioni o = FinestraEsercizio::OpzioniPer(FinestraEsercizio::Famiglia::Numeri);
    o.avanti = FinestraEsercizio::Avanti::Assente;
    o.chiudiStampaConInterruttori = true;
    return o;
}
} // namespace

FinestraNumeriScansione::FinestraNumeriScansione(const QString &nome, TipoNumeri tipo)
    : FinestraNumeriCasella(nome, tipo, DisegnoNumeri(), Casella(), OpzioniScansione())
{
    // The placeholder and the keypad are placed on this one rectangle, so PosaTastieraSu can later
    // lay the keypad over the hidden label.
    const QRect &s = kLabelPerTastieraNumerica;
    m_segnaposto = colloca(new QLabel, QStringLiteral("LabelPerTastieraNumerica"), s.x(), s.y(), s.width(),
                           s.height());
    m_segnaposto->hide();
    // The design stores the help key hidden; the keypad shows once placed.
    m_tastiera = colloca(new TastieraNumericaScansione(nullptr, DatiProgetto{{QStringLiteral("AiutoVisibile"), false}}),
                         QStringLiteral("TastieraNumericaScansione1"), s.x(), s.y(), s.width(), s.height());
    // The keypad stays hidden until PosaInput places and shows it.
    m_tastiera->hide();
    // Each chosen key goes through the public handler, which does nothing while the window is
    // closing.
    connect(m_tastiera, &TastieraScansione::ComunicaPulsante, this,
            [this](int16_t QualeTasto) { TastieraNumericaScansione1_ComunicaPulsante(QualeTasto); });
}

void FinestraNumeriScansione::PosaInput()
{
    PosaTastieraSu(m_tastiera, m_segnaposto);
    m_tastiera->show();
}

void FinestraNumeriScansione::DopoNuovoEsercizio()
{
    // The order matters: the keypad is started, given the scanning settings, and only then has its
    // next key turned off. A new addition therefore begins with that key off until
    // PassoInputRispostaGiusta turns it on.
    m_tastiera->Attiva();
    ImpostaScansione(m_tastiera);
    m_tastiera->DisattivaAvanti();
}

void FinestraNumeriScansione::TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto)
{
    if (inUscita())
        return;
    // The help key is hidden: it has no step.
    TestoInputNumerico *box = TestoInput();
    // Esegui turns the key number into one of four actions: a digit appended, the box emptied, the
    // entry ended, or a new addition.
    TastieraNumericaScansione::Esegui(QualeTasto, {
        .cifra = [box](int cifra) { box->AggiungiCifra(cifra); },
        .cestino = [box] { box->Svuota(); },
        .conferma = [box] { box->TerminaInserimento(); },
        .avanti = [this] { NuovoEsercizio(); },
    });
}

void FinestraNumeriScansione::PassoInputRispostaGiusta() { m_tastiera->AttivaAvanti(); }

void FinestraNumeriScansione::PrimaDiAprireStampa() { m_tastiera->Disattiva(); }

void FinestraNumeriScansione::PrimaDiChiudereStampa() { m_tastiera->Attiva(); }

// Closing the log panel always goes on with a fresh addition, with the keypad already restarted in
// PrimaDiChiudereStampa.
void FinestraNumeriScansione::DopoChiusuraStampa() { NuovoEsercizio(); }
