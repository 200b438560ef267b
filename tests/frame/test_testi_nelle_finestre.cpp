// Every window of the registry, opened as the program opens it, on the
// screens of a school (1024 x 768 and 1920 x 1080) in each language of the
// program: every text that a window draws (captions, counters, additions,
// solved lines, answers, menu items) is drawn whole inside its control, never
// cut by an edge nor shortened with an ellipsis, with the widest addition of
// every kind and counts of a thousand; the log panel's controls lie inside
// the client area; no control of a window runs past the client area.
//
// The texts are taken as drawn: each control paints itself onto a device
// that keeps the texts, with their fonts, places and clips, and the ink of
// each one is measured with the font's metrics.
#include "controls/collegamento_zf.h"
#include "controls/tastiera_hdu_scansione.h"
#include "controls/tastiera_numerica_scansione.h"
#include "controls/testo_input_numerico.h"
#include "exercises/abacus/formabaco.h"
#include "exercises/abacus/formabacoscansione.h"
#include "exercises/abacus/formabacozf.h"
#include "exercises/bars/finestra_barre_digitata.h"
#include "exercises/bars/finestra_barre_scansione.h"
#include "exercises/bars/formbarre10.h"
#include "exercises/blocks/finestra_blocchi_mouse.h"
#include "exercises/blocks/finestra_blocchi_scansione.h"
#include "exercises/blocks/finestra_blocchi_zf.h"
#include "exercises/blocks/casella_totale.h"
#include "exercises/numbers/finestra_numeri_mouse.h"
#include "exercises/numbers/finestra_numeri_scansione.h"
#include "exercises/numbers/finestra_numeri_zf.h"
#include "exercises/numbers/formtabella.h"
#include "frame/casuale.h"
#include "frame/finestra_esercizio.h"
#include "frame/generatori.h"
#include "frame/lingua.h"
#include "frame/menu_esercizi.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/attendi.h"
#include "platform/filmato.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"
#include "printing/formstampafoglio.h"
#include "tests/support/support.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextItem>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------- texts as drawn

struct TestoDisegnato {
    QString testo;
    QRectF inchiostro;    // where its ink lies, in the control's pixels
    QRegion ritaglio;     // the clip it was drawn with (empty: none)
};

// A paint engine that draws nothing and keeps every text handed to it, with
// the transformation and the clip of the moment.
class MotoreTesti : public QPaintEngine {
public:
    MotoreTesti() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override
    {
        m_trasformazione = QTransform();
        m_ritaglio = QRegion();
        m_conRitaglio = false;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}

    void updateState(const QPaintEngineState &s) override
    {
        const DirtyFlags f = s.state();
        if (f & DirtyTransform)
            m_trasformazione = s.transform();
        if (f & (DirtyClipRegion | DirtyClipPath)) {
            const QRegion r = m_trasformazione.map((f & DirtyClipRegion)
                                                       ? s.clipRegion()
                                                       : QRegion(s.clipPath().boundingRect().toAlignedRect()));
            switch (s.clipOperation()) {
            case Qt::NoClip:
                m_conRitaglio = false;
                m_ritaglio = QRegion();
                break;
            case Qt::ReplaceClip:
                m_conRitaglio = true;
                m_ritaglio = r;
                break;
            case Qt::IntersectClip:
                m_ritaglio = m_conRitaglio ? (m_ritaglio & r) : r;
                m_conRitaglio = true;
                break;
            }
        }
        if (f & DirtyClipEnabled)
            m_conRitaglio = m_conRitaglio && s.isClipEnabled();
    }

    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        const QString testo = t.text();
        if (testo.trimmed().isEmpty())
            return;
        // Blanks have no ink: the measure starts at the first letter.
        const QFontMetricsF fm(t.font());
        int primo = 0;
        while (testo.at(primo).isSpace())
            ++primo;
        const QString inchiostrato = testo.mid(primo).trimmed();
        const QRectF inchiostro =
            fm.tightBoundingRect(inchiostrato).translated(p + QPointF(fm.horizontalAdvance(testo.left(primo)), 0));
        testi.push_back({testo, m_trasformazione.mapRect(inchiostro), m_conRitaglio ? m_ritaglio : QRegion()});
    }

    std::vector<TestoDisegnato> testi;

private:
    QTransform m_trasformazione;
    QRegion m_ritaglio;
    bool m_conRitaglio = false;
};

class FoglioTesti : public QPaintDevice {
public:
    explicit FoglioTesti(QSize dimensione) : m_dimensione(dimensione) {}
    QPaintEngine *paintEngine() const override { return &motore; }
    mutable MotoreTesti motore;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_dimensione.width();
        case PdmHeight:
            return m_dimensione.height();
        case PdmWidthMM:
            return m_dimensione.width() * 254 / 960;
        case PdmHeightMM:
            return m_dimensione.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_dimensione;
};

// The texts a control draws itself (its children apart).
std::vector<TestoDisegnato> TestiDi(QWidget *w)
{
    FoglioTesti foglio(w->size());
    w->render(&foglio, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return std::move(foglio.motore.testi);
}

// The part of a control that can be seen: its rectangle within every
// container up to the window, in its own pixels.
QRect ParteVisibile(const QWidget *w)
{
    if (w->isWindow())
        return w->rect();
    const QWidget *finestra = w->window();
    QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
    for (const QWidget *a = w->parentWidget(); a && a != finestra; a = a->parentWidget())
        r &= QRect(a->mapTo(finestra, QPoint(0, 0)), a->size());
    return r.translated(-w->mapTo(finestra, QPoint(0, 0)));
}

QString Descrivi(const QWidget *w)
{
    QString s = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QVariant i = w->property("indice");
    if (i.isValid() && i.toInt() >= 0)
        s += QStringLiteral("(%1)").arg(i.toInt());
    return s;
}

// What is wrong with a control's place: nothing while it lies wholly inside
// the client area.
QString FuoriDalCliente(const QWidget *w, const QWidget *cliente)
{
    const QRect r(w->mapTo(cliente, QPoint(0, 0)), w->size());
    if (cliente->rect().contains(r))
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 outside the client area %6x%7")
        .arg(Descrivi(w))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(cliente->width())
        .arg(cliente->height());
}

// Half a pixel either way: antialiased edges.
constexpr double Tolleranza = 0.5;

// What is wrong with the texts a control draws: each one must lie inside the
// part of the control that can be seen and inside its clip, whole.
QStringList DifettiDeiTesti(QWidget *w, const std::vector<TestoDisegnato> &testi)
{
    QStringList difetti;
    const QRectF visibile = QRectF(ParteVisibile(w)).adjusted(-Tolleranza, -Tolleranza, Tolleranza, Tolleranza);
    for (const TestoDisegnato &t : testi) {
        QString motivo;
        if (t.testo.contains(QChar(0x2026)))
            motivo = QStringLiteral("shortened");
        else if (!visibile.contains(t.inchiostro))
            motivo = QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                         .arg(t.inchiostro.x(), 0, 'f', 1)
                         .arg(t.inchiostro.y(), 0, 'f', 1)
                         .arg(t.inchiostro.width(), 0, 'f', 1)
                         .arg(t.inchiostro.height(), 0, 'f', 1)
                         .arg(visibile.x() + Tolleranza)
                         .arg(visibile.y() + Tolleranza)
                         .arg(visibile.width() - 2 * Tolleranza)
                         .arg(visibile.height() - 2 * Tolleranza);
        else if (!t.ritaglio.isEmpty() &&
                 !QRectF(t.ritaglio.boundingRect()).adjusted(-Tolleranza, -Tolleranza, Tolleranza, Tolleranza)
                      .contains(t.inchiostro))
            motivo = QStringLiteral("clipped");
        if (!motivo.isEmpty())
            difetti << QStringLiteral("%1 \"%2\": %3").arg(Descrivi(w), t.testo, motivo);
    }
    return difetti;
}

// Controls whose texts are not a fixed caption: a scrolled log.
bool TestoScorrevole(const QWidget *w)
{
    for (const QWidget *a = w; a; a = a->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(a))
            return true;
    return false;
}

// The menu bar and every menu of the window, laid out as they open.
QStringList DifettiDeiMenu(Form *f)
{
    QStringList difetti;
    if (QMenuBar *barra = qobject_cast<QMenuBar *>(f->menuWidget()); barra && barra->isVisibleTo(f)) {
        difetti << DifettiDeiTesti(barra, TestiDi(barra));
        for (QAction *a : barra->actions())
            if (a->isVisible() && !a->isSeparator() && !barra->rect().contains(barra->actionGeometry(a)))
                difetti << QStringLiteral("menu bar item \"%1\" beyond the bar").arg(a->text());
    }
    // The menus the bar opens, and theirs.
    QList<QMenu *> menu;
    if (QMenuBar *barra = qobject_cast<QMenuBar *>(f->menuWidget()))
        for (QAction *a : barra->actions())
            if (a->menu() && a->isVisible())
                menu << a->menu();
    for (int i = 0; i < menu.size(); ++i)
        for (QAction *a : menu[i]->actions())
            if (a->menu() && a->isVisible() && !menu.contains(a->menu()))
                menu << a->menu();
    for (QMenu *m : menu) {
        m->ensurePolished();
        m->resize(m->sizeHint());
        difetti << DifettiDeiTesti(m, TestiDi(m));
    }
    return difetti;
}

// True when a is painted over b: a later child of their nearest common
// container, or inside one.
bool SopraA(const QWidget *a, const QWidget *b)
{
    for (const QWidget *x = a; x; x = x->parentWidget()) {
        const QWidget *contenitore = x->parentWidget();
        if (!contenitore)
            break;
        for (const QWidget *y = b; y; y = y->parentWidget()) {
            if (y->parentWidget() != contenitore || y == x)
                continue;
            const QObjectList &figli = contenitore->children();
            return figli.indexOf(const_cast<QWidget *>(x)) > figli.indexOf(const_cast<QWidget *>(y));
        }
    }
    return false;
}

// A control that hides what lies under it: it fills its background.
bool Coprente(const QWidget *w)
{
    if (w->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    return w->autoFillBackground() || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w);
}

// Every text the window shows now, and its controls inside the client area.
QStringList DifettiDellaFinestra(Form *f)
{
    QStringList difetti;
    QList<QWidget *> visibili;
    for (QWidget *w : f->cliente()->findChildren<QWidget *>())
        if (w->isVisibleTo(f) && !f->dietroPannello(w))
            visibili << w;
    struct Inchiostro {
        QWidget *w;
        QString testo;
        QRectF dove;   // in the client area
    };
    QList<Inchiostro> inchiostri;
    for (QWidget *w : visibili) {
        if (TestoScorrevole(w))
            continue;
        const std::vector<TestoDisegnato> testi = TestiDi(w);
        difetti << DifettiDeiTesti(w, testi);
        const QPointF origine = w->mapTo(f->cliente(), QPoint(0, 0));
        for (const TestoDisegnato &t : testi)
            inchiostri.push_back({w, t.testo, t.inchiostro.translated(origine)});
    }
    // No control hides a text, nor does one text run into another. A text
    // wholly under a control that shows the same text (the answer box laid
    // over the slot it answers) is not hidden from the pupil.
    auto rettangolo = [f](const QWidget *w) { return QRectF(QRect(w->mapTo(f->cliente(), QPoint(0, 0)), w->size())); };
    auto sopra = [&](const Inchiostro &t, QWidget *w) {
        return w != t.w && !w->isAncestorOf(t.w) && !t.w->isAncestorOf(w) && Coprente(w) && SopraA(w, t.w);
    };
    auto ripetuto = [&](const Inchiostro &t) {
        for (const Inchiostro &u : inchiostri)
            if (u.testo.trimmed() == t.testo.trimmed() && sopra(t, u.w) && rettangolo(u.w).contains(t.dove))
                return true;
        return false;
    };
    for (const Inchiostro &t : inchiostri) {
        if (ripetuto(t))
            continue;
        const QRectF dove = t.dove.adjusted(Tolleranza, Tolleranza, -Tolleranza, -Tolleranza);
        for (QWidget *w : visibili)
            if (sopra(t, w) && rettangolo(w).intersects(dove))
                difetti << QStringLiteral("%1 \"%2\" covered by %3").arg(Descrivi(t.w), t.testo, Descrivi(w));
        for (const Inchiostro &u : inchiostri)
            if (&u < &t && u.w != t.w && !u.w->isAncestorOf(t.w) && !t.w->isAncestorOf(u.w) && !ripetuto(u) &&
                u.dove.intersects(dove))
                difetti << QStringLiteral("%1 \"%2\" runs into %3 \"%4\"")
                               .arg(Descrivi(t.w), t.testo, Descrivi(u.w), u.testo);
    }
    for (const auto &c : f->controlli()) {
        auto *w = qobject_cast<QWidget *>(c.data());
        if (!w || !w->isVisibleTo(f) || f->dietroPannello(w) || w == f->pannelloCoprente())
            continue;
        if (const QString d = FuoriDalCliente(w, f->cliente()); !d.isEmpty())
            difetti << d;
    }
    return difetti;
}

// ---------------------------------------------------------------- the widest additions

struct Addizione {
    int addendo1, addendo2;
};

// The widest addition each generator can draw: the most digits its rules
// allow in both addends and in the total.
const std::map<Generatore, Addizione> &AddizioniPiuLarghe()
{
    static const std::map<Generatore, Addizione> a{
        {GeneraEntro10, {0, 10}},
        {GeneraComponi10, {0, 10}},
        {GeneraAddendiEntro10, {10, 10}},
        {GeneraDieciPiu, {10, 10}},
        {GeneraAddendoOltre10, {11, 9}},
        {GeneraCompleta20, {10, 10}},
        {GeneraEntro99SenzaCambio, {45, 54}},
        {GeneraEntro99ConCambio, {49, 49}},
        {GeneraEntro99ConESenzaCambio, {50, 49}},
        {GeneraEntro99SoloUnita, {90, 9}},
        {GeneraEntro99SoloDecine, {19, 80}},
        {GeneraEntro999SenzaCambio, {454, 545}},
        {GeneraEntro999CambioUnita, {449, 549}},
        {GeneraEntro999CambioDecine, {494, 495}},
        {GeneraEntro999UnCambio, {449, 549}},
        {GeneraEntro999DueCambi, {499, 499}},
        {GeneraEntro999ConESenzaCambi, {494, 494}},
        {GeneraEntro999SoloUnita, {988, 9}},
        {GeneraEntro999SoloDecine, {909, 90}},
        {GeneraEntro999SoloCentinaia, {899, 100}},
        {GeneraEntro9999SenzaCambio, {4545, 5454}},
        {GeneraEntro9999UnCambio, {4449, 5449}},
        {GeneraEntro9999DueCambi, {4499, 5499}},
        {GeneraEntro9999TreCambi, {4999, 3999}},
        {GeneraEntro9999ConESenzaCambi, {4944, 4944}},
        {GeneraEntro9999SoloUnita, {9990, 9}},
        {GeneraEntro9999SoloDecine, {9909, 90}},
        {GeneraEntro9999SoloCentinaia, {9099, 900}},
        {GeneraEntro9999SoloMigliaia, {1999, 8000}},
    };
    return a;
}

// ---------------------------------------------------------------- answering

std::vector<int> Cifre(int numero)
{
    std::vector<int> r;
    for (const QChar c : QString::number(numero))
        r.push_back(c.digitValue());
    return r;
}

void FinoAllaFineDelFilmato(ShockwaveFlash *sw)
{
    FilmatoNativo *m = sw ? sw->filmato() : nullptr;
    for (int i = 0; m && i < 2000 && m->inRiproduzione(); ++i)
        m->avanza();
}

// The blocks of a number on the window's buttons or keypad.
template <class F> void Costruisci(F &&blocco, int numero)
{
    for (int i = 0; i < numero / 100; ++i)
        blocco(1);
    for (int i = 0; i < numero / 10 % 10; ++i)
        blocco(2);
    for (int i = 0; i < numero % 10; ++i)
        blocco(3);
}

// The exchanges the block window offers, each played to its end.
template <class F> void Cambi(FinestraBlocchi *f, F &&cambio)
{
    for (int i = 0; i < 3 && !f->scaricata(); ++i) {
        const auto s = f->modello().stadio();
        if (s != ModelloBlocchi::Stadio::CambioUnitaOfferto && s != ModelloBlocchi::Stadio::CambioLunghiOfferto)
            break;
        cambio(s == ModelloBlocchi::Stadio::CambioUnitaOfferto);
        FinoAllaFineDelFilmato(f->ShockwaveFlash3());
    }
}

// Solves the addition on show through the window's own input, as a pupil
// does. False when the window took no right answer.
bool RispondiGiusto(FinestraEsercizio *f)
{
    const int prima = NumeroEsatti;
    if (auto *w = qobject_cast<FinestraBarreScansione *>(f)) {
        for (const int c : Cifre(w->RispostaEsatta()))
            w->TastieraNumericaScansione1_ComunicaPulsante(int16_t(c));
        w->TastieraNumericaScansione1_ComunicaPulsante(TastieraNumericaScansione::TastoConferma);
    } else if (auto *w = qobject_cast<FormBarre10 *>(f)) {
        w->PulsanteNumero(w->RispostaEsatta())->click();
    } else if (auto *w = qobject_cast<FinestraBarreDigitata *>(f)) {
        w->TestoInput()->setText(QString::number(w->RispostaEsatta()));
        w->TestoInput_KeyUp(13, 0);
    } else if (auto *w = qobject_cast<FinestraNumeriScansione *>(f)) {
        for (const int c : Cifre(w->modello().numeroCercato()))
            w->TastieraNumericaScansione1_ComunicaPulsante(int16_t(c));
        w->TastieraNumericaScansione1_ComunicaPulsante(TastieraNumericaScansione::TastoConferma);
    } else if (auto *w = qobject_cast<FinestraNumeriCasella *>(f)) {
        w->TestoInput()->setText(QString::number(w->modello().numeroCercato()));
        w->TestoInput()->TerminaInserimento();
    } else if (auto *w = qobject_cast<FinestraNumeriZF *>(f)) {
        for (const int c : Cifre(w->modello().numeroCercato()))
            w->InterpretaSegnaleZF(c + 1);
        w->InterpretaSegnaleZF(15);
    } else if (auto *w = qobject_cast<FormTabella *>(f)) {
        w->Numero(NumeroDaTrovare)->click();
    } else if (auto *w = qobject_cast<FinestraBlocchiScansione *>(f)) {
        const ModelloBlocchi &m = w->modello();
        auto blocco = [w](int k) { w->TastieraHDUScansione1_ComunicaPulsante(int16_t(k)); };
        Costruisci(blocco, m.Addendo1());
        blocco(TastieraHDUScansione::TastoConferma);
        Costruisci(blocco, m.Addendo2());
        blocco(TastieraHDUScansione::TastoConferma);
        Cambi(w, [w](bool unita) { unita ? w->PulsanteCambioUDa_Click() : w->PulsanteCambioDaH_Click(); });
        for (const int c : Cifre(m.Totale()))
            w->TastieraNumericaScansione1_ComunicaPulsante(int16_t(c));
        w->TastieraNumericaScansione1_ComunicaPulsante(TastieraNumericaScansione::TastoConferma);
        return m.stadio() == ModelloBlocchi::Stadio::Risolto;
    } else if (auto *w = qobject_cast<FinestraBlocchiMouse *>(f)) {
        const ModelloBlocchi &m = w->modello();
        auto blocco = [w](int k) {
            if (k == 1)
                w->PulsanteH_Click();
            else if (k == 2)
                w->PulsanteDa_Click();
            else
                w->PulsanteU_Click();
        };
        Costruisci(blocco, m.Addendo1());
        w->PulsanteConferma_Click();
        Costruisci(blocco, m.Addendo2());
        w->PulsanteConferma_Click();
        Cambi(w, [w](bool unita) { unita ? w->PulsanteCambioUDa_Click() : w->PulsanteCambioDaH_Click(); });
        if (CasellaTotale *box = w->TestoInput(); box && !qobject_cast<FinestraBlocchiZF *>(f)) {
            box->setText(QString::number(m.Totale()));
            w->TestoInput_KeyUp(13, 0);
        }
        return m.stadio() == ModelloBlocchi::Stadio::Risolto;
    } else if (auto *w = qobject_cast<FormAbacoScansione *>(f)) {
        w->TastieraHDUScansione1_ComunicaPulsante(TastieraHDUScansione::TastoConferma);
        for (const int c : Cifre(w->modello().totale()))
            w->TastieraNumericaScansione1_ComunicaPulsante(int16_t(c));
        w->TastieraNumericaScansione1_ComunicaPulsante(TastieraNumericaScansione::TastoConferma);
    } else if (auto *w = qobject_cast<FormAbacoZF *>(f)) {
        const int totale = w->modello().totale();
        for (int i = 0; i < totale / 1000; ++i)
            w->InserisciMigliaio();
        for (int i = 0; i < totale / 100 % 10; ++i)
            w->InserisciCentinaio();
        for (int i = 0; i < totale / 10 % 10; ++i)
            w->InserisciDecina();
        for (int i = 0; i < totale % 10; ++i)
            w->InserisciUnita();
        w->PulsanteConferma_Click();
    } else if (auto *w = qobject_cast<FormAbaco *>(f)) {
        w->TestoInput()->setText(QString::number(w->modello().totale()));
        w->TestoInput()->TerminaInserimento();
    } else {
        return false;
    }
    return NumeroEsatti > prima;
}

// ---------------------------------------------------------------- kinds

// The generators' family of an exercise window, by its name (none: the bars
// and the hundred square, which draw their own additions).
std::optional<::Famiglia> FamigliaDi(const QString &finestra)
{
    if (finestra.startsWith(QLatin1String("FormNumeriTotale")))
        return ::Famiglia::EsercizioNumeriTotale;
    if (finestra.startsWith(QLatin1String("FormNumeriAddendo")))
        return ::Famiglia::EsercizioNumeriAddendo;
    if (finestra.startsWith(QLatin1String("FormLU")))
        return ::Famiglia::EsercizioLU;
    if (finestra.startsWith(QLatin1String("FormHLU")))
        return ::Famiglia::EsercizioHLU;
    if (finestra.startsWith(QLatin1String("FormAbaco")))
        return ::Famiglia::EsercizioAbaco;
    return std::nullopt;
}

int Lunghezza(int n) { return int(QString::number(n).size()); }

// Kinds whose widest additions have totals of as many digits (and, for the
// blocks, the same exchanges) are laid out alike, each text of one no wider
// than the same text of the widest: the widest of them stands for them all.
QString Gruppo(::Famiglia famiglia, int tipo)
{
    const Addizione a = AddizioniPiuLarghe().at(GeneratorePer(famiglia, tipo));
    QString g = QString::number(Lunghezza(a.addendo1 + a.addendo2));
    if (famiglia == ::Famiglia::EsercizioLU || famiglia == ::Famiglia::EsercizioHLU) {
        // The exchanges of units and of longs the union offers.
        const bool unita = a.addendo1 % 10 + a.addendo2 % 10 >= 10;
        const bool lunghi = a.addendo1 / 10 % 10 + a.addendo2 / 10 % 10 + (unita ? 1 : 0) >= 10;
        g += QStringLiteral(" %1%2").arg(unita).arg(lunghi);
    }
    return g;
}

bool Rappresentante(::Famiglia famiglia, int tipo)
{
    if (!GeneratorePer(famiglia, tipo))
        return true;
    auto larghezza = [famiglia](int k) {
        const Addizione a = AddizioniPiuLarghe().at(GeneratorePer(famiglia, k));
        return Lunghezza(a.addendo1) + Lunghezza(a.addendo2) + Lunghezza(a.addendo1 + a.addendo2);
    };
    const QString gruppo = Gruppo(famiglia, tipo);
    for (int k = 1; k <= NumeroTipi(famiglia); ++k)
        if (k != tipo && Gruppo(famiglia, k) == gruppo &&
            (larghezza(k) > larghezza(tipo) || (larghezza(k) == larghezza(tipo) && k < tipo)))
            return false;
    return true;
}

// ---------------------------------------------------------------- the fixture

const QSize kSchermi[] = {QSize(1024, 768), QSize(1920, 1080)};
const int16_t kModalita[] = {InputMouse, InputScansioneManuale, InputTastieraZF};
const QStringList kMenuFamiglie = {QStringLiteral("FormMenuBarre"), QStringLiteral("FormMenuNumeri"),
                                   QStringLiteral("FormMenuTabella"), QStringLiteral("FormMenuPLU"),
                                   QStringLiteral("FormMenuAbaco")};

class TestiNelleFinestre : public FinestreDiProva, public testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        FinestreDiProva::SetUp();
        const QString origine = QCoreApplication::applicationDirPath();
        for (const char *nome : {"Italiano.lng", "English.lng"}) {
            QFile f(origine + QLatin1Char('/') + QLatin1String(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            scriviFile(QString::fromLatin1(nome), f.readAll());
        }
        scriviFile(QStringLiteral("LangSetting.ini"), QByteArray("[Language]\nCurrentLanguage=") + GetParam() + "\n");
        LinguaCorrente.clear();
        LeggiLinguaCorrente();
        CaricaTestiCondivisi();

        ImpostaGestoreMsgBox([](const RichiestaMessaggio &r) {
            return (r.pulsanti & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
        // No Zefirpad service answers: the Zefirpad windows stay usable.
        CollegamentoZF::ImpostaIndirizzo(QStringLiteral("127.0.0.1"), 9);
        // No real seconds; the union of the blocks plays through its wait.
        ImpostaAttesaProva([](double) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<FinestraBlocchi *>(w); f && !f->scaricata())
                    FinoAllaFineDelFilmato(f->ShockwaveFlash3());
        });
        ImpostaEstrazioneProva([](Generatore g) {
            const auto it = AddizioniPiuLarghe().find(g);
            ASSERT_NE(it, AddizioniPiuLarghe().end()) << "a generator without its widest addition";
            Addendo1 = int16_t(it->second.addendo1);
            Addendo2 = int16_t(it->second.addendo2);
            Totale = int16_t(Addendo1 + Addendo2);
        });
        // Every window is laid out and measured but never painted on a
        // screen; a menu's button for a kind that another kind of the same
        // window already stands for opens nothing.
        for (const QString &nome : FinestreRegistrate()) {
            CostruttoreForm c = SostituisciFinestra(nome, {});
            costruttori.push_back({nome, c});
            SostituisciFinestra(nome, [this, nome, c]() -> Form * {
                if (!daAprire(nome))
                    return nullptr;
                Form *f = c();
                f->setAttribute(Qt::WA_DontShowOnScreen);
                f->setUpdatesEnabled(false);
                return f;
            });
        }
    }
    void TearDown() override
    {
        ScaricaFinestreDiProva();
        for (const auto &[nome, c] : costruttori)
            SostituisciFinestra(nome, c);
        ImpostaEstrazioneProva({});
        ImpostaStampaFoglioProva({});
        CollegamentoZF::ImpostaIndirizzo(QString(), 0);
        ImpostaGestoreMsgBox({});
        FinestreDiProva::TearDown();
    }

    // An exercise window with the kind its menu wrote: once for the kinds
    // that one stands for.
    bool daAprire(const QString &nome)
    {
        if (!esercizioInApertura)
            return true;
        QString chiave;
        if (const auto famiglia = FamigliaDi(nome)) {
            if (!Rappresentante(*famiglia, TipoEsercizio))
                return false;
            chiave = QStringLiteral("%1 %2").arg(nome, Gruppo(*famiglia, TipoEsercizio));
        } else {
            chiave = QStringLiteral("%1 %2 %3").arg(nome).arg(TipoEsercizio).arg(NumeroMassimo);
        }
        if (visti.contains(chiave))
            return false;
        visti.insert(chiave);
        return true;
    }

    // The window the program shows now, given the size of the screen.
    Form *attiva(QSize schermo)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form *f = GestoreFinestre::istanza().attiva();
        if (f && f->size() != schermo) {
            QApplication::setActiveWindow(f);
            f->resize(schermo);
            QCoreApplication::processEvents();
        }
        return f;
    }

    Form *apri(const QString &nome, QSize schermo)
    {
        Form *f = CreaFinestra(nome);
        if (!f)
            return nullptr;
        GestoreFinestre::istanza().mostra(f);
        return attiva(schermo);
    }

    // Where a fault was seen: language, screen, window.
    QString luogo(QSize schermo, const QString &finestra) const
    {
        return QStringLiteral("%1 %2x%3 %4")
            .arg(QLatin1String(GetParam()))
            .arg(schermo.width())
            .arg(schermo.height())
            .arg(finestra);
    }

    void aggiungi(const QString &stato, const QStringList &d)
    {
        for (const QString &x : d)
            difetti << QStringLiteral("%1 %2: %3").arg(contesto, stato, x);
    }

    void controlla(Form *f, const QString &stato)
    {
        aperte.insert(f->nome());
        aggiungi(stato, DifettiDellaFinestra(f));
        if (!menuVisti.contains(f->nome())) {
            menuVisti.insert(f->nome());
            aggiungi(stato, DifettiDeiMenu(f));
        }
    }

    // The log panel: open, its controls inside the client area, its texts whole.
    void controllaPannello(FinestraEsercizio *f)
    {
        f->mnuStampa()->trigger();
        if (!f->pannelloStampaAperto()) {
            difetti << contesto + QStringLiteral(": the log panel did not open");
            return;
        }
        QStringList d;
        for (QWidget *c : {static_cast<QWidget *>(f->TestoStampa()), static_cast<QWidget *>(f->CommandStampa()),
                           static_cast<QWidget *>(f->CommandChiudi())})
            if (const QString fuori = FuoriDalCliente(c, f->cliente()); !fuori.isEmpty())
                d << fuori;
        if (f->TestoStampa()->geometry().intersects(f->CommandStampa()->geometry()) ||
            f->TestoStampa()->geometry().intersects(f->CommandChiudi()->geometry()) ||
            f->CommandStampa()->geometry().intersects(f->CommandChiudi()->geometry()))
            d << QStringLiteral("its controls cover each other");
        aggiungi(QStringLiteral("log panel"), d);
        controlla(f, QStringLiteral("log panel"));
        f->CommandChiudi()->click();
    }

    // The key sheet of a Zefirpad window, as its menu item opens it.
    void foglio(FinestraEsercizio *f, QSize schermo)
    {
        QAction *voce = nullptr;
        for (const char *nome : {"mnuStampaZF", "mnuStamopaZF", "mnuStampaZW"})
            if (!voce)
                voce = f->ctl<QAction>(QString::fromLatin1(nome));
        if (!voce)
            return;
        ImpostaStampaFoglioProva({[](int &, int &, int) { return true; },
                                  [&](QWidget *oggetto, int, int, int, int, int, const QString &) {
                                      if (auto *sheet = qobject_cast<Form *>(oggetto)) {
                                          sheet->resize(schermo);
                                          QCoreApplication::processEvents();
                                          controlla(sheet, sheet->nome());
                                      }
                                      return true;
                                  }});
        voce->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImpostaStampaFoglioProva({});
    }

    // An exercise window as its menu opened it: the widest addition of its
    // kind with counts in the thousands, then solved, then its log panel and
    // the windows its menu bar opens.
    void esercizio(FinestraEsercizio *f, QSize schermo)
    {
        const QPointer<FinestraEsercizio> guardia(f);
        contesto = luogo(schermo, f->nome()) + QStringLiteral(" kind %1").arg(TipoEsercizio);
        controlla(f, QStringLiteral("new addition"));
        // The measure sees what the window draws: its count, as written.
        bool visto = false;
        for (const TestoDisegnato &t : TestiDi(f->EtichettaEsatti()))
            visto |= t.testo == f->EtichettaEsatti()->text();
        if (!visto)
            difetti << contesto + QStringLiteral(": the count of right answers was not seen drawn");
        if (!RispondiGiusto(f))
            difetti << contesto + QStringLiteral(": the right answer was not taken");
        if (!guardia)
            return;
        QCoreApplication::processEvents();
        controlla(f, QStringLiteral("solved"));
        // The other kinds of the bars, from the window's own menu.
        if (auto *b = qobject_cast<FinestraBarre *>(f)) {
            for (QAction *tipo : {b->mnuGiallaVerde(), b->mnuTutteBarre()}) {
                tipo->trigger();
                controlla(f, tipo->objectName());
                if (!RispondiGiusto(f))
                    difetti << contesto + QStringLiteral(": the right answer was not taken");
                controlla(f, tipo->objectName() + QStringLiteral(" solved"));
            }
        }
        controllaPannello(f);
        foglio(f, schermo);
        // The keyboard window of the bars within 10, opened from its menu bar.
        if (auto *b = qobject_cast<FormBarre10 *>(f); b && guardia) {
            b->mnuTastiera()->trigger();
            if (auto *e = qobject_cast<FinestraEsercizio *>(attiva(schermo)); e && e != f)
                esercizio(e, schermo);
        }
    }

    // One family's menu, every exercise button in every input mode.
    void famiglia(const QString &menu, QSize schermo)
    {
        for (const int16_t modalita : kModalita) {
            ModalitaInput = modalita;
            ScaricaFinestreDiProva();
            Form *m = apri(menu, schermo);
            ASSERT_NE(m, nullptr) << menu.toStdString();
            contesto = luogo(schermo, menu);
            controlla(m, QStringLiteral("menu"));
            QList<QPair<QString, int>> pulsanti;
            for (const auto &c : m->controlli())
                if (auto *b = qobject_cast<QPushButton *>(c.data()); b && b->isVisibleTo(m))
                    pulsanti.append({b->objectName(), Form::indiceDi(b)});
            for (const auto &[nome, indice] : pulsanti) {
                Form *menuOra = GestoreFinestre::istanza().trova(menu);
                if (!menuOra)
                    menuOra = apri(menu, schermo);
                ASSERT_NE(menuOra, nullptr);
                // Counts in the thousands once the menu has set them to 0;
                // the bars draw the largest numbers they can.
                NumeroEsatti = 999;
                NumeroErrati = 999;
                const bool barre = menu == QLatin1String("FormMenuBarre");
                ImpostaSorgenteCasuale([barre] { return barre ? 0.999 : 0.5; });
                auto *b = menuOra->ctl<QPushButton>(nome, indice);
                ASSERT_NE(b, nullptr);
                esercizioInApertura = true;
                b->click();
                esercizioInApertura = false;
                if (auto *e = qobject_cast<FinestraEsercizio *>(attiva(schermo))) {
                    esercizio(e, schermo);
                    ScaricaFinestreDiProva();
                }
            }
        }
    }

    std::vector<std::pair<QString, CostruttoreForm>> costruttori;
    bool esercizioInApertura = false;
    QSet<QString> visti;
    QString contesto;
    QStringList difetti;
    QSet<QString> menuVisti;
    QSet<QString> aperte;
};

} // namespace

TEST_P(TestiNelleFinestre, OgniTestoSiVedeInteroInOgniFinestra)
{
    for (const QSize s : kSchermi) {
        menuVisti.clear();
        visti.clear();
        for (const char *nome : {"FormAvvio", "FormMenu", "FormInfo"}) {
            ScaricaFinestreDiProva();
            contesto = luogo(s, QLatin1String(nome));
            Form *f = apri(QString::fromLatin1(nome), s);
            ASSERT_NE(f, nullptr) << nome;
            controlla(f, QStringLiteral("open"));
        }
        for (const QString &m : kMenuFamiglie)
            famiglia(m, s);
    }
    ScaricaFinestreDiProva();
    // Every window of the registry was seen.
    for (const QString &nome : FinestreRegistrate())
        EXPECT_TRUE(aperte.contains(nome)) << nome.toStdString() << " was never opened";
    EXPECT_TRUE(difetti.isEmpty()) << difetti.size() << " faults:\n" << difetti.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lingue, TestiNelleFinestre, testing::Values("Italiano", "English"));
