#include "printing/formstampafoglio.h"

#include "frame/finestra_esercizio.h"
#include "frame/registro_finestre.h"
#include "platform/gestore_finestre.h"
#include "printing/stampa_foglio.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

REGISTRA_FINESTRA(FormStampaFoglioNumeri)
REGISTRA_FINESTRA(FormStampaFoglioNumeri2)
REGISTRA_FINESTRA(FormStampaLU)
REGISTRA_FINESTRA(FormStampaPLU)
REGISTRA_FINESTRA(FormStampaAbaco)

namespace {
ChiamateStampaFoglio &chiamateProva()
{
    static ChiamateStampaFoglio c;
    return c;
}

bool ChiamaFoglioStampa(int &larghezza, int &altezza, int orientamento)
{
    if (chiamateProva().FoglioStampa)
        return chiamateProva().FoglioStampa(larghezza, altezza, orientamento);
    return FoglioStampa(larghezza, altezza, orientamento);
}

bool ChiamaStampaFCPB(QWidget *oggetto, int x, int y, int w, int h, int orientamento, const QString &titolo)
{
    if (chiamateProva().StampaFCPB)
        return chiamateProva().StampaFCPB(oggetto, x, y, w, h, orientamento, titolo);
    return StampaFCPB(oggetto, x, y, w, h, orientamento, titolo);
}

// A rectangle in twips on the screen: each edge rounded to the nearest pixel
// on its own, so no rounding adds up along a row of squares.
QRect InPixel(const QRect &twips)
{
    auto px = [](int t) { return int(std::lround(t / TwipsPerPixel)); };
    const int sinistra = px(twips.x()), alto = px(twips.y());
    return QRect(sinistra, alto, px(twips.x() + twips.width()) - sinistra, px(twips.y() + twips.height()) - alto);
}

// The screen the outline's width is designed for.
constexpr double LarghezzaRiferimento = 1024;
constexpr double AltezzaRiferimento = 768;
} // namespace

ChiamateStampaFoglio ImpostaStampaFoglioProva(ChiamateStampaFoglio chiamate)
{
    ChiamateStampaFoglio prima = std::move(chiamateProva());
    chiamateProva() = std::move(chiamate);
    return prima;
}

// ---------------------------------------------------------------- QuadratoTasto

QuadratoTasto::QuadratoTasto(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void QuadratoTasto::impostaSpessore(int pixel)
{
    pixel = std::max(1, pixel);
    if (pixel == m_spessore)
        return;
    m_spessore = pixel;
    update();
}

void QuadratoTasto::paintEvent(QPaintEvent *)
{
    // Four bands inside the control: the outer edge of the outline is the
    // edge of the key's zone.
    QPainter p(this);
    const QColor colore = palette().color(QPalette::WindowText);
    const int s = std::min({m_spessore, width() / 2 + 1, height() / 2 + 1});
    p.fillRect(0, 0, width(), s, colore);
    p.fillRect(0, height() - s, width(), s, colore);
    p.fillRect(0, 0, s, height(), colore);
    p.fillRect(width() - s, 0, s, height(), colore);
}

// ---------------------------------------------------------------- FormStampaFoglio

FormStampaFoglio::FormStampaFoglio(const DescrizioneFoglio &foglio)
    : Form(foglio.nome, foglio.larghezzaProgetto, foglio.altezzaProgetto), m_foglio(foglio)
{
    // Maximised, without border or control box; white like the paper.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    impostaColoreSfondo(Qt::white);
    QPalette testo = cliente()->palette();
    testo.setColor(QPalette::WindowText, Qt::black);
    cliente()->setPalette(testo);

    const int n = int(foglio.tasti.size());
    m_quadrati.assign(n, nullptr);
    m_etichette.assign(n, nullptr);
    m_immagini.assign(n, nullptr);
    // Labels and pictures first, the outlines last: every key's outline stays
    // visible over its coloured letter or its picture.
    for (int i = 0; i < n; ++i) {
        const TastoFoglio &t = foglio.tasti[i];
        if (t.contenuto == ContenutoTasto::Cifra || t.contenuto == ContenutoTasto::Lettera) {
            auto *l = new QLabel(t.testo);
            l->setTextFormat(Qt::PlainText);
            l->setFont(Carattere(QStringLiteral("Tahoma"), foglio.puntiCarattere, foglio.grassetto));
            if (t.contenuto == ContenutoTasto::Lettera) {
                // The place value's colour fills the square, the letter
                // stands centred at its top.
                l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                l->setAutoFillBackground(true);
                QPalette p = l->palette();
                p.setColor(QPalette::Window, t.colore);
                p.setColor(QPalette::WindowText, Qt::black);
                l->setPalette(p);
            } else {
                l->setAlignment(Qt::AlignCenter);
            }
            m_etichette[i] = colloca(l, foglio.nomeEtichette, t.indiceEtichetta, 0, 0, 600, 600);
        } else if (t.contenuto == ContenutoTasto::Immagine) {
            m_immagini[i] = colloca(new ImmagineCornice(t.immagine), t.nomeImmagine, 0, 0, 600, 600);
        }
    }
    for (int i = 0; i < n; ++i)
        m_quadrati[i] = colloca(new QuadratoTasto, QStringLiteral("Shape1"), i, 0, 0, 600, 600);
}

void FormStampaFoglio::Form_Load()
{
    registraLayout();
    m_stampato = false;
}

void FormStampaFoglio::Form_Resize()
{
    // After the resizer: the layout is the sheet's own, from its new size.
    Disponi();
}

void FormStampaFoglio::Disponi()
{
    if (m_quadrati.size() != m_foglio.tasti.size())
        return;   // still being built
    const QSize pixel = cliente()->size();
    // Twips in 32-bit integers: no product of the layout overflows, whatever
    // the screen.
    const int larghezza = int(std::lround(pixel.width() * TwipsPerPixel));
    const int altezza = int(std::lround(pixel.height() * TwipsPerPixel));
    m_disposizione = DisponiFoglio(m_foglio, larghezza, altezza);

    // The labels' font grows with the window as the resizer grows fonts (by
    // the smaller of the two scales); the outline keeps its width against a
    // 1024 x 768 screen, so the sheet looks the same at every size.
    const QSize progetto = dimensioneProgetto();
    const double scalaCarattere = progetto.isEmpty() ? 1.0
                                                     : std::min(double(pixel.width()) / progetto.width(),
                                                                double(pixel.height()) / progetto.height());
    const int pixelCarattere =
        std::max(1, int(std::lround(m_foglio.puntiCarattere * 96.0 / 72.0 * scalaCarattere)));
    const double scalaBordo =
        std::min(pixel.width() / LarghezzaRiferimento, pixel.height() / AltezzaRiferimento);
    const int bordo = std::max(1, int(std::lround(m_foglio.spessoreBordo * scalaBordo)));

    for (std::size_t i = 0; i < m_disposizione.size(); ++i) {
        const TastoDisposto &d = m_disposizione[i];
        const QRect q = d.quadrato;
        QuadratoTasto *quadrato = m_quadrati[i];
        quadrato->setGeometry(InPixel(q));
        quadrato->impostaSpessore(bordo);
        quadrato->setVisible(d.visibile);

        if (QLabel *l = m_etichette[i]) {
            QFont f = l->font();
            f.setPixelSize(pixelCarattere);
            l->setFont(f);
            if (m_foglio.tasti[i].contenuto == ContenutoTasto::Cifra) {
                // The digit alone, then the label as large as its caption,
                // centred on the square.
                l->setText(QString::number(m_foglio.tasti[i].indiceEtichetta));
                const QFontMetricsF m(f);
                const int larghezzaTesto = int(std::ceil(m.horizontalAdvance(l->text()) * TwipsPerPixel));
                const int altezzaTesto = int(std::ceil(m.height() * TwipsPerPixel));
                const int alto = q.y() + ScostamentoCentrato(q.height(), altezzaTesto);
                const int sinistra = q.x() + ScostamentoCentrato(q.width(), larghezzaTesto);
                l->setGeometry(InPixel(QRect(sinistra, alto, larghezzaTesto, altezzaTesto)));
            } else {
                l->setGeometry(InPixel(q));
                // The letter starts below the outline at the top.
                l->setContentsMargins(0, bordo, 0, 0);
                // The installed look-alike of the designed font is wider: a
                // letter that would cross the outline gets a smaller size.
                const double spazio = l->width() - 4.0 * bordo;
                const double larghezzaTesto = QFontMetricsF(f).horizontalAdvance(l->text());
                if (larghezzaTesto > spazio && spazio > 0) {
                    f.setPixelSize(std::max(1, int(pixelCarattere * spazio / larghezzaTesto)));
                    l->setFont(f);
                }
            }
            l->setVisible(d.visibile);
        }
        if (ImmagineCornice *im = m_immagini[i]) {
            // The picture keeps its proportions inside the outline, with a
            // margin, so a round tick stays round on a wide square.
            const QRect r = InPixel(q);
            const int margine = bordo + int(std::lround(std::min(r.width(), r.height()) * 0.08));
            im->setGeometry(r.adjusted(margine, margine, -margine, -margine));
            im->setVisible(d.visibile);
        }
    }
}

void FormStampaFoglio::Form_Activate()
{
    Disponi();
    // The print dialog runs its modal loop inside the first activation: an
    // activation that arrives meanwhile (the dialog closing hands the front
    // back to the sheet) starts nothing.
    if (m_inStampa)
        return;
    if (m_stampato) {
        GestoreFinestre::istanza().scarica(this);
        return;
    }
    // Marked before the dialog opens, so the sheet is handed to it once.
    m_stampato = true;
    m_inStampa = true;
    QPointer<FormStampaFoglio> guardia(this);
    int larghezza = 0, altezza = 0;
    ChiamaFoglioStampa(larghezza, altezza, 2);
    if (guardia)
        ChiamaStampaFCPB(this, 0, 0, larghezza, altezza, 0, TitoloStampaFoglio());
    if (!guardia)
        return;
    m_inStampa = false;
    // Printed, closed, or never shown for want of a printer: the sheet has
    // done its work, and a full-screen window without border must not stay
    // over the program waiting for an activation that may never come. It goes
    // as soon as this activation has ended, so the window under it is
    // activated again from the event loop, not inside the menu handler that
    // opened the sheet.
    QMetaObject::invokeMethod(
        this, [this] { GestoreFinestre::istanza().scarica(this); }, Qt::QueuedConnection);
}
