#include "platform/cartella.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &cartellaImposta()
{
    static QString c;
    return c;
}
} // namespace

QString CartellaProgramma()
{
    if (!cartellaImposta().isEmpty())
        return cartellaImposta();
    return QCoreApplication::applicationDirPath();
}

void ImpostaCartellaProgramma(const QString &cartella) { cartellaImposta() = cartella; }

QString PercorsoNelProgramma(const QString &nome)
{
    QString c = CartellaProgramma();
    if (!c.endsWith(QLatin1Char('/')))
        c += QLatin1Char('/');
    return c + nome;
}
