/*
 * Builds the common menu window and routes its buttons to exercise windows. A click goes through
 * avviaEsercizio, which picks a window name from ModalitaInput and passes it to apri. apri checks
 * the registry, sets m_uscita, lets the caller write its choice, creates the window and passes it
 * to the window manager together with this menu. Form_Activate restarts TitoloEsercizio from
 * m_chiaveTitolo, and scriviTitolo builds on that start, so a title depends on an activation
 * having run first.
 */
#include "frame/menu_esercizi.h"

#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/sfondo.h"
#include "frame/stato.h"
#include "platform/cursore.h"
#include "platform/didascalie.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"

#include <QLabel>
#include <QPointer>

namespace {
const QColor kColoreTitolo(0, 0, 128);
} // namespace

// Both scanning modes share one window; any unknown mode, such as one past the Zefirpad value,
// falls to the default and opens the mouse window.
QString MenuEsercizi::FinestraPerModalita(const Finestre &finestre, int modalita)
{
    switch (modalita) {
    case InputScansioneManuale:
    case InputScansioneAutomatica:
        return finestre.scansione;
    case InputTastieraZF:
        return finestre.zefirpad;
    default:
        return finestre.mouse;
    }
}

MenuEsercizi::MenuEsercizi(const QString &nome, int larghezzaTwips, int altezzaTwips, const QString &titolo)
    : Form(nome, larghezzaTwips, altezzaTwips)
{
    // No border; the buttons are the ways out.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    impostaColoreSfondo(QColor(255, 255, 128));
    m_titolo = colloca(new QLabel, QStringLiteral("Label1"), 0, 240, larghezzaTwips, 615);
    m_titolo->setTextFormat(Qt::PlainText);
    m_titolo->setText(titolo);
    m_titolo->setAlignment(Qt::AlignCenter);
    m_titolo->setFont(Carattere(QStringLiteral("Comic Sans MS"), 21.75, true));
    m_titolo->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = m_titolo->palette();
    pal.setColor(QPalette::WindowText, kColoreTitolo);
    m_titolo->setPalette(pal);
}

PulsanteCornice *MenuEsercizi::pulsante(const QString &nome, int indice, int x, int y, int larghezza, int altezza,
                                        const QString &didascalia, double punti, std::function<void()> azione)
{
    auto *b = colloca(new PulsanteCornice(didascalia), nome, indice, x, y, larghezza, altezza);
    b->setFont(Carattere(QStringLiteral("Tahoma"), punti));
    b->impostaColoreFaccia(ColoreFacciaPulsanti());
    ImpostaCursoreProprio(b);
    // The action is moved into the lambda so each button holds its own copy; with this as context,
    // the connection ends when the menu is destroyed.
    connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] { azione(); });
    return b;
}

QLabel *MenuEsercizi::intestazione(const QString &nome, int x, int y, int larghezza, const QString &testo)
{
    auto *l = colloca(new QLabel, nome, x, y, larghezza, 255);
    l->setTextFormat(Qt::PlainText);
    l->setText(testo);
    l->setFont(Carattere(QStringLiteral("Tahoma"), 8.25, true));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void MenuEsercizi::Form_Load()
{
    // MLSLoadFormLanguage dispatches pending events after each control, and those may unload or
    // delete the menu; the guard stops the remaining loading steps on a window that is gone.
    const QPointer<MenuEsercizi> guardia(this);
    MLSLoadFormLanguage(this);
    if (!guardia || scaricata())
        return;
    registraLayout();
    PrendiIconaDiAvvio(this);
    NumeroEsatti = 0;
    NumeroErrati = 0;
    ImpostaCursoreSistema();
}

void MenuEsercizi::Form_Activate()
{
    DisegnaSfondoSfumato(this);
    // Menus that never set a key leave TitoloEsercizio as it was.
    if (!m_chiaveTitolo.isEmpty()) {
        // Started afresh: a title never carries a part of an earlier choice.
        m_inizioTitolo = MLSGetString(m_chiaveTitolo);
        TitoloEsercizio = m_inizioTitolo;
    }
}

void MenuEsercizi::ImpostaCursoreSistema() { ApplicaCursori(this, CursoreSistema); }

QString MenuEsercizi::messaggioNonDisponibile() const
{
    return TestoMessaggio(QStringLiteral("EsercizioNonDisponibile"),
                          QStringLiteral("Questo esercizio non è ancora disponibile con questo modo di rispondere. "
                                         "Scegline un altro oppure cambia il modo di rispondere nel menu Impostazioni."));
}

void MenuEsercizi::scriviTitolo(const QString &chiave, const QObject *pulsante)
{
    // m_inizioTitolo stays empty until an activation with a key has run, so the title then starts
    // with the key's text.
    TitoloEsercizio = m_inizioTitolo + MLSGetString(chiave) + TestoSenzaAcceleratori(Didascalia(pulsante));
}

bool MenuEsercizi::apri(const QString &nomeFinestra, const std::function<void()> &scrivi)
{
    // inUscita also catches a menu that has already been unloaded.
    if (inUscita())
        return false;
    // This check comes before m_uscita is set, so the menu stays usable after the message.
    if (!FinestraRegistrata(nomeFinestra)) {
        MsgBox(this, messaggioNonDisponibile(), QMessageBox::Ok, QMessageBox::Information);
        return false;
    }
    // From here on further clicks (a double click, a click dispatched while
    // the next window loads) do nothing.
    m_uscita = true;
    // The choice is written before the window is created, so the new window finds it in the shared
    // state while it loads.
    if (scrivi)
        scrivi();
    Form *finestra = CreaFinestra(nomeFinestra);
    if (!finestra) {
        // The buttons work again after a failed creation, but whatever scrivi wrote stays in the
        // shared state.
        m_uscita = false;
        return false;
    }
    GestoreFinestre::istanza().mostra(finestra, this);
    return true;
}

void MenuEsercizi::avviaEsercizio(const Finestre &finestre, const std::function<void()> &scrivi)
{
    apri(FinestraPerModalita(finestre, ModalitaInput), scrivi);
}

void MenuEsercizi::TornaAlMenuPrincipale() { apri(QStringLiteral("FormMenu"), {}); }
