#pragma once
// Sounds for the sound tests: WAV files written on the spot, and what a
// recording of the sound server's output holds (when sounds start, at which
// pitch).
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <vector>

namespace suoni_prova {

// A PCM WAV file; campioni holds whole frames.
inline QByteArray Wav(const QByteArray &campioni, quint16 canali = 1, quint32 frequenza = 22050,
                      quint16 bit = 16, quint16 codice = 1)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    const quint16 allineamento = quint16(canali * (bit / 8));
    s.writeRawData("RIFF", 4);
    s << quint32(36 + campioni.size());
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << codice << canali << frequenza << quint32(frequenza * allineamento) << allineamento << bit;
    s.writeRawData("data", 4);
    s << quint32(campioni.size());
    s.writeRawData(campioni.constData(), int(campioni.size()));
    return b;
}

// 16-bit mono: `silenzioMs` of silence, then a sine tone of `hz` for `durataMs`
// (5 ms fades at both ends, peak 0.3 of full scale), then 10 ms of silence.
inline QByteArray Tono(double hz, int durataMs, int silenzioMs = 20, int frequenza = 22050)
{
    const int prima = frequenza * silenzioMs / 1000;
    const int tono = frequenza * durataMs / 1000;
    const int dopo = frequenza / 100;
    const int sfumatura = frequenza / 200;
    QByteArray campioni;
    QDataStream s(&campioni, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < prima; ++i)
        s << qint16(0);
    for (int i = 0; i < tono; ++i) {
        const double inviluppo = std::min({1.0, double(i) / sfumatura, double(tono - 1 - i) / sfumatura});
        s << qint16(std::lround(0.3 * 32767 * inviluppo * std::sin(2 * M_PI * hz * i / frequenza)));
    }
    for (int i = 0; i < dopo; ++i)
        s << qint16(0);
    return Wav(campioni, 1, quint32(frequenza));
}

// Amplitude (0 to 1 of full scale) of the sine at `hz` in samples [da, da + n)
// of a recording at `frequenza`, through a Hann window.
inline double Ampiezza(const std::vector<float> &x, size_t da, size_t n, double hz, int frequenza)
{
    if (da + n > x.size())
        return 0;
    double re = 0, im = 0, pesi = 0;
    for (size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n - 1));
        const double a = 2 * M_PI * hz * double(i) / frequenza;
        re += w * x[da + i] * std::cos(a);
        im += w * x[da + i] * std::sin(a);
        pesi += w;
    }
    return 2 * std::sqrt(re * re + im * im) / pesi;
}

// Where sounds start: sample indices at which the level (root mean square of
// 5 ms windows) rises above `soglia` after at least `silenzioMs` below it.
inline std::vector<size_t> Attacchi(const std::vector<float> &x, int frequenza, double soglia = 0.05,
                                    int silenzioMs = 30)
{
    const size_t finestra = size_t(frequenza / 200);
    const int quiete = silenzioMs / 5;
    std::vector<size_t> attacchi;
    int sotto = quiete;
    for (size_t inizio = 0; inizio + finestra <= x.size(); inizio += finestra) {
        double somma = 0;
        for (size_t i = inizio; i < inizio + finestra; ++i)
            somma += double(x[i]) * x[i];
        if (std::sqrt(somma / double(finestra)) > soglia) {
            if (sotto >= quiete)
                attacchi.push_back(inizio);
            sotto = 0;
        } else {
            ++sotto;
        }
    }
    return attacchi;
}

} // namespace suoni_prova
