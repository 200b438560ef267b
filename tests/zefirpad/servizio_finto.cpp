#include "servizio_finto.h"

#include "controls/collegamento_zf.h"
#include "controls/finestra_zf.h"
#include "frame/finestra_esercizio.h"

#include <QHostAddress>
#include <QTest>

PresaZefirpad *PresaDi(const FinestraEsercizio *finestra)
{
    return finestra ? dynamic_cast<PresaZefirpad *>(finestra->presaTocco()) : nullptr;
}

ServizioFinto::ServizioFinto()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    CollegamentoZF::ImpostaIndirizzo(QStringLiteral("127.0.0.1"), m_server.serverPort());
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            s->setParent(this);
            m_corrente = s;
            m_fine = false;
            ++m_connessioni;
            connect(s, &QTcpSocket::readyRead, this, [this, s] { m_ricevuto += s->readAll(); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                m_ricevuto += s->readAll();
                if (s == m_corrente)
                    m_fine = true;
            });
        }
    });
}

ServizioFinto::~ServizioFinto()
{
    CollegamentoZF::ImpostaIndirizzo(QString(), 0);
    m_server.close();
}

bool ServizioFinto::AttendiConnessione(int ms)
{
    return QTest::qWaitFor([&] { return connesso(); }, ms);
}

bool ServizioFinto::AttendiConnessioni(int n, int ms)
{
    return QTest::qWaitFor([&] { return m_connessioni >= n && connesso(); }, ms);
}

bool ServizioFinto::connesso() const
{
    return m_corrente && m_corrente->state() == QAbstractSocket::ConnectedState && !m_fine;
}

QByteArray ServizioFinto::Rapporto(const GrigliaTocco &griglia, int tasto)
{
    return QByteArray::fromStdString(griglia.Rapporto(tasto));
}

bool ServizioFinto::Tocca(const GrigliaTocco &griglia, int tasto, int ms)
{
    return Invia(Rapporto(griglia, tasto), ms);
}

void ServizioFinto::InviaSenzaAttendere(const QByteArray &byte)
{
    if (!connesso())
        return;
    m_corrente->write(byte);
    m_corrente->flush();
}

bool ServizioFinto::Invia(const QByteArray &byte, int ms)
{
    if (!connesso())
        return false;
    const quint64 letti = CollegamentoZF::MessaggiTrattati();
    InviaSenzaAttendere(byte);
    return QTest::qWaitFor([&] { return CollegamentoZF::MessaggiTrattati() > letti; }, ms);
}

bool ServizioFinto::AttendiRicevuto(const QByteArray &atteso, int ms)
{
    return QTest::qWaitFor([&] { return m_ricevuto.endsWith(atteso); }, ms);
}

bool ServizioFinto::AttendiFine(int ms)
{
    return QTest::qWaitFor([&] { return m_fine; }, ms);
}

void ServizioFinto::ChiudiConnessione()
{
    if (m_corrente)
        m_corrente->disconnectFromHost();
}
