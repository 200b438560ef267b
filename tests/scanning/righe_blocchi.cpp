// The scanning block windows in the table of the scanning tests.
#include "tests/scanning/righe_blocchi.h"

#include "exercises/blocks/casella_totale.h"
#include "frame/casuale.h"
#include "frame/stato.h"
#include "platform/attendi.h"
#include "platform/filmato.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>

namespace {

std::vector<int> Unisci(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A number that is not the answer.
int Sbagliato(int giusto) { return giusto == 1 ? 2 : 1; }

} // namespace

void FinoAllaFine(ShockwaveFlash *filmato)
{
    FilmatoNativo *m = filmato ? filmato->filmato() : nullptr;
    for (int i = 0; m && i < 1000 && m->inRiproduzione(); ++i)
        m->avanza();
}

void AttesaBlocchi(double secondi)
{
    if (secondi < 4.0)
        return;   // the wait before the union
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<FinestraBlocchi *>(w); f && !f->scaricata())
            FinoAllaFine(f->ShockwaveFlash3());
}

std::vector<int> TastiBlocchi(int numero)
{
    std::vector<int> r;
    r.insert(r.end(), size_t(numero / 100), 1);
    r.insert(r.end(), size_t(numero / 10 % 10), 2);
    r.insert(r.end(), size_t(numero % 10), 3);
    return r;
}

std::vector<int> TastiCifre(int numero)
{
    std::vector<int> r;
    for (QChar c : QString::number(numero))
        r.push_back(c.digitValue());
    return r;
}

// ---------------------------------------------------------------- EsercizioBlocchi

int EsercizioBlocchi::addizioni() const { return int(m_f->modello().esercizio()); }

bool EsercizioBlocchi::risolta() const { return m_f->modello().stadio() == ModelloBlocchi::Stadio::Risolto; }

int EsercizioBlocchi::cambi() const
{
    const ModelloBlocchi &m = m_f->modello();
    const int u = m.Addendo1() % 10 + m.Addendo2() % 10;
    const int l = m.Addendo1() / 10 % 10 + m.Addendo2() / 10 % 10 + (u >= 10 ? 1 : 0);
    return (u >= 10 ? 1 : 0) + (m.variante().conPiatti && l >= 10 ? 1 : 0);
}

std::vector<int> EsercizioBlocchi::svuota() const
{
    const ModelloBlocchi &m = m_f->modello();
    switch (m.stadio()) {
    case ModelloBlocchi::Stadio::Addendo1:
    case ModelloBlocchi::Stadio::Addendo2:
        return m.Costruito(m.Fase()) != 0 ? std::vector<int>{4} : std::vector<int>{};
    case ModelloBlocchi::Stadio::TotaleRichiesto:
        return m_f->TestoInput()->text().isEmpty() ? std::vector<int>{} : std::vector<int>{10};
    default:
        break;
    }
    return {};
}

std::vector<int> EsercizioBlocchi::rispostaGiusta() const
{
    using S = ModelloBlocchi::Stadio;
    const ModelloBlocchi &m = m_f->modello();
    const std::vector<int> totale = Unisci(TastiCifre(m.Totale()), {12});
    std::vector<int> cambio;
    switch (m.stadio()) {
    case S::Addendo1:
        cambio.assign(size_t(cambi()), PilotaScansione::PulsanteConFuoco);
        return Unisci(Unisci(Unisci(Unisci(Unisci(svuota(), TastiBlocchi(m.Addendo1())), {5}), TastiBlocchi(m.Addendo2())),
                             Unisci({5}, cambio)),
                      totale);
    case S::Addendo2:
        cambio.assign(size_t(cambi()), PilotaScansione::PulsanteConFuoco);
        return Unisci(Unisci(Unisci(svuota(), TastiBlocchi(m.Addendo2())), Unisci({5}, cambio)), totale);
    case S::CambioUnitaOfferto:
        cambio.assign(size_t(cambi()), PilotaScansione::PulsanteConFuoco);
        return Unisci(cambio, totale);
    case S::CambioLunghiOfferto:
        return Unisci({PilotaScansione::PulsanteConFuoco}, totale);
    case S::TotaleRichiesto:
        return Unisci(svuota(), totale);
    default:
        break;
    }
    return {};
}

std::vector<int> EsercizioBlocchi::rispostaSbagliata() const
{
    const ModelloBlocchi &m = m_f->modello();
    switch (m.stadio()) {
    case ModelloBlocchi::Stadio::Addendo1:
        return Unisci(Unisci(svuota(), TastiBlocchi(Sbagliato(m.Addendo1()))), {5});
    case ModelloBlocchi::Stadio::Addendo2:
        return Unisci(Unisci(svuota(), TastiBlocchi(Sbagliato(m.Addendo2()))), {5});
    case ModelloBlocchi::Stadio::TotaleRichiesto:
        return Unisci(Unisci(svuota(), TastiCifre(Sbagliato(m.Totale()))), {12});
    default:
        break;
    }
    return {};
}

QString EsercizioBlocchi::rigaLog() const { return m_rigaRisolta; }

QStringList EsercizioBlocchi::suoniRispostaGiusta() const
{
    // The first addend, the second and the total each cheer.
    const QString si = QStringLiteral("si");
    return {si, si, si};
}

QString EsercizioBlocchi::firma() const
{
    // The box only by its length and whether it holds (the start of) the
    // total: the states that differ only in those numbers behave alike.
    const ModelloBlocchi &m = m_f->modello();
    QString s = QStringLiteral("stadio %1").arg(int(m.stadio()));
    if (m.Fase() < 3) {
        // A count past the one wanted only ever gives a wrong addend: those
        // counts are one state.
        const int voluto = m.Fase() == 1 ? m.Addendo1() : m.Addendo2();
        const int i = m.Fase() - 1;
        const int h[2] = {m.Piatti1(), m.Piatti2()};
        const int l[2] = {m.Lunghi1(), m.Lunghi2()};
        const int u[2] = {m.Unita1(), m.Unita2()};
        s += QStringLiteral(" h%1 da%2 u%3")
                 .arg(std::min(h[i], voluto / 100 + 1))
                 .arg(std::min(l[i], voluto / 10 % 10 + 1))
                 .arg(std::min(u[i], voluto % 10 + 1));
    }
    const QWidget *fuoco = QApplication::focusWidget();
    for (const QWidget *b : {static_cast<QWidget *>(m_f->PulsanteCambioUDa()), static_cast<QWidget *>(m_f->PulsanteCambioDaH())})
        if (b)
            s += QStringLiteral(" cambio %1%2").arg(b->isVisible()).arg(b == fuoco);
    const QString testo = m_f->TestoInput()->text();
    const QString totale = QString::number(m.Totale());
    s += QStringLiteral(" casella %1 %2 %3 %4")
             .arg(m_f->TestoInput()->isVisible())
             .arg(testo.size())
             .arg(testo == totale)
             .arg(totale.startsWith(testo));
    return s;
}

// ---------------------------------------------------------------- rows

RigaScansione RigaBlocchi(const char *nome, const QString &finestra, int tipo, int16_t modalita,
                         std::function<void()> casuale, bool pittura, const char *rigaRisolta)
{
    RigaScansione r;
    r.nome = nome;
    r.finestra = finestra;
    r.modalita = modalita;
    r.prepara = [tipo, casuale] {
        TipoEsercizio = int16_t(tipo);
        TitoloStampaLU = QStringLiteral("Lunghi e unità");
        TitoloStampaHLU = QStringLiteral("Piatti, lunghi e unità");
        TitoloConCambio = QStringLiteral("con il cambio");
        TitoloCambioUnita = QStringLiteral("cambio alle unità");
        TitoloCambioDecine = QStringLiteral("cambio alle decine");
        TitoloDueCambi = QStringLiteral("con due cambi");
        casuale();
        ImpostaAttesaProva(AttesaBlocchi);
        // The movies an activation replaced go, as the event loop would let
        // them (a test that activates the window over and over never
        // returns to it).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QString riga = QString::fromLatin1(rigaRisolta);
    r.esercizio = [pittura, riga](FinestraEsercizio *f) -> std::unique_ptr<Esercizio> {
        auto *b = qobject_cast<FinestraBlocchiScansione *>(f);
        if (!b)
            return nullptr;
        // The table's tests look at states, not at pictures: painting the
        // movies at every one of the exploration's thousands of activations
        // would take minutes.
        b->setUpdatesEnabled(pittura);
        return std::make_unique<EsercizioBlocchi>(b, riga);
    };
    return r;
}

std::vector<RigaScansione> RigheBlocchi()
{
    // Additions as small as their exchange allows, the same every time, so
    // that the exploration of states stays within bounds: 5 + 15 up to 99
    // with the exchange of units; up to 999 5 + 5 with the exchange of units
    // and 50 + 50 with the exchange of longs.
    const QString lu = QStringLiteral("FormLUScansione");
    const QString hlu = QStringLiteral("FormHLUScansione");
    auto entro99 = [] { SorgenteCiclica({0.0, 0.0}); };
    auto entro999 = [] { SorgenteCiclica({0.0, 0.0, 0.0, 0.5}); };
    const char *lu5piu15 = " 5 +  15 =  20";
    const char *hlu5piu5 = " 5 +  5 =  10";
    const char *hlu50piu50 = " 50 +  50 =  100";
    return {
        RigaBlocchi("BlocchiLU_Manuale", lu, 2, InputScansioneManuale, entro99, false, lu5piu15),
        RigaBlocchi("BlocchiLU_Automatica", lu, 2, InputScansioneAutomatica, entro99, false, lu5piu15),
        RigaBlocchi("BlocchiHLUUnita_Manuale", hlu, 2, InputScansioneManuale, entro999, false, hlu5piu5),
        RigaBlocchi("BlocchiHLUUnita_Automatica", hlu, 2, InputScansioneAutomatica, entro999, false, hlu5piu5),
        RigaBlocchi("BlocchiHLUDecine_Manuale", hlu, 3, InputScansioneManuale, entro999, false, hlu50piu50),
        RigaBlocchi("BlocchiHLUDecine_Automatica", hlu, 3, InputScansioneAutomatica, entro999, false, hlu50piu50),
    };
}

std::vector<RigaScansione> RigheBlocchiCambi()
{
    // Kinds whose every addition needs its exchanges: one up to 99, both up
    // to 999; additions of every size, from a seed.
    const QString lu = QStringLiteral("FormLUScansione");
    const QString hlu = QStringLiteral("FormHLUScansione");
    auto seme = [](unsigned s) {
        return [s] {
            ImpostaSorgenteCasuale({});
            InizializzaCasuale(s);
        };
    };
    // The first addition of each seed, which the tests solve: 17 + 9 and
    // 75 + 139.
    const char *lu7 = " 17 +  9 =  26";
    const char *hlu11 = " 75 +  139 =  214";
    return {
        RigaBlocchi("LU_Manuale", lu, 2, InputScansioneManuale, seme(7u), true, lu7),
        RigaBlocchi("LU_Automatica", lu, 2, InputScansioneAutomatica, seme(7u), true, lu7),
        RigaBlocchi("HLU_Manuale", hlu, 5, InputScansioneManuale, seme(11u), true, hlu11),
        RigaBlocchi("HLU_Automatica", hlu, 5, InputScansioneAutomatica, seme(11u), true, hlu11),
    };
}

INSTANTIATE_TEST_SUITE_P(Blocchi, FinestreScansione, testing::ValuesIn(RigheBlocchi()), NomeRiga);
