#include "tests/support.h"

#include "frame/casuale.h"
#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

void StatoPulito::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    AzzeraStatoCondiviso();
    ImpostaCartellaProgramma(dir.path());
    ImpostaSorgenteCasuale({});
    InizializzaCasuale(12345u);
}

void StatoPulito::TearDown()
{
    ImpostaCartellaProgramma(QString());
    ImpostaSorgenteCasuale({});
    AzzeraStatoCondiviso();
}

QString StatoPulito::scriviFile(const QString &nome, const QByteArray &contenuto)
{
    const QString percorso = dir.filePath(nome);
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << percorso.toStdString();
    f.write(contenuto);
    return percorso;
}

void ScaricaFinestreDiProva()
{
    GestoreFinestre::istanza().scaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
