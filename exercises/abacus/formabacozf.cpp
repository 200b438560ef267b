#include "exercises/abacus/formabacozf.h"

#include "controls/finestra_zf.h"
#include "controls/griglia_tocco.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/cursore.h"

#include <QLabel>

REGISTRA_FINESTRA(FormAbacoZF)

namespace {
FinestraEsercizio::Opzioni OpzioniZF()
{
    FinestraEsercizio::Opzioni o = FinestraAbaco::OpzioniAbaco();
    o.disegno.ImgSi = QRect(8880, 360, 855, 855);
    o.disegno.EtichettaEsatti = QRect(8280, 1320, 2415, 375);
    o.disegno.EtichettaErrati = QRect(8280, 1680, 2175, 495);
    o.disegno.PulsanteAvanti = QRect(8760, 6360, 1815, 975);
    return o;
}

FinestraAbaco::DisegnoAbaco DisegnoZF()
{
    FinestraAbaco::DisegnoAbaco d;
    d.Label1 = QRect(120, 120, 7935, 6255);
    d.Picture1 = QRect(120, 6480, 7815, 975);
    d.EtOperazione = QRect(120, 120, 5055, 735);
    d.puntiOperazione = 26.25;
    d.TestoInput = QRect();
    d.PulsanteCestino = QRect(8760, 3960, 1815, 975);
    return d;
}

// The digit labels inside Picture1, thousands first: left, width and the
// legacy background colour. (The thousands label ends where the hundreds
// one begins.)
struct Cifra {
    int left;
    int width;
    long sfondo;
};
constexpr Cifra Cifre[] = {{5280, 720, 0x0000FFFF}, {6000, 495, 0x0000FF00}, {6480, 495, 0x000000FF},
                           {6960, 495, 0x00FFFF80}};
} // namespace

FormAbacoZF::FormAbacoZF() : FinestraAbaco(QStringLiteral("FormAbacoZF"), RegoleAbaco::Zefirpad(), DisegnoZF(), OpzioniZF())
{
    for (int i = 0; i < 4; ++i) {
        auto *l = colloca(new QLabel, QStringLiteral("Label2"), i, Cifre[i].left, 120, Cifre[i].width, 735, Picture1());
        StileEtichettaCifra(l, Carattere(QStringLiteral("Tahoma"), 26.25), Qt::black, ColoreDaLegacy(Cifre[i].sfondo));
        l->hide();
        m_cifre.append(l);
    }
    m_conferma = colloca(new PulsanteCornice(QString(), QStringLiteral(":/immagini/conferma.svg")),
                         QStringLiteral("PulsanteConferma"), 8760, 5160, 1815, 975);
    ImpostaCursoreProprio(m_conferma);
    connect(m_conferma, &QPushButton::clicked, this, [this] { PulsanteConferma_Click(); });

    m_presa = new PresaZefirpad(this, GrigliaAbaco(), [this](int tasto) { InterpretaSegnale(tasto); },
                                QStringLiteral("FormStampaAbaco"));
    // "Azzera conteggio" keeps its Z: the sheet's item has an access key of its own.
    m_mnuStampaZW = aggiungiVoceIniziale(QStringLiteral("mnuStampaZW"), QStringLiteral("Stampa &Foglio Tastiera Zefirpad"));
    connect(m_mnuStampaZW, &QAction::triggered, this, [this] { mnuStampaZW_Click(); });
}

FormAbacoZF::~FormAbacoZF() = default;

void FormAbacoZF::DopoLayout() { m_presa->Apri(); }

bool FormAbacoZF::InizioAttivazione()
{
    m_presa->RichiediTocco();
    return LasciaCorrereEventi();
}

void FormAbacoZF::DopoAttivazione() { EtichettaEsatti()->setFont(EtichettaErrati()->font()); }

void FormAbacoZF::PrimaDiUscire()
{
    FinestraAbaco::PrimaDiUscire();
    m_presa->Chiudi();
}

void FormAbacoZF::NuovoEsercizioControlli()
{
    for (QLabel *l : m_cifre)
        l->hide();
    m_conferma->setEnabled(true);
}

void FormAbacoZF::DopoNuovoEsercizio()
{
    // The total in four digits with leading zeros, one per label.
    const QString cifre = QStringLiteral("%1").arg(m_modello.totale(), 4, 10, QLatin1Char('0'));
    for (int i = 0; i < m_cifre.size(); ++i)
        m_cifre[i]->setText(cifre.mid(i, 1));
}

void FormAbacoZF::DecodificaSegnali(int CoorX, int CoorY) { m_presa->DecodificaSegnali(CoorX, CoorY); }

void FormAbacoZF::PulsanteConferma_Click()
{
    if (!inUscita())
        ConfermaAbaco();
}

void FormAbacoZF::DopoRispostaGiusta()
{
    // The digits the total has: units always, the others from their place up.
    const int totale = m_modello.totale();
    for (int i = 0; i < m_cifre.size(); ++i)
        m_cifre[i]->setVisible(i == 3 || totale > (i == 0 ? 999 : i == 1 ? 99 : 9));
    m_conferma->setEnabled(false);
}

void FormAbacoZF::InserisciSeServe(int riga, int minimo)
{
    if (m_modello.totale() >= minimo)
        Inserisci(riga);
    else
        RiproduciSuono(QStringLiteral("no"));
}

void FormAbacoZF::InterpretaSegnale(int MessaggioTastiera)
{
    if (inUscita() || CambioInCorso())
        return;
    switch (MessaggioTastiera) {
    case 1: InserisciSeServe(RigaMigliaia, 1000); break;
    case 2: InserisciSeServe(RigaCentinaia, 100); break;
    case 3: InserisciDecina(); break;
    case 4: InserisciUnita(); break;
    case 6: CambioHK(); break;
    case 7: CambioDaH(); break;
    case 8: CambioUDa(); break;
    case 10: PremiSeCliccabile(PulsanteCestino()); break;
    case 11: PremiSeCliccabile(m_conferma); break;
    case 12: PremiSeCliccabile(PulsanteAvanti()); break;
    default: break;   // 5, 9, 0 and every other number: no key
    }
}

void FormAbacoZF::mnuStampaZW_Click()
{
    if (!inUscita())
        m_presa->MenuFoglio_Click();
}
