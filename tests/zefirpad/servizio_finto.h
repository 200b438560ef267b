#pragma once
// A stand-in for the Zefirpad service in tests: a TCP server on a free port
// of the loopback address that every new Zefirpad link of the program
// connects to while it exists. It sends what a test asks ("OK", touch
// reports, any bytes) and keeps every byte the program sends it.
//
// A send waits until the program's link has read it and acted on it (or
// dropped it): two sends in a row would otherwise arrive as one read, which
// the link takes as one message.
// Every wait runs the event loop (QTest::qWaitFor) and gives up after the
// given time, returning false.
#include "controls/griglia_tocco.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class FinestraEsercizio;
class PresaZefirpad;

// The Zefirpad link the frame keeps for a window (nullptr for a window
// without one).
PresaZefirpad *PresaDi(const FinestraEsercizio *finestra);

class ServizioFinto : public QObject {
    Q_OBJECT
public:
    static constexpr int AttesaPredefinita = 5000;

    ServizioFinto();
    // Closes everything and points the links back at the program's address.
    ~ServizioFinto() override;

    quint16 porta() const { return m_server.serverPort(); }

    // Waits for the program's link to be connected.
    bool AttendiConnessione(int ms = AttesaPredefinita);
    // Waits until the program has connected n times in all (a window loaded
    // again makes a new link).
    bool AttendiConnessioni(int n, int ms = AttesaPredefinita);
    bool connesso() const;
    int Connessioni() const { return m_connessioni; }

    // "OK": the answer that turns touch input over.
    bool Accendi(int ms = AttesaPredefinita) { return Invia("OK", ms); }
    // The report of a touch inside the key's zone of that grid ("BB1" for
    // key 1 of the bars).
    bool Tocca(const GrigliaTocco &griglia, int tasto, int ms = AttesaPredefinita);
    static QByteArray Rapporto(const GrigliaTocco &griglia, int tasto);
    // Any bytes, sent as one write; true once the link has handled them.
    bool Invia(const QByteArray &byte, int ms = AttesaPredefinita);
    // Sends without waiting for the link (a touch while the window is
    // inside a wait of its own).
    void InviaSenzaAttendere(const QByteArray &byte);

    // Every byte received so far, over every connection, in order.
    QByteArray Ricevuto() const { return m_ricevuto; }
    void DimenticaRicevuto() { m_ricevuto.clear(); }
    // Waits until the bytes received so far end with atteso.
    bool AttendiRicevuto(const QByteArray &atteso, int ms = AttesaPredefinita);
    // Waits until the program has closed the current connection (the end of
    // the stream has been read).
    bool AttendiFine(int ms = AttesaPredefinita);
    // The service goes away: closes the current connection.
    void ChiudiConnessione();
    // Stops listening (no service at the address from now on).
    void SmettiDiAscoltare() { m_server.close(); }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_corrente;
    QByteArray m_ricevuto;
    int m_connessioni = 0;
    bool m_fine = false;
};
