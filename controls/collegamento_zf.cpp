#include "controls/collegamento_zf.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>
#include <vector>

namespace {
QString g_host = QStringLiteral("127.0.0.1");
quint16 g_porta = CollegamentoZF::PortaPredefinita;
quint64 g_messaggiTrattati = 0;
}   // namespace

StatoTastieraZF::Esito StatoTastieraZF::Ricevi(const QByteArray &messaggio, int &CoorX, int &CoorY)
{
    if (messaggio == "OK") {
        m_collegata = !m_collegata;
        return m_collegata ? Esito::Accesa : Esito::Spenta;
    }
    if (!m_collegata || messaggio.size() < 2 || (messaggio.size() >= 3 && messaggio[2] == '2'))
        return Esito::Scartato;
    CoorX = int(static_cast<unsigned char>(messaggio[0])) - 64;
    CoorY = int(static_cast<unsigned char>(messaggio[1])) - 64;
    return Esito::Tocco;
}

QList<QByteArray> StatoTastieraZF::Messaggi(const QByteArray &letti)
{
    constexpr qsizetype lunghezzaRapporto = 3;
    const qsizetype resto = letti.size() - 2;
    if (letti.startsWith("OK") && resto > 0 && resto % lunghezzaRapporto == 0)
        return {QByteArrayLiteral("OK"), letti.mid(2)};
    return {letti};
}

void CollegamentoZF::ImpostaIndirizzo(const QString &host, quint16 porta)
{
    g_host = host.isEmpty() ? QStringLiteral("127.0.0.1") : host;
    g_porta = host.isEmpty() ? PortaPredefinita : porta;
}

CollegamentoZF::CollegamentoZF(QObject *parent) : QObject(parent) {}

CollegamentoZF::~CollegamentoZF() { lascia({}); }

bool CollegamentoZF::connesso() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

quint64 CollegamentoZF::MessaggiTrattati() { return g_messaggiTrattati; }

bool CollegamentoZF::inCorso() const
{
    return m_socket && (m_socket->state() == QAbstractSocket::HostLookupState ||
                        m_socket->state() == QAbstractSocket::ConnectingState);
}

void CollegamentoZF::Apri()
{
    // A window builds its link anew: the one before (if any) goes, and touch
    // input starts off.
    lascia({});
    m_stato = StatoTastieraZF();
    m_inAttesa.clear();
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &CollegamentoZF::allaConnessione);
    connect(m_socket, &QTcpSocket::readyRead, this, &CollegamentoZF::leggi);
    // No service, a refused connection or a service that goes away: nothing
    // is said; what waited for the connection is dropped.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (!connesso())
            m_inAttesa.clear();
    });
    m_socket->connectToHost(g_host, g_porta);
}

void CollegamentoZF::RichiediTocco() { invia(QByteArrayLiteral("02#REQ-TOUCH")); }

void CollegamentoZF::Chiudi() { lascia(QByteArrayLiteral("02#REQ-DEFAULT")); }

void CollegamentoZF::invia(const QByteArray &testo)
{
    if (!m_socket)
        return;
    switch (m_socket->state()) {
    case QAbstractSocket::ConnectedState:
        m_socket->write(testo);
        break;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        // Sent once connected, once: a later request replaces an earlier one.
        m_inAttesa = testo;
        break;
    default:
        // Not connected: dropped without a word.
        break;
    }
}

void CollegamentoZF::allaConnessione()
{
    if (!m_inAttesa.isEmpty())
        m_socket->write(std::exchange(m_inAttesa, QByteArray()));
}

void CollegamentoZF::leggi()
{
    if (!m_socket)
        return;
    struct Evento {
        StatoTastieraZF::Esito esito;
        int CoorX = 0, CoorY = 0;
    };
    // Everything the connection holds now: one message, or the answer and
    // the reports that came with it.
    std::vector<Evento> eventi;
    for (const QByteArray &messaggio : StatoTastieraZF::Messaggi(m_socket->readAll())) {
        Evento e{};
        e.esito = m_stato.Ricevi(messaggio, e.CoorX, e.CoorY);
        eventi.push_back(e);
    }
    // The window acts on it from the event loop, not from inside the socket's
    // data signal: the socket emits no further data signal while that one
    // runs, and a touch may start waits (an answer's sounds and faces) during
    // which the next touches must still arrive. A message read before the
    // link was closed (the pupil left) then does nothing.
    QMetaObject::invokeMethod(
        this,
        [io = QPointer<CollegamentoZF>(this), eventi = std::move(eventi), s = QPointer<QTcpSocket>(m_socket)] {
            for (const Evento &e : eventi) {
                if (!io || !s || s != io->m_socket)
                    break;
                if (e.esito == StatoTastieraZF::Esito::Accesa)
                    emit io->TastieraAccesa();
                else if (e.esito == StatoTastieraZF::Esito::Tocco)
                    emit io->Tocco(e.CoorX, e.CoorY);
            }
            ++g_messaggiTrattati;
        },
        Qt::QueuedConnection);
}

void CollegamentoZF::lascia(const QByteArray &ultimo)
{
    if (!m_socket)
        return;
    QTcpSocket *s = std::exchange(m_socket, nullptr);
    m_inAttesa.clear();
    disconnect(s, nullptr, this, nullptr);
    // The socket outlives its window: it hands over its last words, closes
    // gracefully (never dropping bytes not yet sent) and deletes itself once
    // closed, or after a bounded time when the service does not take them.
    s->setParent(nullptr);
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QTcpSocket::errorOccurred, s, [s] {
        if (s->state() == QAbstractSocket::UnconnectedState)
            s->deleteLater();
    });
    QTimer::singleShot(AttesaChiusuraMassima, s, [s] {
        s->abort();
        s->deleteLater();
    });
    switch (s->state()) {
    case QAbstractSocket::ConnectedState:
        if (!ultimo.isEmpty()) {
            s->write(ultimo);
            // Into the system's hands at once, also if the program ends now.
            s->flush();
        }
        s->disconnectFromHost();
        break;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        if (ultimo.isEmpty()) {
            s->abort();
            s->deleteLater();
        } else {
            // Still connecting: the last words go out once connected, alone
            // (a touch request that waited is no longer wanted).
            connect(s, &QTcpSocket::connected, s, [s, ultimo] {
                s->write(ultimo);
                s->disconnectFromHost();
            });
        }
        break;
    default:
        s->deleteLater();
        break;
    }
}
