#include "platform/gestore_finestre.h"

#include "platform/form.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

GestoreFinestre &GestoreFinestre::istanza()
{
    static GestoreFinestre g;
    return g;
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
    m_attiva = f;
    m_ordineAttivazione.removeAll(f);
    m_ordineAttivazione.append(f);
    emit attivata(f);
    f->Form_Activate();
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
    m_caricate.removeAll(f);
    m_ordineAttivazione.removeAll(f);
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
