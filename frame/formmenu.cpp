#include "frame/formmenu.h"

#include "frame/documento.h"
#include "frame/lingua.h"
#include "frame/numeri.h"
#include "frame/registro_finestre.h"
#include "frame/sfondo.h"
#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/cursore.h"
#include "platform/didascalie.h"
#include "platform/gestore_finestre.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

REGISTRA_FINESTRA(FormMenu)

namespace {
const QString kVoceLingua = QStringLiteral("mnuLanguage");

std::function<void()> &uscita()
{
    static std::function<void()> u;
    return u;
}

// A language picked while LangSetting.ini could not be written (a read-only
// program folder): it holds for the rest of the run, so building the main menu
// again does not fall back to the file's older value.
struct SceltaNonScritta {
    QString cartella;
    QString lingua;
};
SceltaNonScritta &sceltaNonScritta()
{
    static SceltaNonScritta s;
    return s;
}

// A language name shown as a menu caption: "&" is a letter, not a mark.
QString didascaliaLingua(const QString &lingua)
{
    QString s = lingua;
    return s.replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

void UsciDalProgramma()
{
    if (uscita())
        uscita()();
    else
        QCoreApplication::exit(0);
}

void ImpostaUscitaProgramma(std::function<void()> u) { uscita() = std::move(u); }

// ---------------------------------------------------------------- PulsanteGrafico

PulsanteGrafico::PulsanteGrafico(const QString &didascalia, const QString &immagine, QWidget *parent)
    : QPushButton(didascalia, parent)
{
    // A picture that cannot be read leaves a button with its caption only.
    if (!immagine.isEmpty() && QFile::exists(immagine))
        impostaImmagine(QIcon(immagine));
}

void PulsanteGrafico::impostaImmagine(const QIcon &immagine)
{
    m_immagine = immagine;
    update();
}

namespace {
int margine(const QWidget *w) { return std::max(3, std::min(w->width(), w->height()) / 16); }
const int kFlagTesto = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

int PulsanteGrafico::altezzaTesto(int larghezza) const
{
    if (text().isEmpty())
        return 0;
    const QFontMetrics fm(font());
    return fm.boundingRect(QRect(0, 0, std::max(1, larghezza), 100000), kFlagTesto, text()).height();
}

QRect PulsanteGrafico::rettangoloTesto() const
{
    const int m = margine(this);
    const int larghezza = width() - 2 * m;
    const int altezza = altezzaTesto(larghezza);
    if (m_immagine.isNull())   // caption only: in the middle
        return QRect(m, (height() - altezza) / 2, larghezza, altezza);
    return QRect(m, height() - m - altezza, larghezza, altezza);
}

QRect PulsanteGrafico::rettangoloImmagine() const
{
    if (m_immagine.isNull())
        return QRect();
    const int m = margine(this);
    const QRect t = rettangoloTesto();
    const int basso = t.height() > 0 ? t.top() - m / 2 : height() - m;
    return QRect(m, m, width() - 2 * m, std::max(0, basso - m));
}

void PulsanteGrafico::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    if (isDown() || isChecked())
        p.translate(1, 1);
    const QRect ri = rettangoloImmagine();
    if (!m_immagine.isNull() && ri.width() > 0 && ri.height() > 0) {
        const int lato = std::min(ri.width(), ri.height());
        QRect q(0, 0, lato, lato);
        q.moveCenter(ri.center());
        m_immagine.paint(&p, q, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rettangoloTesto(), kFlagTesto, text());
}

// ---------------------------------------------------------------- FormMenu

FormMenu::FormMenu() : Form(QStringLiteral("FormMenu"), 9780, 6210)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    impostaColoreSfondo(ColoreRGB(255, 255, 128));

    struct Pulsante {
        int numero;
        int x, y;
        const char *didascalia;
        const char *immagine;
    };
    const Pulsante pulsanti[] = {
        {2, 240, 360, "Uso delle barre", "menu_barre"},
        {6, 3480, 360, "Tabella", "menu_tabella"},
        {4, 240, 1680, "Piatti, lunghi, unità", "menu_blocchi"},
        {3, 3480, 1680, "Solo numeri", "menu_numeri"},
        {5, 240, 3000, "Abaco", "menu_abaco"},
        {1, 6600, 4680, "Esci", "menu_esci"},
    };
    for (const Pulsante &d : pulsanti) {
        auto *b = new PulsanteGrafico(QString::fromUtf8(d.didascalia),
                                      QStringLiteral(":/immagini/%1.svg").arg(QLatin1String(d.immagine)));
        b->setFont(Carattere(QStringLiteral("Tahoma"), 12));
        ImpostaCursoreProprio(b);
        colloca(b, QStringLiteral("Command%1").arg(d.numero), d.x, d.y, 2580, 1155);
        m_command[d.numero] = b;
    }
    connect(m_command[1], &QPushButton::clicked, this, &FormMenu::Command1_Click);
    connect(m_command[2], &QPushButton::clicked, this, &FormMenu::Command2_Click);
    connect(m_command[3], &QPushButton::clicked, this, &FormMenu::Command3_Click);
    connect(m_command[4], &QPushButton::clicked, this, &FormMenu::Command4_Click);
    connect(m_command[5], &QPushButton::clicked, this, &FormMenu::Command5_Click);
    connect(m_command[6], &QPushButton::clicked, this, &FormMenu::Command6_Click);

    // The scanning-time panel, hidden until "tempo scansione" opens it over
    // the whole window.
    m_pannello = colloca(new QFrame, QStringLiteral("PictureTempoScansione"), 0, 0, 9780, 6210);
    m_pannello->setAutoFillBackground(true);
    {
        QPalette pal = m_pannello->palette();
        pal.setColor(QPalette::Window, ColoreRGB(224, 224, 224));
        m_pannello->setPalette(pal);
    }
    m_pannello->hide();
    m_scroll = colloca(new QScrollBar(Qt::Horizontal), QStringLiteral("HScrollScansione"), 240, 2520, 7095, 375,
                       m_pannello);
    m_scroll->setRange(4, 60);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    m_scroll->setValue(4);
    connect(m_scroll, &QScrollBar::valueChanged, this, &FormMenu::HScrollScansione_Change);
    m_etichettaTempo = colloca(new QLabel, QStringLiteral("LabelTempoScansione"), 240, 2880, 6255, 375, m_pannello);
    m_etichettaTempo->setTextFormat(Qt::PlainText);
    m_etichettaTempo->setFont(Carattere(QStringLiteral("Tahoma"), 9.75));
    m_conferma = colloca(new QPushButton(QStringLiteral("Conferma")), QStringLiteral("CommandConfermaTempoInput"),
                         6120, 5280, 2055, 855, m_pannello);
    m_conferma->setFont(Carattere(QStringLiteral("Tahoma"), 9.75, true));
    ImpostaCursoreProprio(m_conferma);
    connect(m_conferma, &QPushButton::clicked, this, &FormMenu::CommandConfermaTempoInput_Click);
    // While the panel is shown the buttons behind it take neither the focus
    // nor a key.
    registraPannelloCoprente(m_pannello, m_conferma);

    // The menu bar.
    QMenu *impostazioni = aggiungiMenu(QStringLiteral("mnuImpostazioni"), QStringLiteral("Impostazioni"));
    m_suoni = aggiungiVoce(impostazioni, QStringLiteral("MnuSuoni"), QStringLiteral("Suoni"),
                           QKeySequence(QStringLiteral("Ctrl+S")));
    connect(m_suoni, &QAction::triggered, this, &FormMenu::MnuSuoni_Click);
    m_cursore = aggiungiVoce(impostazioni, QStringLiteral("mnuUsaCursoreDiSistema"),
                             QStringLiteral("Usa cursore di sistema"), QKeySequence(QStringLiteral("Ctrl+K")));
    m_cursore->setCheckable(true);
    connect(m_cursore, &QAction::triggered, this, &FormMenu::mnuUsaCursoreDiSistema_Click);
    QMenu *modalita = aggiungiMenu(QStringLiteral("mnuModInput"), QStringLiteral("Modalità di input"), impostazioni);
    const char *const input[4][2] = {{"mouse / tastiera", "Ctrl+D"},
                                     {"scansione manuale", "Ctrl+M"},
                                     {"scansione automatica", "Ctrl+A"},
                                     {"Tastiera Zefirpad", "Ctrl+H"}};
    for (int i = 0; i < 4; ++i) {
        m_input[i] = aggiungiVoce(modalita, QStringLiteral("mnuInput"), QString::fromUtf8(input[i][0]),
                                  QKeySequence(QString::fromLatin1(input[i][1])), i);
        m_input[i]->setCheckable(true);
        connect(m_input[i], &QAction::triggered, this, [this, i] { mnuInput_Click(i); });
    }
    QAction *linea = aggiungiVoce(modalita, QStringLiteral("mnuLinea1"), QString(32, QLatin1Char('-')));
    // Drawn as a separator line: the hyphens stay only as its designed caption.
    linea->setSeparator(true);
    linea->setText(QString());
    linea->setEnabled(false);
    QAction *tempo = aggiungiVoce(modalita, QStringLiteral("mnuTempoScansione"), QStringLiteral("tempo scansione"),
                                  QKeySequence(QStringLiteral("Ctrl+T")));
    connect(tempo, &QAction::triggered, this, &FormMenu::mnuTempoScansione_Click);

    QMenu *info = aggiungiMenu(QStringLiteral("mnuInfo"), QStringLiteral("Informazioni"));
    connect(aggiungiVoce(info, QStringLiteral("MnuDoc"), QStringLiteral("documentazione")), &QAction::triggered,
            this, &FormMenu::MnuDoc_Click);
    connect(aggiungiVoce(info, QStringLiteral("mnuAbout"), QStringLiteral("about")), &QAction::triggered, this,
            &FormMenu::mnuAbout_Click);

    m_menuLingue = aggiungiMenu(QStringLiteral("mnuLanguages"), QStringLiteral("Lingua"));
    QAction *lingua0 = aggiungiVoce(m_menuLingue, kVoceLingua, QStringLiteral("mnuLanguage 0"), {}, 0);
    connect(lingua0, &QAction::triggered, this, [this] { mnuLanguage_Click(0); });

    // The designed client area lies below the menu bar.
    resize(dimensioneProgetto() + QSize(0, menuBar()->sizeHint().height()));
}

QAction *FormMenu::voceLingua(int indice) const { return ctl<QAction>(kVoceLingua, indice); }

void FormMenu::Form_Load()
{
    const QPointer<FormMenu> guardia(this);
    MLSFillMenuLanguages();
    if (!guardia || scaricata())
        return;
    MLSLoadFormLanguage(this);
    if (!guardia || scaricata())
        return;
    scriviVociLingua();
    registraLayout();
    setWindowIcon(IconaProgramma());
    NumeroEsatti = 0;
    NumeroErrati = 0;
    aggiornaDidascaliaSuoni(QStringLiteral("0032"), QStringLiteral("0033"));
    m_cursore->setChecked(CursoreSistema);
    ImpostaCursoreSistema();
    for (int i = 0; i < 4; ++i)
        m_input[i]->setChecked(i == ModalitaInput);
}

void FormMenu::Form_Activate()
{
    DisegnaSfondoSfumato(this);
    m_command[6]->setVisible(ModalitaInput <= 0);
}

void FormMenu::Form_Resize()
{
    // The resizer has rescaled every control; the buttons lay out their
    // picture and caption when they paint.
}

void FormMenu::ImpostaCursoreSistema() { ApplicaCursori(this, CursoreSistema); }

void FormMenu::aggiornaDidascaliaSuoni(const QString &chiaveAccesi, const QString &chiaveSpenti)
{
    ImpostaDidascalia(m_suoni, MLSGetString(SuoniAttivi ? chiaveAccesi : chiaveSpenti));
}

void FormMenu::MLSFillMenuLanguages()
{
    // Elements beyond the designed one live as long as this filling.
    const auto controlli = this->controlli();
    for (const auto &c : controlli) {
        if (c && c->objectName() == kVoceLingua && indiceDi(c) > 0) {
            rimuovi(c);
            delete c.data();
        }
    }
    m_lingue.clear();
    if (QAction *zero = voceLingua(0)) {
        zero->setCheckable(false);
        zero->setChecked(false);
    }

    const QStringList lingue = LingueDisponibili();
    if (lingue.isEmpty()) {
        MsgBox(this, QStringLiteral("Non è presente alcun file di linguaggio!"), QMessageBox::Ok,
               QMessageBox::NoIcon, TitoloProgramma());
        return;
    }
    for (int n = 0; n < lingue.size(); ++n) {
        QAction *a = voceLingua(n);
        if (!a) {
            a = aggiungiVoce(m_menuLingue, kVoceLingua, QString(), {}, n);
            connect(a, &QAction::triggered, this, [this, n] { mnuLanguage_Click(n); });
        }
        a->setCheckable(true);
        a->setChecked(false);
        a->setVisible(true);
    }
    m_lingue = lingue;
    scriviVociLingua();

    // The current language is read again from LangSetting.ini, unless a choice
    // of this run could not be written there.
    if (!sceltaNonScritta().lingua.isEmpty() && sceltaNonScritta().cartella == CartellaProgramma())
        LinguaCorrente = sceltaNonScritta().lingua;
    else
        LeggiLinguaCorrente();
    AggiornaLinguaQt();
    // Language names do not depend on case: "italiano" marks "Italiano", the
    // language whose file it loads.
    for (int n = 0; n < m_lingue.size(); ++n) {
        if (m_lingue[n].compare(LinguaCorrente, Qt::CaseInsensitive) == 0) {
            voceLingua(n)->setChecked(true);
            break;
        }
    }
}

void FormMenu::scriviVociLingua()
{
    // The items name the language files, whatever a language file says of them.
    for (int n = 0; n < m_lingue.size(); ++n)
        if (QAction *a = voceLingua(n))
            ImpostaDidascalia(a, didascaliaLingua(m_lingue[n]));
}

void FormMenu::mnuLanguage_Click(int Index)
{
    if (Index < 0 || Index >= m_lingue.size()) {
        // The designed element of an empty language menu names no language:
        // it must not become the current language nor be written down.
        if (QAction *a = voceLingua(Index))
            a->setChecked(false);
        return;
    }
    for (int i = 0; i < m_lingue.size(); ++i)
        if (QAction *a = voceLingua(i))
            a->setChecked(i == Index);
    const QString lingua = m_lingue[Index];
    LinguaCorrente = lingua;
    AggiornaLinguaQt();
    // The shared texts (counter captions, log headings, instructions, the
    // Zefirpad messages) follow at once, before any event is dispatched, so
    // every window built from now on speaks the new language alone.
    CaricaTestiCondivisi();

    const QPointer<FormMenu> guardia(this);
    QList<QPointer<Form>> finestre;
    for (Form *f : GestoreFinestre::istanza().caricate())
        finestre.append(f);
    for (const auto &f : finestre)
        if (f && !f->scaricata())
            MLSLoadFormLanguage(f);

    const QString cartella = CartellaProgramma();
    if (MLSWriteIniValue(PercorsoImpostazioneLingua(), QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                         lingua))
        sceltaNonScritta() = {};
    else
        sceltaNonScritta() = {cartella, lingua};

    // The caption of "Suoni" comes from the run-time texts: it follows the
    // new language too.
    if (guardia && !scaricata()) {
        scriviVociLingua();
        aggiornaDidascaliaSuoni(QStringLiteral("0032"), QStringLiteral("0033"));
    }
}

void FormMenu::apriFinestra(const QString &nome)
{
    // Once this menu is on its way out (a double click, a click dispatched
    // while the next window loads), further clicks open nothing.
    if (m_inUscita || scaricata())
        return;
    if (!FinestraRegistrata(nome))
        return;
    m_inUscita = true;
    Form *f = CreaFinestra(nome);
    if (!f) {
        m_inUscita = false;
        return;
    }
    GestoreFinestre::istanza().mostra(f, this);
}

void FormMenu::Command1_Click() { UsciDalProgramma(); }
void FormMenu::Command2_Click() { apriFinestra(QStringLiteral("FormMenuBarre")); }
void FormMenu::Command3_Click() { apriFinestra(QStringLiteral("FormMenuNumeri")); }
void FormMenu::Command4_Click() { apriFinestra(QStringLiteral("FormMenuPLU")); }
void FormMenu::Command5_Click() { apriFinestra(QStringLiteral("FormMenuAbaco")); }
void FormMenu::Command6_Click() { apriFinestra(QStringLiteral("FormMenuTabella")); }

void FormMenu::MnuSuoni_Click()
{
    SuoniAttivi = !SuoniAttivi;
    aggiornaDidascaliaSuoni(QStringLiteral("0034"), QStringLiteral("0035"));
}

void FormMenu::mnuUsaCursoreDiSistema_Click()
{
    CursoreSistema = !CursoreSistema;
    m_cursore->setChecked(CursoreSistema);
    ImpostaCursoreSistema();
}

void FormMenu::mnuInput_Click(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    ModalitaInput = int16_t(Index);
    for (int i = 0; i < 4; ++i)
        m_input[i]->setChecked(false);
    m_input[ModalitaInput]->setChecked(true);
    m_command[6]->setVisible(ModalitaInput < 1);
}

void FormMenu::testoTempoScansione()
{
    // The words around the step come from the language file (the window's
    // section); the step itself is written with the user's decimal separator.
    const QString sezione = nome();
    m_etichettaTempo->setText(
        TestoLingua(sezione, QStringLiteral("LabelTempoScansione.Velocita"), QStringLiteral("Velocità scansione: ")) +
        FormattaNumero(DurataPassoScansione / 4.0, QStringLiteral("##0.00")) +
        TestoLingua(sezione, QStringLiteral("LabelTempoScansione.Secondi"), QStringLiteral(" secondi")));
}

void FormMenu::mnuTempoScansione_Click()
{
    m_pannello->setGeometry(cliente()->rect());
    testoTempoScansione();
    m_scroll->setValue(DurataPassoScansione);
    m_pannello->raise();
    m_pannello->show();
}

void FormMenu::HScrollScansione_Change()
{
    DurataPassoScansione = int16_t(m_scroll->value());
    testoTempoScansione();
}

void FormMenu::CommandConfermaTempoInput_Click() { m_pannello->hide(); }

void FormMenu::MnuDoc_Click() { ApriDocumento(this, PercorsoNelProgramma(QStringLiteral("contarello.pdf"))); }

void FormMenu::mnuAbout_Click() { apriFinestra(QStringLiteral("FormInfo")); }
