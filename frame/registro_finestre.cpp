#include "frame/registro_finestre.h"

#include <QHash>

namespace {
QHash<QString, CostruttoreForm> &registro()
{
    static QHash<QString, CostruttoreForm> r;
    return r;
}
} // namespace

void RegistraFinestra(const QString &nome, CostruttoreForm costruttore) { registro().insert(nome, std::move(costruttore)); }

Form *CreaFinestra(const QString &nome)
{
    const auto it = registro().constFind(nome);
    return (it != registro().constEnd() && *it) ? (*it)() : nullptr;
}

bool FinestraRegistrata(const QString &nome) { return static_cast<bool>(registro().value(nome)); }

QStringList FinestreRegistrate()
{
    QStringList r;
    for (auto it = registro().cbegin(); it != registro().cend(); ++it)
        if (*it)
            r.append(it.key());
    r.sort();
    return r;
}

CostruttoreForm SostituisciFinestra(const QString &nome, CostruttoreForm costruttore)
{
    CostruttoreForm vecchio = registro().value(nome);
    if (costruttore)
        registro().insert(nome, std::move(costruttore));
    else
        registro().remove(nome);
    return vecchio;
}
