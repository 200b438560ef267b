#include "frame/posa_tastiera.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A new width, and the keypad's layout pass at once: a hidden widget hears
// of its new size only when it is shown, so the keypad lays itself out now,
// as a shown one does, and its height is known at once (the highlight set up
// before the showing stays).
void ImpostaLarghezza(QWidget *tastiera, int larghezza)
{
    const QSize prima = tastiera->size();
    tastiera->resize(larghezza, tastiera->height());
    if (tastiera->testAttribute(Qt::WA_PendingResizeEvent)) {
        tastiera->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent e(tastiera->size(), prima);
        QCoreApplication::sendEvent(tastiera, &e);
    }
}

// Narrower, centred where it was, when it runs past its parent's bottom.
void TieniNelContenitore(QWidget *tastiera)
{
    const QWidget *contenitore = tastiera->parentWidget();
    if (!contenitore)
        return;
    const int spazio = contenitore->height() - tastiera->y();
    if (spazio <= 0 || tastiera->height() <= spazio || tastiera->width() <= 1)
        return;
    const int centro = tastiera->x() + tastiera->width() / 2;
    int larghezza = std::max(1, tastiera->width() * spazio / tastiera->height());
    ImpostaLarghezza(tastiera, larghezza);
    while (tastiera->height() > spazio && larghezza > 1)
        ImpostaLarghezza(tastiera, --larghezza);
    tastiera->move(centro - tastiera->width() / 2, tastiera->y());
}

// Fits its keypad again once a resize or a move of it has settled: the
// window's resizer places every control, then the keypad derives its height.
class CustodeTastiera : public QObject {
public:
    explicit CustodeTastiera(QWidget *tastiera) : QObject(tastiera), m_tastiera(tastiera)
    {
        setObjectName(QStringLiteral("custodeTastiera"));
        tastiera->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (oggetto == m_tastiera && !m_inAttesa &&
            (evento->type() == QEvent::Resize || evento->type() == QEvent::Move)) {
            m_inAttesa = true;
            QTimer::singleShot(0, this, [this] {
                m_inAttesa = false;
                if (m_tastiera)
                    TieniNelContenitore(m_tastiera);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_tastiera;
    bool m_inAttesa = false;
};

} // namespace

void PosaTastiera(QWidget *tastiera, const QRect &posto)
{
    if (!tastiera)
        return;
    ImpostaLarghezza(tastiera, posto.width());
    tastiera->move(tastiera->x(), posto.y());
    tastiera->move(posto.x(), posto.y());
    TieniNelContenitore(tastiera);
    if (!tastiera->findChild<CustodeTastiera *>(QStringLiteral("custodeTastiera"), Qt::FindDirectChildrenOnly))
        new CustodeTastiera(tastiera);
}

void PosaTastieraSu(QWidget *tastiera, const QWidget *segnaposto)
{
    if (!tastiera || !segnaposto)
        return;
    QRect posto = segnaposto->geometry();
    QWidget *contenitore = tastiera->parentWidget();
    QWidget *suo = segnaposto->parentWidget();
    if (contenitore && suo && suo != contenitore && suo->window() == contenitore->window()) {
        QWidget *finestra = contenitore->window();
        posto.moveTopLeft(contenitore->mapFrom(finestra, suo->mapTo(finestra, posto.topLeft())));
    }
    PosaTastiera(tastiera, posto);
}

ScansioneRichiesta ScansioneDalleImpostazioni()
{
    ScansioneRichiesta s;
    if (ModalitaInput == InputScansioneManuale)
        return s;
    s.automatica = true;
    s.tempo = DurataPassoScansione;
    return s;
}
