/*
 * Mouse abacus window: it takes the family's options and places, and only sets where the feedback
 * and "avanti" go. It also asks for pending events to run before a new addition. Its own parts are
 * the three exchange buttons, which start hidden and disabled, and the movie's FSCommand clicks,
 * which become bead moves on the family's model. ImpostaFrecce runs after every abacus change
 * (AbacoAggiornato) and sets the buttons. The answer hooks switch the answer box between locked
 * and typing.
 */
#include "exercises/abacus/formabaco.h"

#include "controls/testo_input_numerico.h"
#include "frame/registro_finestre.h"
#include "platform/cursore.h"
#include "platform/filmato.h"

#include <QLineEdit>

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

FinestraAbaco::DisegnoAbaco DisegnoFamiglia()
{
    FinestraAbaco::DisegnoAbaco d;   // the mouse window's places are the defaults
    // Pending events run once before the new addition empties the answer box, which may still hold
    // the focus.
    d.eventiNuovaAddizione = true;
    return d;
}
} // namespace

FormAbaco::FormAbaco()
    : FinestraAbaco(QStringLiteral("FormAbaco"), RegoleAbaco::Mouse(), DisegnoFamiglia(), OpzioniMouse())
{
    const DisegnoMouse d;
    connect(ShockwaveFlash1(), &ShockwaveFlash::FSCommand, this,
            [this](const QString &command, const QString &args) { ShockwaveFlash1_FSCommand(command, args); });

    // Each button is hidden and disabled until ImpostaFrecce shows it for the abacus kind and
    // enables it by the rod's count.
    auto pulsante = [this](const QString &nome, const QString &immagine, const QRect &r) {
        auto *b = colloca(new PulsanteCornice(QString(), immagine), nome, r.x(), r.y(), r.width(), r.height());
        ImpostaCursoreProprio(b);
        b->hide();
        b->setEnabled(false);
        return b;
    };
    m_cambioHK = pulsante(QStringLiteral("PulsanteCambioHK"), QStringLiteral(":/immagini/cambio_h_k.svg"),
                          d.PulsanteCambioHK);
    m_cambioDaH = pulsante(QStringLiteral("PulsanteCambioDaH"), QStringLiteral(":/immagini/cambio_da_h.svg"),
                           d.PulsanteCambioDaH);
    m_cambioUDa = pulsante(QStringLiteral("PulsanteCambioUDa"), QStringLiteral(":/immagini/cambio_u_da.svg"),
                           d.PulsanteCambioUDa);
    // The tab order as designed: the exchange buttons, then the answer box and the bin.
    setTabOrder(m_cambioUDa, TestoInput()->CasellaInput());
    setTabOrder(TestoInput()->CasellaInput(), TestoInput()->CasellaOutput());
    setTabOrder(TestoInput()->CasellaOutput(), PulsanteCestino());
    connect(m_cambioHK, &QPushButton::clicked, this, [this] { PulsanteCambioHK_Click(); });
    connect(m_cambioDaH, &QPushButton::clicked, this, [this] { PulsanteCambioDaH_Click(); });
    connect(m_cambioUDa, &QPushButton::clicked, this, [this] { PulsanteCambioUDa_Click(); });
}

FormAbaco::~FormAbaco() = default;

void FormAbaco::ImpostaFrecce()
{
    const TipoAbaco &t = modello().tipo();
    const bool libero = !cambioInCorso();
    const struct {
        PulsanteCornice *pulsante;
        bool mostrato;
        int riga;
    } frecce[] = {{m_cambioUDa, t.pulsanteCambioUDa, RigaUnita},
                  {m_cambioDaH, t.pulsanteCambioDaH, RigaDecine},
                  {m_cambioHK, t.pulsanteCambioHK, RigaCentinaia}};
    for (const auto &f : frecce) {
        f.pulsante->setVisible(f.mostrato);
        // A button is enabled only while no exchange runs and its rod holds exactly
        // PosizioniPerRiga beads. When a fade starts, all three are disabled until CambiTerminati
        // leads to another AbacoAggiornato.
        f.pulsante->setEnabled(libero && modello().conteggio(f.riga) == PosizioniPerRiga);
    }
}

void FormAbaco::ShockwaveFlash1_FSCommand(const QString &command, const QString &args)
{
    // Clicks during an exchange or after leaving are dropped before any matching, so none is
    // queued.
    if (inUscita() || cambioInCorso())
        return;
    // For each rod, its tray args are tested before its rod args, and the first match wins. Args
    // that match no rod change nothing.
    for (int r = PrimaRiga; r <= UltimaRiga; ++r) {
        // Compared exactly: case counts.
        if (args == ArgsVassoio(r)) {
            // The command is passed on as the clicked object, so the very tray bead clicked moves.
            Inserisci(r, command);
            return;
        }
        if (args == ArgsAsta(r)) {
            Rimuovi(r);
            return;
        }
    }
}

void FormAbaco::DopoNuovoEsercizio() { TestoInput()->CasellaInput()->setFocus(); }

void FormAbaco::DopoRispostaGiusta()
{
    // The confirmed value stays shown and cannot be edited.
    TestoInput()->setEnabled(false);
}

void FormAbaco::DopoRispostaSbagliata()
{
    // Back to typing, with the typed text kept.
    TestoInput()->TestoPerInput();
}
