/*
 * Guards against a second running instance with one lock file per path, by default in the runtime
 * or temporary directory and named after the user; prima() tries the lock without waiting.
 */
#include "platform/istanza_unica.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString IstanzaUnica::percorsoPredefinito()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QString utente = qEnvironmentVariable("USER", QStringLiteral("utente"));
    return dir + QStringLiteral("/contarello-") + utente + QStringLiteral(".lock");
}

IstanzaUnica::IstanzaUnica(const QString &percorsoBlocco)
    : m_blocco(std::make_unique<QLockFile>(percorsoBlocco.isEmpty() ? percorsoPredefinito() : percorsoBlocco))
{
    m_blocco->setStaleLockTime(0);   // only a dead owner makes a lock stale
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::prima()
{
    // Once held, the lock is never tried again, so later calls keep returning true.
    if (!m_tenuto)
        m_tenuto = m_blocco->tryLock(0);
    return m_tenuto;
}
