#!/usr/bin/env python3
"""Writes the two feedback sounds of Contarello: suoni/si.wav and suoni/no.wav.

"si" is a cheerful rising chime (C6, E6, G6), "no" a soft falling two-note tone
(G4, E4), gentle rather than scolding. Both are 16-bit PCM, mono, 22 050 Hz,
under 0.8 seconds. Pure standard library, no randomness: the same bytes every run.

Usage: python3 tools/genera_suoni.py [output folder]   (default: assets/suoni)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050


def nota(freq, inizio, durata, volume, attacco, decadimento, armoniche):
    """One note as (start sample, list of float samples).

    attacco: seconds of the soft rise; decadimento: time constant of the
    exponential fade; armoniche: (multiple, weight) pairs added to the sine.
    The last 15 ms fall smoothly to zero so the note never clicks.
    """
    n = int(durata * RATE)
    coda = int(0.015 * RATE)
    campioni = []
    for i in range(n):
        t = i / RATE
        onda = math.sin(2 * math.pi * freq * t)
        for multiplo, peso in armoniche:
            onda += peso * math.sin(2 * math.pi * freq * multiplo * t)
        inviluppo = min(1.0, t / attacco) * math.exp(-t / decadimento)
        if i >= n - coda:
            inviluppo *= 0.5 * (1 + math.cos(math.pi * (i - (n - coda)) / coda))
        campioni.append(volume * inviluppo * onda)
    return int(inizio * RATE), campioni


def mescola(note, durata_totale):
    out = [0.0] * int(durata_totale * RATE)
    for inizio, campioni in note:
        for i, c in enumerate(campioni):
            if inizio + i < len(out):
                out[inizio + i] += c
    picco = max(abs(c) for c in out)
    if picco > 0.95:
        out = [c * 0.95 / picco for c in out]
    return out


def scrivi(percorso, campioni):
    with wave.open(percorso, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(c * 32767))) for c in campioni))


def suono_si():
    # A bell-like chime: a little octave and twelfth over the fundamental.
    campana = ((2, 0.25), (3, 0.08))
    note = [
        nota(1046.50, 0.00, 0.30, 0.30, 0.004, 0.10, campana),   # C6
        nota(1318.51, 0.11, 0.30, 0.30, 0.004, 0.10, campana),   # E6
        nota(1567.98, 0.22, 0.45, 0.34, 0.004, 0.16, campana),   # G6, held a little longer
    ]
    return mescola(note, 0.67)


def suono_no():
    # Two low, round notes falling a minor third: a kind "oh-oh".
    morbido = ((2, 0.12),)
    note = [
        nota(392.00, 0.00, 0.26, 0.40, 0.03, 0.20, morbido),     # G4
        nota(329.63, 0.24, 0.40, 0.40, 0.03, 0.15, morbido),     # E4
    ]
    return mescola(note, 0.64)


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "suoni")
    os.makedirs(cartella, exist_ok=True)
    scrivi(os.path.join(cartella, "si.wav"), suono_si())
    scrivi(os.path.join(cartella, "no.wav"), suono_no())


if __name__ == "__main__":
    main()
