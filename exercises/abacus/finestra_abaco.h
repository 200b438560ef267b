#pragma once
// What the three abacus windows share: the abacus movie in its player over a
// hidden placeholder, the bead model with the rules of the window's input,
// the exchange animation, the log heading, the addition drawn by the kind's
// generator and written with the number pattern. The mouse, scanning and
// Zefirpad windows add their own controls and handlers.
//
// An exchange under way is finished at once when the window starts a new
// addition, reloads the movie or is left, so that no fade outlives the abacus
// it belongs to.
#include "exercises/abacus/modello_abaco.h"
#include "frame/finestra_esercizio.h"

#include <QRect>

class AnimazioneCambio;
class QLabel;
class ShockwaveFlash;

class FinestraAbaco : public FinestraEsercizio {
    Q_OBJECT
public:
    static constexpr int LarghezzaProgetto = 10800;
    static constexpr int AltezzaProgetto = 7830;

    // label1: the designed place of the movie's placeholder (twips).
    FinestraAbaco(const QString &nome, const RegoleAbaco &regole, const QRect &label1, const Opzioni &opzioni);
    ~FinestraAbaco() override;

    void Form_Unload() override;

    // The options every abacus window starts from (background, exit to the
    // main menu, pointer setting at every load).
    static Opzioni OpzioniAbaco();

    QLabel *Label1() const { return m_label1; }
    ShockwaveFlash *ShockwaveFlash1() const { return m_flash; }
    const ModelloAbaco &modello() const { return m_modello; }
    AnimazioneCambio *animazione() const { return m_animazione; }
    bool cambioInCorso() const;

protected:
    // Activation, first steps: the player over the placeholder, the log
    // heading, the movie loaded anew, pending events once. False when the
    // window was left meanwhile.
    bool PreparaFilmato();
    // Draws the addition of TipoEsercizio (kind 1 for a kind the abacus does
    // not have, as the reset lays it out) and returns its text: each addend
    // with FormatoNumero, SegnoPiu between, SegnoUguale after.
    static QString NuovaAddizione();
    // Finishes an exchange under way at once.
    void FinisciCambio();

    void PrimaDiUscire() override;

    ModelloAbaco m_modello;
    AnimazioneCambio *m_animazione;

private:
    QLabel *m_label1;
    ShockwaveFlash *m_flash;
};
