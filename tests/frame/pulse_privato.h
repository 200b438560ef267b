#pragma once
// A PulseAudio daemon of the test's own: private runtime folder and socket, a
// null sink "ci" whose monitor the test records with parec. Nothing reaches
// the user's daemon or another test's: this process is pointed at the private
// socket alone, and the daemon is stopped by its process id.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

class PulsePrivato {
public:
    static constexpr int FrequenzaRegistrazione = 44100;

    PulsePrivato();
    ~PulsePrivato();
    PulsePrivato(const PulsePrivato &) = delete;
    PulsePrivato &operator=(const PulsePrivato &) = delete;

    // The program this machine lacks for a real sound test ("pulseaudio" or
    // "parec"), or an empty text when both are there.
    static QString ProgrammaMancante();

    // Starts the daemon (again, on the same socket, after Ferma) and waits
    // until it listens. Returns an empty text, or what went wrong.
    QString Avvia();
    // Stops the recording and the daemon, each by its process id.
    void Ferma();
    // Points this process's sound at the daemon: the sound link is closed, so
    // the next sound connects here. The destructor restores the environment.
    void UsaPerLeTest();

    // Records the null sink's monitor (16-bit mono) until FermaRegistrazione,
    // which returns the samples (full scale = 1).
    QString AvviaRegistrazione();
    std::vector<float> FermaRegistrazione();

    QString Registro() const; // the daemon's messages, for failures

private:
    QTemporaryDir dir;
    QProcess demone;
    QProcess registratore;
    QByteArray registroDemone;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> ambientePrima;
};
