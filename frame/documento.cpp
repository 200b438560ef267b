#include "frame/documento.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
std::function<bool(const QUrl &)> &apritore()
{
    static std::function<bool(const QUrl &)> a;
    return a;
}
} // namespace

void ImpostaApritoreDocumenti(std::function<bool(const QUrl &)> a) { apritore() = std::move(a); }

void ApriDocumento(Form *, const QString &Percorso)
{
    // A missing document is not handed to the desktop, whose viewer would
    // answer with an error window of its own.
    const QFileInfo info(Percorso);
    if (Percorso.isEmpty() || !info.isFile())
        return;
    const QUrl indirizzo = QUrl::fromLocalFile(info.absoluteFilePath());
    if (apritore())
        apritore()(indirizzo);
    else
        QDesktopServices::openUrl(indirizzo);
}
