#include "exercises/blocks/modello_blocchi.h"

#include "frame/numeri.h"
#include "frame/stato.h"

#include <algorithm>
#include <cmath>

namespace {
QString Clip(const char *prefisso, int n) { return QString::fromLatin1(prefisso) + QString::number(n); }

// The numeral with its sign place: one blank, then the digits.
QString ConSegno(long long n) { return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }
} // namespace

const VarianteBlocchi &VarianteBlocchi::Entro99()
{
    static const VarianteBlocchi v{
        false,
        Famiglia::EsercizioLU,
        5,
        2,
        QStringLiteral("dau.swf"),
        QStringLiteral("unione.swf"),
        9,
        19,
        0,
        QStringLiteral("cambio"),
        QString(),
        true,
        &TitoloStampaLU,
        {&TitoloSenzaCambio, &TitoloConCambio, &TitoloConESenzaCambio, &TitoloSoloUnita, &TitoloSoloDecine},
    };
    return v;
}

const VarianteBlocchi &VarianteBlocchi::Entro999()
{
    static const VarianteBlocchi v{
        true,
        Famiglia::EsercizioHLU,
        9,
        3,
        QStringLiteral("hdau.swf"),
        QStringLiteral("unionehdau.swf"),
        19,
        19,
        9,
        QStringLiteral("cambiouda"),
        QStringLiteral("cambiodah"),
        false,
        &TitoloStampaHLU,
        {&TitoloSenzaCambio, &TitoloCambioUnita, &TitoloCambioDecine, &TitoloUnCambio, &TitoloDueCambi,
         &TitoloConESenzaCambio, &TitoloSoloUnita, &TitoloSoloDecine, &TitoloSoloCentinaia},
    };
    return v;
}

ModelloBlocchi::ModelloBlocchi(const VarianteBlocchi &variante, bool totaleDigitato)
    : m_v(variante), m_totaleDigitato(totaleDigitato)
{
}

int ModelloBlocchi::Fase() const
{
    switch (m_stadio) {
    case Stadio::Addendo1:
        return 1;
    case Stadio::Addendo2:
        return 2;
    default:
        break;
    }
    return 3;
}

int ModelloBlocchi::Costruito(int addendo) const
{
    const int i = addendo == 2 ? 1 : 0;
    return 100 * m_piatti[i] + 10 * m_lunghi[i] + m_unita[i];
}

// ---------------------------------------------------------------- clips

void ModelloBlocchi::applica(PassiFilmato &passi, int filmato, const QString &clip, bool visibile)
{
    passi.append(PassoFilmato{filmato, clip, visibile, 0});
    if (visibile)
        m_visibili[filmato - 1].insert(clip);
    else
        m_visibili[filmato - 1].remove(clip);
}

void ModelloBlocchi::salto(PassiFilmato &passi, int fotogramma)
{
    passi.append(PassoFilmato{3, QString(), false, fotogramma});
}

bool ModelloBlocchi::visibile(int filmato, const QString &clip) const
{
    return filmato >= 1 && filmato <= 3 && m_visibili[filmato - 1].contains(clip);
}

int ModelloBlocchi::visibiliDi(int filmato, const QString &prefisso) const
{
    if (filmato < 1 || filmato > 3)
        return 0;
    int n = 0;
    for (const QString &c : m_visibili[filmato - 1]) {
        // The prefix, then digits only ("u" does not count "da").
        if (!c.startsWith(prefisso))
            continue;
        bool numero = false;
        c.mid(prefisso.size()).toInt(&numero);
        if (numero)
            ++n;
    }
    return n;
}

PassiFilmato ModelloBlocchi::EliminaNumero(int filmato)
{
    PassiFilmato p;
    if (filmato == 1 || filmato == 2) {
        for (int i = 1; i <= 9; ++i) {
            if (m_v.conPiatti)
                applica(p, filmato, Clip("h", i), false);
            applica(p, filmato, Clip("da", i), false);
            applica(p, filmato, Clip("u", i), false);
        }
    } else if (filmato == 3) {
        if (m_v.conPiatti) {
            for (int i = 1; i <= m_v.piattiUnione; ++i)
                applica(p, 3, Clip("h", i), false);
            for (int i = 1; i <= std::max(m_v.lunghiUnione, m_v.unitaUnione); ++i) {
                if (i <= m_v.lunghiUnione)
                    applica(p, 3, Clip("da", i), false);
                if (i <= m_v.unitaUnione)
                    applica(p, 3, Clip("u", i), false);
            }
        } else {
            for (int i = 1; i <= m_v.lunghiUnione; ++i)
                applica(p, 3, Clip("da", i), false);
            for (int i = 1; i <= m_v.unitaUnione; ++i)
                applica(p, 3, Clip("u", i), false);
        }
    }
    return p;
}

// ---------------------------------------------------------------- steps

PassiFilmato ModelloBlocchi::NuovoEsercizio(int tipo)
{
    GeneraAddizione(m_v.famiglia, tipo);
    return NuovoEsercizio(::Addendo1, ::Addendo2);
}

PassiFilmato ModelloBlocchi::NuovoEsercizio(int addendo1, int addendo2)
{
    ++m_esercizio;
    m_stadio = Stadio::Addendo1;
    m_unita[0] = m_unita[1] = 0;
    m_lunghi[0] = m_lunghi[1] = 0;
    m_piatti[0] = m_piatti[1] = 0;
    m_cambioCompletato = false;
    m_ultimoValore = 0;
    m_addendo1 = addendo1;
    m_addendo2 = addendo2;
    PassiFilmato p = EliminaNumero(1);
    p += EliminaNumero(2);
    p += EliminaNumero(3);
    return p;
}

std::optional<PassoFilmato> ModelloBlocchi::Aggiungi(Blocco blocco)
{
    if (m_stadio != Stadio::Addendo1 && m_stadio != Stadio::Addendo2)
        return std::nullopt;
    if (blocco == Blocco::Piatto && !m_v.conPiatti)
        return std::nullopt;
    const int i = m_stadio == Stadio::Addendo1 ? 0 : 1;
    int *conto = nullptr;
    const char *prefisso = "";
    switch (blocco) {
    case Blocco::Piatto:
        conto = &m_piatti[i];
        prefisso = "h";
        break;
    case Blocco::Lungo:
        conto = &m_lunghi[i];
        prefisso = "da";
        break;
    case Blocco::Unita:
        conto = &m_unita[i];
        prefisso = "u";
        break;
    }
    if (*conto >= 9)
        return std::nullopt;
    ++*conto;
    PassiFilmato p;
    applica(p, i + 1, Clip(prefisso, *conto), true);
    return p.first();
}

PassiFilmato ModelloBlocchi::Svuota()
{
    PassiFilmato p;
    if (m_stadio != Stadio::Addendo1 && m_stadio != Stadio::Addendo2)
        return p;
    const int i = m_stadio == Stadio::Addendo1 ? 0 : 1;
    m_unita[i] = m_lunghi[i] = m_piatti[i] = 0;
    for (int k = 1; k <= 9; ++k) {
        applica(p, i + 1, Clip("u", k), false);
        applica(p, i + 1, Clip("da", k), false);
        if (m_v.conPiatti)
            applica(p, i + 1, Clip("h", k), false);
    }
    return p;
}

ModelloBlocchi::EsitoConferma ModelloBlocchi::Conferma()
{
    switch (m_stadio) {
    case Stadio::Addendo1:
        if (Costruito(1) != m_addendo1)
            return EsitoConferma::Sbagliato;
        m_stadio = Stadio::Addendo2;
        return EsitoConferma::PrimoGiusto;
    case Stadio::Addendo2:
        if (Costruito(2) != m_addendo2)
            return EsitoConferma::Sbagliato;
        m_stadio = Stadio::UnioneInArrivo;
        return EsitoConferma::SecondoGiusto;
    default:
        break;
    }
    return EsitoConferma::Nulla;
}

void ModelloBlocchi::finale()
{
    m_stadio = m_totaleDigitato ? Stadio::TotaleRichiesto : Stadio::Risolto;
}

PassiFilmato ModelloBlocchi::MostraUnione()
{
    PassiFilmato p;
    if (m_stadio != Stadio::UnioneInArrivo)
        return p;
    const int u = m_unita[0] + m_unita[1];
    const int l = m_lunghi[0] + m_lunghi[1];
    const int h = m_piatti[0] + m_piatti[1];
    for (int i = 1; i <= u; ++i)
        applica(p, 3, Clip("u", i), true);
    for (int i = 1; i <= l; ++i)
        applica(p, 3, Clip("da", i), true);
    if (m_v.conPiatti)
        for (int i = 1; i <= h; ++i)
            applica(p, 3, Clip("h", i), true);
    if (u >= 10)
        m_stadio = Stadio::CambioUnitaOfferto;
    else if (m_v.conPiatti && l >= 10)
        m_stadio = Stadio::CambioLunghiOfferto;
    else
        finale();
    return p;
}

std::optional<int> ModelloBlocchi::IniziaCambio(TipoCambio tipo)
{
    if (tipo == TipoCambio::Unita && m_stadio == Stadio::CambioUnitaOfferto) {
        m_stadio = Stadio::CambioUnitaInCorso;
        m_cambioCompletato = false;
        return 2;
    }
    if (tipo == TipoCambio::Lunghi && m_stadio == Stadio::CambioLunghiOfferto) {
        m_stadio = Stadio::CambioLunghiInCorso;
        m_cambioCompletato = false;
        return 51;
    }
    return std::nullopt;
}

// The clip changes of the exchange under way.
PassiFilmato ModelloBlocchi::completa()
{
    PassiFilmato p;
    m_cambioCompletato = true;
    if (m_stadio == Stadio::CambioUnitaInCorso) {
        applica(p, 3, Clip("da", m_lunghi[0] + m_lunghi[1] + 1), true);
        if (m_v.tornaAlFotogrammaUno)
            salto(p, 1);
        for (int i = 1; i <= 10; ++i)
            applica(p, 3, Clip("u", i), false);
    } else if (m_stadio == Stadio::CambioLunghiInCorso) {
        applica(p, 3, Clip("h", m_piatti[0] + m_piatti[1] + 1), true);
        for (int i = 1; i <= 10; ++i)
            applica(p, 3, Clip("da", i), false);
    }
    return p;
}

PassiFilmato ModelloBlocchi::CompletaCambio(const QString &args)
{
    if (m_cambioCompletato)
        return {};
    if (m_stadio == Stadio::CambioUnitaInCorso && args == m_v.argsCambioUnita)
        return completa();
    if (m_stadio == Stadio::CambioLunghiInCorso && !m_v.argsCambioLunghi.isEmpty() && args == m_v.argsCambioLunghi)
        return completa();
    return {};
}

void ModelloBlocchi::dopoCambio()
{
    if (m_stadio == Stadio::CambioUnitaInCorso) {
        const int l = m_lunghi[0] + m_lunghi[1];
        if (m_v.conPiatti && l + 1 >= 10)
            m_stadio = Stadio::CambioLunghiOfferto;
        else
            finale();
    } else if (m_stadio == Stadio::CambioLunghiInCorso) {
        finale();
    }
}

PassiFilmato ModelloBlocchi::FineAttesaCambio()
{
    PassiFilmato p;
    if (m_stadio != Stadio::CambioUnitaInCorso && m_stadio != Stadio::CambioLunghiInCorso)
        return p;
    if (!m_cambioCompletato) {
        // The movie did not finish in time: the exchange is completed here, and
        // the movie is put at rest where the animation would have left it.
        const bool unita = m_stadio == Stadio::CambioUnitaInCorso;
        p = completa();
        if (!m_v.tornaAlFotogrammaUno)
            salto(p, unita ? 50 : 116);
    }
    dopoCambio();
    m_cambioCompletato = false;
    return p;
}

ModelloBlocchi::EsitoTotale ModelloBlocchi::ControllaTotale(const QString &testo)
{
    if (m_stadio != Stadio::TotaleRichiesto)
        return EsitoTotale::Nulla;
    if (testo.trimmed().isEmpty())
        return EsitoTotale::Nulla;
    const double v = Val(testo);
    m_ultimoValore = std::isfinite(v) && std::abs(v) < 1e15 ? static_cast<long long>(v) : 0;
    if (m_ultimoValore != Totale())
        return EsitoTotale::Sbagliato;
    m_stadio = Stadio::Risolto;
    return EsitoTotale::Giusto;
}

// ---------------------------------------------------------------- texts

QString ModelloBlocchi::testoOperazione() const
{
    return ConSegno(m_addendo1) + SegnoPiu + ConSegno(m_addendo2) + SegnoUguale;
}

QString ModelloBlocchi::RigaRisolta(long long totale) const
{
    return testoOperazione() + Spazio + QString::number(totale);
}

std::optional<QString> ModelloBlocchi::IntestazioneLog(int tipo) const
{
    if (tipo < 1 || tipo > m_v.titoliTipi.size())
        return std::nullopt;
    const QString acapo = QStringLiteral("\r\n");
    return acapo + QStringLiteral("     ") + *m_v.titoloStampa + Trattino + *m_v.titoliTipi[tipo - 1] + acapo + acapo;
}
