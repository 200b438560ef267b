#pragma once
// What the tests of the scanning windows share: a pupil's switches driven
// through real key events, and a table of windows and modes.
//
// A row of the table names a scanning window, its input mode (stepped or
// automatic scanning), how to set the shared state before the window opens,
// and an adapter, Esercizio, that knows the window's exercise: which keys
// answer the addition on show rightly or wrongly, which key starts the next
// one, the log line a right answer writes, and how many additions the window
// has drawn. Everything else, the keypads, the switches and the log panel,
// the driver finds on any scanning window. A family adds its windows with an
// adapter of its own and one INSTANTIATE_TEST_SUITE_P (see
// righe_barre_numeri.cpp).
//
// The switches: in stepped scanning Space moves the highlight and Enter
// chooses; in automatic scanning the keypad's step timer moves it (the tests
// step it by hand, its real timer silenced) and Space chooses. Every key
// reaches the window as a display server sends it: to the window of the
// focused widget, with a time; a press may be a quick tap or a held key whose
// repeats come marked as auto-repeat or, as X11 sends them, as unmarked
// release and press pairs with the same time.
#include "controls/tastiera_scansione.h"
#include "frame/finestra_esercizio.h"
#include "tests/support/support.h"

#include <QEvent>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// What a family's adapter tells the driver about one open window.
class Esercizio {
public:
    virtual ~Esercizio() = default;
    // How many additions the window has drawn since it was loaded.
    virtual int addizioni() const = 0;
    // The addition on show is solved (the way to the next one is open).
    virtual bool risolta() const = 0;
    // The keys to choose, from the window's state now, for a right or a
    // wrong answer to the addition on show (the last one confirms), and for
    // the next addition once it is solved.
    virtual std::vector<int> rispostaGiusta() const = 0;
    virtual std::vector<int> rispostaSbagliata() const = 0;
    virtual std::vector<int> prossima() const = 0;
    // The log line of the addition on show once solved (without CR LF).
    virtual QString rigaLog() const = 0;
    // What tells the window's states apart beyond its keypads and its log
    // panel (the answer box, solved or not), for the exploration of states.
    virtual QString firma() const = 0;
    // The sounds of a right answer given from a new addition (some families
    // also cheer the steps on the way).
    virtual QStringList suoniRispostaGiusta() const { return {QStringLiteral("si")}; }
};

struct RigaScansione {
    std::string nome;   // test name: letters, digits and '_'
    QString finestra;
    int16_t modalita = 1;   // InputScansioneManuale or InputScansioneAutomatica
    // The shared state a menu writes, and a random source of the test's own.
    std::function<void()> prepara;
    std::function<std::unique_ptr<Esercizio>(FinestraEsercizio *)> esercizio;
};
void PrintTo(const RigaScansione &riga, std::ostream *os);
std::string NomeRiga(const testing::TestParamInfo<RigaScansione> &info);

// The switches of one window.
class PilotaScansione {
public:
    enum class Pressione { Tocco, TenutoRipetuto, TenutoX11 };

    PilotaScansione(FinestraEsercizio *finestra, bool automatica);

    FinestraEsercizio *finestra() const { return m_finestra; }
    bool automatica() const { return m_automatica; }

    // The window's keypads, and the one that is active and shown (nullptr
    // when none is: the log panel covers the window).
    QList<TastieraScansione *> tastiere() const;
    TastieraScansione *attiva() const;

    // One step of every keypad whose step timer runs, as the timer would.
    void passo();
    // One press of a switch key, its repeats while held, and its release.
    void premi(Qt::Key tasto, Pressione come);
    // The next way of pressing in a fixed rotation: taps mostly, and now
    // and then a held key of either kind.
    Pressione prossimaPressione();
    void spazio() { premi(Qt::Key_Space, prossimaPressione()); }
    void invio() { premi(Qt::Key_Return, prossimaPressione()); }

    // The switch that moves the highlight in this mode (stepped: Space;
    // automatic: a step of the timer) and the one that chooses (stepped:
    // Enter; automatic: Space).
    void muovi();
    void scegli();

    // Moves the highlight of the active keypad onto a key and chooses it.
    // False when no keypad is active or the key cannot be reached.
    // PulsanteConFuoco: the choosing switch on the button that holds the
    // focus while no keypad runs (the exchange of the block windows).
    static constexpr int PulsanteConFuoco = -1;
    bool scegliTasto(int tasto);
    bool scegliTasti(const std::vector<int> &tasti);

    // The time of the last key event, in ms.
    unsigned long long tempo() const { return m_tempo; }

private:
    void invia(QEvent::Type tipo, Qt::Key tasto, bool ripetuto);
    void silenziaTimer() const;

    FinestraEsercizio *m_finestra;
    bool m_automatica;
    unsigned long long m_tempo = 1000000;
    int m_rotazione = 0;
};

// A row's window opened as its menu opens it, on the shared fixture of the
// window tests.
class ProvaScansione : public FinestreDiProva {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the row's window in the row's mode (after prepara), with a
    // driver and the row's adapter; false when the window is not built.
    bool apri(const RigaScansione &riga);
    // Unloads the window (tests that open it again).
    void chiudi();

    // The window's log, line by line.
    QStringList righeLog() const;

    RigaScansione riga;
    FinestraEsercizio *finestra = nullptr;
    std::unique_ptr<PilotaScansione> pilota;
    std::unique_ptr<Esercizio> esercizio;
};

// The tests of every row of the table.
class FinestreScansione : public ProvaScansione, public testing::WithParamInterface<RigaScansione> {
protected:
    bool apri() { return ProvaScansione::apri(GetParam()); }
};

// A random source that gives these fractions over and over.
void SorgenteCiclica(std::vector<double> frazioni);
