#include "exercises/bars/finestra_barre_scansione.h"

#include "controls/tastiera_numerica_scansione.h"
#include "frame/posa_tastiera.h"

#include <QLabel>

namespace {
FinestraEsercizio::Opzioni OpzioniScansione(const FinestraBarre::DisegnoBarre &d)
{
    FinestraEsercizio::Opzioni o = FinestraEsercizio::OpzioniPer(FinestraEsercizio::Famiglia::Barre);
    // No control carries a pointer of its own: "Stampa" and "Chiudi" show
    // the system's, as every other control here.
    o.puntatore = FinestraEsercizio::Puntatore::Mai;
    o.pulsantiConPuntatore = false;
    o.avanti = FinestraEsercizio::Avanti::Assente;
    o.chiudiStampaConInterruttori = true;
    o.disegno = d.cornice;
    return o;
}
} // namespace

FinestraBarreScansione::FinestraBarreScansione(const QString &nome, int numeroMassimo,
                                               const DisegnoScansione &disegno)
    : FinestraBarre(nome, numeroMassimo, disegno.barre, OpzioniScansione(disegno.barre))
{
    // The answer box: only the window writes it, and it keeps the pupil's
    // digits over the open slot after a right answer.
    CasellaRisposta *box = TestoInput();
    box->impostaBloccata(true);
    box->setFocusPolicy(Qt::NoFocus);
    LasciaSlotApertoAllaCasella();

    const QRect &s = disegno.LabelDimensioneTastiera;
    m_segnaposto = colloca(new QLabel(QStringLiteral("LabelDimensioneTastiera")),
                           QStringLiteral("LabelDimensioneTastiera"), s.x(), s.y(), s.width(), s.height());
    m_segnaposto->hide();

    // Only its size is stored: every property starts at its default.
    const QRect &t = disegno.TastieraNumericaScansione1;
    m_tastiera = colloca(new TastieraNumericaScansione, QStringLiteral("TastieraNumericaScansione1"), t.x(), t.y(),
                         t.width(), t.height());
    connect(m_tastiera, &TastieraScansione::ComunicaPulsante, this,
            [this](int16_t QualeTasto) { TastieraNumericaScansione1_ComunicaPulsante(QualeTasto); });
}

FinestraBarreScansione::~FinestraBarreScansione() = default;

void FinestraBarreScansione::PosaInput() { PosaTastieraSu(m_tastiera, m_segnaposto); }

void FinestraBarreScansione::DopoAttivazione()
{
    ImpostaScansione(m_tastiera);
    m_tastiera->Attiva();
}

void FinestraBarreScansione::PreparaNuovoEsercizio()
{
    m_tastiera->DisattivaAvanti();
    TestoInput()->clear();
}

void FinestraBarreScansione::OccupaSlot(int slot)
{
    // The box writes in the colour of the bar it stands for, as the slot does.
    PosaCasellaSuSlot(slot, ColoreSlot(slot));
}

void FinestraBarreScansione::AllineaRisposta(int slot) { TestoInput()->setGeometry(Label4(slot)->geometry()); }

void FinestraBarreScansione::TastieraNumericaScansione1_ComunicaPulsante(int16_t QualeTasto)
{
    if (inUscita() || !pronta())
        return;
    CasellaRisposta *box = TestoInput();
    TastieraNumericaScansione::Esegui(QualeTasto, {
        .cifra = [box](int cifra) { box->AggiungiCifra(cifra); },
        .cestino = [box] { box->clear(); },
        .aiuto = [this] { MostraAiuto(); },
        .conferma = [this] { Conferma(); },
        .avanti = [this] { NuovoEsercizio(); },
    });
}

void FinestraBarreScansione::Conferma()
{
    // An empty box is the answer 0.
    FinestraBarre::Conferma(CasellaRisposta::Valore(TestoInput()->text()));
}

void FinestraBarreScansione::PassoInputRispostaGiusta() { m_tastiera->AttivaAvanti(); }

void FinestraBarreScansione::PassoInputRispostaSbagliata() { m_tastiera->SelezionaCestino(); }

void FinestraBarreScansione::PrimaDiAprireStampa() { m_tastiera->Disattiva(); }

void FinestraBarreScansione::PrimaDiChiudereStampa() { m_tastiera->Attiva(); }

void FinestraBarreScansione::DopoChiusuraStampa() { NuovoEsercizio(); }
