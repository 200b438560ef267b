#pragma once
// The rows of the scanning block windows, each in stepped and in automatic
// scanning, and what the block tests share with them.
#include "exercises/blocks/finestra_blocchi_scansione.h"
#include "tests/scanning/pilota_scansione.h"

#include <functional>
#include <vector>

class ShockwaveFlash;

// The wait of the block windows in the tests: no real seconds; during an
// exchange's wait the union movie plays to the end of its animation, so that
// its command arrives inside the wait, as in use.
void AttesaBlocchi(double secondi);
// Plays a movie to the end of the animation under way.
void FinoAllaFine(ShockwaveFlash *filmato);

// A block window opened with a kind of exercise and a random source of the
// test's own (casuale sets it); pittura false: the window is not painted.
// rigaRisolta: the log line of the addition the tests solve, written out.
RigaScansione RigaBlocchi(const char *nome, const QString &finestra, int tipo, int16_t modalita,
                          std::function<void()> casuale, bool pittura, const char *rigaRisolta);

// The rows of the table: small additions with one exchange each.
std::vector<RigaScansione> RigheBlocchi();
// The rows of the block tests: additions of every size, the exchange of
// units up to 99 and both exchanges up to 999.
std::vector<RigaScansione> RigheBlocchiCambi();

// The keys that build a number from blocks on the place-value keypad:
// "h" for every hundred, "da" for every ten, "u" for every unit.
std::vector<int> TastiBlocchi(int numero);
// The keys that type a number's digits on the numeric keypad.
std::vector<int> TastiCifre(int numero);

// The adapter of the table for a scanning block window.
class EsercizioBlocchi : public Esercizio {
public:
    EsercizioBlocchi(FinestraBlocchiScansione *f, const QString &rigaRisolta) : m_f(f), m_rigaRisolta(rigaRisolta) {}

    int addizioni() const override;
    bool risolta() const override;
    std::vector<int> rispostaGiusta() const override;
    std::vector<int> rispostaSbagliata() const override;
    std::vector<int> prossima() const override { return {13}; }
    QString rigaLog() const override;
    QString firma() const override;
    QStringList suoniRispostaGiusta() const override;

    // The exchanges the union of the addition on show needs.
    int cambi() const;

private:
    // The bin first where the addend being built (or the answer box) holds something.
    std::vector<int> svuota() const;

    FinestraBlocchiScansione *m_f;
    QString m_rigaRisolta;
};
