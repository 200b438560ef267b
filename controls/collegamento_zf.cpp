#include "controls/collegamento_zf.h"

#include <QTcpSocket>

namespace {
QString g_host = QStringLiteral("127.0.0.1");
quint16 g_porta = CollegamentoZF::PortaPredefinita;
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

void CollegamentoZF::ImpostaIndirizzo(const QString &host, quint16 porta)
{
    g_host = host.isEmpty() ? QStringLiteral("127.0.0.1") : host;
    g_porta = host.isEmpty() ? PortaPredefinita : porta;
}

CollegamentoZF::CollegamentoZF(QObject *parent) : QObject(parent) {}

CollegamentoZF::~CollegamentoZF() = default;

// Placeholder: the link's socket work comes next; until then the link is
// never connected and every request is dropped.
void CollegamentoZF::Apri() {}
void CollegamentoZF::RichiediTocco() {}
void CollegamentoZF::Chiudi() {}
void CollegamentoZF::invia(const QByteArray &) {}
void CollegamentoZF::leggi() {}
