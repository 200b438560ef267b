#include "platform/attendi.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
std::function<void(double)> &attesaProva()
{
    static std::function<void(double)> a;
    return a;
}

// Milliseconds left before the deadline, rounded up so a timer started with
// them never fires before it; capped to what a QTimer takes.
int millisecondiRimasti(const QDeadlineTimer &scadenza)
{
    const qint64 ns = scadenza.remainingTimeNSecs();
    if (ns <= 0)
        return 0;
    const qint64 ms = (ns + 999'999) / 1'000'000;
    return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(ms);
}
} // namespace

bool Attendi(double secondi, QObject *guardia)
{
    const QPointer<QObject> guardata(guardia);
    const auto vivo = [&] { return guardia == nullptr || !guardata.isNull(); };

    if (attesaProva()) {
        // Copy first: the test function may replace the hook while it runs.
        const auto attesa = attesaProva();
        attesa(secondi);
        return vivo();
    }

    if (!(secondi > 0) || !std::isfinite(secondi) || QCoreApplication::instance() == nullptr)
        return vivo();

    // Deadline on the monotonic clock, to the nanosecond.
    const double ns = std::min(secondi * 1e9, double(std::numeric_limits<qint64>::max() / 2));
    QDeadlineTimer scadenza(Qt::PreciseTimer);
    scadenza.setPreciseRemainingTime(0, qint64(ns), Qt::PreciseTimer);

    QEventLoop ciclo;
    QTimer sveglia;
    sveglia.setSingleShot(true);
    sveglia.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sveglia, &QTimer::timeout, &ciclo, [&] {
        const int ms = millisecondiRimasti(scadenza);
        if (ms > 0)
            sveglia.start(ms);   // woken a little early: sleep the rest
        else
            ciclo.quit();
    });
    QMetaObject::Connection fineGuardia;
    if (guardia)
        fineGuardia = QObject::connect(guardia, &QObject::destroyed, &ciclo, &QEventLoop::quit);

    sveglia.start(millisecondiRimasti(scadenza));
    // Returns when the deadline has passed, the guard is gone, or the
    // application quits. A timeout that came while an inner wait was running
    // has already asked this loop to quit: it returns as soon as the inner
    // loop gives control back.
    ciclo.exec();

    if (fineGuardia)
        QObject::disconnect(fineGuardia);
    return vivo();
}

void ImpostaAttesaProva(std::function<void(double)> attesa) { attesaProva() = std::move(attesa); }
