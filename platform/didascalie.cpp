/*
 * Reads and writes a control's caption, tooltip and tag through one set of calls, whatever kind of
 * control it is, choosing the Qt accessor by qobject_cast. The caption is also kept in the
 * "Caption" dynamic property. Didascalia reads that property first, so the designed text with its
 * "&" marks comes back even from a label that was shown without them. An object of any other kind
 * has a caption only if that property was set on it.
 */
#include "platform/didascalie.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {
const char *const kCaption = "Caption";
const char *const kTag = "Tag";
} // namespace

// Example: "A&&B&c" gives "A&Bc"; a lone "&" at the end is dropped.
QString TestoSenzaAcceleratori(const QString &didascalia)
{
    QString r;
    r.reserve(didascalia.size());
    for (qsizetype i = 0; i < didascalia.size(); ++i) {
        if (didascalia[i] == QLatin1Char('&')) {
            if (i + 1 < didascalia.size() && didascalia[i + 1] == QLatin1Char('&')) {
                r += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        r += didascalia[i];
    }
    return r;
}

bool HaDidascalia(const QObject *c)
{
    // Expects a non-null object; a caption property set on an object of any other kind also
    // counts.
    return qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QLabel *>(c) ||
           qobject_cast<const QAction *>(c) || qobject_cast<const QGroupBox *>(c) ||
           c->property(kCaption).isValid();
}

QString Didascalia(const QObject *c)
{
    const QVariant v = c->property(kCaption);
    if (v.isValid())
        return v.toString();
    if (auto b = qobject_cast<const QAbstractButton *>(c))
        return b->text();
    if (auto a = qobject_cast<const QAction *>(c))
        return a->text();
    if (auto g = qobject_cast<const QGroupBox *>(c))
        return g->title();
    if (auto l = qobject_cast<const QLabel *>(c))
        return l->text();
    return QString();
}

bool ImpostaDidascalia(QObject *c, const QString &testo)
{
    if (auto l = qobject_cast<QLabel *>(c)) {
        // A label with a buddy shows its access key underlined and hands the
        // focus to its buddy; any other label would show the "&" marks as
        // they are: they are dropped, as the design expects.
        l->setTextFormat(Qt::PlainText);
        l->setText(l->buddy() ? testo : TestoSenzaAcceleratori(testo));
    } else if (auto b = qobject_cast<QAbstractButton *>(c)) {
        b->setText(testo);
    } else if (auto a = qobject_cast<QAction *>(c)) {
        if (a->menu())
            a->menu()->setTitle(testo);
        a->setText(testo);
    } else if (auto g = qobject_cast<QGroupBox *>(c)) {
        g->setTitle(testo);
    } else if (!c->property(kCaption).isValid()) {
        return false;
    }
    c->setProperty(kCaption, testo);
    return true;
}

QString TestoSuggerimento(const QObject *c)
{
    if (auto w = qobject_cast<const QWidget *>(c))
        return w->toolTip();
    if (auto a = qobject_cast<const QAction *>(c))
        return a->toolTip() == TestoSenzaAcceleratori(a->text()) ? QString() : a->toolTip();
    return QString();
}

void ImpostaTestoSuggerimento(QObject *c, const QString &testo)
{
    if (auto w = qobject_cast<QWidget *>(c))
        w->setToolTip(testo);
    else if (auto a = qobject_cast<QAction *>(c))
        a->setToolTip(testo);
}

// Empty when no tag was set.
QString Etichetta(const QObject *c) { return c->property(kTag).toString(); }

void ImpostaEtichetta(QObject *c, const QString &testo) { c->setProperty(kTag, testo); }
