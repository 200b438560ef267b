#include "frame/sfondo.h"

#include "platform/form.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>

namespace {
const int kBande = 256;

QImage sfumatura(const QSize &dimensione, qreal rapporto)
{
    const int larghezza = qMax(1, qRound(dimensione.width() * rapporto));
    const int altezza = qMax(1, qRound(dimensione.height() * rapporto));
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    QPainter p(&img);
    // Band i covers the rows from i * altezza / 256 to (i + 1) * altezza / 256:
    // the bands fill the height exactly and each spans the whole width.
    for (int i = 0; i < kBande; ++i) {
        const int alto = (i * altezza + kBande - 1) / kBande;
        const int basso = ((i + 1) * altezza + kBande - 1) / kBande;
        if (basso > alto)
            p.fillRect(0, alto, larghezza, basso - alto, QColor(255, 255, 255 - i));
    }
    p.end();
    img.setDevicePixelRatio(rapporto);
    return img;
}

void dipingi(AreaCliente *cliente)
{
    if (cliente->size().isEmpty())
        return;
    cliente->impostaImmagineSfondo(sfumatura(cliente->size(), cliente->devicePixelRatioF()));
}

// Keeps the painted gradient at the size of the client area.
class SegueDimensione : public QObject {
public:
    explicit SegueDimensione(AreaCliente *cliente) : QObject(cliente), m_cliente(cliente)
    {
        setObjectName(QStringLiteral("sfondoSfumato"));
        cliente->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_cliente && e->type() == QEvent::Resize && m_cliente &&
            !m_cliente->immagineSfondo().isNull() &&
            m_cliente->immagineSfondo().deviceIndependentSize().toSize() != m_cliente->size())
            dipingi(m_cliente);
        return false;
    }

private:
    QPointer<AreaCliente> m_cliente;
};
} // namespace

void DisegnaSfondoSfumato(Form *finestra)
{
    if (!finestra || !finestra->cliente())
        return;
    AreaCliente *cliente = finestra->cliente();
    if (!cliente->findChild<QObject *>(QStringLiteral("sfondoSfumato"), Qt::FindDirectChildrenOnly))
        new SegueDimensione(cliente);
    dipingi(cliente);
}
