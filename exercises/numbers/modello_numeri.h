#pragma once
// The number-column exercise that the six number windows share, whatever
// their input: one written addition at a time with one number missing, the
// total (FormNumeriTotale...) or the second addend (FormNumeriAddendo...).
//
// The model decides everything that is not a widget: which generator and
// which longest answer a level has, the addition (drawn by the generator of
// the level into the shared Totale, Addendo1, Addendo2), the question, the
// check of the pupil's number, the completed operation and the log heading
// and line. The windows own the controls and copy what the model says.
//
// Numbers are written with the shared pattern FormatoNumero ("# ##0"): a
// number below 1 000 gets one leading blank, a longer one a blank before its
// last three digits (7 gives " 7", 1234 gives "1 234").
#include "frame/numeri.h"

#include <QString>

#include <cstdint>

// What the pupil looks for.
enum class TipoNumeri {
    Totale,    // the total: levels 1 to 27
    Addendo,   // the missing second addend: levels 1 to 4
};

class ModelloNumeri {
public:
    explicit ModelloNumeri(TipoNumeri tipo);

    TipoNumeri tipo() const { return m_tipo; }

    // ---- levels (the values of TipoEsercizio the number menu writes)
    // How many levels the kind has: 27 (total) or 4 (addend).
    static int NumeroLivelli(TipoNumeri tipo);
    static bool LivelloValido(TipoNumeri tipo, int livello);
    // The longest answer the pupil may type (the answer box's MaxLength):
    // total 1 to 9 and every addend level 2, total 10 to 18 3, total 19 to
    // 27 5. A level the kind does not have is drawn as its first level
    // (see NuovaAddizione) and gets that level's length.
    static int16_t LunghezzaMassima(TipoNumeri tipo, int livello);

    // ---- additions
    // Draws a new addition with the generator of the level (it lands in the
    // shared Totale, Addendo1 and Addendo2 too) and opens it: not solved. A
    // level the kind does not have draws as level 1 (the smallest numbers)
    // rather than leave the last addition standing.
    void NuovaAddizione(int livello);
    bool haAddizione() const { return m_haAddizione; }
    // How many additions have been drawn since the model was made.
    int addizioniDisegnate() const { return m_addizioni; }
    int addendo1() const { return m_addendo1; }
    int addendo2() const { return m_addendo2; }
    int totale() const { return m_totale; }
    // The level of the addition on show (after the fallback).
    int livello() const { return m_livello; }
    // The answer box's MaxLength for the addition on show.
    int16_t lunghezzaMassima() const { return LunghezzaMassima(m_tipo, m_livello); }

    // The sought number: Totale or Addendo2.
    int numeroCercato() const;

    // ---- answers
    // True when the confirmed value is the sought number (012 is 12; a value
    // with decimals or beyond the range is simply wrong). Changes nothing.
    bool Verifica(const Valuta &valore) const;
    bool Verifica(long long valore) const;
    // Checks an answer and, when right, marks the addition solved. A solved
    // addition (or none at all) takes no further answer: the result is
    // Ignorata and nothing changes.
    enum class Esito { Giusta, Sbagliata, Ignorata };
    Esito Rispondi(const Valuta &valore);
    Esito Rispondi(long long valore);
    bool risolta() const { return m_risolta; }

    // ---- texts
    // A number with the shared pattern FormatoNumero ("# ##0" when unset).
    static QString Formatta(long long numero);
    // The question: "Addendo1 + Addendo2 = " for the total (" 7 +  5 = "),
    // "Addendo1 + ____ = Totale" for the addend (" 7 + ____ =  12").
    QString domanda() const;
    // The completed operation written out in full: Addendo1 + Addendo2 =
    // Totale, every number with the pattern (" 7 +  5 =  12").
    QString operazioneCompleta() const;
    // The question followed by Spazio and the answer as the entry box shows
    // it (the total windows with an entry box): " 7 +  5 =  12".
    QString OperazioneConRisposta(const QString &numeroFormattato) const;
    // The completed operation a window shows after a right answer: the total
    // with an entry box appends the box's text to the question; the addend
    // windows (and the Zefirpad windows, which have no entry box) write the
    // whole operation out.
    QString OperazioneRisolta(const QString &numeroFormattato, bool conCasellaNumerica) const;

    // The log heading: CR LF, TitoloEsercizio, CR LF, CR LF.
    static QString IntestazioneLog();
    // The log line of a solved addition (the frame adds CR LF): the completed
    // operation as the window shows it.
    static QString RigaLog(const QString &operazioneCompletata) { return operazioneCompletata; }

    // The Zefirpad windows' answer box after a right answer: the value with
    // the pattern "### ###" (" 7", " 12", "1 234"; a single blank for 0).
    static QString RispostaZefirpad(long long valore);

    // The literal of the addend question in place of the missing number.
    static QString SegnapostoAddendo() { return QStringLiteral(" + ____ = "); }

private:
    TipoNumeri m_tipo;
    int m_livello = 1;
    int m_addendo1 = 0;
    int m_addendo2 = 0;
    int m_totale = 0;
    bool m_haAddizione = false;
    bool m_risolta = false;
    int m_addizioni = 0;
};
