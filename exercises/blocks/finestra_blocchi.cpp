#include "exercises/blocks/finestra_blocchi.h"

#include "exercises/blocks/casella_totale.h"
#include "exercises/blocks/filmati_blocchi.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/attendi.h"
#include "platform/cartella.h"
#include "platform/cursore.h"
#include "platform/filmato.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {
// Seconds the windows wait before the union and during an exchange.
constexpr double AttesaUnione = 2.0;
constexpr double AttesaCambio = 4.0;
} // namespace

// ---------------------------------------------------------------- Riquadro

Riquadro::Riquadro(Form *finestra, const QColor &colore, int spessore, QWidget *parent)
    : QWidget(parent), m_finestra(finestra), m_colore(colore), m_spessore(spessore)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Riquadro::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double scala = m_finestra ? std::min(m_finestra->scalaX(), m_finestra->scalaY()) : 1.0;
    const double w = std::max(1.0, m_spessore * scala);
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setPen(QPen(m_colore, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// ---------------------------------------------------------------- FinestraBlocchi

FinestraBlocchi::FinestraBlocchi(const QString &nome, const VarianteBlocchi &variante, const Opzioni &opzioni,
                                 bool totaleDigitato)
    : FinestraEsercizio(nome, LarghezzaProgetto, AltezzaProgetto, opzioni), m_modello(variante, totaleDigitato)
{
    FilmatiBlocchi::Registra();
    const DisegnoBlocchi &d = m_disegno;
    const QRect segnaposti[3] = {d.Label1, d.Label2, d.Label3};
    for (int i = 0; i < 3; ++i) {
        const QRect &r = segnaposti[i];
        m_label[i] = colloca(new QLabel, QStringLiteral("Label%1").arg(i + 1), r.x(), r.y(), r.width(), r.height());
        m_label[i]->hide();
    }
    // The frame lies under the movies: their stages are transparent.
    m_shape1 = colloca(new Riquadro(this, QColor(0, 192, 0), 9), QStringLiteral("Shape1"), d.Label1.x(), d.Label1.y(),
                       d.Label1.width(), d.Label1.height());
    m_shape1->hide();
    for (int i = 0; i < 3; ++i) {
        const QRect &r = segnaposti[i];
        m_filmato[i] = colloca(new ShockwaveFlash, QStringLiteral("ShockwaveFlash%1").arg(i + 1), r.x(), r.y(),
                               r.width(), r.height());
        m_filmato[i]->hide();
    }
    connect(m_filmato[2], &ShockwaveFlash::FSCommand, this,
            [this](const QString &command, const QString &args) { ShockwaveFlash3_FSCommand(command, args); });

    m_etOperazione = colloca(new EtichettaAdattata, QStringLiteral("EtOperazione"), d.EtOperazione.x(),
                             d.EtOperazione.y(), d.EtOperazione.width(), d.EtOperazione.height());
    m_etOperazione->setTextFormat(Qt::PlainText);
    m_etOperazione->setAlignment(Qt::AlignCenter);
    m_etOperazione->setFont(Carattere(QStringLiteral("Tahoma"), 26.25));
    m_etOperazione->setFrameShape(QFrame::Box);
    m_etOperazione->setLineWidth(1);
    m_etOperazione->setAutoFillBackground(true);
    {
        QPalette pal = m_etOperazione->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        m_etOperazione->setPalette(pal);
    }
    m_etOperazione->setText(QStringLiteral("Label4"));
}

FinestraBlocchi::~FinestraBlocchi() = default;

void FinestraBlocchi::applicaPassi(const PassiFilmato &passi)
{
    for (const PassoFilmato &p : passi) {
        ShockwaveFlash *f = filmato(p.filmato);
        if (!f)
            continue;
        if (p.fotogramma > 0)
            f->GotoFrame(p.fotogramma);
        else
            f->TSetProperty(p.clip, 7, p.visibile ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void FinestraBlocchi::EliminaNumeroSW1() { applicaPassi(m_modello.EliminaNumero(1)); }
void FinestraBlocchi::EliminaNumeroSW2() { applicaPassi(m_modello.EliminaNumero(2)); }
void FinestraBlocchi::EliminaNumeroSW3() { applicaPassi(m_modello.EliminaNumero(3)); }

PulsanteCornice *FinestraBlocchi::CollocaPulsanteCambio(TipoCambio tipo, const QString &nome, const QRect &r)
{
    const QString immagine = tipo == TipoCambio::Unita ? QStringLiteral(":/immagini/cambio_u_da.svg")
                                                       : QStringLiteral(":/immagini/cambio_da_h.svg");
    auto *b = colloca(new PulsanteCornice(QString(), immagine), nome, r.x(), r.y(), r.width(), r.height());
    ImpostaCursoreProprio(b);
    b->hide();
    m_pulsantiCambio.append(b);
    return b;
}

void FinestraBlocchi::NascondiPulsantiCambio()
{
    for (PulsanteCornice *b : m_pulsantiCambio)
        b->hide();
}

CasellaTotale *FinestraBlocchi::CollocaCasellaTotale(const QRect &r, double punti, int maxLength)
{
    auto *c = colloca(new CasellaTotale, QStringLiteral("TestoInput"), r.x(), r.y(), r.width(), r.height());
    c->setAlignment(Qt::AlignCenter);
    c->setFont(Carattere(QStringLiteral("Tahoma"), punti));
    c->impostaLunghezzaMassima(maxLength);
    c->setText(QStringLiteral("Text1"));
    return c;
}

void FinestraBlocchi::Incornicia(const QRect &s)
{
    const int b = m_shape1->BorderWidth();
    spostaTwips(m_shape1, s.x() - b, s.y() - b, s.width() + 2 * b, s.height() + 2 * b);
    m_shape1->update();
}

void FinestraBlocchi::Form_Activate()
{
    if (!IniziaAttivazione())
        return;
    // 1. The players over their placeholders.
    for (int i = 0; i < 3; ++i)
        m_filmato[i]->setGeometry(m_label[i]->geometry());
    // 2. The log starts again with its heading (a kind out of range leaves it).
    if (const auto intestazione = m_modello.IntestazioneLog(TipoEsercizio))
        IniziaLog(*intestazione);
    // 3. The movies, loaded anew.
    const QString cartella = CartellaProgramma() + QStringLiteral("/swf/");
    m_filmato[0]->setMovie(cartella + m_modello.variante().filmatoAddendo);
    m_filmato[1]->setMovie(cartella + m_modello.variante().filmatoAddendo);
    m_filmato[2]->setMovie(cartella + m_modello.variante().filmatoUnione);
    // The input's controls (the scanning keypads) over their placeholders.
    PosaInput();
    // 4. Pending events run once; 5. a new exercise.
    if (!LasciaCorrereEventi())
        return;
    const QPointer<FinestraBlocchi> guardia(this);
    NuovoEsercizio();
    if (!guardia || inUscita())
        return;
    DopoAttivazione();
}

void FinestraBlocchi::Form_Unload()
{
    // The movies stop: nothing of theirs reaches the window any more.
    for (ShockwaveFlash *f : m_filmato)
        f->impostaTimerAttivo(false);
}

void FinestraBlocchi::NuovoEsercizio()
{
    if (inUscita())
        return;
    if (PulsanteAvanti())
        PulsanteAvanti()->setEnabled(false);
    // Counts 0, stage 1, every clip of the three movies hidden, the addition drawn.
    applicaPassi(m_modello.NuovoEsercizio(TipoEsercizio));
    m_filmato[2]->hide();
    // No exchange of an earlier exercise stays on offer.
    NascondiPulsantiCambio();
    PreparaNuovoEsercizio();
    m_etOperazione->setText(m_modello.testoOperazione());
    m_filmato[0]->show();
    m_filmato[1]->show();
    Incornicia(m_disegno.Label1);
    m_shape1->show();
    DopoNuovoEsercizio();
}

void FinestraBlocchi::AggiungiBlocco(Blocco blocco)
{
    if (inUscita())
        return;
    if (const auto passo = m_modello.Aggiungi(blocco))
        applicaPassi({*passo});
}

void FinestraBlocchi::SvuotaAddendo()
{
    if (inUscita())
        return;
    applicaPassi(m_modello.Svuota());
}

void FinestraBlocchi::ConfermaAddendo()
{
    if (inUscita())
        return;
    switch (m_modello.Conferma()) {
    case ModelloBlocchi::EsitoConferma::Nulla:
        return;
    case ModelloBlocchi::EsitoConferma::Sbagliato:
        RispostaSbagliata();
        return;
    case ModelloBlocchi::EsitoConferma::PrimoGiusto:
        PrimoAddendoGiusto();
        Incornicia(m_disegno.Label2);
        m_shape1->show();
        MostraFaccia(true);
        RiproduciSuono(QStringLiteral("si"));
        return;
    case ModelloBlocchi::EsitoConferma::SecondoGiusto:
        break;
    }
    // The second addend is right: the stage is already 3, so nothing of the
    // building can start again during the wait.
    const uint64_t esercizio = m_modello.esercizio();
    Incornicia(m_disegno.Label3);
    {
        const QPointer<FinestraBlocchi> guardia(this);
        SecondoAddendoGiusto();
        if (!guardia || inUscita() || m_modello.esercizio() != esercizio)
            return;
    }
    m_shape1->show();
    MostraFaccia(true);
    RiproduciSuono(QStringLiteral("si"));

    auto ancoraQui = [&] {
        return !inUscita() && m_modello.esercizio() == esercizio &&
               m_modello.stadio() == ModelloBlocchi::Stadio::UnioneInArrivo;
    };
    if (!Attendi(AttesaUnione, this) || !ancoraQui())
        return;
    // The union.
    m_filmato[0]->hide();
    m_filmato[1]->hide();
    m_filmato[2]->show();
    applicaPassi(m_modello.MostraUnione());
    if (!LasciaCorrereEventi() || m_modello.esercizio() != esercizio)
        return;
    OffriProssimoPasso();
}

void FinestraBlocchi::EseguiCambio(TipoCambio tipo)
{
    if (inUscita())
        return;
    const auto fotogramma = m_modello.IniziaCambio(tipo);
    if (!fotogramma)
        return;
    // Both exchange buttons go before the wait: no exchange starts twice or
    // overlaps the other.
    NascondiPulsantiCambio();
    m_filmato[2]->GotoFrame(*fotogramma);
    m_filmato[2]->Play();

    const uint64_t esercizio = m_modello.esercizio();
    const auto inCorso = tipo == TipoCambio::Unita ? ModelloBlocchi::Stadio::CambioUnitaInCorso
                                                   : ModelloBlocchi::Stadio::CambioLunghiInCorso;
    if (!Attendi(AttesaCambio, this) || inUscita() || m_modello.esercizio() != esercizio ||
        m_modello.stadio() != inCorso)
        return;
    // The exchange is completed here when the movie's command has not come.
    applicaPassi(m_modello.FineAttesaCambio());
    OffriProssimoPasso();
}

ModelloBlocchi::EsitoTotale FinestraBlocchi::ConfermaTotale(const QString &testo)
{
    if (inUscita())
        return ModelloBlocchi::EsitoTotale::Nulla;
    const ModelloBlocchi::EsitoTotale esito = m_modello.ControllaTotale(testo);
    switch (esito) {
    case ModelloBlocchi::EsitoTotale::Nulla:
        break;
    case ModelloBlocchi::EsitoTotale::Sbagliato:
        RispostaSbagliata();
        DopoRispostaSbagliata();
        break;
    case ModelloBlocchi::EsitoTotale::Giusto:
        EsercizioRisolto(m_modello.ultimoValore());
        break;
    }
    return esito;
}

void FinestraBlocchi::EsercizioRisolto(long long totale)
{
    RispostaGiusta();
    ApriProssima();
    // The solved line: the addition on show with its total, in the operation
    // label and in the log alike.
    const QString riga = m_modello.RigaRisolta(totale);
    m_etOperazione->setText(riga);
    AggiungiRigaLog(riga);
    DopoRispostaGiusta();
}

void FinestraBlocchi::ShockwaveFlash3_FSCommand(const QString &command, const QString &args)
{
    Q_UNUSED(command);
    if (inUscita())
        return;
    // Only the exchange under way is completed, and only once.
    applicaPassi(m_modello.CompletaCambio(args));
}
