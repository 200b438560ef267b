/*
 * Builds the number-table exercise: a grid of cells laid out ten to a row, each a CellaTabella
 * painted in its own colour, on top of a model that draws the questions and judges the clicks.
 * Form_Activate resets the log, the counts and the captions, then asks the first question.
 * NuovoEsercizio draws a question of the kind in TipoEsercizio and frees every cell. Numero_Click
 * passes the clicked cell to the model. A right cell turns green and freezes the grid; a wrong one
 * turns red and is disabled alone. The level menu only rewrites the captions.
 */
#include "exercises/numbers/formtabella.h"

#include "frame/registro_finestre.h"
#include "frame/sfondo.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/cursore.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>

REGISTRA_FINESTRA(FormTabella)

const QColor FormTabella::ColoreLibera(192, 255, 255);
// A right cell is painted this green and a wrong one the red below; each NuovoEsercizio sets every
// cell back to ColoreLibera.
const QColor FormTabella::ColoreGiusta(0, 255, 0);
const QColor FormTabella::ColoreSbagliata(255, 0, 0);

// ---------------------------------------------------------------- CellaTabella

CellaTabella::CellaTabella(QWidget *parent) : QPushButton(parent)
{
    // Cells never take the keyboard focus, so Tab never stops on them.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellaTabella::setBackColor(const QColor &colore)
{
    // An unchanged colour skips the repaint.
    if (colore == m_colore)
        return;
    m_colore = colore;
    update();
}

void CellaTabella::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_colore);
    // A thin raised edge, pressed in while the button is down.
    const bool giu = isDown();
    // The edge shades come from the fill: lighter(135) raises its brightness by 35 percent, and
    // darker(150) divides it by 1.5.
    const QColor chiaro = m_colore.lighter(135);
    const QColor scuro = m_colore.darker(150);
    // When up, the top and left edges are light and the bottom and right dark; pressed, the two
    // swap, so the cell looks sunken.
    p.setPen(giu ? scuro : chiaro);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(giu ? chiaro : scuro);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(64, 64, 64));
    // A one-pixel pen draws a rectangle one pixel wider and taller than given, hence the -1
    // adjustment that keeps the outline inside the cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));

    // The number in the middle; the leading blank of its caption does not
    // push it off centre.
    const QString testo = text().trimmed();
    if (testo.isEmpty())
        return;
    p.setFont(font());
    p.setPen(QColor(0, 0, 0));
    QRect area = r.adjusted(2, 2, -2, -2);
    // The text of a pressed cell shifts one pixel down and right, in step with the sunken edge.
    if (giu)
        area.translate(1, 1);
    p.drawText(area, Qt::AlignCenter, testo);
}

// ---------------------------------------------------------------- FormTabella

namespace {
FinestraEsercizio::Opzioni OpzioniTabella()
{
    // The table family's options, with the shared controls moved to this window's right-hand
    // column.
    FinestraEsercizio::Opzioni o = FinestraEsercizio::OpzioniPer(FinestraEsercizio::Famiglia::Tabella);
    FinestraEsercizio::Disegno &d = o.disegno;
    d.ImgSi = QRect(7200, 360, 855, 855);
    d.EtichettaEsatti = QRect(6600, 1320, 2415, 375);
    d.EtichettaErrati = QRect(6600, 1680, 2175, 495);
    d.PulsanteAvanti = QRect(6720, 5280, 1935, 855);
    d.PictureStampa = QRect(-1200, 6360, 9255, 6495);
    d.TestoStampa = QRect(360, 240, 5895, 5895);
    d.CommandStampa = QRect(6720, 4560, 1935, 855);
    d.CommandChiudi = QRect(6720, 5520, 1935, 735);
    return o;
}

// Plain text keeps a caption from being read as markup, and the see-through background lets the
// shaded form background show.
QLabel *EtichettaTrasparente(QLabel *l, const QFont &carattere, const QString &testo)
{
    l->setTextFormat(Qt::PlainText);
    l->setFont(carattere);
    l->setText(testo);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

// Cells are ten to a row, 600 apart but 615 wide, so each one overlaps its right and lower
// neighbours by 15. For n = 23 the cell starts at (1920, 1320).
QRect FormTabella::PostoCella(int n) { return QRect(120 + 600 * (n % 10), 120 + 600 * (n / 10), 615, 615); }

FormTabella::FormTabella()
    : FinestraEsercizio(QStringLiteral("FormTabella"), 9315, 6525, OpzioniTabella()),
      m_cursoreCelle(CursoreProgramma())
{
    // The grid, cell n for the number n, designed with "0" on yellow.
    const QFont carattereCelle = Carattere(QStringLiteral("Arial"), 12, true);
    for (int n = 0; n < NumeroCelle; ++n) {
        const QRect r = PostoCella(n);
        // Each cell is placed under the name Numero with n as its index, matching the accessor
        // Numero(Index).
        auto *c = colloca(new CellaTabella, QStringLiteral("Numero"), n, r.x(), r.y(), r.width(), r.height());
        c->setText(QStringLiteral("0"));
        c->setFont(carattereCelle);
        ImpostaCursoreProprio(c, m_cursoreCelle);
        // The index is captured by value, so each cell's click reports its own number.
        const int16_t indice = int16_t(n);
        connect(c, &QPushButton::clicked, this, [this, indice] { Numero_Click(indice); });
        m_celle[size_t(n)] = c;
    }
    // Later cells lie over earlier ones where they overlap, as placed.

    m_etichettaNumero = EtichettaTrasparente(
        colloca(new EtichettaAdattata, QStringLiteral("EtichettaNumero"), 6240, 3420, 2835, 840),
        Carattere(QStringLiteral("Tahoma"), 24), QStringLiteral("Forma il numero"));
    m_etichettaNumero->setAlignment(Qt::AlignCenter);
    m_label3 = EtichettaTrasparente(colloca(new QLabel, QStringLiteral("Label3"), 6600, 2880, 2520, 315),
                                    Carattere(QStringLiteral("Arial"), 9), QStringLiteral("clicca sul risultato"));

    // The menu "Tabella" with its three levels; "media" carries the mark.
    m_mnuTabella = aggiungiMenuFamiglia(QStringLiteral("mnuTabella"), QStringLiteral("Tabella"));
    m_mnuFacile = aggiungiVoce(m_mnuTabella, QStringLiteral("mnuFacile"), QStringLiteral("facile"));
    m_mnuMedia = aggiungiVoce(m_mnuTabella, QStringLiteral("mnuMedia"), QStringLiteral("media"));
    m_mnudifficile = aggiungiVoce(m_mnuTabella, QStringLiteral("mnudifficile"), QStringLiteral("difficile"));
    // The items are checkable so that livello can read the level from whichever carries the mark.
    for (QAction *a : {m_mnuFacile, m_mnuMedia, m_mnudifficile})
        a->setCheckable(true);
    m_mnuMedia->setChecked(true);
    connect(m_mnuFacile, &QAction::triggered, this, [this] { mnuFacile_Click(); });
    connect(m_mnuMedia, &QAction::triggered, this, [this] { mnuMedia_Click(); });
    connect(m_mnudifficile, &QAction::triggered, this, [this] { mnudifficile_Click(); });
}

FormTabella::~FormTabella() = default;

CellaTabella *FormTabella::Numero(int Index) const
{
    // An out-of-range index gives null rather than reading past the array.
    return (Index >= 0 && Index < NumeroCelle) ? m_celle[size_t(Index)] : nullptr;
}

// The items are tested in the order facile, difficile, media. With none checked there is no level,
// and RiempiTabella then leaves the captions as they are.
std::optional<LivelloTabella> FormTabella::livello() const
{
    if (m_mnuFacile->isChecked())
        return LivelloTabella::Facile;
    if (m_mnudifficile->isChecked())
        return LivelloTabella::Difficile;
    if (m_mnuMedia->isChecked())
        return LivelloTabella::Media;
    return std::nullopt;
}

void FormTabella::ImpostaCursoreSistema()
{
    // Every control takes the pointer picture of the first cell, then the
    // pointer setting chooses between it and the system's.
    for (const auto &c : controlli())
        if (auto *w = qobject_cast<QWidget *>(c.data()))
            ImpostaCursoreProprio(w, m_cursoreCelle);
    ApplicaCursori(this, CursoreSistema);
}

void FormTabella::Form_Activate()
{
    // When IniziaAttivazione returns false, none of the resets below run.
    if (!IniziaAttivazione())
        return;
    // 1. "avanti" shown.
    if (PulsanteAvanti())
        PulsanteAvanti()->show();
    // 2. The white-to-yellow background.
    DisegnaSfondoSfumato(this);
    // 3. The log starts again with its heading.
    IniziaLog(ModelloTabella::IntestazioneLog());
    // 4. Both counts at 0, as "Azzera conteggio" does.
    MenuAzzera_Click();
    // 5. The captions of the level.
    RiempiTabella();
    // 6. The first question.
    NuovoEsercizio();
    // 7. The cells take the pointer picture of "avanti" (the pointer
    //    setting's choice stands).
    for (CellaTabella *c : m_celle) {
        // Every cell first gets its own picture, which is cleared back to the inherited pointer
        // when the system pointer is chosen.
        ImpostaCursoreProprio(c, m_cursoreCelle);
        if (CursoreSistema)
            c->unsetCursor();
    }
}

void FormTabella::mostraDomanda() { m_etichettaNumero->setText(m_modello.domanda()); }

// Each Es_Caso step has the model draw a question of one kind, then shows its text in the question
// label.
void FormTabella::Es_Caso0()
{
    m_modello.Es_Caso0();
    mostraDomanda();
}

void FormTabella::Es_Caso1()
{
    m_modello.Es_Caso1();
    mostraDomanda();
}

void FormTabella::Es_Caso5()
{
    m_modello.Es_Caso5();
    mostraDomanda();
}

void FormTabella::Es_Caso6()
{
    m_modello.Es_Caso6();
    mostraDomanda();
}

void FormTabella::Es_Caso10()
{
    m_modello.Es_Caso10();
    mostraDomanda();
}

void FormTabella::NuovoEsercizio()
{
    // No question is drawn while the window is closing.
    if (inUscita())
        return;
    // avanti is disabled for the new question; after a right answer, Numero_Click hands it the
    // focus.
    if (PulsanteAvanti())
        PulsanteAvanti()->setEnabled(false);
    switch (TipoEsercizio) {
    case ModelloTabella::UnaDecina:
        Es_Caso1();
        break;
    case ModelloTabella::PiuUnita:
        Es_Caso5();
        break;
    case ModelloTabella::PiuDecine:
        Es_Caso6();
        break;
    case ModelloTabella::Contarello:
        Es_Caso10();
        break;
    default:
        // Kind 0, and any kind the menu does not send: the first kind.
        Es_Caso0();
        break;
    }
    // Once the question is drawn, every cell is enabled again and painted the free colour. This
    // undoes both the frozen grid and the red cells of the last question.
    for (CellaTabella *c : m_celle) {
        c->setEnabled(true);
        c->setBackColor(ColoreLibera);
    }
}

void FormTabella::RiempiTabella()
{
    const std::optional<LivelloTabella> l = livello();
    // With no level checked, the captions stay untouched.
    if (!l)
        return;
    // For media, the cells from 10 on are cleared first, so among them only those that
    // CellaNumerata accepts show a caption.
    if (*l == LivelloTabella::Media) {
        // The inner cells emptied first, then the top row and the left column.
        for (int n = 10; n < NumeroCelle; ++n)
            m_celle[size_t(n)]->setText(QString());
        for (int n = 0; n < NumeroCelle; ++n)
            if (ModelloTabella::CellaNumerata(n, LivelloTabella::Media))
                m_celle[size_t(n)]->setText(ModelloTabella::DidascaliaCella(n, LivelloTabella::Media));
        return;
    }
    // For facile and difficile, every cell gets the caption DidascaliaCella gives for that level.
    for (int n = 0; n < NumeroCelle; ++n)
        m_celle[size_t(n)]->setText(ModelloTabella::DidascaliaCella(n, *l));
}

void FormTabella::scegliLivello(QAction *scelto)
{
    if (inUscita())
        return;
    // Only the chosen item keeps the mark, so the three behave as a radio group.
    for (QAction *a : {m_mnuFacile, m_mnuMedia, m_mnudifficile})
        a->setChecked(a == scelto);
    // Only the captions change: the question, the colours and the cells'
    // enabled state stay as they are.
    RiempiTabella();
}

void FormTabella::mnuFacile_Click() { scegliLivello(m_mnuFacile); }
void FormTabella::mnuMedia_Click() { scegliLivello(m_mnuMedia); }
void FormTabella::mnudifficile_Click() { scegliLivello(m_mnudifficile); }

void FormTabella::Numero_Click(int16_t Index)
{
    // Clicks while the window is closing, or on cells the model does not accept, are dropped
    // before any colour or count changes.
    if (inUscita() || !m_modello.cliccabile(Index))
        return;
    CellaTabella *cella = m_celle[size_t(Index)];
    // The question is read before the model judges the click, so the log line records the question
    // that was answered.
    const QString domanda = m_etichettaNumero->text();
    switch (m_modello.Clic(Index)) {
    case ModelloTabella::Esito::Giusta:
        // For a right answer: counts and face go through RispostaGiusta, and the question and
        // index are logged. The cell turns green and the whole grid is disabled until
        // NuovoEsercizio frees it.
        RispostaGiusta();
        ApriProssima();
        AggiungiRigaLog(domanda + ModelloTabella::ConSpazio(Index));
        cella->setBackColor(ColoreGiusta);
        for (CellaTabella *c : m_celle)
            c->setEnabled(false);
        if (PulsanteAvanti())
            PulsanteAvanti()->setFocus(Qt::OtherFocusReason);
        break;
    case ModelloTabella::Esito::Sbagliata:
        // For a wrong answer, the errors count goes up, MostraFaccia gets false and the sound "no"
        // plays. Only this cell is painted red and disabled, so the others stay open for the same
        // question.
        IncrementaConteggio(NumeroErrati);
        ScriviConteggioErrati();
        MostraFaccia(false);
        cella->setBackColor(ColoreSbagliata);
        cella->setEnabled(false);
        RiproduciSuono(QStringLiteral("no"));
        break;
    // An ignored click changes nothing.
    case ModelloTabella::Esito::Ignorata:
        break;
    }
}
