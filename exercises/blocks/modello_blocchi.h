#pragma once
// One base-ten block exercise, without widgets: the pupil builds the first
// addend from flats, longs and units and confirms it, builds and confirms the
// second, the two are joined, ten units are exchanged for a long and ten
// longs for a flat while the union holds ten or more of them, and the total
// is asked (or, where the window reveals it, the exercise is solved).
//
// The sums up to 99 (longs and units) and up to 999 (flats, longs and units)
// are two variants of the same model, told apart by their data only.
//
// The model decides what the three movies show: every step returns the clip
// changes (and frame jumps) for the window to pass to its movie players, in
// the order the players must receive them, and keeps its own copy of which
// clips are shown, so that tests can check that the blocks on screen always
// match the counts.
//
// Movies: 1 addend 1, 2 addend 2, 3 the union.
#include "frame/generatori.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

enum class Blocco { Piatto, Lungo, Unita };
enum class TipoCambio { Unita, Lunghi };

// What sets the sums up to 99 apart from those up to 999.
struct VarianteBlocchi {
    bool conPiatti;              // flats take part (sums up to 999)
    Famiglia famiglia;           // the generators' family
    int numeroTipi;              // kinds 1..numeroTipi
    int cifreTotale;             // the most digits of a total
    QString filmatoAddendo;      // movie file of the two addends
    QString filmatoUnione;       // movie file of the union
    int lunghiUnione;            // long clips of the union movie
    int unitaUnione;             // unit clips of the union movie
    int piattiUnione;            // flat clips of the union movie (0: none)
    QString argsCambioUnita;     // command args at the end of the exchange of units
    QString argsCambioLunghi;    // ... of longs ("" when there is none)
    bool tornaAlFotogrammaUno;   // the union movie goes back to frame 1 after an exchange
    const QString *titoloStampa; // first part of the log heading (a shared text)
    QList<const QString *> titoliTipi;   // kind titles, kind 1 first (shared texts)

    static const VarianteBlocchi &Entro99();
    static const VarianteBlocchi &Entro999();
};

// One step for a movie player: a clip shown or hidden, or a jump to a frame.
struct PassoFilmato {
    int filmato = 0;       // 1, 2 or 3
    QString clip;          // the clip, or "" for a frame jump
    bool visibile = false;
    int fotogramma = 0;    // > 0: GotoFrame with this frame
    friend bool operator==(const PassoFilmato &, const PassoFilmato &) = default;
};
using PassiFilmato = QList<PassoFilmato>;

class ModelloBlocchi {
public:
    // The stages of one exercise.
    enum class Stadio {
        Addendo1,            // building addend 1 (Fase 1)
        Addendo2,            // building addend 2 (Fase 2)
        UnioneInArrivo,      // the wait before the union (Fase 3 from here on)
        CambioUnitaOfferto,  // the exchange of ten units for a long is offered
        CambioUnitaInCorso,  // ... is playing
        CambioLunghiOfferto, // the exchange of ten longs for a flat is offered
        CambioLunghiInCorso, // ... is playing
        TotaleRichiesto,     // the total is asked
        Risolto,             // the exercise is solved
    };
    enum class EsitoConferma { Nulla, Sbagliato, PrimoGiusto, SecondoGiusto };
    enum class EsitoTotale { Nulla, Sbagliato, Giusto };

    // totaleDigitato: the pupil gives the total (mouse and scanning windows);
    // false: once nothing is left to exchange the exercise is solved (the
    // Zefirpad windows reveal the total).
    explicit ModelloBlocchi(const VarianteBlocchi &variante, bool totaleDigitato = true);

    const VarianteBlocchi &variante() const { return m_v; }

    // A new exercise: every clip hidden (the hide-all steps of the three
    // movies), the counts 0, stage Addendo1, and a new addition drawn for the
    // kind (a kind the family lacks draws its first kind, see GeneraAddizione).
    PassiFilmato NuovoEsercizio(int tipo);
    // The same with a given addition (tests, and windows that draw their own).
    PassiFilmato NuovoEsercizio(int addendo1, int addendo2);

    // The hide-all steps of one movie (1, 2 or 3), in the players' order.
    PassiFilmato EliminaNumero(int filmato);

    // A block for the addend being built: the count grows by one and its clip
    // is shown; nothing when the count is already 9, or outside stages 1 and 2.
    std::optional<PassoFilmato> Aggiungi(Blocco blocco);
    // The trash: the addend being built goes back to 0 and its movie is
    // cleared; nothing outside stages 1 and 2.
    PassiFilmato Svuota();
    // Confirms the addend being built.
    EsitoConferma Conferma();
    // After the wait, the union: its clips are shown and the stage becomes the
    // first exchange offered, the total asked or the solved exercise. Empty
    // outside UnioneInArrivo.
    PassiFilmato MostraUnione();
    // Starts the exchange offered: the frame the union movie plays from, or
    // nothing when that exchange is not on offer.
    std::optional<int> IniziaCambio(TipoCambio tipo);
    // The movie's command: applied once, and only for the exchange under way
    // (a command from an earlier exchange or exercise changes nothing).
    PassiFilmato CompletaCambio(const QString &args);
    // The wait of the exchange is over: an exchange whose command has not
    // come is completed now; the stage moves on (the next exchange offered,
    // the total asked or the solved exercise). Empty outside an exchange.
    PassiFilmato FineAttesaCambio();
    // The total typed: nothing while it is not asked or the text is blank;
    // otherwise its leading number is compared with the total.
    EsitoTotale ControllaTotale(const QString &testo);
    // The value read by the last ControllaTotale.
    long long ultimoValore() const { return m_ultimoValore; }

    // State.
    Stadio stadio() const { return m_stadio; }
    int Fase() const;
    // Counted from 1 at every new exercise: a step that resumes after a wait
    // acts only when the exercise is still the one it started on.
    uint64_t esercizio() const { return m_esercizio; }
    bool cambioCompletato() const { return m_cambioCompletato; }

    int Unita1() const { return m_unita[0]; }
    int Unita2() const { return m_unita[1]; }
    int Lunghi1() const { return m_lunghi[0]; }
    int Lunghi2() const { return m_lunghi[1]; }
    int Piatti1() const { return m_piatti[0]; }
    int Piatti2() const { return m_piatti[1]; }
    int Addendo1() const { return m_addendo1; }
    int Addendo2() const { return m_addendo2; }
    int Totale() const { return m_addendo1 + m_addendo2; }
    // The value built in addend 1 or 2.
    int Costruito(int addendo) const;

    // Texts: the addition as shown (" 23 +  45 = " with the shared signs);
    // the solved line, which the window shows and writes in its log: the
    // addition, Spazio and the total as a plain numeral (" 23 +  45 =  68");
    // the log heading of a kind (empty when the kind is out of range).
    QString testoOperazione() const;
    QString RigaRisolta(long long totale) const;
    std::optional<QString> IntestazioneLog(int tipo) const;

    // The clips shown in a movie, as the steps returned so far left them.
    bool visibile(int filmato, const QString &clip) const;
    int visibiliDi(int filmato, const QString &prefisso) const;
    const QSet<QString> &visibili(int filmato) const { return m_visibili[filmato - 1]; }

private:
    void applica(PassiFilmato &passi, int filmato, const QString &clip, bool visibile);
    void salto(PassiFilmato &passi, int fotogramma);
    PassiFilmato completa();
    void dopoCambio();
    void finale();

    const VarianteBlocchi &m_v;
    bool m_totaleDigitato;
    Stadio m_stadio = Stadio::Addendo1;
    int m_unita[2] = {0, 0};
    int m_lunghi[2] = {0, 0};
    int m_piatti[2] = {0, 0};
    int m_addendo1 = 0;
    int m_addendo2 = 0;
    uint64_t m_esercizio = 0;
    bool m_cambioCompletato = false;
    long long m_ultimoValore = 0;
    QSet<QString> m_visibili[3];
};
