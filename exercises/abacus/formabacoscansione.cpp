#include "exercises/abacus/formabacoscansione.h"

#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "controls/testo_input_numerico.h"
#include "frame/posa_tastiera.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"

#include <QLabel>

#include <cmath>

REGISTRA_FINESTRA(FormAbacoScansione)

namespace {
FinestraEsercizio::Opzioni OpzioniScansione()
{
    FinestraEsercizio::Opzioni o = FinestraAbaco::OpzioniAbaco();
    o.avanti = FinestraEsercizio::Avanti::Assente;   // the numeric keypad has its next key
    o.chiudiStampaConInterruttori = true;            // a switch closes the log panel
    o.disegno.ImgSi = QRect(9240, 360, 855, 855);
    o.disegno.EtichettaEsatti = QRect(8640, 1200, 1935, 375);
    o.disegno.EtichettaErrati = QRect(8640, 1680, 1815, 495);
    return o;
}

FinestraAbaco::DisegnoAbaco DisegnoScansione()
{
    FinestraAbaco::DisegnoAbaco d;
    d.Label1 = QRect(120, 120, 8175, 5415);
    d.EtOperazione = QRect(120, 5640, 5775, 735);
    d.allineamentoOperazione = Qt::AlignCenter;
    d.puntiOperazione = 26.25;
    d.TestoInput = QRect(6720, 5400, 2055, 1215);
    d.sovrapposizioneCasella = 0;   // the box lies just right of the addition
    d.PulsanteCestino = QRect();    // the bin is a key of each keypad
    d.operazioneCompletata = true;
    return d;
}

// Designed places (twips) of the window's own controls.
const QRect kLabelDimensioneTastiera(1320, 6600, 6135, 855);
const QRect kTastieraHDU(1320, 6600, 6135, 1020);
const QRect kTastieraNumerica(0, 6600, 10815, 765);
} // namespace

FormAbacoScansione::FormAbacoScansione()
    : FinestraAbaco(QStringLiteral("FormAbacoScansione"), RegoleAbaco::Scansione(), DisegnoScansione(),
                    OpzioniScansione())
{
    const QRect &l = kLabelDimensioneTastiera;
    m_labelDimensione =
        colloca(new QLabel, QStringLiteral("LabelDimensioneTastiera"), l.x(), l.y(), l.width(), l.height());
    m_labelDimensione->hide();

    const QRect &h = kTastieraHDU;
    m_hdu = colloca(new TastieraHDUScansione, QStringLiteral("TastieraHDUScansione1"), h.x(), h.y(), h.width(),
                    h.height());
    m_hdu->hide();
    const QRect &n = kTastieraNumerica;
    m_numerica = colloca(new TastieraNumericaScansione(nullptr, DatiProgetto{{QStringLiteral("AiutoVisibile"), false}}),
                         QStringLiteral("TastieraNumericaScansione1"), n.x(), n.y(), n.width(), n.height());
    m_numerica->hide();

    connect(m_hdu, &TastieraScansione::ComunicaPulsante, this,
            [this](int16_t tasto) { TastieraHDUScansione1_ComunicaPulsante(tasto); });
    connect(m_numerica, &TastieraScansione::ComunicaPulsante, this,
            [this](int16_t tasto) { TastieraNumericaScansione1_ComunicaPulsante(tasto); });
}

FormAbacoScansione::~FormAbacoScansione() = default;

// ---------------------------------------------------------------- activation

void FormAbacoScansione::PosaInput()
{
    // Both keypads on the same line; only one is ever shown.
    PosaTastieraSu(m_hdu, m_labelDimensione);
    const int margine = int(std::lround(100 / TwipsPerPixel * scalaX()));
    PosaTastiera(m_numerica, QRect(margine, m_hdu->y(), width() - 2 * margine, 0));

    // The thousands and hundreds keys by the kind (an unknown kind leaves
    // the keypad's own).
    if (const TipoAbaco *tipo = TipoAbacoDi(TipoEsercizio)) {
        m_hdu->setKVisibile(tipo->KVisibile);
        m_hdu->setHVisibile(tipo->HVisibile);
    }
}

void FormAbacoScansione::PrimaDiUscire()
{
    FermaTastiere();
    FinestraAbaco::PrimaDiUscire();
}

void FormAbacoScansione::DopoAttivazione() { LasciaCorrereEventi(); }

// ---------------------------------------------------------------- keypads

void FormAbacoScansione::FermaTastiere()
{
    m_hdu->Disattiva();
    m_numerica->Disattiva();
}

void FormAbacoScansione::AvviaTastieraDellaFase()
{
    FermaTastiere();
    TastieraScansione *attiva = nullptr;
    switch (m_fase) {
    case Fase::Costruzione:
        m_numerica->hide();
        m_hdu->show();
        attiva = m_hdu;
        break;
    case Fase::Cambio:
        m_hdu->hide();
        m_numerica->hide();
        return;
    case Fase::Risposta:
    case Fase::Risolta:
        m_hdu->hide();
        m_numerica->show();
        attiva = m_numerica;
        break;
    }
    if (inUscita() || pannelloStampaAperto())
        return;   // "Chiudi" starts it
    attiva->Attiva();
    if (attiva == m_hdu)
        ImpostaScansione(m_hdu);
    else
        ImpostaScansione(m_numerica);
    if (m_fase == Fase::Risolta)
        m_numerica->AttivaAvanti();   // only the next key can be chosen
}

void FormAbacoScansione::RiattivaTastiera()
{
    if (inUscita())
        return;
    m_fase = Fase::Costruzione;
    AvviaTastieraDellaFase();
    // The scan restarts on the first key shown (thousands, hundreds or tens).
    m_hdu->setProssimo(m_hdu->PrimoPulsante());
}

// ---------------------------------------------------------------- a new addition

void FormAbacoScansione::PreparaNuovoEsercizio()
{
    FermaTastiere();
    m_numerica->DisattivaAvanti();
    m_numerica->hide();
}

void FormAbacoScansione::DopoNuovoEsercizio()
{
    m_fase = Fase::Costruzione;
    AvviaTastieraDellaFase();
}

// ---------------------------------------------------------------- building

void FormAbacoScansione::TastieraHDUScansione1_ComunicaPulsante(int16_t QualeTasto)
{
    if (inUscita() || m_fase != Fase::Costruzione)
        return;
    switch (QualeTasto) {
    case TastieraHDUScansione::TastoK: InserisciMigliaio(); break;
    case TastieraHDUScansione::TastoH: InserisciCentinaio(); break;
    case TastieraHDUScansione::TastoDa: InserisciDecina(); break;
    case TastieraHDUScansione::TastoU: InserisciUnita(); break;
    case TastieraHDUScansione::TastoCestino: EliminaNumeroSW1(); break;
    case TastieraHDUScansione::TastoConferma:
        // The end of the building: the answer alone decides.
        m_fase = Fase::Risposta;
        AvviaTastieraDellaFase();
        break;
    default: break;
    }
}

void FormAbacoScansione::CambioAvviato(int)
{
    m_fase = Fase::Cambio;
    AvviaTastieraDellaFase();
}

void FormAbacoScansione::CambiTerminati()
{
    // Also reached when a new addition or the movie's reload ends an
    // exchange at once: the keypad comes back only in the building.
    if (m_fase == Fase::Cambio || m_fase == Fase::Costruzione)
        RiattivaTastiera();
}

// ---------------------------------------------------------------- answering

void FormAbacoScansione::TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto)
{
    if (inUscita())
        return;
    // The answer's keys act only while answering, the next key only once the
    // addition is solved; the help key is hidden.
    TastieraNumericaScansione::Passi passi;
    TestoInputNumerico *box = TestoInput();
    if (m_fase == Fase::Risposta) {
        passi.cifra = [box](int cifra) { box->AggiungiCifra(cifra); };
        passi.cestino = [box] { box->Svuota(); };
        // As Enter in the box: a number on show after a wrong answer is
        // checked and counted again.
        passi.conferma = [box] { box->TerminaInserimento(); };
    } else if (m_fase == Fase::Risolta) {
        passi.avanti = [this] { NuovoEsercizio(); };
    }
    TastieraNumericaScansione::Esegui(QualeTasto, passi);
}

void FormAbacoScansione::PassoInputRispostaGiusta()
{
    // The highlight held on the next key.
    m_numerica->AttivaAvanti();
}

void FormAbacoScansione::DopoRispostaGiusta() { m_fase = Fase::Risolta; }

// ---------------------------------------------------------------- the log panel

void FormAbacoScansione::PrimaDiAprireStampa() { FermaTastiere(); }

void FormAbacoScansione::DopoChiusuraStampa()
{
    if (m_fase != Fase::Cambio)
        AvviaTastieraDellaFase();
}
