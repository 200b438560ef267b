#include "frame/suoni.h"

#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/suono.h"

#include <QRegularExpression>

namespace {
std::function<void(const QString &)> &registro()
{
    static std::function<void(const QString &)> r;
    return r;
}

// Only bare names reach the file system: no folders, no way out of "suoni".
bool NomeSuonoValido(const QString &nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return valido.match(nome).hasMatch();
}

QString PercorsoSuono(const QString &nome)
{
    return PercorsoNelProgramma(QStringLiteral("suoni/") + nome + QStringLiteral(".wav"));
}
} // namespace

void RiproduciSuono(const QString &Nome)
{
    if (!SuoniAttivi)
        return;
    if (registro()) {
        const auto r = registro();
        r(Nome);
        return;
    }
    if (!NomeSuonoValido(Nome))
        return;
    SuonaFileWav(PercorsoSuono(Nome));
}

void PrecaricaSuoni()
{
    if (registro())
        return;
    for (const char *nome : {"si", "no"})
        PreparaFileWav(PercorsoSuono(QString::fromLatin1(nome)));
}

void ImpostaRegistroSuoni(std::function<void(const QString &)> r) { registro() = std::move(r); }
