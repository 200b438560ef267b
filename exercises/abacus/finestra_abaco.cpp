#include "exercises/abacus/finestra_abaco.h"

#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "frame/generatori.h"
#include "frame/numeri.h"
#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/filmato.h"

#include <QLabel>

FinestraEsercizio::Opzioni FinestraAbaco::OpzioniAbaco()
{
    Opzioni o = OpzioniPer(Famiglia::Abaco);
    // The pointer setting runs at every load, whatever CursoreSistema holds.
    o.puntatore = Puntatore::Sempre;
    return o;
}

FinestraAbaco::FinestraAbaco(const QString &nome, const RegoleAbaco &regole, const QRect &label1,
                             const Opzioni &opzioni)
    : FinestraEsercizio(nome, LarghezzaProgetto, AltezzaProgetto, opzioni), m_modello(regole),
      m_animazione(new AnimazioneCambio(m_modello, this))
{
    FilmatoAbaco::Registra();
    // The placeholder that gives the movie its place (hidden, red).
    m_label1 = colloca(new QLabel, QStringLiteral("Label1"), label1.x(), label1.y(), label1.width(), label1.height());
    m_label1->setAutoFillBackground(true);
    {
        QPalette pal = m_label1->palette();
        pal.setColor(QPalette::Window, ColoreDaLegacy(0x000000FF));
        m_label1->setPalette(pal);
    }
    m_label1->hide();
    m_flash = colloca(new ShockwaveFlash, QStringLiteral("ShockwaveFlash1"), label1.x(), label1.y(), label1.width(),
                      label1.height());
    // What the model sets goes to the movie loaded in the player.
    m_modello.impostaPalco([this](const QString &clip, int proprieta, const QString &valore) {
        m_flash->TSetProperty(clip, proprieta, valore);
    });
}

FinestraAbaco::~FinestraAbaco() = default;

bool FinestraAbaco::cambioInCorso() const { return m_animazione->inCorso(); }

void FinestraAbaco::FinisciCambio()
{
    if (m_animazione->inCorso())
        m_animazione->finisciSubito();
}

bool FinestraAbaco::PreparaFilmato()
{
    // The movie is loaded anew below: an exchange under way ends first.
    FinisciCambio();
    m_flash->setGeometry(m_label1->geometry());
    IniziaLog(QStringLiteral("\r\n") + TitoloEsercizio + QStringLiteral("\r\n\r\n"));
    m_flash->setMovie(CartellaProgramma() + QStringLiteral("/swf/abaco.swf"));
    return LasciaCorrereEventi();
}

QString FinestraAbaco::NuovaAddizione()
{
    // The kinds table's generator; GeneraAddizione draws kind 1 for a kind
    // the abacus does not have, whose trays the reset laid out.
    GeneraAddizione(::Famiglia::EsercizioAbaco, TipoEsercizio);
    return FormattaNumero(Addendo1, FormatoNumero) + SegnoPiu + FormattaNumero(Addendo2, FormatoNumero) + SegnoUguale;
}

void FinestraAbaco::Form_Unload()
{
    // Nothing of an exchange reaches the window any more.
    m_animazione->impostaTimerAttivo(false);
}

void FinestraAbaco::PrimaDiUscire() { FinisciCambio(); }
