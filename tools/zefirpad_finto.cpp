// A stand-in for the Zefirpad service, for trying the Zefirpad windows
// without the device and for screenshot runs. It is a development tool, not
// part of the program.
//
//   zefirpad_finto [--port N] [--griglia barre|blocchi|abaco]
//                  [--ok-solo-primo | --senza-ok] [--pausa MS] [--script FILE]
//
// It listens on 127.0.0.1 (port 1050 unless --port), answers "OK" to every
// "02#REQ-TOUCH" (to the first of each connection only, with
// --ok-solo-primo; to none, with --senza-ok, so that the script sends the
// answer itself, for instance "=OKHR1": the answer and a touch in one write)
// and logs every byte it receives or sends with the time.
// It reads commands, one a line, from the console, or from FILE ("-" is the
// standard input, so a script can be piped in):
//   7            the touch report of key 7 of the grid ("HG1" for the bars)
//   =TEXT        TEXT sent as it is ("=OK", "=WV2", "=BB1BB1")
//   attendi MS   waits MS milliseconds (once what came before is sent)
//   attendi-richiesta  waits for the window's next touch request (after
//                the key sheet, the window asks again)
//   esci         ends the tool (once everything before it is sent)
//   # ...        a comment
// Key reports wait until a window is connected and its touch input is on
// (this tool answered "OK" to it an odd number of times; with --senza-ok,
// until a window is connected); raw text waits for a connection only. Two
// sends are at least --pausa milliseconds apart (default 200), since the
// program takes everything one read returns as one message.
#include "controls/griglia_tocco.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

const QByteArray kRichiestaTocco = QByteArrayLiteral("02#REQ-TOUCH");
const QByteArray kRichiestaDefault = QByteArrayLiteral("02#REQ-DEFAULT");

void Scrivi(const QString &riga)
{
    const QString ora = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    std::fprintf(stdout, "[%s] %s\n", qPrintable(ora), qPrintable(riga));
    std::fflush(stdout);
}

QString Leggibile(const QByteArray &byte)
{
    QString r;
    for (char c : byte) {
        const auto u = static_cast<unsigned char>(c);
        r += (u >= 32 && u < 127) ? QString(QChar(u)) : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return r;
}

class Servizio : public QObject {
public:
    Servizio(const GrigliaTocco &griglia, bool okSoloPrimo, bool senzaOK, int pausa)
        : m_griglia(griglia), m_okSoloPrimo(okSoloPrimo), m_senzaOK(senzaOK), m_pausa(pausa)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &Servizio::nuovaConnessione);
        connect(&m_passo, &QTimer::timeout, this, &Servizio::passo);
        m_passo.start(20);
        m_ultimoInvio.start();
    }

    bool ascolta(quint16 porta)
    {
        if (!m_server.listen(QHostAddress::LocalHost, porta)) {
            Scrivi(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(porta).arg(m_server.errorString()));
            return false;
        }
        Scrivi(QStringLiteral("listening on 127.0.0.1:%1, grid of %2 keys").arg(porta).arg(m_griglia.numeroTasti()));
        return true;
    }

    void aggiungiRiga(const QString &riga) { m_righe.append(riga.trimmed()); }

private:
    void nuovaConnessione()
    {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            s->setParent(this);
            m_corrente = s;
            m_ricevuto.clear();
            m_accesa = false;
            m_richieste = 0;
            Scrivi(QStringLiteral("window connected from port %1").arg(s->peerPort()));
            connect(s, &QTcpSocket::readyRead, this, [this, s] { leggi(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                Scrivi(QStringLiteral("window closed the link"));
                if (s == m_corrente)
                    m_coda.clear();
                s->deleteLater();
            });
        }
    }

    bool connesso() const { return m_corrente && m_corrente->state() == QAbstractSocket::ConnectedState; }

    void leggi(QTcpSocket *s)
    {
        const QByteArray byte = s->readAll();
        Scrivi(QStringLiteral("<- %1 (%2 bytes)").arg(Leggibile(byte)).arg(byte.size()));
        if (s != m_corrente)
            return;
        // The requests in what has come so far, in order (a read may hold
        // several, or part of one).
        m_ricevuto += byte;
        for (;;) {
            const qsizetype t = m_ricevuto.indexOf(kRichiestaTocco);
            const qsizetype d = m_ricevuto.indexOf(kRichiestaDefault);
            if (t < 0 && d < 0)
                break;
            if (t >= 0 && (d < 0 || t < d)) {
                m_ricevuto.remove(0, t + kRichiestaTocco.size());
                ++m_richieste;
                if (!m_senzaOK && (m_richieste == 1 || !m_okSoloPrimo)) {
                    m_coda.prepend(QByteArrayLiteral("OK"));
                    m_accesa = !m_accesa;
                }
            } else {
                m_ricevuto.remove(0, d + kRichiestaDefault.size());
                m_accesa = false;
            }
        }
        if (m_ricevuto.size() > 64)
            m_ricevuto = m_ricevuto.right(16);
    }

    void passo()
    {
        // One send per pause.
        if (!m_coda.isEmpty() && connesso() && m_ultimoInvio.elapsed() >= m_pausa) {
            const QByteArray b = m_coda.takeFirst();
            m_corrente->write(b);
            m_corrente->flush();
            m_ultimoInvio.restart();
            Scrivi(QStringLiteral("-> %1").arg(Leggibile(b)));
        }
        while (!m_righe.isEmpty() && !m_attesa.isValid()) {
            if (!eseguiRiga(m_righe.first()))
                return;
            m_righe.removeFirst();
        }
        if (m_attesa.isValid() && m_attesa.hasExpired(m_durataAttesa))
            m_attesa.invalidate();
    }

    // False while the line has to wait.
    bool eseguiRiga(const QString &riga)
    {
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            return true;
        if (riga.startsWith(QLatin1Char('='))) {
            if (!connesso())
                return false;
            m_coda.append(riga.mid(1).toLatin1());
            return true;
        }
        const QStringList parti = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parti.first() == QLatin1String("attendi-richiesta")) {
            if (m_richiestaAttesa < 0)
                m_richiestaAttesa = m_richieste + 1;
            if (m_richieste < m_richiestaAttesa)
                return false;
            m_richiestaAttesa = -1;
            return true;
        }
        if (parti.first() == QLatin1String("attendi")) {
            // Counted from the moment what came before has gone out.
            if (!m_coda.isEmpty() && connesso())
                return false;
            m_durataAttesa = parti.value(1).toInt();
            m_attesa.start();
            return true;
        }
        if (parti.first() == QLatin1String("esci")) {
            if (!m_coda.isEmpty() && connesso())
                return false;
            Scrivi(QStringLiteral("bye"));
            QCoreApplication::exit(0);
            return false;
        }
        bool numero = false;
        const int tasto = riga.toInt(&numero);
        if (!numero || tasto < 1 || tasto > m_griglia.numeroTasti()) {
            Scrivi(QStringLiteral("not understood: %1 (a key 1-%2, =TEXT, attendi MS, attendi-richiesta, esci)")
                       .arg(riga)
                       .arg(m_griglia.numeroTasti()));
            return true;
        }
        if (!connesso() || !(m_accesa || m_senzaOK) || !m_coda.isEmpty())
            return false;
        m_coda.append(QByteArray::fromStdString(m_griglia.Rapporto(tasto)));
        return true;
    }

    const GrigliaTocco &m_griglia;
    const bool m_okSoloPrimo;
    const bool m_senzaOK;
    const int m_pausa;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_corrente;
    QByteArray m_ricevuto;
    bool m_accesa = false;
    int m_richieste = 0;
    int m_richiestaAttesa = -1;
    QList<QByteArray> m_coda;
    QStringList m_righe;
    QTimer m_passo;
    QElapsedTimer m_ultimoInvio;
    QElapsedTimer m_attesa;
    qint64 m_durataAttesa = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A stand-in for the Zefirpad service."));
    p.addHelpOption();
    p.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on (1050)."), QStringLiteral("N"),
                 QStringLiteral("1050")});
    p.addOption({QStringLiteral("griglia"), QStringLiteral("Grid of the keys: barre, blocchi or abaco."),
                 QStringLiteral("NAME"), QStringLiteral("barre")});
    p.addOption({QStringLiteral("ok-solo-primo"), QStringLiteral("Answer \"OK\" to the first touch request only.")});
    p.addOption({QStringLiteral("senza-ok"),
                 QStringLiteral("Answer no touch request (the script sends \"OK\" itself).")});
    p.addOption({QStringLiteral("pausa"), QStringLiteral("Milliseconds between two sends (200)."),
                 QStringLiteral("MS"), QStringLiteral("200")});
    p.addOption({QStringLiteral("script"), QStringLiteral("Commands from FILE (\"-\": standard input)."),
                 QStringLiteral("FILE")});
    p.process(app);

    const QString nome = p.value(QStringLiteral("griglia"));
    const GrigliaTocco *griglia = nome == QLatin1String("blocchi") ? &GrigliaBlocchi()
                                  : nome == QLatin1String("abaco") ? &GrigliaAbaco()
                                  : nome == QLatin1String("barre") ? &GrigliaBarreNumeri()
                                                                   : nullptr;
    if (!griglia) {
        std::fprintf(stderr, "--griglia: barre, blocchi or abaco\n");
        return 2;
    }
    Servizio servizio(*griglia, p.isSet(QStringLiteral("ok-solo-primo")), p.isSet(QStringLiteral("senza-ok")),
                      p.value(QStringLiteral("pausa")).toInt());
    if (!servizio.ascolta(quint16(p.value(QStringLiteral("port")).toUInt())))
        return 1;

    const QString script = p.value(QStringLiteral("script"));
    if (!script.isEmpty() && script != QLatin1String("-")) {
        QFile f(script);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(script));
            return 2;
        }
        for (const QByteArray &riga : f.readAll().split('\n'))
            servizio.aggiungiRiga(QString::fromUtf8(riga));
    } else {
        // The console (or a piped script), line by line as it comes.
        auto *notifica = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        auto parziale = std::make_shared<QByteArray>();
        QObject::connect(notifica, &QSocketNotifier::activated, &app, [&servizio, notifica, parziale] {
            char buf[4096];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                notifica->setEnabled(false);
                if (!parziale->isEmpty())
                    servizio.aggiungiRiga(QString::fromUtf8(*parziale));
                return;
            }
            *parziale += QByteArray(buf, n);
            qsizetype i;
            while ((i = parziale->indexOf('\n')) >= 0) {
                servizio.aggiungiRiga(QString::fromUtf8(parziale->left(i)));
                parziale->remove(0, i + 1);
            }
        });
    }
    return app.exec();
}
