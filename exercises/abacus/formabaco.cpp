#include "exercises/abacus/formabaco.h"

#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "frame/numeri.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/cursore.h"
#include "platform/filmato.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

REGISTRA_FINESTRA(FormAbaco)

namespace {
FinestraEsercizio::Opzioni OpzioniMouse()
{
    FinestraEsercizio::Opzioni o = FinestraAbaco::OpzioniAbaco();
    o.disegno.ImgSi = QRect(8880, 360, 855, 855);
    o.disegno.EtichettaEsatti = QRect(8280, 1320, 2415, 375);
    o.disegno.EtichettaErrati = QRect(8280, 1680, 2175, 495);
    o.disegno.PulsanteAvanti = QRect(8520, 6720, 1815, 735);
    return o;
}

const QString kCestino = QStringLiteral(":/immagini/cestino.svg");
} // namespace

FormAbaco::FormAbaco()
    : FinestraAbaco(QStringLiteral("FormAbaco"), RegoleAbaco::Mouse(), DisegnoAbaco().Label1, OpzioniMouse())
{
    const DisegnoAbaco &d = m_d;
    connect(ShockwaveFlash1(), &ShockwaveFlash::FSCommand, this,
            [this](const QString &command, const QString &args) { ShockwaveFlash1_FSCommand(command, args); });

    auto pulsante = [this](const QString &nome, const QString &immagine, const QRect &r) {
        auto *b = colloca(new PulsanteCornice(QString(), immagine), nome, r.x(), r.y(), r.width(), r.height());
        ImpostaCursoreProprio(b);
        return b;
    };
    m_cambioHK = pulsante(QStringLiteral("PulsanteCambioHK"), QStringLiteral(":/immagini/cambio_h_k.svg"),
                          d.PulsanteCambioHK);
    m_cambioDaH = pulsante(QStringLiteral("PulsanteCambioDaH"), QStringLiteral(":/immagini/cambio_da_h.svg"),
                           d.PulsanteCambioDaH);
    m_cambioUDa = pulsante(QStringLiteral("PulsanteCambioUDa"), QStringLiteral(":/immagini/cambio_u_da.svg"),
                           d.PulsanteCambioUDa);
    for (PulsanteCornice *b : {m_cambioHK, m_cambioDaH, m_cambioUDa}) {
        b->hide();
        b->setEnabled(false);
    }
    connect(m_cambioHK, &QPushButton::clicked, this, [this] { PulsanteCambioHK_Click(); });
    connect(m_cambioDaH, &QPushButton::clicked, this, [this] { PulsanteCambioDaH_Click(); });
    connect(m_cambioUDa, &QPushButton::clicked, this, [this] { PulsanteCambioUDa_Click(); });

    m_etOperazione = colloca(new QLabel, QStringLiteral("EtOperazione"), d.EtOperazione.x(), d.EtOperazione.y(),
                             d.EtOperazione.width(), d.EtOperazione.height());
    m_etOperazione->setTextFormat(Qt::PlainText);
    m_etOperazione->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_etOperazione->setFont(Carattere(QStringLiteral("Tahoma"), 24));
    m_etOperazione->setAutoFillBackground(true);
    {
        QPalette pal = m_etOperazione->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        m_etOperazione->setPalette(pal);
    }

    m_testoInput = colloca(new TestoInputNumerico, QStringLiteral("TestoInput"), d.TestoInput.x(), d.TestoInput.y(),
                           d.TestoInput.width(), d.TestoInput.height());
    connect(m_testoInput, &TestoInputNumerico::Confermato, this, [this] { TestoInput_Confermato(); });

    m_cestino = pulsante(QStringLiteral("PulsanteCestino"), kCestino, d.PulsanteCestino);
    m_cestino->setFont(Carattere(QStringLiteral("Arial"), 20.25, true));
    connect(m_cestino, &QPushButton::clicked, this, [this] { PulsanteCestino_Click(); });

    connect(m_animazione, &AnimazioneCambio::cambioTerminato, this, [this](int) { AggiornaPulsantiCambio(); });
    connect(m_animazione, &AnimazioneCambio::terminata, this, [this] { AggiornaPulsantiCambio(); });
}

FormAbaco::~FormAbaco() = default;

void FormAbaco::ImpostazioneFamiglia()
{
    // The answer box waits for its place, given at activation.
    m_testoInput->hide();
}

void FormAbaco::Form_Activate()
{
    if (inUscita())
        return;
    // 1 to 3: the movie over its placeholder, the log heading, the movie
    // loaded anew, pending events once.
    if (!PreparaFilmato())
        return;
    // 4. The answer box at the right end of the addition, overlapping it by 20 twips.
    const QRect &op = m_d.EtOperazione;
    spostaTwips(m_testoInput, op.x() + op.width() - 20, op.y(), op.width() / 2, op.height());
    AdattaCarattereRisposta();
    m_testoInput->show();
    // 5. The first addition.
    NuovoEsercizio();
}

void FormAbaco::AdattaCarattereRisposta()
{
    const int punti = int(std::lround(m_etOperazione->font().pixelSize() * 72.0 / 96.0));
    if (punti != m_testoInput->DimensioneTesto())
        m_testoInput->setDimensioneTesto(int16_t(punti));
}

void FormAbaco::Form_Resize()
{
    // The box placed at activation keeps the addition's size when the window
    // is resized later (maximised after it was first shown).
    if (!m_testoInput->isHidden())
        AdattaCarattereRisposta();
}

void FormAbaco::NuovoEsercizio()
{
    if (inUscita())
        return;
    FinisciCambio();
    if (PulsanteAvanti())
        PulsanteAvanti()->setEnabled(false);
    EliminaNumeroSW1();
    m_testoInput->setEnabled(true);
    if (!LasciaCorrereEventi())
        return;
    // Events may have started an exchange meanwhile: the abacus stays clean.
    if (m_animazione->inCorso() || m_modello.valore() != 0) {
        FinisciCambio();
        EliminaNumeroSW1();
    }
    m_testoInput->Reimposta();
    m_etOperazione->setText(NuovaAddizione());
    m_testoInput->CasellaInput()->setFocus();
}

void FormAbaco::EliminaNumeroSW1()
{
    m_modello.EliminaNumeroSW1(TipoEsercizio);
    m_testoInput->setMaxLength(m_modello.tipo().lunghezzaRisposta);
    ImpostaFrecce();
}

void FormAbaco::ImpostaFrecce()
{
    const TipoAbaco &t = m_modello.tipo();
    m_cambioUDa->setVisible(t.pulsanteCambioUDa);
    m_cambioDaH->setVisible(t.pulsanteCambioDaH);
    m_cambioHK->setVisible(t.pulsanteCambioHK);
    AggiornaPulsantiCambio();
}

PulsanteCornice *FormAbaco::pulsanteCambio(int rigaBassa) const
{
    switch (rigaBassa) {
    case RigaUnita:
        return m_cambioUDa;
    case RigaDecine:
        return m_cambioDaH;
    case RigaCentinaia:
        return m_cambioHK;
    default:
        return nullptr;
    }
}

void FormAbaco::AggiornaPulsantiCambio()
{
    const bool libero = !m_animazione->inCorso();
    for (int r : {RigaUnita, RigaDecine, RigaCentinaia})
        pulsanteCambio(r)->setEnabled(libero && m_modello.conteggio(r) == PosizioniPerRiga);
}

// ---------------------------------------------------------------- the movie's clicks

void FormAbaco::ShockwaveFlash1_FSCommand(const QString &command, const QString &args)
{
    if (inUscita() || m_animazione->inCorso())
        return;
    if (args == QLatin1String("migliaioinattesa"))
        InserisciMigliaio(command);
    else if (args == QLatin1String("centinaioinattesa"))
        InserisciCentinaio(command);
    else if (args == QLatin1String("decinainattesa"))
        InserisciDecina(command);
    else if (args == QLatin1String("unitainattesa"))
        InserisciUnita(command);
    else if (args == QLatin1String("migliaioinserito"))
        RimuoviMigliaio();
    else if (args == QLatin1String("centinaioinserito"))
        RimuoviCentinaio();
    else if (args == QLatin1String("decinainserita"))
        RimuoviDecina();
    else if (args == QLatin1String("unitainserita"))
        RimuoviUnita();
}

void FormAbaco::InserisciMigliaio(const QString &OggettoCliccato) { Inserisci(RigaMigliaia, OggettoCliccato); }
void FormAbaco::InserisciCentinaio(const QString &OggettoCliccato) { Inserisci(RigaCentinaia, OggettoCliccato); }
void FormAbaco::InserisciDecina(const QString &OggettoCliccato) { Inserisci(RigaDecine, OggettoCliccato); }
void FormAbaco::InserisciUnita(const QString &OggettoCliccato) { Inserisci(RigaUnita, OggettoCliccato); }
void FormAbaco::RimuoviMigliaio() { Rimuovi(RigaMigliaia); }
void FormAbaco::RimuoviCentinaio() { Rimuovi(RigaCentinaia); }
void FormAbaco::RimuoviDecina() { Rimuovi(RigaDecine); }
void FormAbaco::RimuoviUnita() { Rimuovi(RigaUnita); }

void FormAbaco::Inserisci(int riga, const QString &OggettoCliccato)
{
    if (inUscita() || m_animazione->inCorso())
        return;
    // The model moves only a bead that the tray shows, of this row.
    if (m_modello.inserisci(riga, OggettoCliccato).eseguito)
        AggiornaPulsantiCambio();
}

void FormAbaco::Rimuovi(int riga)
{
    if (inUscita() || m_animazione->inCorso())
        return;
    if (m_modello.rimuovi(riga))
        AggiornaPulsantiCambio();
}

// ---------------------------------------------------------------- exchanges

void FormAbaco::PulsanteCambioUDa_Click() { Cambio(RigaUnita); }
void FormAbaco::PulsanteCambioDaH_Click() { Cambio(RigaDecine); }
void FormAbaco::PulsanteCambioHK_Click() { Cambio(RigaCentinaia); }

void FormAbaco::Cambio(int rigaBassa)
{
    // Refused (fewer than ten below, ten above, or one under way): nothing, no sound.
    if (inUscita() || m_animazione->inCorso() || !m_modello.cambioPossibile(rigaBassa))
        return;
    if (m_animazione->avvia(rigaBassa))
        AggiornaPulsantiCambio();   // every exchange button waits for the end
}

void FormAbaco::PulsanteCestino_Click()
{
    if (inUscita())
        return;
    FinisciCambio();
    EliminaNumeroSW1();
}

// ---------------------------------------------------------------- the answer

void FormAbaco::TestoInput_Confermato()
{
    if (inUscita())
        return;
    const auto totale = Valuta::daIntero(Totale);
    if (!totale || m_testoInput->ValoreNumero != *totale) {
        RispostaSbagliata();
        m_testoInput->TestoPerInput();
        return;
    }
    RispostaGiusta();
    if (PulsanteAvanti())
        PulsanteAvanti()->setEnabled(true);
    m_testoInput->setEnabled(false);
    AggiungiRigaLog(m_etOperazione->text() + Spazio + m_testoInput->NumeroFormattato);
    if (PulsanteAvanti())
        PulsanteAvanti()->setFocus();
}
