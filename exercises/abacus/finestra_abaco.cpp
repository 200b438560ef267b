/*
 * Runs the abacus exercise window. It places the movie, the addition label, the optional answer
 * box, the bin and confirm buttons and the digit labels from DisegnoAbaco, and sends every
 * property the model sets to the movie in the player. Bead clicks reach Inserisci, Rimuovi and
 * Cambio, which change the model, refresh with AbacoAggiornato and start exchange animations. The
 * animation's signals refresh again and call CambiTerminati once a chain ends. Answers from the
 * box or the confirm button go to the model's Rispondi or RispondiConAbaco and then to concludi.
 * Entry points return early once inUscita holds, and most of them finish an exchange under way
 * before the abacus is cleared or reloaded.
 */
#include "exercises/abacus/finestra_abaco.h"

#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/cursore.h"
#include "platform/filmato.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>

FinestraEsercizio::Opzioni FinestraAbaco::OpzioniAbaco()
{
    // The family options are taken as they stand; only the pointer setting is replaced.
    Opzioni o = OpzioniPer(Famiglia::Abaco);
    // The pointer setting runs at every load, whatever CursoreSistema holds.
    o.puntatore = Puntatore::Sempre;
    return o;
}

FinestraAbaco::FinestraAbaco(const QString &nome, const RegoleAbaco &regole, const DisegnoAbaco &disegno,
                             const Opzioni &opzioni)
    : FinestraEsercizio(nome, LarghezzaProgetto, AltezzaProgetto, opzioni), m_modello(regole),
      m_animazione(new AnimazioneCambio(m_modello, this)), m_d(disegno)
{
    // Makes sure the player knows "abaco.swf" before the movie is loaded in PreparaFilmato.
    FilmatoAbaco::Registra();
    const DisegnoAbaco &d = m_d;
    // The placeholder that gives the movie its place (hidden, red).
    m_label1 = colloca(new QLabel, QStringLiteral("Label1"), d.Label1.x(), d.Label1.y(), d.Label1.width(),
                       d.Label1.height());
    m_label1->setAutoFillBackground(true);
    {
        QPalette pal = m_label1->palette();
        pal.setColor(QPalette::Window, ColoreDaBGR(0x000000FF));
        m_label1->setPalette(pal);
    }
    m_label1->hide();
    m_flash = colloca(new ShockwaveFlash, QStringLiteral("ShockwaveFlash1"), d.Label1.x(), d.Label1.y(),
                      d.Label1.width(), d.Label1.height());
    // What the model sets goes to the movie loaded in the player.
    m_modello.impostaPalco([this](const QString &clip, int proprieta, const QString &valore) {
        m_flash->TSetProperty(clip, proprieta, valore);
    });

    auto bianco = [](QWidget *w) {
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        w->setPalette(pal);
    };
    // Picture1 is optional. When it is left out m_picture1 stays null, and that null is what the
    // operation label and digit labels receive as their parent argument.
    if (!d.Picture1.isEmpty()) {
        m_picture1 = colloca(new QWidget, QStringLiteral("Picture1"), d.Picture1.x(), d.Picture1.y(),
                             d.Picture1.width(), d.Picture1.height());
        bianco(m_picture1);
    }
    m_etOperazione = colloca(new EtichettaAdattata, QStringLiteral("EtOperazione"), d.EtOperazione.x(),
                             d.EtOperazione.y(), d.EtOperazione.width(), d.EtOperazione.height(), m_picture1);
    m_etOperazione->setTextFormat(Qt::PlainText);
    m_etOperazione->setAlignment(d.allineamentoOperazione);
    m_etOperazione->setFont(Carattere(QStringLiteral("Tahoma"), d.puntiOperazione));
    bianco(m_etOperazione);

    // The answer box is optional; every later use checks m_testoInput first.
    if (!d.TestoInput.isEmpty()) {
        m_testoInput = colloca(new TestoInputNumerico, QStringLiteral("TestoInput"), d.TestoInput.x(),
                               d.TestoInput.y(), d.TestoInput.width(), d.TestoInput.height());
        connect(m_testoInput, &TestoInputNumerico::Confermato, this, [this] { TestoInput_Confermato(); });
    }
    if (!d.PulsanteCestino.isEmpty()) {
        const QRect &r = d.PulsanteCestino;
        m_cestino = colloca(new PulsanteCornice(QString(), QStringLiteral(":/immagini/cestino.svg")),
                            QStringLiteral("PulsanteCestino"), r.x(), r.y(), r.width(), r.height());
        ImpostaCursoreProprio(m_cestino);
        m_cestino->setFont(Carattere(QStringLiteral("Arial"), 20.25, true));
        connect(m_cestino, &QPushButton::clicked, this, [this] { PulsanteCestino_Click(); });
    }

    if (!d.PulsanteConferma.isEmpty()) {
        const QRect &r = d.PulsanteConferma;
        m_conferma = colloca(new PulsanteCornice(QString(), QStringLiteral(":/immagini/conferma.svg")),
                             QStringLiteral("PulsanteConferma"), r.x(), r.y(), r.width(), r.height());
        ImpostaCursoreProprio(m_conferma);
        connect(m_conferma, &QPushButton::clicked, this, [this] { PulsanteConferma_Click(); });
    }
    // One label per Label2 entry, each with its own back colour. All start hidden and concludi
    // shows them after a right answer.
    for (int i = 0; i < d.Label2.size(); ++i) {
        const QRect &r = d.Label2[i].posto;
        auto *l = colloca(new QLabel, QStringLiteral("Label2"), i, r.x(), r.y(), r.width(), r.height(), m_picture1);
        StileEtichettaCifra(l, Carattere(QStringLiteral("Tahoma"), d.puntiOperazione), Qt::black,
                            ColoreDaBGR(d.Label2[i].sfondo));
        l->hide();
        m_cifre.append(l);
    }

    // cambioTerminato refreshes the view after each exchange of a chain. terminata refreshes once
    // more and hands control back through CambiTerminati.
    connect(m_animazione, &AnimazioneCambio::cambioTerminato, this, [this](int) {
        if (!inUscita())
            AbacoAggiornato();
    });
    connect(m_animazione, &AnimazioneCambio::terminata, this, [this] {
        if (inUscita())
            return;
        AbacoAggiornato();
        CambiTerminati();
    });
}

FinestraAbaco::~FinestraAbaco() = default;

bool FinestraAbaco::cambioInCorso() const { return m_animazione->inCorso(); }

void FinestraAbaco::FinisciCambio()
{
    if (m_animazione->inCorso())
        m_animazione->finisciSubito();
}

void FinestraAbaco::ImpostazioneFamiglia()
{
    // The answer box waits for its place, given at activation.
    if (m_testoInput)
        m_testoInput->hide();
}

// ---------------------------------------------------------------- activation

bool FinestraAbaco::PreparaFilmato()
{
    // The movie is loaded anew below: an exchange under way ends first.
    FinisciCambio();
    // The movie takes the placeholder label's place, as set by the layout.
    m_flash->setGeometry(m_label1->geometry());
    IniziaLog(QStringLiteral("\r\n") + TitoloEsercizio + QStringLiteral("\r\n\r\n"));
    m_flash->setMovie(CartellaProgramma() + QStringLiteral("/swf/abaco.swf"));
    // A false result stops Form_Activate before the answer box and the new addition are set up.
    return LasciaCorrereEventi();
}

void FinestraAbaco::Form_Activate()
{
    // Order: start the activation, load the movie, place and show the box, PosaInput, a new
    // addition, then DopoAttivazione. Each step may end the activation when the window is leaving.
    if (!IniziaAttivazione())
        return;
    if (!PreparaFilmato())
        return;
    if (m_testoInput) {
        PosaCasella();
        m_testoInput->show();
    }
    PosaInput();
    if (inUscita())
        return;
    // The new addition may let pending events run: the window may go meanwhile.
    const QPointer<FinestraAbaco> guardia(this);
    NuovoEsercizio();
    if (!guardia || inUscita())
        return;
    DopoAttivazione();
}

void FinestraAbaco::PosaCasella()
{
    // Top of the addition, left at its right end (less the overlap), half its
    // width, its height; then the addition's font size.
    const QRect &op = m_d.EtOperazione;
    const QPoint origine = m_picture1 ? m_d.Picture1.topLeft() : QPoint();
    // With the addition at x 600, width 1200 and an overlap of 100, the box goes to x 1700 with
    // width 600, at the addition's top and height.
    spostaTwips(m_testoInput, origine.x() + op.x() + op.width() - m_d.sovrapposizioneCasella, origine.y() + op.y(),
                op.width() / 2, op.height());
    AdattaCarattereRisposta();
}

void FinestraAbaco::AdattaCarattereRisposta()
{
    // Pixel size to points at 96 pixels per inch: 32 px gives 24 pt.
    const int punti = int(std::lround(m_etOperazione->font().pixelSize() * 72.0 / 96.0));
    if (punti != m_testoInput->DimensioneTesto())
        m_testoInput->setDimensioneTesto(int16_t(punti));
}

void FinestraAbaco::Form_Resize()
{
    // The box placed at activation keeps the addition's size when the window
    // is resized later (maximised after it was first shown).
    if (m_testoInput && !m_testoInput->isHidden())
        AdattaCarattereRisposta();
}

void FinestraAbaco::Form_Unload()
{
    // Nothing of an exchange reaches the window any more.
    m_animazione->impostaTimerAttivo(false);
}

void FinestraAbaco::PrimaDiUscire() { FinisciCambio(); }

// ---------------------------------------------------------------- a new addition

void FinestraAbaco::NuovoEsercizio()
{
    // Finishes any exchange and disables the forward button. It hides the digits and enables
    // confirm, then runs the shared preparation, clears the abacus, readies the box and asks the
    // model for a new addition.
    if (inUscita())
        return;
    FinisciCambio();
    if (PulsanteAvanti())
        PulsanteAvanti()->setEnabled(false);
    for (QLabel *l : m_cifre)
        l->hide();
    if (m_conferma)
        m_conferma->setEnabled(true);
    PreparaNuovoEsercizio();
    if (inUscita())
        return;
    // Clearing the abacus also sets the box's MaxLength from the exercise type, before the box is
    // emptied below.
    EliminaNumeroSW1();
    if (m_testoInput) {
        m_testoInput->setEnabled(true);
        if (m_d.eventiNuovaAddizione) {
            // A false result ends the new addition here, with the box not yet emptied and no new
            // addition made.
            if (!LasciaCorrereEventi())
                return;
            // Events may have started an exchange meanwhile: the abacus stays clean.
            if (m_animazione->inCorso() || modello().valore() != 0) {
                FinisciCambio();
                EliminaNumeroSW1();
            }
        }
        m_testoInput->Reimposta();
    }
    modelloDaAggiornare().NuovaAddizione(TipoEsercizio);
    // The total in as many digits as there are labels, leading zeros kept.
    const QString cifre = QStringLiteral("%1").arg(modello().totale(), int(m_cifre.size()), 10, QLatin1Char('0'));
    for (int i = 0; i < m_cifre.size(); ++i)
        m_cifre[i]->setText(cifre.mid(i, 1));
    m_etOperazione->setText(modello().operazione());
    DopoNuovoEsercizio();
}

void FinestraAbaco::EliminaNumeroSW1()
{
    modelloDaAggiornare().EliminaNumeroSW1(TipoEsercizio);
    if (m_testoInput)
        m_testoInput->setMaxLength(modello().tipo().lunghezzaRisposta);
    AbacoAggiornato();
}

void FinestraAbaco::PulsanteCestino_Click()
{
    if (inUscita())
        return;
    FinisciCambio();
    EliminaNumeroSW1();
}

// ---------------------------------------------------------------- beads and exchanges

void FinestraAbaco::InserisciMigliaio(const QString &OggettoCliccato) { Inserisci(RigaMigliaia, OggettoCliccato); }
void FinestraAbaco::InserisciCentinaio(const QString &OggettoCliccato) { Inserisci(RigaCentinaia, OggettoCliccato); }
void FinestraAbaco::InserisciDecina(const QString &OggettoCliccato) { Inserisci(RigaDecine, OggettoCliccato); }
void FinestraAbaco::InserisciUnita(const QString &OggettoCliccato) { Inserisci(RigaUnita, OggettoCliccato); }
void FinestraAbaco::RimuoviMigliaio() { Rimuovi(RigaMigliaia); }
void FinestraAbaco::RimuoviCentinaio() { Rimuovi(RigaCentinaia); }
void FinestraAbaco::RimuoviDecina() { Rimuovi(RigaDecine); }
void FinestraAbaco::RimuoviUnita() { Rimuovi(RigaUnita); }
void FinestraAbaco::CambioUDa() { Cambio(RigaUnita); }
void FinestraAbaco::CambioDaH() { Cambio(RigaDecine); }
void FinestraAbaco::CambioHK() { Cambio(RigaCentinaia); }

bool FinestraAbaco::Inserisci(int riga, const QString &OggettoCliccato)
{
    if (inUscita() || m_animazione->inCorso())
        return false;
    // The model moves only a bead the rules allow (a shown tray bead of this
    // row with the mouse; the first in the tray, within the cap, otherwise).
    const ModelloAbaco::EsitoInserimento esito = modelloDaAggiornare().inserisci(riga, OggettoCliccato);
    if (!esito.eseguito)
        return false;
    AbacoAggiornato();
    // When the move asks for an exchange that Cambio refuses, CambiTerminati runs at once so that
    // the input is not left waiting for an animation.
    if (esito.avviaCambio && !Cambio(riga) && !inUscita())
        CambiTerminati();   // the next rod is full: the input comes back at once
    return true;
}

bool FinestraAbaco::Rimuovi(int riga)
{
    // The model is asked to remove a bead only when no exchange runs and the window is not
    // leaving.
    if (inUscita() || m_animazione->inCorso() || !modelloDaAggiornare().rimuovi(riga))
        return false;
    AbacoAggiornato();
    return true;
}

bool FinestraAbaco::Cambio(int rigaBassa)
{
    // Refused (fewer than ten below, ten above, or one under way): nothing, no sound.
    if (inUscita() || m_animazione->inCorso() || !modello().cambioPossibile(rigaBassa))
        return false;
    // CambioAvviato runs before the animation starts. It may lead to leaving, so inUscita is
    // checked again before avvia.
    CambioAvviato(rigaBassa);
    if (inUscita() || !m_animazione->avvia(rigaBassa))
        return false;
    AbacoAggiornato();
    return true;
}

// ---------------------------------------------------------------- the answer

void FinestraAbaco::PulsanteConferma_Click()
{
    if (!inUscita())
        ConfermaAbaco();
}

void FinestraAbaco::TestoInput_Confermato()
{
    if (inUscita() || !m_testoInput)
        return;
    // The box has just written ValoreNumero and NumeroFormattato in its successful confirmation.
    Conferma(m_testoInput->ValoreNumero, m_testoInput->NumeroFormattato);
}

ModelloAbaco::Esito FinestraAbaco::Conferma(const Valuta &valore, const QString &risposta)
{
    if (inUscita())
        return ModelloAbaco::Esito::Ignorata;
    return concludi(modelloDaAggiornare().Rispondi(valore), risposta);
}

ModelloAbaco::Esito FinestraAbaco::ConfermaAbaco()
{
    if (inUscita())
        return ModelloAbaco::Esito::Ignorata;
    // An answer given with the abacus is logged as the model's total, formatted with
    // FormatoNumero.
    return concludi(modelloDaAggiornare().RispondiConAbaco(), FormattaNumero(modello().totale(), FormatoNumero));
}

ModelloAbaco::Esito FinestraAbaco::concludi(ModelloAbaco::Esito esito, const QString &risposta)
{
    switch (esito) {
    // An ignored answer changes nothing on screen.
    case ModelloAbaco::Esito::Ignorata:
        break;
    case ModelloAbaco::Esito::Giusta: {
        RispostaGiusta();
        ApriProssima();
        // The log line is built from the addition text before that text may be replaced with it
        // below.
        const QString riga = ModelloAbaco::RigaLog(m_etOperazione->text(), risposta);
        if (m_d.operazioneCompletata)
            m_etOperazione->setText(riga);
        // The digits the total has: the units always, each other place
        // when the total reaches it.
        for (int i = 0, peso = 1; i < m_cifre.size(); ++i, peso *= 10)
            m_cifre[m_cifre.size() - 1 - i]->setVisible(peso == 1 || modello().totale() >= peso);
        AggiungiRigaLog(riga);
        if (m_conferma)
            m_conferma->setEnabled(false);
        DopoRispostaGiusta();
        // The forward button gets the focus only if the window is still not leaving after the
        // hooks above.
        if (PulsanteAvanti() && !inUscita())
            PulsanteAvanti()->setFocus();
        break;
    }
    case ModelloAbaco::Esito::Sbagliata:
        RispostaSbagliata();
        DopoRispostaSbagliata();
        break;
    }
    return esito;
}
