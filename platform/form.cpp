#include "platform/form.h"


#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <algorithm>
#include <cmath>

namespace {
const char *const kIndice = "indice";
const char *const kPunti = "puntiProgetto";

// The menus' style: the style's own, but a menu item is as much wider as it
// is high. The style draws the check column of an item in proportion to the
// item's height, while the size it gives the item counts a column of a fixed
// width: in the large fonts of a maximized window the text ran into that
// room and was drawn shortened ("It…no").
class StileMenu : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType tipo, const QStyleOption *opzione, const QSize &contenuto,
                           const QWidget *w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(tipo, opzione, contenuto, w);
        if (tipo == CT_MenuItem && s.isValid())
            s.rwidth() += s.height();
        return s;
    }
};

QStyle *StileDeiMenu()
{
    // One for the whole run, never deleted: menus may outlive any owner.
    static StileMenu *stile = new StileMenu;
    return stile;
}

// Font sizes are kept in pixels so that text keeps its designed size against
// the controls (placed in pixels) whatever the screen's logical dpi.
int pixelPerPunti(double punti) { return std::max(1, int(std::lround(punti * 96.0 / 72.0))); }
} // namespace

QFont Carattere(const QString &nome, double punti, bool grassetto)
{
    QFont f(nome);
    f.setPixelSize(pixelPerPunti(punti));
    f.setBold(grassetto);
    return f;
}

void InstallaSostituzioniCaratteri()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QColor ColoreRGB(int r, int g, int b) { return QColor(r, g, b); }

QColor ColoreDaBGR(long rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// ---------------------------------------------------------------- AreaCliente

AreaCliente::AreaCliente(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void AreaCliente::impostaImmagineSfondo(const QImage &img)
{
    m_sfondo = img;
    update();
}

void AreaCliente::paintEvent(QPaintEvent *)
{
    if (m_sfondo.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_sfondo);
}

void AreaCliente::resizeEvent(QResizeEvent *)
{
    emit ridimensionata();
}

// ---------------------------------------------------------------- Form

Form::Form(const QString &nome, int larghezzaTwips, int altezzaTwips, QWidget *parent)
    : QMainWindow(parent), m_cliente(new AreaCliente(this)),
      m_progetto(Twips(larghezzaTwips), Twips(altezzaTwips))
{
    setObjectName(nome);
    m_cliente->setObjectName(QStringLiteral("cliente"));
    setCentralWidget(m_cliente);
    // A window is built at its designed client size; showing it maximizes it.
    m_cliente->setMinimumSize(1, 1);
    resize(m_progetto);
    connect(m_cliente, &AreaCliente::ridimensionata, this, [this] {
        ridimensiona();
        Form_Resize();
    });
}

Form::~Form()
{
    marcaScaricata();
}

void Form::marcaScaricata()
{
    if (m_scaricata)
        return;
    m_scaricata = true;
}

void Form::collocaWidget(QWidget *w, const QString &nome, int indice, const QRectF &twips, QWidget *contenitore)
{
    w->setParent(contenitore ? contenitore : m_cliente);
    const QRectF px(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
                    twips.height() / TwipsPerPixel);
    const QRect r(int(std::lround(px.x() * m_scalaX)), int(std::lround(px.y() * m_scalaY)),
                  int(std::lround(px.width() * m_scalaX)), int(std::lround(px.height() * m_scalaY)));
    w->setGeometry(r);
    registra(w, nome, indice);
    if (m_layoutRegistrato) {
        // Placed after the layout was recorded (a control made at run time):
        // it joins the layout at its designed geometry.
        Layout l;
        l.progetto = px;
        l.applicata = r;
        l.punti = w->font().pixelSize() > 0 ? w->font().pixelSize() : 0;
        m_layout.insert(w, l);
        w->setProperty(kPunti, l.punti);
        if (l.punti > 0) {
            QFont f = w->font();
            f.setPixelSize(std::max(1, int(std::lround(l.punti * std::min(m_scalaX, m_scalaY)))));
            w->setFont(f);
        }
    }
}

void Form::registra(QObject *controllo, const QString &nome, int indice)
{
    controllo->setObjectName(nome);
    controllo->setProperty(kIndice, indice);
    if (!m_controlli.contains(controllo))
        m_controlli.append(controllo);
}

void Form::rimuovi(QObject *controllo)
{
    m_controlli.removeAll(controllo);
    if (auto w = qobject_cast<QWidget *>(controllo))
        m_layout.remove(w);
}

int Form::indiceDi(const QObject *controllo)
{
    const QVariant v = controllo->property(kIndice);
    return v.isValid() ? v.toInt() : -1;
}

QObject *Form::controllo(const QString &nome, int indice) const
{
    for (const auto &c : m_controlli)
        if (c && c->objectName() == nome && indiceDi(c) == indice)
            return c;
    return nullptr;
}

QMenu *Form::aggiungiMenu(const QString &nome, const QString &didascalia, QMenu *genitore, int indice)
{
    QMenu *m = genitore ? genitore->addMenu(didascalia) : menuBar()->addMenu(didascalia);
    m->setObjectName(nome);
    registra(m->menuAction(), nome, indice);
    m->menuAction()->setProperty("Caption", didascalia);
    return m;
}

QAction *Form::aggiungiVoce(QMenu *menu, const QString &nome, const QString &didascalia,
                            const QKeySequence &scorciatoia, int indice)
{
    QAction *a = menu->addAction(didascalia);
    a->setProperty("Caption", didascalia);
    if (!scorciatoia.isEmpty()) {
        a->setShortcut(scorciatoia);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    registra(a, nome, indice);
    return a;
}

void Form::registraLayout()
{
    m_layout.clear();
    m_scalaX = m_scalaY = 1;
    for (const auto &c : m_controlli) {
        auto w = qobject_cast<QWidget *>(c.data());
        if (!w)
            continue;
        Layout l;
        l.progetto = QRectF(w->geometry());
        l.applicata = w->geometry();
        l.punti = w->font().pixelSize() > 0 ? w->font().pixelSize() : 0;
        w->setProperty(kPunti, l.punti);
        m_layout.insert(w, l);
    }
    // The menu bar (a window without menus has none) keeps its font size as
    // designed at scale 1 (recorded once: it is scaled from here on).
    if (QWidget *barra = menuWidget(); barra && m_pixelMenu <= 0) {
        m_pixelMenu = QFontInfo(barra->font()).pixelSize();
        m_altezzaMenu = barra->sizeHint().height();
    }
    m_layoutRegistrato = true;
    ridimensiona();
}

void Form::ridimensionaMenu()
{
    QWidget *barra = menuWidget();
    if (!barra || m_pixelMenu <= 0)
        return;
    const double sx = double(width()) / m_progetto.width();
    const double sy = double(height()) / (m_progetto.height() + m_altezzaMenu);
    m_scalaMenu = std::max(1.0, std::min(sx, sy));
    const int pixel = std::max(1, int(std::lround(m_pixelMenu * m_scalaMenu)));
    auto scala = [pixel](QWidget *w) {
        QFont f = w->font();
        if (f.pixelSize() == pixel)
            return;
        f.setPixelSize(pixel);
        w->setFont(f);
    };
    scala(barra);
    // The menus open as windows of their own: they take the font one by one.
    for (QMenu *m : findChildren<QMenu *>()) {
        if (m->style() != StileDeiMenu())
            m->setStyle(StileDeiMenu());
        scala(m);
    }
}

void Form::ridimensiona()
{
    if (!m_layoutRegistrato || m_progetto.isEmpty())
        return;
    const QSize s = m_cliente->size();
    if (s.isEmpty())
        return;
    const double vecchiaX = m_scalaX, vecchiaY = m_scalaY;
    m_scalaX = double(s.width()) / m_progetto.width();
    m_scalaY = double(s.height()) / m_progetto.height();
    const double scalaFont = std::min(m_scalaX, m_scalaY);
    ridimensionaMenu();
    for (auto it = m_layout.begin(); it != m_layout.end(); ++it) {
        QWidget *w = it.key();
        Layout &l = it.value();
        if (w->geometry() != l.applicata) {
            // The code moved the control since the last rescale: its new place
            // becomes its design, so a resize does not snap it back.
            const QRect g = w->geometry();
            l.progetto = QRectF(g.x() / vecchiaX, g.y() / vecchiaY, g.width() / vecchiaX, g.height() / vecchiaY);
        }
        const QRect r(int(std::lround(l.progetto.x() * m_scalaX)), int(std::lround(l.progetto.y() * m_scalaY)),
                      int(std::lround(l.progetto.width() * m_scalaX)),
                      int(std::lround(l.progetto.height() * m_scalaY)));
        w->setGeometry(r);
        l.applicata = r;
        if (l.punti > 0) {
            QFont f = w->font();
            f.setPixelSize(std::max(1, int(std::lround(l.punti * scalaFont))));
            w->setFont(f);
        }
    }
}

void Form::spostaTwips(QWidget *w, double x, double y, double larghezza, double altezza)
{
    const QRectF px(x / TwipsPerPixel, y / TwipsPerPixel, larghezza / TwipsPerPixel, altezza / TwipsPerPixel);
    const QRect r(int(std::lround(px.x() * m_scalaX)), int(std::lround(px.y() * m_scalaY)),
                  int(std::lround(px.width() * m_scalaX)), int(std::lround(px.height() * m_scalaY)));
    w->setGeometry(r);
    auto it = m_layout.find(w);
    if (it != m_layout.end()) {
        it->progetto = px;
        it->applicata = r;
    }
}

void Form::impostaColoreSfondo(const QColor &c)
{
    QPalette p = m_cliente->palette();
    p.setColor(QPalette::Window, c);
    m_cliente->setPalette(p);
}

// ---------------------------------------------------------------- covering panels

// Watches the covering panels of one window: where the focus goes when one is
// shown or hidden, and controls behind it that are given the focus.
class Form::GuardiaPannelli : public QObject {
public:
    explicit GuardiaPannelli(Form *finestra) : QObject(finestra), m_finestra(finestra)
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *prima, QWidget *ora) { fuocoCambiato(prima, ora); });
    }

    void aggiungi(QWidget *pannello, QWidget *primoFuoco)
    {
        m_pannelli.append(Pannello{pannello, primoFuoco});
        pannello->installEventFilter(this);
    }

    QWidget *aperto() const
    {
        for (const Pannello &p : m_pannelli)
            if (p.pannello && !p.pannello->isHidden())
                return p.pannello;
        return nullptr;
    }

    // The control inside the panel that takes the focus when it opens.
    QWidget *primo(QWidget *pannello) const
    {
        for (const Pannello &p : m_pannelli)
            if (p.pannello == pannello && p.primoFuoco && puoPrendereFuoco(p.primoFuoco))
                return p.primoFuoco;
        for (QWidget *w = pannello->nextInFocusChain(); w && w != pannello; w = w->nextInFocusChain())
            if (pannello->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && puoPrendereFuoco(w))
                return w;
        return pannello;
    }

    static bool puoPrendereFuoco(const QWidget *w)
    {
        return w->isEnabled() && w->isVisibleTo(w->window());
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *pannello = qobject_cast<QWidget *>(oggetto);
        if (!pannello)
            return false;
        if (evento->type() == QEvent::Show) {
            QWidget *fuoco = m_finestra->focusWidget();
            if (!fuoco || !pannello->isAncestorOf(fuoco)) {
                m_fuocoDietro = (fuoco && fuoco != m_finestra) ? fuoco : nullptr;
                primo(pannello)->setFocus(Qt::OtherFocusReason);
            }
        } else if (evento->type() == QEvent::Hide) {
            // Back to the control behind; without one, Qt moves on from the
            // panel's control as it does for any control that hides.
            QWidget *dietro = m_fuocoDietro;
            m_fuocoDietro = nullptr;
            QWidget *fuoco = m_finestra->focusWidget();
            if (dietro && puoPrendereFuoco(dietro) && !aperto() && (!fuoco || pannello->isAncestorOf(fuoco)))
                dietro->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    void fuocoCambiato(QWidget *prima, QWidget *ora)
    {
        if (!ora || ora->window() != m_finestra || !m_finestra->dietroPannello(ora))
            return;
        // Given the focus behind the panel: it keeps the wish for when the
        // panel hides, and the focus stays in the panel.
        QWidget *pannello = aperto();
        m_fuocoDietro = ora;
        QWidget *ritorno = (prima && pannello->isAncestorOf(prima) && puoPrendereFuoco(prima)) ? prima : primo(pannello);
        ritorno->setFocus(Qt::OtherFocusReason);
    }

    struct Pannello {
        QPointer<QWidget> pannello;
        QPointer<QWidget> primoFuoco;
    };
    Form *m_finestra;
    QList<Pannello> m_pannelli;
    QPointer<QWidget> m_fuocoDietro;
};

void Form::registraPannelloCoprente(QWidget *pannello, QWidget *primoFuoco)
{
    if (!pannello)
        return;
    if (!m_guardiaPannelli)
        m_guardiaPannelli = new GuardiaPannelli(this);
    m_guardiaPannelli->aggiungi(pannello, primoFuoco);
}

QWidget *Form::pannelloCoprente() const { return m_guardiaPannelli ? m_guardiaPannelli->aperto() : nullptr; }

bool Form::dietroPannello(const QWidget *w) const
{
    QWidget *pannello = pannelloCoprente();
    return pannello && w && w != pannello && m_cliente->isAncestorOf(w) && !pannello->isAncestorOf(w);
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget *pannello = pannelloCoprente();
    if (!pannello)
        return QMainWindow::focusNextPrevChild(next);
    // Only the panel's own controls take turns.
    QWidget *inizio = focusWidget();
    if (!inizio || !pannello->isAncestorOf(inizio))
        inizio = pannello;
    for (QWidget *w = inizio;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == inizio)
            break;
        if (pannello->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && GuardiaPannelli::puoPrendereFuoco(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void Form::carica()
{
    if (m_caricata)
        return;
    m_caricata = true;
    Form_Load();
}

void Form::closeEvent(QCloseEvent *e)
{
    // Windows are left through their own buttons and menus: close requests
    // (Alt+F4, the window manager's close) are refused.
    if (!m_chiusuraConsentita) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}
