#include "exercises/bars/formbarre10.h"

#include "frame/registro_finestre.h"
#include "platform/cursore.h"
#include "platform/gestore_finestre.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

REGISTRA_FINESTRA(FormBarre10)

namespace {
constexpr std::array<int, 11> kSinistraPulsanti{360, 1335, 2295, 3255, 4215, 5175, 6135, 7080, 8040, 9000, 9960};
} // namespace

FinestraBarre::DisegnoBarre FormBarre10::Disegno()
{
    DisegnoBarre d;
    d.larghezza = 11145;
    d.altezza = 7650;
    d.Picture1 = QRect(360, 1080, 10455, 3495);
    d.n1 = QRect(0, 0, 2295, 705);
    d.Label4Left = {2880, 3840, 4680, 5640, 6480};
    d.Label4Top = 120;
    d.Label3 = QRect(360, 5760, 5175, 375);
    d.Label3Caption = QStringLiteral("--");
    d.PulsanteAiuto = QRect(6840, 6360, 1875, 960);
    d.TestoInput = QRect();   // no answer box: the number buttons answer
    d.cornice.ImgSi = QRect(360, 6360, 855, 855);
    d.cornice.EtichettaEsatti = QRect(1560, 6480, 2415, 375);
    d.cornice.EtichettaErrati = QRect(1560, 6840, 2175, 495);
    d.cornice.PulsanteAvanti = QRect(8880, 6360, 1935, 975);
    d.cornice.PictureStampa = QRect(-2160, 7560, 11175, 7695);
    d.cornice.TestoStampa = QRect(360, 240, 5775, 6975);
    d.cornice.CommandStampa = QRect(7440, 4680, 2295, 975);
    d.cornice.CommandChiudi = QRect(7440, 6240, 2295, 975);
    return d;
}

FormBarre10::FormBarre10() : FinestraBarre(QStringLiteral("FormBarre10"), 10, Disegno(), OpzioniPer(Famiglia::Barre))
{
    for (int i = 0; i <= 10; ++i) {
        auto *b = colloca(new PulsanteCornice(QString::number(i)), QStringLiteral("PulsanteNumero"), i,
                          kSinistraPulsanti[size_t(i)], 4920, 800, 645);
        b->setFont(Carattere(QStringLiteral("Arial"), 20.25, true));
        ImpostaCursoreProprio(b);
        connect(b, &QPushButton::clicked, this, [this, i] { PulsanteNumero_Click(i); });
        m_pulsanti[size_t(i)] = b;
    }
    // Tab order: the buttons by index, then help and next.
    for (int i = 0; i < 10; ++i)
        setTabOrder(m_pulsanti[size_t(i)], m_pulsanti[size_t(i + 1)]);
    setTabOrder(m_pulsanti[10], PulsanteAiuto());
    setTabOrder(PulsanteAiuto(), PulsanteAvanti());

    // "Utilizza la tastiera" stands between "Stampa" and "Esci".
    m_mnuTastiera = new QAction(QStringLiteral("&Utilizza la tastiera"), this);
    m_mnuTastiera->setProperty("Caption", m_mnuTastiera->text());
    menuBar()->insertAction(mnuEsci(), m_mnuTastiera);
    registra(m_mnuTastiera, QStringLiteral("mnuTastiera"));
    connect(m_mnuTastiera, &QAction::triggered, this, [this] { mnuTastiera_Click(); });
}

PulsanteCornice *FormBarre10::PulsanteNumero(int i) const
{
    return (i >= 0 && i <= 10) ? m_pulsanti[size_t(i)] : nullptr;
}

QColor FormBarre10::colorePulsante(int i) const { return (i >= 0 && i <= 10) ? m_colori[size_t(i)] : QColor(); }

void FormBarre10::coloraPulsanti(const QColor &c)
{
    for (int i = 0; i <= numeroMassimo(); ++i) {
        m_colori[size_t(i)] = c;
        m_pulsanti[size_t(i)]->impostaColoreFaccia(c);
    }
}

void FormBarre10::PreparaNuovoEsercizio()
{
    // No control is given the focus: it waits on the window itself, where
    // no key answers. (Left on "avanti", which is disabled next, it would
    // move on to button "0", and a stray Space would answer 0.)
    cliente()->setFocus(Qt::OtherFocusReason);
    m_cliccato = -1;
    for (int i = 0; i <= numeroMassimo(); ++i) {
        m_pulsanti[size_t(i)]->setPalette(QPalette());
        m_pulsanti[size_t(i)]->setEnabled(true);
    }
}

void FormBarre10::OccupaSlot(int slot) { coloraPulsanti(ColoreSlot(slot)); }

void FormBarre10::PulsanteNumero_Click(int Index)
{
    if (inUscita() || m_passaggio || Index < 0 || Index > numeroMassimo())
        return;
    if (!m_pulsanti[size_t(Index)]->isEnabled())
        return;
    m_cliccato = Index;
    Conferma(Index);
}

void FormBarre10::DopoRispostaSbagliata()
{
    // The clicked button is disabled and keeps its colour.
    if (m_cliccato >= 0 && m_cliccato <= numeroMassimo())
        m_pulsanti[size_t(m_cliccato)]->setEnabled(false);
}

void FormBarre10::DopoRispostaGiusta()
{
    for (int i = 0; i <= numeroMassimo(); ++i) {
        if (i != m_cliccato) {
            m_colori[size_t(i)] = ColoreSpento();
            m_pulsanti[size_t(i)]->impostaColoreFaccia(ColoreSpento());
        }
        m_pulsanti[size_t(i)]->setEnabled(false);
    }
    // The chosen number stays plain to read on its colour.
    if (m_cliccato >= 0 && m_cliccato <= numeroMassimo()) {
        QPalette p = m_pulsanti[size_t(m_cliccato)]->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 0, 0));
        m_pulsanti[size_t(m_cliccato)]->setPalette(p);
    }
    if (PulsanteAvanti())
        PulsanteAvanti()->setFocus();
}

void FormBarre10::mnuTastiera_Click()
{
    if (inUscita() || m_passaggio)
        return;
    Form *tastiera = CreaFinestra(QStringLiteral("FormBarre10Tastiera"));
    if (!tastiera)
        return;
    // From here on this window is on its way out: the menus that leave it do
    // nothing more while the typed window loads.
    m_passaggio = true;
    m_mnuTastiera->setEnabled(false);
    mnuEsci()->setEnabled(false);
    GestoreFinestre::istanza().mostra(tastiera, this);
}
