#pragma once
// The base of every window. A window is designed in twips on a client area of
// a fixed design size; its controls are placed by their designed name (and
// index, for elements of a control array), found again by name, translated by
// name, and rescaled with the window: the resizer records the designed layout
// when the window loads and scales positions, sizes and fonts by the ratio of
// the client size to the design size whenever the window is resized.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRectF>

class QAction;
class QMenu;

// 1 pixel = 15 twips at 96 dpi.
constexpr double TwipsPerPixel = 15.0;
inline int Twips(double twips) { return int(twips / TwipsPerPixel + 0.5); }

// A designed font: name as designed (substituted at start-up by an installed
// look-alike), size in points.
QFont Carattere(const QString &nome, double punti, bool grassetto = false);

// Maps the designed font names to installed ones. Called once at start-up.
void InstallaSostituzioniCaratteri();

// Designed colour numbers (&H00BBGGRR) keep red in the low byte: 255 is red.
QColor ColoreRGB(int r, int g, int b);
QColor ColoreDaBGR(long rgb);

// The client area of a window: the surface controls are placed on. It paints
// its background colour, then the window's background image (the gradient of
// the menu windows), which stays as drawn until it is drawn again.
class AreaCliente : public QWidget {
    Q_OBJECT
public:
    explicit AreaCliente(QWidget *parent = nullptr);
    void impostaImmagineSfondo(const QImage &img);
    const QImage &immagineSfondo() const { return m_sfondo; }

signals:
    void ridimensionata();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    QImage m_sfondo;
};

class Form : public QMainWindow {
    Q_OBJECT
public:
    // nome is the window's designed name ("FormMenu"), the section of its texts.
    Form(const QString &nome, int larghezzaTwips, int altezzaTwips, QWidget *parent = nullptr);
    ~Form() override;

    QString nome() const { return objectName(); }
    AreaCliente *cliente() const { return m_cliente; }
    QSize dimensioneProgetto() const { return m_progetto; }   // design size in pixels

    // Places a control on the client area (or inside contenitore), at a
    // designed position and size in twips. index < 0: not an array element.
    template <class T>
    T *colloca(T *controllo, const QString &nome, int indice, int x, int y, int larghezza, int altezza,
               QWidget *contenitore = nullptr)
    {
        collocaWidget(controllo, nome, indice, QRectF(x, y, larghezza, altezza), contenitore);
        return controllo;
    }
    template <class T>
    T *colloca(T *controllo, const QString &nome, int x, int y, int larghezza, int altezza,
               QWidget *contenitore = nullptr)
    {
        return colloca(controllo, nome, -1, x, y, larghezza, altezza, contenitore);
    }

    // Menu bar entries. A menu is registered as a control through its action.
    QMenu *aggiungiMenu(const QString &nome, const QString &didascalia, QMenu *genitore = nullptr,
                        int indice = -1);
    QAction *aggiungiVoce(QMenu *menu, const QString &nome, const QString &didascalia,
                          const QKeySequence &scorciatoia = QKeySequence(), int indice = -1);

    // Registers an object already built (an action, a control made by code).
    void registra(QObject *controllo, const QString &nome, int indice = -1);
    void rimuovi(QObject *controllo);

    // Controls and menu items, in the order they were placed.
    const QList<QPointer<QObject>> &controlli() const { return m_controlli; }
    QObject *controllo(const QString &nome, int indice = -1) const;
    template <class T> T *ctl(const QString &nome, int indice = -1) const
    {
        return qobject_cast<T *>(controllo(nome, indice));
    }
    static int indiceDi(const QObject *controllo);   // -1 when not an array element

    // The designed window title ("" for almost every window) and the tag.
    QString Caption;
    QString Tag;

    // Resizer. Records the layout (design geometry and font sizes) of every
    // placed control; rescales them to the client size.
    void registraLayout();
    void ridimensiona();
    // The current scale (client size over design size).
    double scalaX() const { return m_scalaX; }
    double scalaY() const { return m_scalaY; }
    // The scale of the menu bar and its menus: the window's size over its
    // designed size (client and menu bar), never below 1. It is taken from the
    // whole window, so a taller menu bar does not change it again.
    double scalaMenu() const { return m_scalaMenu; }
    // Moves a control to a designed position (twips), as code does at run time.
    void spostaTwips(QWidget *controllo, double x, double y, double larghezza, double altezza);

    void impostaColoreSfondo(const QColor &c);

    // A panel of the client area that covers the whole window while it is
    // shown (the log panel, the scanning-time panel). While it is shown
    // nothing behind it takes the focus or acts: Tab and the arrow keys move
    // only among its own controls, a control behind that is given the focus
    // (by the code, a shortcut or the window coming to the front) hands it to
    // the panel, a control behind that the code raises stays behind, and
    // keys, clicks and access keys of the controls behind do nothing. The
    // menus stay live. When the panel shows, the focus goes to
    // primoFuoco (or the panel's first control that takes Tab); when it
    // hides, back to the control behind that had it, or was last given it.
    void registraPannelloCoprente(QWidget *pannello, QWidget *primoFuoco = nullptr);
    // The covering panel shown now, if any.
    QWidget *pannelloCoprente() const;
    // True when w lies behind the covering panel shown now.
    bool dietroPannello(const QWidget *w) const;

    // Life of the window (see GestoreFinestre): loading runs Form_Load once.
    void carica();
    bool caricata() const { return m_caricata; }
    bool scaricata() const { return m_scaricata; }
    // Windows without a close box refuse close requests (Alt+F4); the window
    // manager unloads windows without asking them to close.
    void impostaChiusuraConsentita(bool si) { m_chiusuraConsentita = si; }

    // Handlers that windows override.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload() {}

signals:
    void scaricamento();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class GestoreFinestre;
    class GuardiaPannelli;
    struct Layout {
        QRectF progetto;        // design geometry in pixels at scale 1
        QRect applicata;        // what the resizer last gave the control
        double punti = 0;       // design font size
    };
    void collocaWidget(QWidget *w, const QString &nome, int indice, const QRectF &twips, QWidget *contenitore);
    void marcaScaricata();
    void ridimensionaMenu();

    AreaCliente *m_cliente;
    QSize m_progetto;
    QList<QPointer<QObject>> m_controlli;
    QHash<QWidget *, Layout> m_layout;
    double m_scalaX = 1, m_scalaY = 1;
    double m_scalaMenu = 1;
    int m_pixelMenu = 0;      // designed font size of the menu bar, in pixels
    int m_altezzaMenu = 0;    // designed height of the menu bar
    bool m_layoutRegistrato = false;
    bool m_caricata = false;
    bool m_scaricata = false;
    bool m_chiusuraConsentita = false;
    GuardiaPannelli *m_guardiaPannelli = nullptr;
};
