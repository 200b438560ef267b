#pragma once
// The hundred square: 100 cells, the cell of index n standing for the number
// n (row r holds 10r to 10r + 9, so the units run along the top row and the
// tens down the left column). A question shows an addition a + b = and the
// pupil clicks the cell of its result.
//
// The model decides everything that is not a widget: the five kinds of
// question and their draws, the question's text, which number every cell
// shows at each level, the check of a clicked cell with the cells already
// clicked wrongly, and the log heading and line. The window owns the cells
// and copies what the model says.
#include <QString>

#include <array>
#include <cstdint>

// How much help the square gives (the check mark of the menu "Tabella").
enum class LivelloTabella {
    Facile,     // "facile": every cell shows its number
    Media,      // "media": the top row and the left column
    Difficile,  // "difficile": no cell shows a number
};

// What a cell shows of the current question.
enum class StatoCella {
    Libera,     // clickable, RGB(192, 255, 255)
    Sbagliata,  // clicked wrongly: RGB(255, 0, 0), no longer clickable
    Giusta,     // the result, found: RGB(0, 255, 0)
};

class ModelloTabella {
public:
    static constexpr int NumeroCelle = 100;

    // The kinds of question (TipoEsercizio, the index of the menu's button).
    enum Tipo : int16_t {
        UnaUnita = 0,      // "Aggiungi un'unità": a = R(98), b = 1
        UnaDecina = 1,     // "Aggiungi una decina": a = R(90), b = 10
        PiuUnita = 5,      // "Aggiungi più unità": a = R(90), b = R(10)
        PiuDecine = 6,     // "Aggiungi più decine": a = R(90), b = 10 R(10), while a + b > 99 drawn again
        Contarello = 10,   // "Contarello": a = R(99), b = R(99), while a + b > 99 drawn again
    };
    static bool TipoValido(int tipo);

    // ---- questions
    // One per kind: a and b drawn (a first, then b; for kinds 6 and 10 both
    // again while the sum passes 99), the question opened with every cell
    // free. The result also lands in the shared NumeroDaTrovare.
    void Es_Caso0();
    void Es_Caso1();
    void Es_Caso5();
    void Es_Caso6();
    void Es_Caso10();
    // The question of a kind. The hundred-square menu sends only the five
    // kinds above; any other value asks a question of kind 0, the first of
    // the menu, rather than leave the last one open.
    void NuovaDomanda(int tipo);

    bool haDomanda() const { return m_haDomanda; }
    int a() const { return m_a; }
    int b() const { return m_b; }
    // The result: the index of the cell to click, always from 0 to 99.
    int NumeroDaTrovare() const { return m_a + m_b; }

    // ---- cells
    // The caption of cell n at a level: its number in the leading-blank form
    // (" 7") where the level shows it, empty elsewhere.
    static QString DidascaliaCella(int n, LivelloTabella livello);
    // Whether a level shows the number of cell n.
    static bool CellaNumerata(int n, LivelloTabella livello);

    // ---- answers
    enum class Esito { Giusta, Sbagliata, Ignorata };
    // A click on cell indice. Right: the question is solved, the cell turns
    // green and no cell takes a click any more. Wrong: that cell turns red
    // and takes no further click; the question stays open. A click that the
    // square would not take (a red cell, a solved question, no question, an
    // index outside 0 to 99) is Ignorata and changes nothing.
    Esito Clic(int indice);
    bool risolta() const { return m_risolta; }
    StatoCella stato(int indice) const;
    // Whether a cell takes a click.
    bool cliccabile(int indice) const;
    int errori() const { return m_errori; }

    // ---- texts
    // A number in the leading-blank form: one blank, then the digits.
    static QString ConSpazio(int numero);
    // The question: a, SegnoPiu, b, SegnoUguale (" 5 +  1 = ").
    QString domanda() const;
    // The log line of a right click (the frame adds CR LF): the question,
    // then the clicked index in the leading-blank form (" 5 +  1 =  6").
    QString RigaLog(int indice) const;
    // The log heading: CR LF, the text of key "0040", CR LF, CR LF.
    static QString IntestazioneLog();

private:
    void apri(int a, int b);

    int m_a = 0;
    int m_b = 0;
    bool m_haDomanda = false;
    bool m_risolta = false;
    int m_errori = 0;
    std::array<StatoCella, NumeroCelle> m_celle{};
};
