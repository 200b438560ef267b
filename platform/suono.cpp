#include "platform/suono.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
// One effect per file, owned by the application object so it is released
// while the multimedia back end still exists.
QHash<QString, QPointer<QSoundEffect>> &effetti()
{
    static QHash<QString, QPointer<QSoundEffect>> e;
    return e;
}

QSoundEffect *effetto(const QString &percorso)
{
    if (QCoreApplication::instance() == nullptr)
        return nullptr;
    const QFileInfo info(percorso);
    if (!info.isFile() || !info.isReadable())
        return nullptr;
    const QString chiave = info.absoluteFilePath();
    QPointer<QSoundEffect> &e = effetti()[chiave];
    if (!e.isNull() && e->status() == QSoundEffect::Error) {
        // A file that could not be read may have been replaced since: try again.
        e->deleteLater();
        e = nullptr;
    }
    if (e.isNull()) {
        e = new QSoundEffect(QCoreApplication::instance());
        e->setSource(QUrl::fromLocalFile(chiave));
    }
    return e.data();
}
} // namespace

void SuonaFileWav(const QString &percorso)
{
    QSoundEffect *e = effetto(percorso);
    if (e == nullptr || e->status() == QSoundEffect::Error)
        return;
    if (e->isPlaying())
        e->stop();
    // While the file is still loading, the effect plays it as soon as it is ready.
    e->play();
}

void PreparaFileWav(const QString &percorso) { effetto(percorso); }

int FileWavCaricati()
{
    int n = 0;
    for (const auto &e : std::as_const(effetti()))
        n += e.isNull() ? 0 : 1;
    return n;
}

int FileWavInCaricamento()
{
    int n = 0;
    for (const auto &e : std::as_const(effetti()))
        n += (!e.isNull() && e->status() == QSoundEffect::Loading) ? 1 : 0;
    return n;
}
