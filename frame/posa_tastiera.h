#pragma once
// What every scanning window does with its keypads before it starts them:
// the keypad is placed over its hidden placeholder, and its scanning is set
// from the settings (stepped or automatic, and the step length).
//
// The keypads live in controls/; the set-up is a template so that the frame
// needs nothing of theirs but the two setters.
#include "frame/stato.h"

#include <QRect>

#include <concepts>
#include <cstdint>
#include <optional>

class QWidget;

// The keypad takes the width, then the top, then the left of the place (in
// pixels of the keypad's parent). The height is the keypad's own: the layout
// pass that the new width runs sets it, at once, even while the keypad is
// hidden. A null keypad is left alone.
//
// A keypad never runs past its parent's bottom: where the height its width
// gives would carry it there (on a screen wider than the window's design the
// keys grow with the width), it takes the largest width that keeps it
// inside, centred where it was. This holds from the placing on, after every
// later resize too (the window's resizer scales the keypad with the window).
void PosaTastiera(QWidget *tastiera, const QRect &posto);
// The same over a placeholder: a hidden control of the window's design that
// the resizer scales like every other one (its height is not used). The
// placeholder may lie in another container of the same window.
void PosaTastieraSu(QWidget *tastiera, const QWidget *segnaposto);

// The scanning the settings ask for: stepped when ModalitaInput is stepped
// scanning (1), and then the step length is not touched; automatic
// otherwise, with DurataPassoScansione quarter seconds a step.
struct ScansioneRichiesta {
    bool automatica = false;
    std::optional<int16_t> tempo;
};
ScansioneRichiesta ScansioneDalleImpostazioni();

template <class T>
concept TastieraConScansione = requires(T &t, bool automatica, int16_t tempo) {
    t.setScansioneAutomatica(automatica);
    t.setTempoScansione(tempo);
};

// Sets a keypad's scanning from the settings, in this order: ScansioneAutomatica,
// then (automatic only) TempoScansione. Each assignment runs the keypad's
// layout pass, which puts the highlight on its first usable key (a frozen
// numeric keypad keeps it on its next key). A null keypad is left alone.
template <TastieraConScansione T>
void ImpostaScansione(T *tastiera)
{
    if (!tastiera)
        return;
    const ScansioneRichiesta s = ScansioneDalleImpostazioni();
    tastiera->setScansioneAutomatica(s.automatica);
    if (s.tempo)
        tastiera->setTempoScansione(*s.tempo);
}
