#include "platform/gestore_finestre.h"

#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>

namespace {
// When the window's pause began (clock milliseconds), kept on the window.
const char *const kInizioPausa = "inizioPausaClic";

// Windows that come and go under the pointer as part of one gesture (menus,
// combo lists, tool tips) take their presses at once.
bool FinestraConPausa(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType tipo = w->windowType();
    return tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::Desktop;
}
} // namespace

GestoreFinestre &GestoreFinestre::istanza()
{
    static GestoreFinestre g;
    // One filter for the whole program: every window, also message boxes and
    // dialogs that do not pass through this manager.
    if (!g.m_filtroInstallato && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(&g);
        g.m_filtroInstallato = true;
    }
    return g;
}

int GestoreFinestre::pausaClic() const
{
    if (m_pausaClic >= 0)
        return m_pausaClic;
    int doppioClic = 0;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        doppioClic = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return std::max(PausaClicMinima, doppioClic);
}

qint64 GestoreFinestre::adesso() const
{
    if (m_orologio)
        return m_orologio();
    static QElapsedTimer orologio;
    if (!orologio.isValid())
        orologio.start();
    return orologio.elapsed();
}

void GestoreFinestre::avviaPausaClic(QWidget *w)
{
    if (QWidget *finestra = w ? w->window() : nullptr)
        finestra->setProperty(kInizioPausa, adesso());
}

bool GestoreFinestre::inPausaClic(const QWidget *w) const
{
    const QWidget *finestra = w ? w->window() : nullptr;
    if (!finestra || !FinestraConPausa(finestra))
        return false;
    const QVariant inizio = finestra->property(kInizioPausa);
    const int pausa = pausaClic();
    if (!inizio.isValid() || pausa <= 0)
        return false;
    const qint64 trascorsi = adesso() - inizio.toLongLong();
    return trascorsi >= 0 && trascorsi < pausa;
}

bool GestoreFinestre::ignoraMouse(QWidget *w, QEvent *evento)
{
    const auto *m = static_cast<QMouseEvent *>(evento);
    const Qt::MouseButton tasto = m->button();
    if (evento->type() == QEvent::MouseButtonRelease) {
        // The release of an ignored press is ignored too, even after the pause.
        const bool ignorata = m_pressioniIgnorate.testFlag(tasto);
        m_pressioniIgnorate.setFlag(tasto, false);
        return ignorata || inPausaClic(w);
    }
    const bool ignorata = inPausaClic(w);
    m_pressioniIgnorate.setFlag(tasto, ignorata);
    return ignorata;
}

bool GestoreFinestre::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (!oggetto->isWidgetType()) {
        // A press from the window system reaches the window first: held back
        // there, it gives no control the focus either.
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease &&
            tipo != QEvent::MouseButtonDblClick)
            return false;
        auto *finestra = qobject_cast<QWindow *>(oggetto);
        if (!finestra)
            return false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == finestra)
                return ignoraMouse(w, evento);
        return false;
    }
    auto *w = static_cast<QWidget *>(oggetto);
    switch (evento->type()) {
    case QEvent::Show:
        if (FinestraConPausa(w))
            avviaPausaClic(w);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (ignoraMouse(w, evento))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        break;
    case QEvent::ZOrderChange:
        // A control behind brought to the front by the code (an answer box
        // moved onto its slot) does not come out over the panel.
        if (auto *f = qobject_cast<Form *>(w->window()); f && f->dietroPannello(w)) {
            QWidget *pannello = f->pannelloCoprente();
            if (w->parentWidget() == pannello->parentWidget())
                pannello->raise();
        }
        return false;
    default:
        return false;
    }
    // Nothing behind a covering panel takes keys, clicks or access keys.
    auto *f = qobject_cast<Form *>(w->window());
    return f && f->dietroPannello(w);
}

QList<Form *> GestoreFinestre::caricate() const
{
    QList<Form *> r;
    for (const auto &f : m_caricate)
        if (f && !f->scaricata())
            r.append(f);
    return r;
}

Form *GestoreFinestre::trova(const QString &nome) const
{
    for (Form *f : caricate())
        if (f->objectName() == nome)
            return f;
    return nullptr;
}

void GestoreFinestre::caricaNascosta(Form *f)
{
    if (!f || f->scaricata())
        return;
    dimentica(nullptr);   // the empty places of windows deleted meanwhile
    if (!m_caricate.contains(f))
        m_caricate.append(f);
    f->carica();
}

void GestoreFinestre::mostraFinestra(Form *f)
{
    if (m_massimizza) {
        // Without a window manager (a bare X server) "maximized" changes
        // nothing: give the window the screen first, then ask to maximize.
        if (QScreen *s = f->screen() ? f->screen() : QGuiApplication::primaryScreen())
            f->setGeometry(s->availableGeometry());
        f->showMaximized();
    } else {
        f->show();
    }
    f->raise();
    f->activateWindow();
}

void GestoreFinestre::mostra(Form *nuova, Form *daScaricare)
{
    QPointer<Form> guardia(nuova);
    caricaNascosta(nuova);
    if (guardia && !guardia->scaricata()) {
        mostraFinestra(guardia);
        attiva(guardia);
    }
    if (daScaricare && daScaricare != nuova)
        scarica(daScaricare);
}

void GestoreFinestre::mostraModale(Form *finestra)
{
    QPointer<Form> f(finestra);
    QEventLoop loop;
    connect(finestra, &Form::scaricamento, &loop, &QEventLoop::quit);
    connect(finestra, &QObject::destroyed, &loop, &QEventLoop::quit);
    finestra->setWindowModality(Qt::ApplicationModal);
    finestra->impostaChiusuraConsentita(true);
    caricaNascosta(finestra);
    if (f && !f->scaricata()) {
        mostraFinestra(f);
        attiva(f);
        if (f && !f->scaricata())
            loop.exec();
    }
}

void GestoreFinestre::attiva(Form *f)
{
    QPointer<Form> guardia(f);
    m_attiva = f;
    m_ordineAttivazione.removeAll(f);
    m_ordineAttivazione.append(f);
    avviaPausaClic(f);
    emit attivata(f);
    if (!guardia)
        return;
    f->Form_Activate();
    // A long activation holds back the clicks made meanwhile: the pause runs
    // from the moment the window is ready.
    if (guardia && !guardia->scaricata())
        avviaPausaClic(guardia);
}

void GestoreFinestre::scarica(Form *f)
{
    if (!f || f->scaricata())
        return;
    const bool eraAttiva = (m_attiva == f);
    f->Form_Unload();
    f->hide();
    emit f->scaricamento();
    f->marcaScaricata();
    dimentica(f);
    f->deleteLater();
    if (eraAttiva) {
        m_attiva = nullptr;
        // The window behind comes to the front again.
        for (qsizetype i = m_ordineAttivazione.size() - 1; i >= 0; --i) {
            Form *g = m_ordineAttivazione[i];
            if (g && !g->scaricata() && g->isVisible()) {
                g->raise();
                g->activateWindow();
                attiva(g);
                break;
            }
        }
    }
}

void GestoreFinestre::dimentica(Form *f)
{
    // A window deleted without being unloaded here leaves an empty pointer:
    // those go too.
    const auto andata = [f](const QPointer<Form> &g) { return g.isNull() || g == f; };
    m_caricate.removeIf(andata);
    m_ordineAttivazione.removeIf(andata);
    if (m_attiva == f)
        m_attiva = nullptr;
}

void GestoreFinestre::scaricaTutte()
{
    const auto tutte = caricate();
    m_attiva = nullptr;
    for (Form *f : tutte) {
        f->hide();
        f->marcaScaricata();
        f->deleteLater();
    }
    m_caricate.clear();
    m_ordineAttivazione.clear();
}
