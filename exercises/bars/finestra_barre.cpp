/*
 * Builds the bar exercise window: a white board with three coloured bars and rows of help squares,
 * a five-cell number sentence, an instruction, an optional help button and answer box, and a menu
 * of three exercise kinds. ModelloBarre holds the addition and the board geometry in twips, and
 * the window turns that geometry into pixels through Pixel. Form_Activate must run first: it reads
 * the square size from n1, sizes the controls, creates the help squares and sets m_pronta, which
 * NuovoEsercizio, Form_Resize, MostraAiuto and Conferma all check. Each round then passes through
 * NuovoEsercizio and Conferma, which call the hooks (OccupaSlot, AllineaRisposta and the Dopo…
 * steps) that each input window fills.
 */
#include "exercises/bars/finestra_barre.h"

#include "frame/stato.h"
#include "platform/cursore.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const QString kAiuto = QStringLiteral(":/immagini/aiuto.svg");

// Pixels of the ten mark: a little thicker than the squares' borders.
constexpr int SpessoreSegnoDecina = 3;

const QColor kBianco(255, 255, 255);
const QColor kNero(0, 0, 0);

// Colours of the bars and of their help squares: n1 the designed "yellow",
// which is RGB(0, 255, 255); n2 green; n3 red.
QColor ColoreBarra(Barra b)
{
    // Somma breaks out to the red return after the switch, so any value other than the two addends
    // is also drawn red.
    switch (b) {
    case Barra::Addendo1:
        return QColor(0, 255, 255);
    case Barra::Addendo2:
        return QColor(0, 255, 0);
    case Barra::Somma:
        break;
    }
    return QColor(255, 0, 0);
}

constexpr std::array<Barra, 3> kBarre{Barra::Addendo1, Barra::Addendo2, Barra::Somma};

// Object names follow the enum's integer value, the same value less one that indexes m_barra and
// m_aiuto.
QString NomeBarra(Barra b) { return QStringLiteral("n%1").arg(int(b)); }
QString NomeAiuto(Barra b) { return QStringLiteral("aiuto%1").arg(int(b)); }

// A label with a single fixed black border drawn over its background,
// whatever its text colour (a plain frame would take the text colour).
class EtichettaBordata : public QLabel {
public:
    EtichettaBordata(const QColor &sfondo, const QColor &testo)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        // The one-pixel margin keeps the text off the border painted in paintEvent.
        setContentsMargins(1, 1, 1, 1);
        QPalette p = palette();
        p.setColor(QPalette::Window, sfondo);
        p.setColor(QPalette::WindowText, testo);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QLabel::paintEvent(e);
        // A zero-sized label has nothing to frame, and width() - 1 would go negative.
        if (width() <= 0 || height() <= 0)
            return;
        QPainter p(this);
        p.setPen(QPen(kNero, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen on width() - 1 by height() - 1 keeps the whole border inside the widget.
        p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
};

// The ten mark: a vertical line in the window text colour.
class SegnoDecina : public QWidget {
public:
    SegnoDecina()
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kNero);
        setPalette(p);
        // Clicks pass through the mark to whatever lies under it on the board.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

} // namespace

// ---------------------------------------------------------------- CasellaRisposta

CasellaRisposta::CasellaRisposta(QWidget *parent) : CasellaCifre(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    impostaLunghezzaMassima(2);
}

void CasellaRisposta::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    QPainter p(this);
    // Only an editable box with the focus counts as waiting for digits; a read-only box with the
    // focus keeps the thin black border.
    const bool attesa = hasFocus() && !isReadOnly();
    const int spessore = attesa ? 2 : 1;
    p.setPen(QPen(attesa ? QColor(0, 0, 128) : kNero, spessore, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Insetting by half the pen width keeps the stroke inside the box: with a 2-pixel pen the
    // rectangle starts at 1.0 and is width() - 2 wide, so its outer edge lands exactly on the
    // widget's edge.
    const double m = spessore / 2.0;
    p.drawRect(QRectF(m, m, width() - spessore, height() - spessore));
}

// ---------------------------------------------------------------- FinestraBarre

QColor FinestraBarre::ColoreSlot(int slot)
{
    // Slot 0 is cyan and slot 2 a darker green (0, 192, 0); slot 4 and any other index fall to
    // red.
    switch (slot) {
    case 0:
        return QColor(0, 255, 255);
    case 2:
        return QColor(0, 192, 0);
    default:
        break;
    }
    return QColor(255, 0, 0);
}

void FinestraBarre::ImpostaColoreTesto(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Does nothing in windows built without an answer box, since TestoInput is created only when its
// designed rectangle is not empty.
void FinestraBarre::PosaCasellaSuSlot(int slot, const QColor &colore)
{
    if (!m_testoInput)
        return;
    // The box and the Label4 cells are placed on the window itself rather than in Picture1, so
    // copying the geometry lays the box exactly over the cell; raise keeps it above that cell.
    m_testoInput->setGeometry(Label4(slot)->geometry());
    ImpostaColoreTesto(m_testoInput, colore);
    m_testoInput->raise();
}

// Scales the model's twips by TwipsPerPixel and rounds the quotient with std::lround.
int FinestraBarre::Pixel(int twips) { return int(std::lround(twips / TwipsPerPixel)); }

QRect FinestraBarre::Pixel(const QRect &t) { return QRect(Pixel(t.x()), Pixel(t.y()), Pixel(t.width()), Pixel(t.height())); }

FinestraBarre::FinestraBarre(const QString &nome, int numeroMassimo, const DisegnoBarre &disegno,
                             const Opzioni &opzioni)
    : FinestraEsercizio(nome, disegno.larghezza, disegno.altezza,
                        [&] {
                            // The lambda runs at once, so the base constructor receives a copy of
                            // the options whose frame layout comes from disegno.cornice; the
                            // caller's options are left unchanged.
                            Opzioni o = opzioni;
                            o.disegno = disegno.cornice;
                            return o;
                        }()),
      m_disegno(disegno), m_modello(numeroMassimo)
{
    // Refers to the member copy, which is initialised before the body runs.
    const DisegnoBarre &d = m_disegno;

    // The board.
    m_picture1 = colloca(new QFrame, QStringLiteral("Picture1"), d.Picture1.x(), d.Picture1.y(), d.Picture1.width(),
                         d.Picture1.height());
    m_picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture1->setLineWidth(1);
    m_picture1->setAutoFillBackground(true);
    {
        QPalette p = m_picture1->palette();
        p.setColor(QPalette::Window, kBianco);
        p.setColor(QPalette::WindowText, QColor(128, 128, 128));
        m_picture1->setPalette(p);
    }

    // The bars.
    const std::array<QRect, 3> rettBarre{d.n1, d.n2, d.n3};
    for (Barra b : kBarre) {
        // rettBarre lists n1, n2 and n3 in order, so int(b) - 1 picks each bar's own rectangle.
        const QRect &r = rettBarre[size_t(int(b) - 1)];
        auto *l = colloca(new EtichettaBordata(ColoreBarra(b), kNero), NomeBarra(b), r.x(), r.y(), r.width(),
                          r.height(), m_picture1);
        l->setFont(Carattere(QStringLiteral("Arial"), 15.75, true));
        if (b != Barra::Addendo1)
            l->setText(QString());
        m_barra[size_t(int(b) - 1)] = l;
    }

    // Element 0 of the help-square arrays; the others are made at activation.
    const std::array<QRect, 3> rettAiuto{d.aiuto1, d.aiuto2, d.aiuto3};
    for (Barra b : kBarre) {
        const QRect &r = rettAiuto[size_t(int(b) - 1)];
        // The 0 makes this label element 0 of a control array; creaQuadrettiAiuto later adds
        // elements 1 and up under the same name.
        auto *q = colloca(new EtichettaBordata(ColoreBarra(b), kNero), NomeAiuto(b), 0, r.x(), r.y(), r.width(),
                          r.height(), m_picture1);
        q->setText(QStringLiteral(" "));
        q->hide();
        m_aiuto[size_t(int(b) - 1)].push_back(q);
    }

    // The ten mark of the bars of 20.
    if (m_modello.haSegnoDecina()) {
        // The mark is centred on Line1X: with a thickness of 3, the width handed to colloca is 45
        // and the left edge is 5520 - 22 = 5498. Only boards whose model has a ten mark create it,
        // so m_line1 stays null elsewhere and every later use checks for that.
        m_line1 = colloca(new SegnoDecina, QStringLiteral("Line1"), d.Line1X - SpessoreSegnoDecina * 15 / 2,
                          d.Line1Y1, SpessoreSegnoDecina * 15, d.Line1Y2 - d.Line1Y1, m_picture1);
        m_line1->hide();
    }

    // The number sentence.
    const std::array<int, 5> larghezze{975, 855, 975, 855, 975};
    const std::array<const char *, 5> didascalie{" ", "+", " ", "=", " "};
    // Cells 0, 2 and 4 hold the numbers and cells 1 and 3 the fixed signs; all five share the
    // object name Label4 and are told apart by index i.
    for (int i = 0; i < 5; ++i) {
        auto *l = colloca(new EtichettaBordata(kBianco, kNero), QStringLiteral("Label4"), i, d.Label4Left[size_t(i)],
                          d.Label4Top, larghezze[size_t(i)], 735);
        l->setFont(Carattere(QStringLiteral("Tahoma"), 20.25, true));
        l->setText(QString::fromLatin1(didascalie[size_t(i)]));
        m_label4[size_t(i)] = l;
    }

    // The instruction.
    m_label3 = colloca(new QLabel, QStringLiteral("Label3"), d.Label3.x(), d.Label3.y(), d.Label3.width(),
                       d.Label3.height());
    m_label3->setTextFormat(Qt::PlainText);
    m_label3->setAttribute(Qt::WA_TranslucentBackground);
    m_label3->setFont(Carattere(QStringLiteral("Tahoma"), 9.75));
    m_label3->setText(d.Label3Caption);
    ImpostaColoreTesto(m_label3, kNero);

    // The help button.
    if (!d.PulsanteAiuto.isEmpty()) {
        m_pulsanteAiuto = colloca(new PulsanteCornice(QStringLiteral("&aiuto"), kAiuto), QStringLiteral("PulsanteAiuto"),
                                  d.PulsanteAiuto.x(), d.PulsanteAiuto.y(), d.PulsanteAiuto.width(),
                                  d.PulsanteAiuto.height());
        m_pulsanteAiuto->setFont(Carattere(QStringLiteral("Tahoma"), 11.25));
        ImpostaCursoreProprio(m_pulsanteAiuto);
        connect(m_pulsanteAiuto, &QPushButton::clicked, this, [this] { PulsanteAiuto_Click(); });
    }

    // The answer box (typed, scanning and Zefirpad windows).
    if (!d.TestoInput.isEmpty()) {
        m_testoInput = colloca(new CasellaRisposta, QStringLiteral("TestoInput"), d.TestoInput.x(), d.TestoInput.y(),
                               d.TestoInput.width(), d.TestoInput.height());
        m_testoInput->setFont(Carattere(QStringLiteral("Tahoma"), 20.25, true));
    }

    // The kind menu.
    m_mnuEsercizio = aggiungiMenuFamiglia(QStringLiteral("mnuEsercizio"), QStringLiteral("&Tipo esercizio"));
    m_mnuRossa = aggiungiVoce(m_mnuEsercizio, QStringLiteral("mnuRossa"), QStringLiteral("trova la barra rossa"),
                              QKeySequence(Qt::Key_F1));
    m_mnuGiallaVerde = aggiungiVoce(m_mnuEsercizio, QStringLiteral("mnuGiallaVerde"),
                                    QStringLiteral("trova le barre azzurra e verde"), QKeySequence(Qt::Key_F2));
    m_mnuTutteBarre = aggiungiVoce(m_mnuEsercizio, QStringLiteral("mnuTutteBarre"), QStringLiteral("trova una barra"),
                                   QKeySequence(Qt::Key_F3));
    for (QAction *a : {m_mnuRossa, m_mnuGiallaVerde, m_mnuTutteBarre})
        a->setCheckable(true);
    // F1 starts checked, matching the kind that ImpostazioneFamiglia sets.
    m_mnuRossa->setChecked(true);
    connect(m_mnuRossa, &QAction::triggered, this, [this] { mnuRossa_Click(); });
    connect(m_mnuGiallaVerde, &QAction::triggered, this, [this] { mnuGiallaVerde_Click(); });
    connect(m_mnuTutteBarre, &QAction::triggered, this, [this] { mnuTutteBarre_Click(); });
}

FinestraBarre::~FinestraBarre() = default;

QLabel *FinestraBarre::aiuto(Barra riga, int i) const
{
    const auto &v = m_aiuto[size_t(int(riga) - 1)];
    // An index outside the row returns nullptr instead of reading past the vector, including
    // indices of squares not yet made.
    return (i >= 0 && size_t(i) < v.size()) ? v[size_t(i)] : nullptr;
}

void FinestraBarre::ImpostazioneFamiglia()
{
    // Each load starts with the red-bar kind, and the menu checks are set to match.
    TipoEsercizio = EsercizioBarraRossa;
    // The window's kind fixes its largest sum (its squares and buttons are
    // made for it); the shared value agrees with it.
    NumeroMassimo = m_modello.numeroMassimo();
    m_mnuRossa->setChecked(true);
    m_mnuGiallaVerde->setChecked(false);
    m_mnuTutteBarre->setChecked(false);
}

void FinestraBarre::leggiGeometria()
{
    // One square is as high as n1 stands now (the resizer has fitted the
    // layout to the window), in whole pixels; the margins are n1's place.
    const int lato = std::max(1, n1()->height());
    const int alto = n1()->y();
    const int sinistro = n1()->x();
    // The model works in twips, so the pixel measures are multiplied by the whole number of twips
    // per pixel before they are passed in.
    const int t = int(TwipsPerPixel);
    const int entra = ModelloBarre::LatoCheEntra(lato * t, alto * t, sinistro * t, m_picture1->width() * t,
                                                 m_picture1->height() * t, m_modello.numeroMassimo());
    // The square is n1's height cut down to what LatoCheEntra says fits on the board for the
    // largest sum, and never smaller than 1 pixel. For instance, lato 31 with t 15 and entra 420
    // gives 28.
    const int latoPixel = std::max(1, std::min(lato, entra / t));
    m_modello.ImpostaGeometria(latoPixel * t, alto * t, sinistro * t);
}

void FinestraBarre::applicaGeometria()
{
    // The bars keep their width and only take one square's height; their full rectangles come
    // later from posaBarre.
    const int l = Pixel(m_modello.LatoQuadretto());
    for (QLabel *b : m_barra)
        b->resize(b->width(), l);
    if (m_line1) {
        // Subtracting 1 (3 / 2) centres the 3-pixel mark on the model's x; its top and height stay
        // as placed.
        const int x = Pixel(m_modello.xSegnoDecina()) - SpessoreSegnoDecina / 2;
        m_line1->setGeometry(x, m_line1->y(), SpessoreSegnoDecina, m_line1->height());
    }
    for (const auto &riga : m_aiuto)
        for (QLabel *q : riga)
            q->resize(l, l);
}

void FinestraBarre::creaQuadrettiAiuto()
{
    // Once per load: copies of element 0 (same size, colour and border), hidden.
    for (Barra b : kBarre) {
        auto &riga = m_aiuto[size_t(int(b) - 1)];
        QLabel *zero = riga.front();
        const QRect r = zero->geometry();
        // Starting from the row's current size makes repeat calls add nothing once a row holds
        // numeroMassimo labels, so a later activation creates no duplicates.
        for (int i = int(riga.size()); i < m_modello.numeroMassimo(); ++i) {
            // Each copy is made with zero size and then given element 0's geometry.
            auto *q = colloca(new EtichettaBordata(ColoreBarra(b), kNero), NomeAiuto(b), i, 0, 0, 0, 0, m_picture1);
            q->setText(QStringLiteral(" "));
            q->setGeometry(r);
            q->hide();
            riga.push_back(q);
        }
    }
}

void FinestraBarre::Form_Activate()
{
    // When the frame declines this activation, nothing is laid out and m_pronta keeps its value.
    if (!IniziaAttivazione())
        return;
    // 1-4: geometry from n1, heights of n2 and n3, the ten mark, one square.
    leggiGeometria();
    applicaGeometria();
    // 5: the log starts again with its heading.
    IniziaLog(m_modello.intestazioneLog());
    // 6: the help squares, once per load.
    creaQuadrettiAiuto();
    // Set before PosaInput and NuovoEsercizio, because NuovoEsercizio returns early while m_pronta
    // is false.
    m_pronta = true;
    PosaInput();
    // PosaInput may leave the window closing; the rest of the set-up is skipped then.
    if (inUscita())
        return;
    // 7: text colours of the number slots.
    for (int slot : {0, 2, 4})
        ImpostaColoreTesto(m_label4[size_t(slot)], ColoreSlot(slot));
    // 8: the first addition.
    NuovoEsercizio();
    DopoAttivazione();
}

void FinestraBarre::Form_Resize()
{
    // The resizer has scaled every control, bars and squares too; lay the
    // board out again on whole squares of the new size.
    if (!m_pronta)
        return;
    leggiGeometria();
    applicaGeometria();
    posaBarre();
    for (Barra b : kBarre) {
        const auto &riga = m_aiuto[size_t(int(b) - 1)];
        // Only squares already on show are moved; hidden ones are placed by MostraAiuto when next
        // shown.
        for (int i = 0; i < int(riga.size()); ++i)
            if (!riga[size_t(i)]->isHidden())
                riga[size_t(i)]->setGeometry(Pixel(m_modello.quadrettoAiuto(b, i)));
    }
    // With no addition drawn yet there is no open slot to realign to.
    if (m_modello.haAddizione())
        AllineaRisposta(m_modello.slotAperto());
}

void FinestraBarre::nascondiAiuto()
{
    for (Barra b : {Barra::Addendo1, Barra::Somma, Barra::Addendo2})
        for (QLabel *q : m_aiuto[size_t(int(b) - 1)])
            q->hide();
}

void FinestraBarre::NuovoEsercizio()
{
    // Until activation has finished, or while the window is closing, no addition is drawn.
    if (!m_pronta || inUscita())
        return;
    // The answer widget is reset first, before the model draws the new addition.
    PreparaNuovoEsercizio();
    if (m_line1)
        m_line1->hide();
    if (PulsanteAvanti())
        PulsanteAvanti()->setEnabled(false);
    nascondiAiuto();
    // The model draws according to the current TipoEsercizio, which scegliTipo and
    // ImpostazioneFamiglia set.
    m_modello.NuovaAddizione(TipoEsercizio);
    mostraAddizione();
    DopoNuovoEsercizio();
}

void FinestraBarre::GeneraCaso1()
{
    // Unlike NuovoEsercizio, this neither resets the answer widget nor hides the help; it only
    // redraws the model's case and lays it out.
    m_modello.GeneraCaso1();
    mostraAddizione();
}

void FinestraBarre::GeneraCaso2()
{
    m_modello.GeneraCaso2();
    mostraAddizione();
}

void FinestraBarre::posaBarre()
{
    for (Barra b : kBarre) {
        QLabel *l = barra(b);
        l->setGeometry(Pixel(m_modello.rettangoloBarra(b)));
        // The model decides each bar's caption, so a bar the pupil must find can stay blank.
        l->setText(m_modello.didascalia(b));
    }
}

void FinestraBarre::mostraAddizione()
{
    posaBarre();
    m_label3->setText(m_modello.testoIstruzione());
    scriviSlot();
    // Called last, so the input window sees the slots already written when it takes the open one.
    OccupaSlot(m_modello.slotAperto());
}

void FinestraBarre::scegliTipo(int tipo)
{
    if (inUscita())
        return;
    // TipoEsercizio is stored as a 16-bit value.
    TipoEsercizio = int16_t(tipo);
    m_mnuRossa->setChecked(tipo == EsercizioBarraRossa);
    m_mnuGiallaVerde->setChecked(tipo == EsercizioBarreGiallaVerde);
    m_mnuTutteBarre->setChecked(tipo == EsercizioTutteBarre);
    // The addition on the board is dropped and counts nothing.
    NuovoEsercizio();
}

void FinestraBarre::mnuRossa_Click() { scegliTipo(EsercizioBarraRossa); }
void FinestraBarre::mnuGiallaVerde_Click() { scegliTipo(EsercizioBarreGiallaVerde); }
void FinestraBarre::mnuTutteBarre_Click() { scegliTipo(EsercizioTutteBarre); }

void FinestraBarre::PulsanteAiuto_Click()
{
    if (inUscita())
        return;
    MostraAiuto();
}

void FinestraBarre::MostraAiuto()
{
    // Help needs both the activated layout and an addition to measure.
    if (!m_pronta || !m_modello.haAddizione())
        return;
    if (m_line1) {
        m_line1->show();
        m_line1->raise();
    }
    for (Barra b : kBarre) {
        const auto &riga = m_aiuto[size_t(int(b) - 1)];
        // The count is capped at the squares created, so a larger count from the model never
        // indexes past the row.
        const int n = std::min(m_modello.quadrettiAiuto(b), int(riga.size()));
        for (int i = 0; i < n; ++i) {
            QLabel *q = riga[size_t(i)];
            q->setGeometry(Pixel(m_modello.quadrettoAiuto(b, i)));
            q->show();
        }
    }
    // Raised again so the mark stays above the squares just shown.
    if (m_line1)
        m_line1->raise();
}

void FinestraBarre::rivelaBarre()
{
    for (Barra b : kBarre)
        barra(b)->setText(m_modello.didascalia(b));
}

void FinestraBarre::scriviSlot()
{
    for (int slot : {0, 2, 4})
        m_label4[size_t(slot)]->setText(m_modello.testoSlot(slot));
}

bool FinestraBarre::Conferma(int numero)
{
    // These cases return false without calling the wrong-answer feedback, so they do not count as
    // mistakes.
    if (!m_pronta || inUscita() || !m_modello.haAddizione() || m_modello.risolta())
        return false;
    if (m_modello.Rispondi(numero)) {
        RispostaGiusta();
        rivelaBarre();
        ApriProssima();
        // The log line is read after Rispondi, so it describes the answered addition.
        AggiungiRigaLog(m_modello.rigaLog());
        // Windows that set LasciaSlotApertoAllaCasella keep the pupil's digits in the box over the
        // open slot, so the slot text is not written.
        if (!m_slotApertoAllaCasella)
            scriviSlot();
        DopoRispostaGiusta();
        return true;
    }
    RispostaSbagliata();
    DopoRispostaSbagliata();
    return false;
}
