#include "frame/finestra_esercizio.h"

#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stampa_rtf.h"
#include "frame/stato.h"
#include "frame/suoni.h"
#include "platform/cursore.h"
#include "platform/didascalie.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"
#include "platform/tasti.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextEdit>

#include <algorithm>

namespace {
const QString kFacciaSi = QStringLiteral(":/immagini/faccia_si.svg");
const QString kFacciaNo = QStringLiteral(":/immagini/faccia_no.svg");
const QString kAvanti = QStringLiteral(":/immagini/avanti.svg");
const QString kStampante = QStringLiteral(":/immagini/stampante.svg");
const QString kChiudi = QStringLiteral(":/immagini/chiudi.svg");

// Twips of the log's margins on every side of the printed sheet (one inch).
constexpr int MargineStampa = 1440;

std::unique_ptr<QSvgRenderer> CaricaSvg(const QString &percorso)
{
    if (percorso.isEmpty() || !QFile::exists(percorso))
        return nullptr;
    auto svg = std::make_unique<QSvgRenderer>(percorso);
    if (!svg->isValid())
        return nullptr;
    return svg;
}

QRectF AdattaMantenendoProporzioni(const QSizeF &origine, const QRectF &spazio)
{
    QSizeF s = origine.isEmpty() ? QSizeF(1, 1) : origine;
    s.scale(spazio.size(), Qt::KeepAspectRatio);
    return QRectF(spazio.x() + (spazio.width() - s.width()) / 2.0, spazio.y() + (spazio.height() - s.height()) / 2.0,
                  s.width(), s.height());
}

QColor ColoreFinestraTesto() { return QColor(0, 0, 0); }
} // namespace

QColor ColoreFacciaPulsanti() { return QColor(255, 253, 240); }

// ---------------------------------------------------------------- ImmagineCornice

ImmagineCornice::ImmagineCornice(const QString &percorso, QWidget *parent)
    : QWidget(parent), m_svg(CaricaSvg(percorso))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

ImmagineCornice::~ImmagineCornice() = default;

void ImmagineCornice::paintEvent(QPaintEvent *)
{
    if (!m_svg)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_svg->render(&p, areaImmagine());
}

QRectF ImmagineCornice::areaImmagine() const
{
    if (!m_svg)
        return {};
    return AdattaMantenendoProporzioni(m_svg->viewBoxF().size(), QRectF(rect()));
}

// ---------------------------------------------------------------- PulsanteCornice

PulsanteCornice::PulsanteCornice(const QString &didascalia, const QString &percorsoImmagine, QWidget *parent)
    : QPushButton(didascalia, parent), m_svg(CaricaSvg(percorsoImmagine))
{
    setAttribute(Qt::WA_Hover);
}

PulsanteCornice::~PulsanteCornice() = default;

void PulsanteCornice::impostaEvidenziaFuoco(bool si)
{
    m_evidenziaFuoco = si;
    update();
}

void PulsanteCornice::impostaColoreFaccia(const QColor &colore)
{
    m_faccia = colore;
    update();
}

QSize PulsanteCornice::sizeHint() const
{
    // Placed controls keep their designed size; this only matters outside a window.
    return QSize(120, m_svg ? 70 : 40);
}

void PulsanteCornice::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool premuto = isDown() || isChecked();
    const bool sopra = underMouse() && isEnabled();

    // The face: a rounded, slightly raised panel.
    // A face colour the window chose shows as chosen, enabled or not (the
    // exercises give meaning to it); a disabled button greys its caption and
    // picture instead.
    QColor faccia = m_faccia.isValid() ? m_faccia : palette().color(QPalette::Button);
    if (!isEnabled()) {
        if (!m_faccia.isValid())
            faccia = faccia.lighter(104);
    } else if (premuto)
        faccia = faccia.darker(112);
    else if (sopra)
        faccia = faccia.lighter(106);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double raggio = std::min(8.0, std::min(r.width(), r.height()) / 5.0);
    QPainterPath forma;
    forma.addRoundedRect(r, raggio, raggio);
    if (!premuto) {
        // A soft shadow under the face.
        p.fillPath(forma.translated(0, 1), QColor(0, 0, 0, 40));
    }
    p.fillPath(forma, faccia);
    const QColor bordo = hasFocus() ? QColor(0, 0, 128) : faccia.darker(160);
    p.setPen(QPen(bordo, hasFocus() ? 2.0 : 1.0));
    p.drawPath(forma);
    if (m_evidenziaFuoco && hasFocus()) {
        const double spessore = std::max(3.0, std::min(r.width(), r.height()) * 0.07);
        const QRectF anello = r.adjusted(spessore / 2, spessore / 2, -spessore / 2, -spessore / 2);
        p.setPen(QPen(QColor(255, 0, 0), spessore));
        p.drawRoundedRect(anello, raggio, raggio);
    }

    // Caption at the bottom (or in the middle without a picture), picture above.
    const int margine = std::max(3, int(std::min(width(), height()) * 0.06));
    QRect areaTesto = rect().adjusted(margine, margine, -margine, -margine);
    if (premuto)
        areaTesto.translate(1, 1);
    const int flagsTesto = Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QString testo = text();
    if (m_svg) {
        // The caption takes at most half the face; the picture the rest.
        const QSize spazioTesto(areaTesto.width(), areaTesto.height() / 2);
        p.setFont(CarattereCheEntra(font(), testo, spazioTesto, flagsTesto));
        const QRect misura = p.fontMetrics().boundingRect(QRect(QPoint(), spazioTesto), flagsTesto | Qt::AlignHCenter, testo);
        const int altezzaTesto = testo.isEmpty() ? 0 : std::min(misura.height(), spazioTesto.height());
        QRectF areaImmagine(areaTesto.x(), areaTesto.y(), areaTesto.width(),
                            areaTesto.height() - altezzaTesto - (altezzaTesto > 0 ? margine / 2 : 0));
        if (areaImmagine.height() > 2) {
            p.save();
            if (!isEnabled())
                p.setOpacity(0.4);
            m_svg->render(&p, AdattaMantenendoProporzioni(m_svg->viewBoxF().size(), areaImmagine));
            p.restore();
        }
        if (!testo.isEmpty())
            p.drawText(QRect(areaTesto.x(), areaTesto.bottom() - altezzaTesto + 1, areaTesto.width(), altezzaTesto),
                       flagsTesto | Qt::AlignHCenter | Qt::AlignBottom, testo);
    } else {
        p.setFont(CarattereCheEntra(font(), testo, areaTesto.size(), flagsTesto));
        p.drawText(areaTesto, flagsTesto | Qt::AlignCenter, testo);
    }
}

QFont PulsanteCornice::CarattereCheEntra(const QFont &carattere, const QString &testo, const QSize &spazio, int flags)
{
    // A long caption (another language, a large font) is drawn smaller rather
    // than cut off: the size goes down until every line fits the face.
    QFont f = carattere;
    if (testo.isEmpty() || spazio.isEmpty())
        return f;
    const bool inPixel = f.pixelSize() > 0;
    int dimensione = inPixel ? f.pixelSize() : QFontInfo(f).pixelSize();
    const int minima = std::min(dimensione, 7);
    for (;;) {
        f.setPixelSize(dimensione);
        const QRect misura = QFontMetrics(f).boundingRect(QRect(QPoint(), spazio), flags | Qt::AlignCenter, testo);
        if ((misura.width() <= spazio.width() && misura.height() <= spazio.height()) || dimensione <= minima)
            break;
        --dimensione;
    }
    return f;
}

// ---------------------------------------------------------------- EtichettaAdattata

EtichettaAdattata::EtichettaAdattata(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QRect EtichettaAdattata::rettangoloTesto() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

int EtichettaAdattata::flagsTesto() const
{
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont EtichettaAdattata::carattereDisegnato() const
{
    return PulsanteCornice::CarattereCheEntra(font(), text(), rettangoloTesto().size(), flagsTesto());
}

void EtichettaAdattata::paintEvent(QPaintEvent *e)
{
    if (textFormat() != Qt::PlainText || text().isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(carattereDisegnato());
    style()->drawItemText(&p, rettangoloTesto(), flagsTesto(), palette(), isEnabled(), text(), foregroundRole());
}

// ---------------------------------------------------------------- icon

void PrendiIconaDiAvvio(Form *finestra)
{
    if (!finestra)
        return;
    // The splash window carries the program's icon; when it is loaded its
    // icon is taken, else the same icon from the program's pictures (the
    // splash window is not brought back just for its icon).
    QIcon icona;
    if (Form *avvio = GestoreFinestre::istanza().trova(QStringLiteral("FormAvvio")); avvio && avvio != finestra)
        icona = avvio->windowIcon();
    if (icona.isNull())
        icona = IconaProgramma();
    finestra->setWindowIcon(icona);
}

// ---------------------------------------------------------------- FinestraEsercizio

QString FinestraEsercizio::MenuDellaFamiglia(Famiglia famiglia)
{
    switch (famiglia) {
    case Famiglia::Barre:
        return QStringLiteral("FormMenuBarre");
    case Famiglia::Numeri:
        return QStringLiteral("FormMenuNumeri");
    case Famiglia::Tabella:
        return QStringLiteral("FormMenuTabella");
    case Famiglia::Blocchi:
        return QStringLiteral("FormMenuPLU");
    case Famiglia::Abaco:
        break;
    }
    // The abacus windows go back to the main menu.
    return QStringLiteral("FormMenu");
}

QColor FinestraEsercizio::SfondoDellaFamiglia(Famiglia famiglia)
{
    switch (famiglia) {
    case Famiglia::Barre:
    case Famiglia::Blocchi:
        return QColor(255, 255, 192);
    case Famiglia::Numeri:
    case Famiglia::Tabella:
    case Famiglia::Abaco:
        break;
    }
    return QColor(255, 192, 255);
}

FinestraEsercizio::Opzioni FinestraEsercizio::OpzioniPer(Famiglia famiglia)
{
    Opzioni o;
    o.famiglia = famiglia;
    o.menuUscita = MenuDellaFamiglia(famiglia);
    o.sfondo = SfondoDellaFamiglia(famiglia);
    switch (famiglia) {
    case Famiglia::Barre:
        o.puntatore = Puntatore::SeCursoreSistema;
        break;
    case Famiglia::Numeri:
        o.puntatore = Puntatore::Sempre;
        break;
    case Famiglia::Tabella:
        o.puntatore = Puntatore::Sempre;
        o.puntatorePrimaDellIcona = true;
        o.avanti = Avanti::MostratoDallaFinestra;
        o.conteggiAlCaricamento = false;
        o.tastiDiAccesso = false;
        o.bordo = false;
        break;
    case Famiglia::Blocchi:
    case Famiglia::Abaco:
        o.puntatore = Puntatore::Sempre;
        break;
    }
    return o;
}

FinestraEsercizio::Disegno FinestraEsercizio::PannelloNelCliente(Disegno d, int larghezza, int altezza)
{
    const int margineAlto = std::max(0, d.TestoStampa.y());
    const int margineSinistro = std::max(0, d.TestoStampa.x());
    const int fondo = altezza - margineAlto;
    const int destra = larghezza - margineSinistro;
    // The log box.
    if (d.TestoStampa.y() + d.TestoStampa.height() > fondo)
        d.TestoStampa.setHeight(std::max(0, fondo - d.TestoStampa.y()));
    if (d.TestoStampa.x() + d.TestoStampa.width() > destra)
        d.TestoStampa.setWidth(std::max(0, destra - d.TestoStampa.x()));
    // The two buttons, together.
    const int sotto = std::max(d.CommandStampa.y() + d.CommandStampa.height(),
                               d.CommandChiudi.y() + d.CommandChiudi.height());
    const int aDestra = std::max(d.CommandStampa.x() + d.CommandStampa.width(),
                                 d.CommandChiudi.x() + d.CommandChiudi.width());
    const QPoint spostamento(-std::max(0, aDestra - destra), -std::max(0, sotto - fondo));
    d.CommandStampa.translate(spostamento);
    d.CommandChiudi.translate(spostamento);
    return d;
}

QString FinestraEsercizio::FormaConSpazio(long long numero)
{
    return numero < 0 ? QString::number(numero) : QStringLiteral(" ") + QString::number(numero);
}

FinestraEsercizio::FinestraEsercizio(const QString &nome, int larghezzaTwips, int altezzaTwips,
                                     const Opzioni &opzioni)
    : Form(nome, larghezzaTwips, altezzaTwips), m_opzioni(opzioni)
{
    if (m_opzioni.menuUscita.isEmpty())
        m_opzioni.menuUscita = MenuDellaFamiglia(m_opzioni.famiglia);
    if (!m_opzioni.sfondo.isValid())
        m_opzioni.sfondo = SfondoDellaFamiglia(m_opzioni.famiglia);

    // No control box, no minimize or maximize button: the menus are the ways out.
    setWindowFlags(m_opzioni.bordo ? (Qt::Window | Qt::CustomizeWindowHint)
                                   : (Qt::Window | Qt::FramelessWindowHint));
    impostaColoreSfondo(m_opzioni.sfondo);
    m_opzioni.disegno = PannelloNelCliente(m_opzioni.disegno, larghezzaTwips, altezzaTwips);
    const Disegno &d = m_opzioni.disegno;

    // The faces: the smiling one shown, the sad one hidden.
    m_imgSi = colloca(new ImmagineCornice(kFacciaSi), QStringLiteral("ImgSi"), d.ImgSi.x(), d.ImgSi.y(),
                      d.ImgSi.width(), d.ImgSi.height());
    m_imgNo = colloca(new ImmagineCornice(kFacciaNo), QStringLiteral("ImgNo"), d.ImgSi.x(), d.ImgSi.y(),
                      d.ImgSi.width(), d.ImgSi.height());
    m_imgNo->hide();

    auto etichetta = [this](const QString &nome, const QRect &r) {
        auto *l = colloca(new EtichettaAdattata, nome, r.x(), r.y(), r.width(), r.height());
        l->setFont(Carattere(QStringLiteral("Tahoma"), 14.25));
        l->setAttribute(Qt::WA_TranslucentBackground);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ColoreFinestraTesto());
        l->setPalette(pal);
        return l;
    };
    m_etichettaEsatti = etichetta(QStringLiteral("EtichettaEsatti"), d.EtichettaEsatti);
    m_etichettaErrati = etichetta(QStringLiteral("EtichettaErrati"), d.EtichettaErrati);

    if (m_opzioni.avanti != Avanti::Assente) {
        m_pulsanteAvanti = colloca(new PulsanteCornice(QStringLiteral("a&vanti"), kAvanti),
                                   QStringLiteral("PulsanteAvanti"), d.PulsanteAvanti.x(), d.PulsanteAvanti.y(),
                                   d.PulsanteAvanti.width(), d.PulsanteAvanti.height());
        m_pulsanteAvanti->setFont(Carattere(QStringLiteral("Tahoma"), 11.25));
        m_pulsanteAvanti->hide();   // designed hidden
        connect(m_pulsanteAvanti, &QPushButton::clicked, this, [this] { PulsanteAvanti_Click(); });
    }

    // The log panel: designed hidden, outside the visible area.
    m_pictureStampa = colloca(new QWidget, QStringLiteral("PictureStampa"), d.PictureStampa.x(), d.PictureStampa.y(),
                              d.PictureStampa.width(), d.PictureStampa.height());
    m_pictureStampa->setAutoFillBackground(true);
    {
        QPalette pal = m_pictureStampa->palette();
        pal.setColor(QPalette::Window, QColor(192, 255, 192));
        m_pictureStampa->setPalette(pal);
    }
    m_pictureStampa->hide();
    m_testoStampa = colloca(new QTextEdit, QStringLiteral("TestoStampa"), d.TestoStampa.x(), d.TestoStampa.y(),
                            d.TestoStampa.width(), d.TestoStampa.height(), m_pictureStampa);
    m_testoStampa->setReadOnly(true);
    m_testoStampa->setAcceptRichText(false);
    {
        // A size in points, not pixels: the log is printed at its designed size
        // whatever the printer's resolution (and the resizer leaves it alone).
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(14.25);
        f.setBold(true);
        m_testoStampa->setFont(f);
    }
    m_commandStampa = colloca(new PulsanteCornice(QStringLiteral("Stampa"), kStampante),
                              QStringLiteral("CommandStampa"), d.CommandStampa.x(), d.CommandStampa.y(),
                              d.CommandStampa.width(), d.CommandStampa.height(), m_pictureStampa);
    m_commandChiudi = colloca(new PulsanteCornice(QStringLiteral("Chiudi"), kChiudi),
                              QStringLiteral("CommandChiudi"), d.CommandChiudi.x(), d.CommandChiudi.y(),
                              d.CommandChiudi.width(), d.CommandChiudi.height(), m_pictureStampa);
    for (PulsanteCornice *b : {m_commandStampa, m_commandChiudi})
        b->setFont(Carattere(QStringLiteral("Tahoma"), 9.75));
    connect(m_commandStampa, &QPushButton::clicked, this, [this] { CommandStampa_Click(); });
    connect(m_commandChiudi, &QPushButton::clicked, this, [this] { CommandChiudi_Click(); });
    // A switch closes the panel: "Chiudi" shows when it holds the focus.
    if (m_opzioni.chiudiStampaConInterruttori)
        m_commandChiudi->impostaEvidenziaFuoco(true);
    // While the log is shown nothing of the exercise behind it answers: the
    // focus waits in the log, where no key acts.
    registraPannelloCoprente(m_pictureStampa, m_testoStampa);

    for (PulsanteCornice *b : {m_pulsanteAvanti, m_commandStampa, m_commandChiudi})
        if (b)
            b->impostaColoreFaccia(ColoreFacciaPulsanti());

    if (m_opzioni.pulsantiConPuntatore) {
        for (PulsanteCornice *b : {m_pulsanteAvanti, m_commandStampa, m_commandChiudi})
            if (b)
                ImpostaCursoreProprio(b);
    }

    // The menu bar: "Azzera conteggio", the family's menus, "Stampa", "Esci".
    m_menuAzzera = vocePrincipale(QStringLiteral("MenuAzzera"), QStringLiteral("A&zzera conteggio"), nullptr);
    m_mnuStampa = vocePrincipale(QStringLiteral("mnuStampa"), QStringLiteral("&Stampa"), nullptr);
    m_mnuEsci = vocePrincipale(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"), nullptr);
    connect(m_menuAzzera, &QAction::triggered, this, [this] { MenuAzzera_Click(); });
    connect(m_mnuStampa, &QAction::triggered, this, [this] { mnuStampa_Click(); });
    connect(m_mnuEsci, &QAction::triggered, this, [this] { mnuEsci_Click(); });
}

FinestraEsercizio::~FinestraEsercizio() = default;

QString FinestraEsercizio::didascaliaMenu(const QString &conAccesso) const
{
    return m_opzioni.tastiDiAccesso ? conAccesso : TestoSenzaAcceleratori(conAccesso);
}

QAction *FinestraEsercizio::vocePrincipale(const QString &nome, const QString &didascalia, QAction *prima)
{
    const QString testo = didascaliaMenu(didascalia);
    auto *a = new QAction(testo, this);
    a->setProperty("Caption", testo);
    if (prima)
        menuBar()->insertAction(prima, a);
    else
        menuBar()->addAction(a);
    registra(a, nome);
    return a;
}

QMenu *FinestraEsercizio::aggiungiMenuFamiglia(const QString &nome, const QString &didascalia)
{
    auto *m = new QMenu(didascalia, this);
    m->setObjectName(nome);
    menuBar()->insertMenu(m_mnuStampa, m);
    registra(m->menuAction(), nome);
    m->menuAction()->setProperty("Caption", didascalia);
    return m;
}

QAction *FinestraEsercizio::aggiungiVoceFamiglia(const QString &nome, const QString &didascalia,
                                                  const QKeySequence &scorciatoia)
{
    QAction *a = vocePrincipale(nome, didascalia, m_mnuStampa);
    if (!scorciatoia.isEmpty()) {
        a->setShortcut(scorciatoia);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

void FinestraEsercizio::ImpostaPresaTocco(std::unique_ptr<PresaTocco> presa, const QString &nomeVoceFoglio)
{
    m_presaTocco = std::move(presa);
    // First on the menu bar. "A&zzera conteggio" has the Z: the sheet's item takes the F.
    const QList<QAction *> voci = menuBar()->actions();
    m_voceFoglioTastiera = vocePrincipale(nomeVoceFoglio, QStringLiteral("Stampa &Foglio Tastiera Zefirpad"),
                                          voci.isEmpty() ? nullptr : voci.first());
    connect(m_voceFoglioTastiera, &QAction::triggered, this, [this] { VoceFoglioTastiera_Click(); });
}

void FinestraEsercizio::Form_Load()
{
    const QPointer<FinestraEsercizio> guardia(this);
    auto finita = [&] { return !guardia || scaricata(); };

    // 1. Texts of the current language (events are dispatched meanwhile).
    MLSLoadFormLanguage(this);
    if (finita())
        return;
    // 2. The resizer records the designed layout; a touch window's link
    // starts connecting.
    registraLayout();
    if (m_presaTocco)
        m_presaTocco->Apri();
    if (m_opzioni.puntatorePrimaDellIcona && m_opzioni.puntatore == Puntatore::Sempre)
        ImpostaCursoreSistema();
    // 3. The splash window's icon (which may load the splash window, hidden).
    PrendiIconaDiAvvio(this);
    if (finita())
        return;
    // 4. The next button.
    if (m_pulsanteAvanti && m_opzioni.avanti == Avanti::MostratoAlCaricamento)
        m_pulsanteAvanti->show();
    // 5. The counters.
    if (m_opzioni.conteggiAlCaricamento)
        ScriviConteggi();
    // 6. The family's own set-up.
    ImpostazioneFamiglia();
    if (finita())
        return;
    // 7. The pointer setting.
    if (!m_opzioni.puntatorePrimaDellIcona) {
        if (m_opzioni.puntatore == Puntatore::Sempre ||
            (m_opzioni.puntatore == Puntatore::SeCursoreSistema && CursoreSistema))
            ImpostaCursoreSistema();
    }
}

void FinestraEsercizio::ImpostaCursoreSistema() { ApplicaCursori(this, CursoreSistema); }

void FinestraEsercizio::ScriviConteggioEsatti()
{
    m_etichettaEsatti->setText(TestoEsatti + Spazio + FormaConSpazio(NumeroEsatti));
}

void FinestraEsercizio::ScriviConteggioErrati()
{
    m_etichettaErrati->setText(TestoErrati + Spazio + FormaConSpazio(NumeroErrati));
}

void FinestraEsercizio::ScriviConteggi()
{
    ScriviConteggioEsatti();
    ScriviConteggioErrati();
}

void FinestraEsercizio::MostraFaccia(bool giusta)
{
    m_imgSi->setVisible(giusta);
    m_imgNo->setVisible(!giusta);
}

void FinestraEsercizio::RispostaGiusta()
{
    MostraFaccia(true);
    IncrementaConteggio(NumeroEsatti);
    RiproduciSuono(QStringLiteral("si"));
    PassoInputRispostaGiusta();
    ScriviConteggioEsatti();
}

void FinestraEsercizio::RispostaSbagliata()
{
    IncrementaConteggio(NumeroErrati);
    ScriviConteggioErrati();
    MostraFaccia(false);
    PassoInputRispostaSbagliata();
    RiproduciSuono(QStringLiteral("no"));
}

bool FinestraEsercizio::Cliccabile(const QWidget *controllo) const
{
    return !inUscita() && controllo && controllo->isEnabled() && controllo->isVisibleTo(this) &&
           !dietroPannello(controllo);
}

bool FinestraEsercizio::PremiSeCliccabile(QAbstractButton *pulsante)
{
    if (!Cliccabile(pulsante))
        return false;
    pulsante->click();
    return true;
}

void StileEtichettaCifra(QLabel *etichetta, const QFont &carattere, const QColor &testo, const QColor &sfondo)
{
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setFont(carattere);
    etichetta->setAutoFillBackground(true);
    QPalette pal = etichetta->palette();
    pal.setColor(QPalette::Window, sfondo);
    pal.setColor(QPalette::WindowText, testo);
    etichetta->setPalette(pal);
}

void FinestraEsercizio::ApriProssima()
{
    if (m_pulsanteAvanti)
        m_pulsanteAvanti->setEnabled(true);
}

bool FinestraEsercizio::IniziaAttivazione()
{
    if (inUscita())
        return false;
    if (!m_presaTocco)
        return true;
    // At every activation, also back from the key sheet.
    m_presaTocco->RichiediTocco();
    return LasciaCorrereEventi();
}

void FinestraEsercizio::DecodificaSegnali(int CoorX, int CoorY)
{
    if (m_presaTocco)
        m_presaTocco->DecodificaSegnali(CoorX, CoorY);
}

void FinestraEsercizio::VoceFoglioTastiera_Click()
{
    if (m_presaTocco && !inUscita())
        m_presaTocco->MenuFoglio_Click();
}

bool FinestraEsercizio::LasciaCorrereEventi()
{
    const QPointer<FinestraEsercizio> guardia(this);
    QCoreApplication::processEvents();
    return guardia && !inUscita();
}

void FinestraEsercizio::aggiornaTestoStampa()
{
    // The box shows the log's lines; CR LF is one line break there.
    QString mostrato = m_log;
    mostrato.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_testoStampa->setPlainText(mostrato);
}

void FinestraEsercizio::IniziaLog(const QString &intestazione)
{
    m_log = intestazione;
    aggiornaTestoStampa();
}

void FinestraEsercizio::AggiungiRigaLog(const QString &riga)
{
    m_log += riga + QStringLiteral("\r\n");
    aggiornaTestoStampa();
}

bool FinestraEsercizio::pannelloStampaAperto() const { return !m_pictureStampa->isHidden(); }

void FinestraEsercizio::PulsanteAvanti_Click()
{
    if (inUscita())
        return;
    NuovoEsercizio();
}

void FinestraEsercizio::MenuAzzera_Click()
{
    if (inUscita())
        return;
    NumeroEsatti = 0;
    NumeroErrati = 0;
    ScriviConteggi();
}

void FinestraEsercizio::mnuStampa_Click()
{
    if (inUscita())
        return;
    PrimaDiAprireStampa();
    if (inUscita())
        return;
    // The panel covers the whole window; the menus stay usable.
    m_pictureStampa->setGeometry(0, 0, width(), height());
    m_pictureStampa->raise();
    m_pictureStampa->show();
    if (m_opzioni.chiudiStampaConInterruttori) {
        m_commandChiudi->setFocus(Qt::OtherFocusReason);
        // The teacher's mouse may move the focus to "Stampa" or into the log:
        // the switches still reach "Chiudi" (heard before anything else of
        // the window while the panel is open).
        FiltroTasti::Installa().AggiungiAscoltatore(
            m_pictureStampa, [this](QObject *destinatario, QKeyEvent *k) { return interruttoreSulPannello(destinatario, k); });
    }
}

bool FinestraEsercizio::interruttoreSulPannello(QObject *destinatario, QKeyEvent *k)
{
    if ((k->type() != QEvent::KeyPress && k->type() != QEvent::KeyRelease) ||
        (k->key() != Qt::Key_Space && !TastoInvio(k->key())))
        return false;
    auto *w = qobject_cast<QWidget *>(destinatario);
    // With the focus on "Chiudi" the key is its own (or on its way up from
    // it to the window); the menu bar, navigated with the keyboard, keeps
    // Space and Enter for its menus.
    if (!w || w->window() != this || focusWidget() == m_commandChiudi || qobject_cast<QMenuBar *>(w) ||
        !pannelloStampaAperto() || inUscita())
        return false;
    // The key goes to "Chiudi" as if it had held the focus all along: Space
    // clicks it on the release, Enter on the press, a held key once.
    m_commandChiudi->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_commandChiudi, k);
    return true;
}

void FinestraEsercizio::CommandStampa_Click()
{
    if (inUscita())
        return;
    const QPointer<FinestraEsercizio> guardia(this);
    StampaRTF(m_testoStampa, MargineStampa, MargineStampa, MargineStampa, MargineStampa);
    // One print per press: the second press of a double click, and any press
    // made while the log was printing, reach the window after the print; the
    // window's click pause takes them, as after a window comes to the front.
    if (guardia)
        GestoreFinestre::istanza().avviaPausaClic(this);
}

void FinestraEsercizio::CommandChiudi_Click()
{
    if (inUscita())
        return;
    PrimaDiChiudereStampa();
    if (inUscita())
        return;
    m_pictureStampa->hide();
    if (FiltroTasti *filtro = FiltroTasti::Istanza())
        filtro->RimuoviAscoltatore(m_pictureStampa);
    DopoChiusuraStampa();
}

void FinestraEsercizio::mnuEsci_Click()
{
    if (inUscita())
        return;
    m_uscita = true;
    const QPointer<FinestraEsercizio> guardia(this);
    PrimaDiUscire();
    if (!guardia)
        return;
    // A touch window's link says goodbye to its service and closes (and
    // stays closed should no menu take the window's place below).
    if (m_presaTocco)
        m_presaTocco->Chiudi();
    if (scaricata())
        return;
    Form *menu = CreaFinestra(m_opzioni.menuUscita);
    if (!menu && m_opzioni.menuUscita != QLatin1String("FormMenu"))
        menu = CreaFinestra(QStringLiteral("FormMenu"));
    if (!menu) {
        // No menu to go back to (a build without it): stay, rather than leave
        // the pupil with no window at all.
        m_uscita = false;
        MsgBox(this, TestoMessaggio(QStringLiteral("MenuNonDisponibile"), QStringLiteral("Il menu non è disponibile.")),
               QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    GestoreFinestre::istanza().mostra(menu, this);
}
