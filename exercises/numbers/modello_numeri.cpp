/*
 * Implements the number-column model. A level outside the kind's range is turned into level 1, the
 * shared generator fills Totale, Addendo1 and Addendo2, and NuovaAddizione copies them into the
 * model before any question or check reads them. Rispondi goes through Verifica and marks the
 * addition solved only on a right answer, so every later answer is Ignorata. Every text is built
 * from Formatta, so the numbers in the question, the completed operation and the log line all use
 * the same pattern.
 */
#include "exercises/numbers/modello_numeri.h"

#include "frame/generatori.h"
#include "frame/stato.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kFormatoPredefinito = QStringLiteral("# ##0");
const QString kFormatoZefirpad = QStringLiteral("### ###");

Famiglia FamigliaDi(TipoNumeri tipo)
{
    // Only Totale maps to the total family; every other kind, here Addendo, draws from the addend
    // family.
    return tipo == TipoNumeri::Totale ? Famiglia::EsercizioNumeriTotale : Famiglia::EsercizioNumeriAddendo;
}
} // namespace

ModelloNumeri::ModelloNumeri(TipoNumeri tipo) : m_tipo(tipo) {}

int ModelloNumeri::NumeroLivelli(TipoNumeri tipo) { return tipo == TipoNumeri::Totale ? 27 : 4; }

bool ModelloNumeri::LivelloValido(TipoNumeri tipo, int livello)
{
    return livello >= 1 && livello <= NumeroLivelli(tipo);
}

int16_t ModelloNumeri::LunghezzaMassima(TipoNumeri tipo, int livello)
{
    // An invalid level is measured as level 1, the same fallback NuovaAddizione draws with, so the
    // box length matches the addition on show: Totale at level 30 gives 2.
    if (!LivelloValido(tipo, livello))
        livello = 1;
    if (tipo == TipoNumeri::Addendo || livello <= 9)
        return 2;
    if (livello <= 18)
        return 3;
    // Within 9 999: five places, one more than the largest total needs, so
    // a leading 0 still fits.
    return 5;
}

void ModelloNumeri::NuovaAddizione(int livello)
{
    // Stored before drawing so that livello() and lunghezzaMassima() report the level actually
    // used.
    m_livello = LivelloValido(m_tipo, livello) ? livello : 1;
    GeneraAddizione(FamigliaDi(m_tipo), m_livello);
    // The generator writes shared globals; copying them here keeps this addition fixed when a
    // later draw overwrites them.
    m_addendo1 = Addendo1;
    m_addendo2 = Addendo2;
    m_totale = Totale;
    m_haAddizione = true;
    m_risolta = false;
    ++m_addizioni;
}

int ModelloNumeri::numeroCercato() const { return m_tipo == TipoNumeri::Totale ? m_totale : m_addendo2; }

bool ModelloNumeri::Verifica(const Valuta &valore) const
{
    // When daIntero yields nothing, no value can match, so the answer counts as wrong.
    const auto cercato = Valuta::daIntero(numeroCercato());
    return m_haAddizione && cercato && valore == *cercato;
}

bool ModelloNumeri::Verifica(long long valore) const { return m_haAddizione && valore == numeroCercato(); }

ModelloNumeri::Esito ModelloNumeri::Rispondi(const Valuta &valore)
{
    // Tested before Verifica, so once the addition is solved even the right value returns Ignorata
    // and nothing changes.
    if (!m_haAddizione || m_risolta)
        return Esito::Ignorata;
    if (!Verifica(valore))
        return Esito::Sbagliata;
    m_risolta = true;
    return Esito::Giusta;
}

ModelloNumeri::Esito ModelloNumeri::Rispondi(long long valore)
{
    if (!m_haAddizione || m_risolta)
        return Esito::Ignorata;
    if (!Verifica(valore))
        return Esito::Sbagliata;
    m_risolta = true;
    return Esito::Giusta;
}

QString ModelloNumeri::Formatta(long long numero)
{
    return FormattaNumero(numero, FormatoNumero.isEmpty() ? kFormatoPredefinito : FormatoNumero);
}

QString ModelloNumeri::domanda() const
{
    if (m_tipo == TipoNumeri::Totale)
        return Formatta(m_addendo1) + SegnoPiu + Formatta(m_addendo2) + SegnoUguale;
    // The placeholder sits between Addendo1 and Totale: 30 and 45 give " 30 + ____ =  45".
    return Formatta(m_addendo1) + SegnapostoAddendo() + Formatta(m_totale);
}

QString ModelloNumeri::operazioneCompleta() const
{
    return Formatta(m_addendo1) + SegnoPiu + Formatta(m_addendo2) + SegnoUguale + Formatta(m_totale);
}

QString ModelloNumeri::OperazioneConRisposta(const QString &numeroFormattato) const
{
    return domanda() + Spazio + numeroFormattato;
}

QString ModelloNumeri::OperazioneRisolta(const QString &numeroFormattato, bool conCasellaNumerica) const
{
    // Only the total with an entry box appends the given text to the question; every other case
    // rebuilds the operation from the stored numbers and ignores numeroFormattato.
    if (m_tipo == TipoNumeri::Totale && conCasellaNumerica)
        return OperazioneConRisposta(numeroFormattato);
    return operazioneCompleta();
}

QString ModelloNumeri::IntestazioneLog() { return kCrLf + TitoloEsercizio + kCrLf + kCrLf; }

// A pattern of its own, independent of FormatoNumero, so these answers do not follow the shared
// setting.
QString ModelloNumeri::RispostaZefirpad(long long valore) { return FormattaNumero(valore, kFormatoZefirpad); }
