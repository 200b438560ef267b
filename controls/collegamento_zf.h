#pragma once
// The link to the Zefirpad service: a TCP client on the loopback address
// (127.0.0.1, port 1050) that asks the service for touch reports and turns
// what it sends into touches. The service at the other end relies on these
// rules, so they stay as they are:
// - the program sends "02#REQ-TOUCH" at every activation of a Zefirpad window
//   and "02#REQ-DEFAULT" when the pupil leaves by "Esci", then closes;
// - everything one read returns is one message (no framing), but for one
//   case: "OK" followed in the same read by whole reports (three characters
//   each) is the answer and then those reports, as if they had come in the
//   next read (the service's answer and the pupil's first touch may come
//   together);
// - the exact message "OK" turns touch input over (off -> on -> off ...);
// - any other message counts only while touch input is on: fewer than two
//   characters or a third character "2" drop it; otherwise its first two
//   characters give the cell: CoorX = code - 64, CoorY = code - 64 ("A" = 1).
// Nothing here reports an error: no service, a refused connection or a
// service that goes away leave touch input off (or as it was) and the window
// goes on with its mouse and keyboard.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpSocket;

// The message rules without a socket.
class StatoTastieraZF {
public:
    enum class Esito { Scartato, Accesa, Spenta, Tocco };
    // One message: what it did. For Tocco, CoorX and CoorY are set.
    Esito Ricevi(const QByteArray &messaggio, int &CoorX, int &CoorY);
    // The messages one read holds, in order: the read itself, or the answer
    // "OK" and then the whole reports after it, as one message.
    static QList<QByteArray> Messaggi(const QByteArray &letti);
    bool TastieraCollegata() const { return m_collegata; }

private:
    bool m_collegata = false;
};

class CollegamentoZF : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 PortaPredefinita = 1050;
    // Tests point every new link at their own server (an empty host: the
    // program's own address again).
    static void ImpostaIndirizzo(const QString &host, quint16 porta);

    explicit CollegamentoZF(QObject *parent = nullptr);
    ~CollegamentoZF() override;

    // Starts connecting in the background; returns at once.
    void Apri();
    // "02#REQ-TOUCH". Made while the connection is still being made, it goes
    // out once connected; with no connection it is dropped.
    void RichiediTocco();
    // "02#REQ-DEFAULT", then a graceful close: the bytes reach the service
    // even when the window that owned the link goes away meanwhile.
    void Chiudi();

    bool TastieraCollegata() const { return m_stato.TastieraCollegata(); }
    // True once the link to the service is made; inCorso() while it is still
    // being made (tests).
    bool connesso() const;
    bool inCorso() const;

    // Reads handled so far by every link of the program: read, then every
    // message in them acted on or dropped. Tests wait for a read to be
    // handled before sending the next, since two sends in a row may arrive
    // as one read, which is one message.
    static quint64 MessaggiTrattati();

    // How long a closing link may take to hand its last bytes over before it
    // is dropped, in milliseconds.
    static constexpr int AttesaChiusuraMassima = 5000;

signals:
    // Touch input has just come on (the window shows its message, without
    // blocking the link).
    void TastieraAccesa();
    // A touch report while touch input is on.
    void Tocco(int CoorX, int CoorY);

private:
    void invia(const QByteArray &testo);
    void leggi();
    void allaConnessione();
    // Lets the socket go: it leaves this object, sends ultimo (if any),
    // closes gracefully and deletes itself (at the latest after
    // AttesaChiusuraMassima).
    void lascia(const QByteArray &ultimo);

    QTcpSocket *m_socket = nullptr;
    StatoTastieraZF m_stato;
    QByteArray m_inAttesa;   // the request made while connecting
};
