#include "exercises/blocks/finestra_blocchi_scansione.h"

#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "exercises/blocks/casella_totale.h"
#include "frame/posa_tastiera.h"

#include <QLabel>

namespace {
FinestraEsercizio::Opzioni OpzioniScansione(FinestraEsercizio::Puntatore puntatore)
{
    FinestraEsercizio::Opzioni o = FinestraEsercizio::OpzioniPer(FinestraEsercizio::Famiglia::Blocchi);
    o.puntatore = puntatore;
    // The numeric keypad's next key takes the place of "avanti".
    o.avanti = FinestraEsercizio::Avanti::Assente;
    // A switch closes the log panel: its pupil has no other way back.
    o.chiudiStampaConInterruttori = true;
    // The face and the counts lie 240 twips below the mouse windows' place:
    // clear of the numeric keypad, whose height follows its width, also on a
    // wide screen, where the keys grow taller than the window's height does.
    o.disegno.ImgSi = QRect(360, 6960, 855, 855);
    o.disegno.EtichettaEsatti = QRect(1560, 7080, 2415, 375);
    o.disegno.EtichettaErrati = QRect(1560, 7440, 2175, 495);
    return o;
}
} // namespace

FinestraBlocchiScansione::FinestraBlocchiScansione(const QString &nome, const VarianteBlocchi &variante,
                                                   const DisegnoScansione &disegno)
    : FinestraBlocchi(nome, variante, OpzioniScansione(disegno.puntatore), true), m_d(disegno)
{
    const DisegnoScansione &d = m_d;
    auto segnaposto = [this](const QString &nome, const QRect &r) {
        auto *l = colloca(new QLabel, nome, r.x(), r.y(), r.width(), r.height());
        l->hide();
        return l;
    };
    m_segnapostoHDU = segnaposto(QStringLiteral("LabelDimensioneTastiera"), d.LabelDimensioneTastiera);
    m_segnapostoNumerica = segnaposto(QStringLiteral("LabelPerTastieraNumerica"), d.LabelPerTastieraNumerica);

    // The keys this design stores hidden: "k" (and "h" up to 99), the help key.
    const QRect &h = d.TastieraHDUScansione1;
    m_hdu = colloca(new TastieraHDUScansione(nullptr, DatiProgetto{{QStringLiteral("KVisibile"), d.KVisibile},
                                                                   {QStringLiteral("HVisibile"), d.HVisibile}}),
                    QStringLiteral("TastieraHDUScansione1"), h.x(), h.y(), h.width(), h.height());
    connect(m_hdu, &TastieraScansione::ComunicaPulsante, this,
            [this](int16_t QualeTasto) { TastieraHDUScansione1_ComunicaPulsante(QualeTasto); });
    const QRect &n = d.TastieraNumericaScansione1;
    m_numerica = colloca(new TastieraNumericaScansione(nullptr, DatiProgetto{{QStringLiteral("AiutoVisibile"), false}}),
                         QStringLiteral("TastieraNumericaScansione1"), n.x(), n.y(), n.width(), n.height());
    m_numerica->hide();
    connect(m_numerica, &TastieraScansione::ComunicaPulsante, this,
            [this](int16_t QualeTasto) { TastieraNumericaScansione1_ComunicaPulsante(QualeTasto); });

    // The switch presses the exchange button that holds the focus: it shows
    // it as a keypad shows its highlighted key.
    auto pulsanteCambio = [this](TipoCambio tipo, const QString &nome, const QRect &r) {
        PulsanteCornice *b = CollocaPulsanteCambio(tipo, nome, r);
        b->impostaColoreFaccia(ColoreFacciaPulsanti());
        b->impostaEvidenziaFuoco(true);
        return b;
    };
    m_cambioUDa = pulsanteCambio(TipoCambio::Unita, d.nomeCambioUnita, d.PulsanteCambioUDa);
    connect(m_cambioUDa, &QPushButton::clicked, this, [this] { PulsanteCambioUDa_Click(); });
    if (!d.PulsanteCambioDaH.isEmpty()) {
        m_cambioDaH = pulsanteCambio(TipoCambio::Lunghi, QStringLiteral("PulsanteCambioDaH"), d.PulsanteCambioDaH);
        connect(m_cambioDaH, &QPushButton::clicked, this, [this] { PulsanteCambioDaH_Click(); });
    }

    m_testoInput = CollocaCasellaTotale(d.TestoInput, d.puntiTestoInput, d.MaxLength);
    m_testoInput->setReadOnly(d.casellaSempreBloccata);
    if (!d.casellaSempreBloccata)
        connect(m_testoInput, &CasellaTotale::KeyUp, this, [this](int k, int s) { TestoInput_KeyUp(k, s); });
}

FinestraBlocchiScansione::~FinestraBlocchiScansione() = default;

void FinestraBlocchiScansione::spostaTastieraHDU(const QLabel *addendo) { m_hdu->move(addendo->x(), m_hdu->y()); }

// ---------------------------------------------------------------- steps

void FinestraBlocchiScansione::PosaInput()
{
    PosaTastieraSu(m_hdu, m_segnapostoHDU);
    PosaTastieraSu(m_numerica, m_segnapostoNumerica);
}

void FinestraBlocchiScansione::PreparaNuovoEsercizio()
{
    m_numerica->Disattiva();
    if (m_d.casellaSempreBloccata)
        m_numerica->DisattivaAvanti();
    m_numerica->hide();
    m_testoInput->clear();
    m_testoInput->hide();
    m_testoInput->setReadOnly(m_d.casellaSempreBloccata);
    spostaTastieraHDU(Label1());
    m_hdu->show();
}

void FinestraBlocchiScansione::DopoNuovoEsercizio()
{
    // The scan starts on the first key shown: "da" up to 99, "h" up to 999.
    ImpostaScansione(m_hdu);
    m_hdu->Attiva();
}

void FinestraBlocchiScansione::PrimoAddendoGiusto()
{
    // Under addend 2, scanning on from the confirm key.
    spostaTastieraHDU(Label2());
}

void FinestraBlocchiScansione::SecondoAddendoGiusto()
{
    m_hdu->Disattiva();
    if (m_d.eventiPrimaDiNascondere) {
        const uint64_t esercizio = modello().esercizio();
        // A new exercise started meanwhile (the log panel closed) keeps its keypad.
        if (!LasciaCorrereEventi() || modello().esercizio() != esercizio)
            return;
    }
    m_hdu->hide();
}

void FinestraBlocchiScansione::OffriCambio(PulsanteCornice *pulsante)
{
    if (!pulsante)
        return;
    pulsante->show();
    // No keypad runs now: the focused button hears the switch.
    if (!pannelloStampaAperto())
        pulsante->setFocus(Qt::OtherFocusReason);
}

void FinestraBlocchiScansione::OffriProssimoPasso()
{
    switch (modello().stadio()) {
    case ModelloBlocchi::Stadio::CambioUnitaOfferto:
        OffriCambio(m_cambioUDa);
        break;
    case ModelloBlocchi::Stadio::CambioLunghiOfferto:
        OffriCambio(m_cambioDaH);
        break;
    case ModelloBlocchi::Stadio::TotaleRichiesto:
        ChiediTotale();
        break;
    default:
        break;
    }
}

void FinestraBlocchiScansione::ChiediTotale()
{
    m_testoInput->show();
    m_testoInput->setReadOnly(true);
    m_numerica->show();
    // Under the log panel the keypad waits, stopped, for the panel to close.
    const bool avvia = !pannelloStampaAperto();
    if (m_d.casellaSempreBloccata) {
        if (avvia)
            m_numerica->Attiva();
        ImpostaScansione(m_numerica);
    } else {
        ImpostaScansione(m_numerica);
        if (avvia)
            m_numerica->Attiva();
        m_numerica->DisattivaAvanti();
    }
}

void FinestraBlocchiScansione::Conferma() { ConfermaTotale(m_testoInput->text()); }

void FinestraBlocchiScansione::DopoRispostaGiusta()
{
    // The highlight holds on the next key: the next choice draws a new addition.
    m_numerica->AttivaAvanti();
}

void FinestraBlocchiScansione::PrimaDiAprireStampa()
{
    m_numerica->Disattiva();
    m_hdu->Disattiva();
}

void FinestraBlocchiScansione::DopoChiusuraStampa() { NuovoEsercizio(); }

// ---------------------------------------------------------------- handlers

void FinestraBlocchiScansione::TastieraHDUScansione1_ComunicaPulsante(int16_t QualeTasto)
{
    if (inUscita())
        return;
    switch (QualeTasto) {
    case TastieraHDUScansione::TastoH:
        AggiungiBlocco(Blocco::Piatto);   // nothing up to 99, where the key is hidden
        break;
    case TastieraHDUScansione::TastoDa:
        AggiungiBlocco(Blocco::Lungo);
        break;
    case TastieraHDUScansione::TastoU:
        AggiungiBlocco(Blocco::Unita);
        break;
    case TastieraHDUScansione::TastoCestino:
        SvuotaAddendo();
        break;
    case TastieraHDUScansione::TastoConferma:
        ConfermaAddendo();
        break;
    default:
        break;   // "k" is hidden
    }
}

void FinestraBlocchiScansione::TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto)
{
    if (inUscita())
        return;
    // The help key is hidden: it has no step.
    CasellaTotale *box = m_testoInput;
    TastieraNumericaScansione::Esegui(QualeTasto, {
        .cifra = [box](int cifra) { box->AggiungiCifra(cifra); },
        .cestino = [box] { box->clear(); },
        .conferma = [this] { Conferma(); },
        .avanti = [this] { NuovoEsercizio(); },
    });
}

void FinestraBlocchiScansione::PulsanteCambioUDa_Click() { EseguiCambio(TipoCambio::Unita); }

void FinestraBlocchiScansione::PulsanteCambioDaH_Click() { EseguiCambio(TipoCambio::Lunghi); }

void FinestraBlocchiScansione::TestoInput_KeyUp(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (!inUscita() && KeyCode == 13)
        Conferma();
}
