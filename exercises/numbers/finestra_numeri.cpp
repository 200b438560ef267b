#include "exercises/numbers/finestra_numeri.h"

#include "controls/testo_input_numerico.h"
#include "frame/stato.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>

namespace {
// Pixels to points (the controls' fonts are kept in pixels at 96 dpi).
double Punti(int pixel) { return pixel * 72.0 / 96.0; }
} // namespace

// ---------------------------------------------------------------- FinestraNumeri

FinestraEsercizio::Disegno FinestraNumeri::CorniceNumeri()
{
    FinestraEsercizio::Disegno d;
    d.ImgSi = QRect(960, 5520, 855, 855);
    d.EtichettaEsatti = QRect(2160, 5640, 2415, 375);
    d.EtichettaErrati = QRect(2160, 6000, 2175, 495);
    d.PulsanteAvanti = QRect(8280, 5520, 1935, 975);
    d.PictureStampa = QRect(4680, 7920, 11175, 7695);
    return d;
}

namespace {
FinestraEsercizio::Opzioni ConDisegno(FinestraEsercizio::Opzioni o, const FinestraEsercizio::Disegno &d)
{
    o.disegno = d;
    return o;
}
} // namespace

FinestraNumeri::FinestraNumeri(const QString &nome, TipoNumeri tipo, const DisegnoNumeri &disegno,
                               const Opzioni &opzioni)
    : FinestraEsercizio(nome, disegno.larghezza, disegno.altezza, ConDisegno(opzioni, disegno.cornice)),
      m_modello(tipo)
{
    const QRect &r = disegno.EtOperazione;
    m_etOperazione =
        colloca(new EtichettaAdattata, QStringLiteral("EtOperazione"), r.x(), r.y(), r.width(), r.height());
    m_etOperazione->setTextFormat(Qt::PlainText);
    m_etOperazione->setAlignment(Qt::AlignCenter);
    m_etOperazione->setFont(Carattere(QStringLiteral("Tahoma"), 26.25));
    m_etOperazione->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_etOperazione->setLineWidth(1);
    m_etOperazione->setAutoFillBackground(true);
    QPalette pal = m_etOperazione->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    m_etOperazione->setPalette(pal);
}

FinestraNumeri::~FinestraNumeri() = default;

void FinestraNumeri::Form_Activate()
{
    if (!IniziaAttivazione())
        return;
    IniziaLog(ModelloNumeri::IntestazioneLog());
    if (!PreparaCasella())
        return;
    PosaInput();
    // The new addition lets pending events run: the window may go meanwhile.
    const QPointer<FinestraNumeri> guardia(this);
    NuovoEsercizio();
    if (!guardia || inUscita())
        return;
    DopoAttivazione();
}

void FinestraNumeri::NuovoEsercizio()
{
    if (inUscita())
        return;
    PreparaNuovoEsercizio();
    if (PulsanteAvanti()) {
        // A click on "avanti" (or its touch key) already queued runs here and
        // starts a new addition itself; the addition drawn last is the one
        // shown and checked.
        if (!LasciaCorrereEventi())
            return;
        PulsanteAvanti()->setEnabled(false);
    }
    SvuotaCasella();
    m_modello.NuovaAddizione(TipoEsercizio);
    ImpostaLunghezzaCasella(m_modello.lunghezzaMassima());
    m_etOperazione->setText(m_modello.domanda());
    DopoNuovoEsercizio();
}

ModelloNumeri::Esito FinestraNumeri::Conferma(const Valuta &valore, const QString &numeroFormattato)
{
    if (inUscita())
        return ModelloNumeri::Esito::Ignorata;
    const ModelloNumeri::Esito esito = m_modello.Rispondi(valore);
    return concludi(esito, valore.parteIntera(), numeroFormattato);
}

ModelloNumeri::Esito FinestraNumeri::Conferma(long long valore)
{
    if (inUscita())
        return ModelloNumeri::Esito::Ignorata;
    const ModelloNumeri::Esito esito = m_modello.Rispondi(valore);
    return concludi(esito, valore, QString());
}

ModelloNumeri::Esito FinestraNumeri::concludi(ModelloNumeri::Esito esito, long long valore,
                                              const QString &numeroFormattato)
{
    switch (esito) {
    case ModelloNumeri::Esito::Ignorata:
        break;
    case ModelloNumeri::Esito::Giusta:
        PrimaDellaRispostaGiusta(valore);
        RispostaGiusta();
        ApriProssima();
        m_etOperazione->setText(m_modello.OperazioneRisolta(numeroFormattato, ConCasellaNumerica()));
        AggiungiRigaLog(ModelloNumeri::RigaLog(m_etOperazione->text()));
        DopoRispostaGiusta();
        break;
    case ModelloNumeri::Esito::Sbagliata:
        RispostaSbagliata();
        DopoRispostaSbagliata();
        break;
    }
    return esito;
}

// ---------------------------------------------------------------- FinestraNumeriCasella

FinestraNumeriCasella::FinestraNumeriCasella(const QString &nome, TipoNumeri tipo, const DisegnoNumeri &disegno,
                                             const DisegnoCasella &casella, const Opzioni &opzioni)
    : FinestraNumeri(nome, tipo, disegno, opzioni)
{
    // The placeholder: a hidden, centred text box that carries only a place
    // and a font size.
    const QRect &r = casella.TestoInputInvisibile;
    m_segnaposto =
        colloca(new QLineEdit, QStringLiteral("TestoInputInvisibile"), r.x(), r.y(), r.width(), r.height());
    m_segnaposto->setAlignment(Qt::AlignCenter);
    m_segnaposto->setFont(Carattere(QStringLiteral("Tahoma"), casella.punti));
    m_segnaposto->setReadOnly(true);
    m_segnaposto->setFocusPolicy(Qt::NoFocus);
    m_segnaposto->hide();

    // The answer box, hidden until it is placed at activation.
    m_testoInput = colloca(new TestoInputNumerico, QStringLiteral("TestoInput"), r.x(), r.y(), r.width(),
                           r.height());
    m_testoInput->hide();
    connect(m_testoInput, &TestoInputNumerico::Confermato, this, [this] { TestoInput_Confermato(); });
}

void FinestraNumeriCasella::ImpostazioneFamiglia() { m_testoInput->hide(); }

int FinestraNumeriCasella::dimensioneSegnaposto() const
{
    const QFont f = m_segnaposto->font();
    const double punti = f.pixelSize() > 0 ? Punti(f.pixelSize()) : f.pointSizeF();
    return int(std::lround(punti));
}

void FinestraNumeriCasella::PosaCasella()
{
    m_testoInput->setDimensioneTesto(int16_t(dimensioneSegnaposto()));
    // Top, left, width and height of the placeholder, at once: the box runs
    // its layout pass once for the new size.
    m_testoInput->setGeometry(m_segnaposto->geometry());
}

bool FinestraNumeriCasella::PreparaCasella()
{
    if (!LasciaCorrereEventi())
        return false;
    PosaCasella();
    m_testoInput->show();
    m_posata = true;
    return true;
}

void FinestraNumeriCasella::SvuotaCasella() { m_testoInput->Reimposta(); }

void FinestraNumeriCasella::ImpostaLunghezzaCasella(int16_t lunghezza) { m_testoInput->setMaxLength(lunghezza); }

void FinestraNumeriCasella::Form_Resize()
{
    // The resizer has moved the box with its placeholder; its font follows
    // the placeholder's rescaled size too, so the answer stays as large as
    // designed against the window.
    if (m_posata && !inUscita())
        PosaCasella();
}

void FinestraNumeriCasella::TestoInput_Confermato()
{
    if (inUscita())
        return;
    Conferma(m_testoInput->ValoreNumero, m_testoInput->NumeroFormattato);
}
