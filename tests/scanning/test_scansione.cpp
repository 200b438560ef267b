// One set of tests for every scanning window of the table, in stepped and in
// automatic scanning, driven only by Space and Enter (and the keypad's step
// timer in automatic scanning): a wrong answer and the way back, the log
// panel opened and closed in the middle, a whole right exercise to its log
// line and on to the next; a hundred switch presses with held keys, none
// lost or doubled; and no state that leaves a switch user stuck.
#include "tests/scanning/pilota_scansione.h"

#include "frame/stato.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>

#include <deque>
#include <map>
#include <random>
#include <set>

namespace {

// Every keypad's position, and whether it is active and frozen.
struct Posizioni {
    std::vector<int> evidenziati;
    bool operator==(const Posizioni &) const = default;
};
Posizioni PosizioniDi(const PilotaScansione &p)
{
    Posizioni r;
    for (TastieraScansione *t : p.tastiere())
        r.evidenziati.push_back(t->posizioneEvidenziata());
    return r;
}

// The key a step moves the highlight to, as the keypad's rules say.
int Successivo(const ScansioneTastiera &s, int da)
{
    if (s.bloccata())
        return da;
    int p = da;
    for (int i = 0; i <= s.numeroTasti(); ++i) {
        ++p;
        if (p >= s.numeroTasti())
            p = s.primo();
        if (s.Utilizzabile(p))
            return p;
    }
    return da;
}

} // namespace

TEST_P(FinestreScansione, SbaglioPannelloEdEsercizioGiusto)
{
    ASSERT_TRUE(apri());
    const bool automatica = pilota->automatica();
    TastieraScansione *t = pilota->attiva();
    ASSERT_NE(t, nullptr) << "the keypad runs from the first addition";
    EXPECT_EQ(t->ScansioneAutomatica(), automatica);
    if (automatica) {
        EXPECT_EQ(t->TempoScansione(), DurataPassoScansione);
    }
    EXPECT_EQ(t->passoInCorso(), automatica);
    const int inizio = esercizio->addizioni();
    EXPECT_GE(inizio, 1);
    EXPECT_FALSE(esercizio->risolta());
    const int righeIniziali = int(righeLog().size());

    // A wrong answer: counted, the same addition stays open.
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaSbagliata()));
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("no")});
    EXPECT_TRUE(finestra->ImgNo()->isVisible());
    EXPECT_FALSE(finestra->ImgSi()->isVisible());
    EXPECT_EQ(esercizio->addizioni(), inizio);
    EXPECT_FALSE(esercizio->risolta());
    ASSERT_NE(pilota->attiva(), nullptr) << "scanning goes on after a wrong answer";

    // On the way back the log panel opens: every keypad stops, neither
    // stepping nor taking a key.
    const std::vector<int> giusta = esercizio->rispostaGiusta();
    ASSERT_TRUE(pilota->scegliTasto(giusta.front()));
    std::vector<std::unique_ptr<QSignalSpy>> spie;
    for (TastieraScansione *k : pilota->tastiere())
        spie.push_back(std::make_unique<QSignalSpy>(k, &TastieraScansione::ComunicaPulsante));
    finestra->mnuStampa()->trigger();
    EXPECT_TRUE(finestra->pannelloStampaAperto());
    EXPECT_EQ(pilota->attiva(), nullptr);
    const Posizioni ferme = PosizioniDi(*pilota);
    for (int i = 0; i < 3; ++i)
        pilota->passo();
    EXPECT_EQ(PosizioniDi(*pilota), ferme) << "a stopped keypad does not step";
    for (TastieraScansione *k : pilota->tastiere())
        EXPECT_FALSE(k->passoInCorso());

    // The choosing switch closes the panel ("Chiudi" has the focus): a new
    // addition, nothing counted, the keypad running again.
    pilota->scegli();
    EXPECT_FALSE(finestra->pannelloStampaAperto());
    for (const auto &s : spie)
        EXPECT_EQ(s->count(), 0) << "no keypad took the key that closed the panel";
    EXPECT_EQ(esercizio->addizioni(), inizio + 1);
    EXPECT_FALSE(esercizio->risolta());
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(NumeroEsatti, 0);
    ASSERT_NE(pilota->attiva(), nullptr);
    EXPECT_EQ(pilota->attiva()->passoInCorso(), automatica);

    // The whole right exercise, to its log line.
    ASSERT_TRUE(pilota->scegliTasti(esercizio->rispostaGiusta()));
    EXPECT_TRUE(esercizio->risolta());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(suoni, QStringList{QStringLiteral("no")} + esercizio->suoniRispostaGiusta());
    EXPECT_TRUE(finestra->ImgSi()->isVisible());
    EXPECT_FALSE(finestra->ImgNo()->isVisible());
    const QStringList righe = righeLog();
    ASSERT_EQ(int(righe.size()), righeIniziali + 1);
    EXPECT_EQ(righe.at(righe.size() - 2), esercizio->rigaLog());
    EXPECT_TRUE(righe.last().isEmpty()) << "the line ends with CR LF";

    // Solved: moving does not leave the way to the next addition, which
    // counts nothing and writes nothing.
    for (int i = 0; i < 3; ++i)
        pilota->muovi();
    ASSERT_TRUE(pilota->scegliTasti(esercizio->prossima()));
    EXPECT_EQ(esercizio->addizioni(), inizio + 2);
    EXPECT_FALSE(esercizio->risolta());
    EXPECT_EQ(NumeroEsatti, 1);
    EXPECT_EQ(NumeroErrati, 1);
    EXPECT_EQ(int(righeLog().size()), righeIniziali + 1);
}

TEST_P(FinestreScansione, CentoPressioniNessunaPersaNeDoppia)
{
    ASSERT_TRUE(apri());
    const bool automatica = pilota->automatica();
    std::vector<int> comunicati;
    for (TastieraScansione *k : pilota->tastiere())
        QObject::connect(k, &TastieraScansione::ComunicaPulsante, finestra,
                         [&comunicati](int16_t tasto) { comunicati.push_back(tasto); });

    std::mt19937 caso(20240611u);
    std::vector<int> attesi;
    int passi = 0, passiAttesi = 0;
    for (int i = 0; i < 100; ++i) {
        TastieraScansione *t = pilota->attiva();
        ASSERT_NE(t, nullptr) << "press " << i;
        if (automatica) {
            // A few steps of the timer between two presses.
            for (unsigned n = caso() % 3; n > 0; --n)
                pilota->passo();
        }
        const bool spazio = caso() % 3 != 0;
        const auto come = static_cast<PilotaScansione::Pressione>(caso() % 3);
        const int prima = t->posizioneEvidenziata();
        const int atteso = Successivo(t->logica(), prima);
        const size_t riportati = comunicati.size();
        pilota->premi(spazio ? Qt::Key_Space : Qt::Key_Return, come);
        const bool sceglie = automatica ? spazio : !spazio;
        if (sceglie) {
            attesi.push_back(prima);
        } else if (!automatica) {
            // Stepped Space: one step, however long it was held.
            ++passiAttesi;
            if (comunicati.size() == riportati && t->posizioneEvidenziata() == atteso)
                ++passi;
            else
                ADD_FAILURE() << "press " << i << ": from " << prima << " to " << t->posizioneEvidenziata()
                              << ", expected " << atteso;
        }
        ASSERT_EQ(comunicati.size(), attesi.size()) << "press " << i;
    }
    EXPECT_EQ(comunicati, attesi);
    EXPECT_EQ(passi, passiAttesi);
}

// From every state a switch user can reach (answers, steps, the log panel
// opened from the menu, a resized window), some presses of Space and Enter
// (and steps of the timer, in automatic scanning) lead to a new addition.
// States are told apart by the keypads and the adapter's signature; each is
// reached again from a fresh start by its shortest sequence of actions.
TEST_P(FinestreScansione, NessunoStatoSenzaUscita)
{
    ASSERT_TRUE(apri());
    const bool automatica = pilota->automatica();
    const QSize dimensione = finestra->size();

    auto firma = [&] {
        QString s;
        for (TastieraScansione *t : pilota->tastiere()) {
            // A hidden keypad is out of the pupil's reach, and the windows
            // set a keypad up again whenever they show it.
            if (t->isHidden()) {
                s += QStringLiteral("[-]");
                continue;
            }
            const ScansioneTastiera &l = t->logica();
            s += QStringLiteral("[%1 %2 %3 ").arg(t->attivata()).arg(l.posizione()).arg(l.bloccata());
            for (int i = 0; i < l.numeroTasti(); ++i)
                s += l.Utilizzabile(i) ? QLatin1Char('1') : QLatin1Char('0');
            s += QLatin1Char(']');
        }
        return s + QStringLiteral(" pannello %1 ").arg(finestra->pannelloStampaAperto()) + esercizio->firma();
    };
    // Back to a first addition: the panel closed, the window at its size,
    // activated again with the random source of a fresh start.
    auto riparti = [&] {
        if (finestra->pannelloStampaAperto())
            finestra->CommandChiudi_Click();
        if (finestra->size() != dimensione) {
            finestra->resize(dimensione);
            QCoreApplication::processEvents();
        }
        riga.prepara();
        finestra->Form_Activate();
        pilota = std::make_unique<PilotaScansione>(finestra, automatica);
    };
    auto applica = [&](char azione) {
        switch (azione) {
        case 'S':
            pilota->premi(Qt::Key_Space, PilotaScansione::Pressione::Tocco);
            break;
        case 'E':
            pilota->premi(Qt::Key_Return, PilotaScansione::Pressione::Tocco);
            break;
        case 'T':
            pilota->passo();
            break;
        case 'P':
            finestra->mnuStampa()->trigger();
            break;
        case 'R':
            finestra->resize(finestra->size() == dimensione ? dimensione * 0.8 : dimensione);
            QCoreApplication::processEvents();
            break;
        default:
            break;
        }
    };

    riparti();
    const QString inizio = firma();
    const std::string azioni = automatica ? "TSEPR" : "SEPR";
    const std::string uscite = automatica ? "TSE" : "SE";
    constexpr size_t MassimoStati = 1500;

    struct Arco {
        QString verso;
        bool nuova = false;
    };
    std::map<QString, std::string> parola{{inizio, ""}};
    std::map<QString, std::map<char, Arco>> archi;
    std::deque<QString> coda{inizio};
    while (!coda.empty() && parola.size() <= MassimoStati) {
        const QString stato = coda.front();
        coda.pop_front();
        const std::string via = parola[stato];
        for (char azione : azioni) {
            riparti();
            for (char c : via)
                applica(c);
            const int prima = esercizio->addizioni();
            applica(azione);
            const QString dopo = firma();
            archi[stato][azione] = {dopo, esercizio->addizioni() > prima};
            if (parola.emplace(dopo, via + azione).second)
                coda.push_back(dopo);
        }
    }
    ASSERT_TRUE(coda.empty()) << "more than " << MassimoStati << " states";

    // The states from which Space, Enter (and the timer) lead to a new addition.
    std::set<QString> conUscita;
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (const auto &[stato, da] : archi) {
            if (conUscita.count(stato))
                continue;
            for (char azione : uscite) {
                const Arco &a = da.at(azione);
                if (a.nuova || conUscita.count(a.verso)) {
                    conUscita.insert(stato);
                    cambiato = true;
                    break;
                }
            }
        }
    }
    for (const auto &[stato, via] : parola)
        EXPECT_TRUE(conUscita.count(stato)) << "stuck after \"" << via << "\": " << stato.toStdString();
    RecordProperty("stati", int(parola.size()));
}
