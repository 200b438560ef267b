#include "exercises/blocks/finestra_blocchi_mouse.h"

#include "exercises/blocks/casella_totale.h"
#include "exercises/blocks/filmati_blocchi.h"
#include "frame/stato.h"
#include "platform/cursore.h"

#include <QLabel>

namespace {
FinestraEsercizio::Opzioni OpzioniMouse()
{
    FinestraEsercizio::Opzioni o = FinestraEsercizio::OpzioniPer(FinestraEsercizio::Famiglia::Blocchi);
    // The designed pointers stand unless the system pointer is asked for.
    o.puntatore = FinestraEsercizio::Puntatore::SeCursoreSistema;
    o.disegno.ImgSi = QRect(360, 6720, 855, 855);
    o.disegno.EtichettaEsatti = QRect(1560, 6840, 2415, 375);
    o.disegno.EtichettaErrati = QRect(1560, 7200, 2175, 495);
    o.disegno.PulsanteAvanti = QRect(8880, 6720, 1935, 975);
    return o;
}

PulsanteCornice *PulsanteBlocco(const QString &didascalia, const QColor &faccia, const QColor &testo)
{
    auto *b = new PulsanteCornice(didascalia);
    b->impostaColoreFaccia(faccia);
    b->setFont(Carattere(QStringLiteral("Tahoma"), 15.75, true));
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, testo);
    b->setPalette(pal);
    return b;
}
} // namespace

FinestraBlocchiMouse::FinestraBlocchiMouse(const QString &nome, const VarianteBlocchi &variante,
                                           const DisegnoMouse &disegno)
    : FinestraBlocchi(nome, variante, OpzioniMouse(), !disegno.TestoInput.isEmpty()), m_d(disegno)
{
    const DisegnoMouse &d = m_d;
    m_pannello = colloca(new QWidget, QStringLiteral("PicturePulsanti"), d.PicturePulsanti.x(), d.PicturePulsanti.y(),
                         d.PicturePulsanti.width(), d.PicturePulsanti.height());
    m_pannello->setAutoFillBackground(true);
    {
        QPalette pal = m_pannello->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 192));
        m_pannello->setPalette(pal);
    }
    auto nelPannello = [this](PulsanteCornice *b, const QString &nome, const QRect &r) {
        colloca(b, nome, r.x(), r.y(), r.width(), r.height(), m_pannello);
        ImpostaCursoreProprio(b);
        return b;
    };
    if (!d.PulsanteH.isEmpty()) {
        m_h = nelPannello(PulsanteBlocco(QStringLiteral("h"), FilmatiBlocchi::ColorePiatto(), Qt::black),
                          QStringLiteral("PulsanteH"), d.PulsanteH);
        connect(m_h, &QPushButton::clicked, this, [this] { PulsanteH_Click(); });
    }
    m_da = nelPannello(PulsanteBlocco(QStringLiteral("da"), FilmatiBlocchi::ColoreLungo(), Qt::white),
                       QStringLiteral("PulsanteDa"), d.PulsanteDa);
    m_u = nelPannello(PulsanteBlocco(QStringLiteral("u"), FilmatiBlocchi::ColoreUnita(), Qt::white),
                      QStringLiteral("PulsanteU"), d.PulsanteU);
    m_cestino = nelPannello(new PulsanteCornice(QString(), QStringLiteral(":/immagini/cestino.svg")),
                            QStringLiteral("PulsanteCestino"), d.PulsanteCestino);
    m_conferma = nelPannello(new PulsanteCornice(QString(), QStringLiteral(":/immagini/conferma.svg")),
                             QStringLiteral("PulsanteConferma"), d.PulsanteConferma);
    connect(m_da, &QPushButton::clicked, this, [this] { PulsanteDa_Click(); });
    connect(m_u, &QPushButton::clicked, this, [this] { PulsanteU_Click(); });
    connect(m_cestino, &QPushButton::clicked, this, [this] { PulsanteCestino_Click(); });
    connect(m_conferma, &QPushButton::clicked, this, [this] { PulsanteConferma_Click(); });

    m_cambioUDa = CollocaPulsanteCambio(TipoCambio::Unita, d.nomeCambioUnita, d.PulsanteCambioUDa);
    connect(m_cambioUDa, &QPushButton::clicked, this, [this] { PulsanteCambioUDa_Click(); });
    if (!d.PulsanteCambioDaH.isEmpty()) {
        m_cambioDaH = CollocaPulsanteCambio(TipoCambio::Lunghi, QStringLiteral("PulsanteCambioDaH"), d.PulsanteCambioDaH);
        connect(m_cambioDaH, &QPushButton::clicked, this, [this] { PulsanteCambioDaH_Click(); });
    }

    if (!d.TestoInput.isEmpty()) {
        m_testoInput = CollocaCasellaTotale(d.TestoInput, 24, d.MaxLength);
        connect(m_testoInput, &CasellaTotale::KeyUp, this, [this](int k, int s) { TestoInput_KeyUp(k, s); });
    }
}

FinestraBlocchiMouse::~FinestraBlocchiMouse() = default;

void FinestraBlocchiMouse::spostaPannello(const QRect &s)
{
    const QRect &p = m_d.PicturePulsanti;
    spostaTwips(m_pannello, s.x(), p.y(), p.width(), p.height());
}

// ---------------------------------------------------------------- steps

void FinestraBlocchiMouse::PreparaNuovoEsercizio()
{
    if (m_testoInput) {
        m_testoInput->clear();
        m_testoInput->hide();
        m_testoInput->setReadOnly(false);
    }
    spostaPannello(disegnoBlocchi().Label1);
    m_pannello->show();
}

void FinestraBlocchiMouse::PrimoAddendoGiusto() { spostaPannello(disegnoBlocchi().Label2); }

void FinestraBlocchiMouse::SecondoAddendoGiusto() { m_pannello->hide(); }

void FinestraBlocchiMouse::OffriProssimoPasso()
{
    switch (modello().stadio()) {
    case ModelloBlocchi::Stadio::CambioUnitaOfferto:
        m_cambioUDa->show();
        break;
    case ModelloBlocchi::Stadio::CambioLunghiOfferto:
        if (m_cambioDaH)
            m_cambioDaH->show();
        break;
    case ModelloBlocchi::Stadio::TotaleRichiesto:
        if (!m_testoInput)
            break;
        m_testoInput->show();
        m_testoInput->setFocus();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- handlers

void FinestraBlocchiMouse::PulsanteH_Click() { AggiungiBlocco(Blocco::Piatto); }
void FinestraBlocchiMouse::PulsanteDa_Click() { AggiungiBlocco(Blocco::Lungo); }
void FinestraBlocchiMouse::PulsanteU_Click() { AggiungiBlocco(Blocco::Unita); }
void FinestraBlocchiMouse::PulsanteCestino_Click() { SvuotaAddendo(); }
void FinestraBlocchiMouse::PulsanteConferma_Click() { ConfermaAddendo(); }
void FinestraBlocchiMouse::PulsanteCambioUDa_Click() { EseguiCambio(TipoCambio::Unita); }
void FinestraBlocchiMouse::PulsanteCambioDaH_Click() { EseguiCambio(TipoCambio::Lunghi); }

void FinestraBlocchiMouse::TestoInput_KeyUp(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (inUscita() || KeyCode != 13 || !m_testoInput)
        return;
    // A locked box holds a found total: nothing more to check.
    if (m_testoInput->isReadOnly())
        return;
    ConfermaTotale(m_testoInput->text());
}

void FinestraBlocchiMouse::DopoRispostaGiusta()
{
    if (m_testoInput)
        m_testoInput->setReadOnly(true);
    if (PulsanteAvanti())
        PulsanteAvanti()->setFocus();
}
