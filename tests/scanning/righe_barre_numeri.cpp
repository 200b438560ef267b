// The bar and number scanning windows in the table of the scanning tests.
#include "tests/scanning/righe_barre_numeri.h"

#include "controls/testo_input_numerico.h"
#include "frame/stato.h"

namespace {

// The keys that type a number's digits.
std::vector<int> Cifre(int numero)
{
    std::vector<int> r;
    for (QChar c : QString::number(numero))
        r.push_back(c.digitValue());
    return r;
}

std::vector<int> Unisci(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A number that is not the answer.
int Sbagliato(int giusto) { return giusto == 1 ? 2 : 1; }

// The log line of a solved addition, the same in both families for numbers
// below 1 000: each number with its leading blank, joined by " + " and " = ".
QString Riga(const char *inizio, int a1, int a2, int totale)
{
    return QString::fromLatin1(inizio) + QStringLiteral(" %1 +  %2 =  %3").arg(a1).arg(a2).arg(totale);
}

// What the two families' windows share: the numeric keypad's keys, a number
// to find, the bin first when the box holds digits in sight.
class AdattatoreTastieraNumerica : public Esercizio {
public:
    std::vector<int> rispostaGiusta() const override { return Unisci(svuota(), Unisci(Cifre(cercato()), {12})); }
    std::vector<int> rispostaSbagliata() const override
    {
        return Unisci(svuota(), Unisci(Cifre(Sbagliato(cercato())), {12}));
    }
    std::vector<int> prossima() const override { return {13}; }

protected:
    virtual int cercato() const = 0;
    // The keys that clear the box before an answer.
    virtual std::vector<int> svuota() const = 0;
};

class AdattatoreBarre : public AdattatoreTastieraNumerica {
public:
    explicit AdattatoreBarre(FinestraBarreScansione *f) : m_f(f) {}

    int addizioni() const override { return m_f->modello().addizioniDisegnate(); }
    bool risolta() const override { return m_f->modello().risolta(); }
    QString rigaLog() const override
    {
        const ModelloBarre &m = m_f->modello();
        return Riga("    ", m.addendo1(), m.addendo2(), m.totale());
    }
    QString firma() const override
    {
        const QString testo = m_f->TestoInput()->text();
        const bool giusto = !testo.isEmpty() && CasellaRisposta::Valore(testo) == cercato();
        return QStringLiteral("box %1 %2 %3").arg(testo.size()).arg(giusto).arg(risolta());
    }

protected:
    int cercato() const override { return m_f->RispostaEsatta(); }
    std::vector<int> svuota() const override
    {
        return m_f->TestoInput()->text().isEmpty() ? std::vector<int>{} : std::vector<int>{10};
    }

private:
    FinestraBarreScansione *m_f;
};

class AdattatoreNumeri : public AdattatoreTastieraNumerica {
public:
    explicit AdattatoreNumeri(FinestraNumeriScansione *f) : m_f(f) {}

    int addizioni() const override { return m_f->modello().addizioniDisegnate(); }
    bool risolta() const override { return m_f->modello().risolta(); }
    QString rigaLog() const override
    {
        const ModelloNumeri &m = m_f->modello();
        return Riga("", m.addendo1(), m.addendo2(), m.totale());
    }
    QString firma() const override
    {
        const TestoInputNumerico *box = m_f->TestoInput();
        const QString testo = box->Text();
        const bool giusto = !testo.isEmpty() && testo.toInt() == cercato();
        return QStringLiteral("box %1 %2 %3 %4").arg(testo.size()).arg(giusto).arg(box->VistaOutput()).arg(risolta());
    }

protected:
    int cercato() const override { return m_f->modello().numeroCercato(); }
    // A shown wrong answer gives way to the first digit by itself.
    std::vector<int> svuota() const override
    {
        const TestoInputNumerico *box = m_f->TestoInput();
        return (!box->VistaOutput() && !box->Text().isEmpty()) ? std::vector<int>{10} : std::vector<int>{};
    }

private:
    FinestraNumeriScansione *m_f;
};

} // namespace

// Random fractions for a few different additions: the first addition is
// 4 + 4 (bars of 20: the 8 covered), 2 + 2 (bars of 10 and numbers).
const std::vector<double> kCasuali{0.35, 0.6, 0.15, 0.8, 0.55, 0.05};

RigaScansione RigaBarre(const char *nome, const QString &finestra, int massimo, int16_t modalita,
                        std::vector<double> casuali)
{
    RigaScansione r;
    r.nome = nome;
    r.finestra = finestra;
    r.modalita = modalita;
    r.prepara = [massimo, casuali] {
        NumeroMassimo = massimo;
        SorgenteCiclica(casuali);
    };
    r.esercizio = [](FinestraEsercizio *f) -> std::unique_ptr<Esercizio> {
        auto *b = qobject_cast<FinestraBarreScansione *>(f);
        return b ? std::make_unique<AdattatoreBarre>(b) : nullptr;
    };
    return r;
}

RigaScansione RigaNumeri(const char *nome, const QString &finestra, int livello, int16_t modalita,
                         std::vector<double> casuali)
{
    RigaScansione r;
    r.nome = nome;
    r.finestra = finestra;
    r.modalita = modalita;
    r.prepara = [livello, casuali] {
        TipoEsercizio = int16_t(livello);
        SorgenteCiclica(casuali);
    };
    r.esercizio = [](FinestraEsercizio *f) -> std::unique_ptr<Esercizio> {
        auto *n = qobject_cast<FinestraNumeriScansione *>(f);
        return n ? std::make_unique<AdattatoreNumeri>(n) : nullptr;
    };
    return r;
}

std::vector<RigaScansione> RigheBarreNumeri()
{
    const QString b20 = QStringLiteral("FormBarre20Scansione");
    const QString b10 = QStringLiteral("FormBarre10Scansione");
    const QString tot = QStringLiteral("FormNumeriTotaleScansione");
    const QString add = QStringLiteral("FormNumeriAddendoScansione");
    return {
        RigaBarre("Barre20_Manuale", b20, 20, InputScansioneManuale),
        RigaBarre("Barre20_Automatica", b20, 20, InputScansioneAutomatica),
        RigaBarre("Barre10_Manuale", b10, 10, InputScansioneManuale),
        RigaBarre("Barre10_Automatica", b10, 10, InputScansioneAutomatica),
        RigaNumeri("NumeriTotale_Manuale", tot, 1, InputScansioneManuale),
        RigaNumeri("NumeriTotale_Automatica", tot, 1, InputScansioneAutomatica),
        RigaNumeri("NumeriAddendo_Manuale", add, 2, InputScansioneManuale),
        RigaNumeri("NumeriAddendo_Automatica", add, 2, InputScansioneAutomatica),
    };
}

INSTANTIATE_TEST_SUITE_P(BarreNumeri, FinestreScansione, testing::ValuesIn(RigheBarreNumeri()), NomeRiga);
