#include "printing/frmavviastampa.h"

#include "frame/lingua.h"
#include "platform/didascalie.h"
#include "printing/calcoli_stampa.h"
#include "printing/motore_stampa.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include <limits>

using namespace CalcoliStampa;

namespace {

std::function<void(frmAvviaStampa &)> &Osservatore()
{
    static std::function<void(frmAvviaStampa &)> o;
    return o;
}

// Every edit of a box (typing, pasting, dropping, the code's own writing)
// keeps only what the key filter would let through.
class FiltroMm : public QValidator {
public:
    FiltroMm(bool segno, QObject *parent) : QValidator(parent), m_segno(segno) {}
    State validate(QString &testo, int &cursore) const override
    {
        const QString filtrato = FiltraTesto(testo, m_segno);
        if (filtrato != testo) {
            // The caret keeps its place among the characters that stay.
            cursore = int(FiltraTesto(testo.left(cursore), m_segno).size());
            if (m_segno && cursore == 0 && filtrato.startsWith(QLatin1Char('-')) &&
                !testo.left(cursore).isEmpty())
                cursore = 1;
            testo = filtrato;
        }
        return Acceptable;
    }

private:
    bool m_segno;
};

QFont Verdana(double punti, bool grassetto = false) { return Carattere(QStringLiteral("Verdana"), punti, grassetto); }

// A label; with a buddy its access key (the letter after "&") is underlined
// and gives the focus to the buddy, otherwise it shows without "&" marks.
QLabel *Etichetta(const QString &testo, const QFont &f, QWidget *compagno = nullptr)
{
    auto *l = new QLabel;
    if (compagno)
        l->setBuddy(compagno);
    ImpostaDidascalia(l, testo);
    l->setFont(f);
    return l;
}

} // namespace

void OsservaDialogoProva(frmAvviaStampa &dialogo)
{
    if (Osservatore())
        Osservatore()(dialogo);
}

void ImpostaOsservatoreDialogoProva(std::function<void(frmAvviaStampa &)> osservatore)
{
    Osservatore() = std::move(osservatore);
}

// ---------------------------------------------------------------- CasellaMm

CasellaMm::CasellaMm(bool segno, QWidget *parent) : QLineEdit(parent), m_segno(segno)
{
    setValidator(new FiltroMm(segno, this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt reports a user's edit just before the change itself.
    connect(this, &QLineEdit::textEdited, this, [this] { m_modificaUtente = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        const bool dallUtente = m_modificaUtente;
        m_modificaUtente = false;
        emit cambiato(dallUtente);
    });
}

void CasellaMm::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    emit lasciata();
}

void CasellaMm::keyPressEvent(QKeyEvent *e)
{
    const QString t = e->text();
    // Keys that write a character go through the filter; moving, deleting
    // and shortcuts (copy, paste, undo) keep their own meaning.
    if (t.size() == 1 && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int codice = t.at(0).unicode();
        const bool tutto = hasSelectedText() && selectedText() == text();
        const int cursore = hasSelectedText() ? selectionStart() : cursorPosition();
        if (FiltraTastoIntero(codice, m_segno, cursore, text(), tutto) == 0) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void CasellaMm::keyReleaseEvent(QKeyEvent *e)
{
    QLineEdit::keyReleaseEvent(e);
    if (!e->isAutoRepeat())
        emit tastoRilasciato();
}

// ---------------------------------------------------------------- RegolatoreMm

RegolatoreMm::RegolatoreMm(QLineEdit *casella, int minimo, int massimo, QWidget *parent)
    : QWidget(parent), m_casella(casella), m_minimo(minimo), m_massimo(massimo), m_su(new QToolButton(this)),
      m_giu(new QToolButton(this))
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (QToolButton *b : {m_su, m_giu}) {
        b->setArrowType(b == m_su ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        l->addWidget(b);
    }
    connect(m_su, &QToolButton::clicked, this, [this] { passo(1); });
    connect(m_giu, &QToolButton::clicked, this, [this] { passo(-1); });
}

void RegolatoreMm::passo(int delta)
{
    const int64_t v = std::clamp<int64_t>(ValoreNumerico(m_casella->text()) + delta, m_minimo, m_massimo);
    const QString nuovo = QString::number(v);
    if (nuovo == m_casella->text())
        return;
    m_casella->setText(nuovo);
    emit cambiato();
}

// ---------------------------------------------------------------- shapes and panel

FormaRettangolo::FormaRettangolo(bool tratteggiata, QWidget *parent) : QWidget(parent), m_tratteggiata(tratteggiata)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormaRettangolo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_tratteggiata) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r);
        return;
    }
    // The sheet: white paper with a soft shadow at its right and bottom.
    p.fillRect(rect(), QColor(150, 150, 150));
    p.fillRect(r.adjusted(0, 0, -2, -2), Qt::white);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(r.adjusted(0, 0, -2, -2));
}

PannelloAnteprima::PannelloAnteprima(QWidget *parent) : QWidget(parent) { pulisci(); }

void PannelloAnteprima::pulisci()
{
    if (m_immagine.size() != size() || m_immagine.isNull())
        m_immagine = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_immagine.fill(Qt::white);
    update();
}

void PannelloAnteprima::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_immagine);
}

void PannelloAnteprima::resizeEvent(QResizeEvent *) { pulisci(); }

// ---------------------------------------------------------------- frmAvviaStampa

frmAvviaStampa::frmAvviaStampa(QWidget *proprietario)
    : Form(QStringLiteral("frmAvviaStampa"), 11085, 7005, proprietario)
{
    // A fixed dialog border with a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/immagini/stampante.svg")));
    impostaChiusuraConsentita(true);
    setFont(Verdana(8.25));
    const QFont normale = Verdana(8.25);

    auto *zFrame1 = colloca(new QGroupBox(QStringLiteral("Stampante")), QStringLiteral("zFrame1"), 120, 120, 5295, 1095);
    cboPrinterNames = colloca(new QComboBox, QStringLiteral("cboPrinterNames"), 720, 480, 3255, 345, zFrame1);
    colloca(Etichetta(QStringLiteral("&Nome:"), normale, cboPrinterNames), QStringLiteral("zLabel1"), 120, 525, 600,
            255, zFrame1);
    cmdProprieta = colloca(new QPushButton(QStringLiteral("&Proprietà")), QStringLiteral("cmdProprieta"), 4080, 450,
                           1095, 405, zFrame1);

    fraFoglio = colloca(new QGroupBox(QStringLiteral("Foglio")), QStringLiteral("fraFoglio"), 120, 1320, 5295, 5655);
    shpFoglio = colloca(new FormaRettangolo(false), QStringLiteral("shpFoglio"), 120, 300, 3375, 2475, fraFoglio);
    shpBordo = colloca(new FormaRettangolo(true), QStringLiteral("shpBordo"), 240, 420, 3285, 2385, fraFoglio);
    PictureAnteprima = colloca(new PannelloAnteprima, QStringLiteral("PictureAnteprima"), 360, 540, 3255, 2295,
                               fraFoglio);
    lblStampaInCorso = colloca(Etichetta(QStringLiteral("Stampa in corso..."), normale),
                               QStringLiteral("lblStampaInCorso"), 0, 0, 2175, 375, PictureAnteprima);
    lblStampaInCorso->setAlignment(Qt::AlignCenter);
    lblStampaInCorso->setStyleSheet(QStringLiteral("background: #FFFF00; border: 1px solid black; color: black"));
    lblStampaInCorso->hide();
    lblFuoriFoglio = colloca(Etichetta(QStringLiteral("Impostare la stampante su A3"), Verdana(9.75, true)),
                             QStringLiteral("lblFuoriFoglio"), 240, 5160, 4455, 375, fraFoglio);
    lblFuoriFoglio->setAlignment(Qt::AlignCenter);
    lblFuoriFoglio->hide();
    Label1 = colloca(Etichetta(QString(), normale), QStringLiteral("Label1"), 120, 4800, 4575, 255, fraFoglio);
    Label1->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    registra(Timer1, QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmAvviaStampa::Timer1_Timer);

    for (int i = 0; i < 2; ++i) {
        A3[i] = colloca(new QRadioButton(i == 0 ? QStringLiteral("A3") : QStringLiteral("A4")), QStringLiteral("A3"),
                        i, i == 0 ? 5760 : 8520, 360, 1695, 495);
        A3[i]->setFont(Verdana(12, true));
        connect(A3[i], &QRadioButton::clicked, this, [this, i] { A3_Click(i); });
    }
    A3[0]->setChecked(true);
    Label2 = colloca(Etichetta(QStringLiteral("Sarà necessario poi fotocopiare il foglio stampato con "
                                              "ingrandimento da A4 ad A3"),
                               Verdana(11.25)),
                     QStringLiteral("Label2"), 5760, 1020, 5175, 1335);
    Label2->setWordWrap(true);
    Label2->hide();

    Command1 = colloca(new QPushButton(QStringLiteral("&Avanzate")), QStringLiteral("Command1"), 5880, 2640, 1815, 495);
    cmdStampa = colloca(new QPushButton(QStringLiteral("&Stampa")), QStringLiteral("cmdStampa"), 9240, 2640, 1695, 495);
    cmdChiudi = colloca(new QPushButton(QStringLiteral("&Chiudi")), QStringLiteral("cmdChiudi"), 9240, 3360, 1695, 495);
    for (QPushButton *b : {Command1, cmdStampa, cmdChiudi, cmdProprieta})
        b->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmAvviaStampa::Command1_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmAvviaStampa::cmdStampa_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmAvviaStampa::cmdChiudi_Click);
    connect(cmdProprieta, &QPushButton::clicked, this, &frmAvviaStampa::cmdProprieta_Click);
    connect(cboPrinterNames, &QComboBox::activated, this, [this] { cboPrinterNames_Click(); });

    zFrame2 = colloca(new QGroupBox(QStringLiteral("Margini Stampa [mm]")), QStringLiteral("zFrame2"), 5640, 4560,
                      2655, 2295);
    zFrame3 = colloca(new QGroupBox(QStringLiteral("Dimensioni Stampa [mm]")), QStringLiteral("zFrame3"), 8400, 4560,
                      2535, 2295);
    struct Riga {
        QGroupBox *cornice;
        const char *etichetta;
        const char *nomeEtichetta;
        const char *nomeCasella;
        const char *nomeRegolatore;
        int y;
        bool segno;
        int minimo, massimo;
        CasellaMm **casella;
        RegolatoreMm **regolatore;
    };
    const Riga righe[] = {
        {zFrame2, "S&inistro:", "lblPrX", "txtPrX", "updPrX", 420, true, MargineMinimo, MargineMassimo, &txtPrX, &updPrX},
        {zFrame2, "S&uperiore:", "lblPrY", "txtPrY", "updPrY", 900, true, MargineMinimo, MargineMassimo, &txtPrY, &updPrY},
        {zFrame3, "Largh&ezza:", "lblPrW", "txtPrW", "updPrW", 420, false, LatoMinimoRegolatore, LatoMassimo, &txtPrW,
         &updPrW},
        {zFrame3, "Alte&zza:", "lblPrH", "txtPrH", "updPrH", 900, false, LatoMinimoRegolatore, LatoMassimo, &txtPrH,
         &updPrH},
    };
    for (const Riga &r : righe) {
        *r.casella = colloca(new CasellaMm(r.segno), QString::fromLatin1(r.nomeCasella), 1215, r.y, 795, 345, r.cornice);
        colloca(Etichetta(QString::fromUtf8(r.etichetta), normale, *r.casella), QString::fromLatin1(r.nomeEtichetta),
                120, r.y + 45, 1095, 255, r.cornice);
        *r.regolatore = colloca(new RegolatoreMm(*r.casella, r.minimo, r.massimo), QString::fromLatin1(r.nomeRegolatore),
                                2010, r.y, 255, 345, r.cornice);
    }
    cmdOrigine = colloca(new QPushButton(QStringLiteral("&Reimposta")), QStringLiteral("cmdOrigine"), 360, 1500, 1905,
                         495, zFrame2);
    cmdOrigine->setToolTip(QStringLiteral("Imposta i margini a 0 "));
    chkProporzioni = colloca(new QCheckBox(QStringLiteral("&Mantieni proporzioni")), QStringLiteral("chkProporzioni"),
                             120, 1500, 2340, 495, zFrame3);
    chkProporzioni->setChecked(true);
    zFrame2->hide();
    zFrame3->hide();

    connect(cmdOrigine, &QPushButton::clicked, this, &frmAvviaStampa::cmdOrigine_Click);
    connect(chkProporzioni, &QCheckBox::clicked, this, &frmAvviaStampa::chkProporzioni_Click);
    // Each box's change: clamp, then its field.
    connect(txtPrX, &CasellaMm::cambiato, this,
            [this] { cambioCasella(txtPrX, MargineMinimo, MargineMassimo, MargineSinistroStampa); });
    connect(txtPrY, &CasellaMm::cambiato, this,
            [this] { cambioCasella(txtPrY, MargineMinimo, MargineMassimo, MargineSuperioreStampa); });
    // A size box cleared to type a new number is not "1" at once: its floor
    // waits until the box is left.
    connect(txtPrW, &CasellaMm::cambiato, this, [this](bool dallUtente) {
        cambioCasella(txtPrW, LatoMinimo, LatoMassimo, LarghezzaStampa, dallUtente);
    });
    connect(txtPrH, &CasellaMm::cambiato, this, [this](bool dallUtente) {
        cambioCasella(txtPrH, LatoMinimo, LatoMassimo, AltezzaStampa, dallUtente);
    });
    connect(txtPrW, &CasellaMm::lasciata, this, [this] { applicaMinimo(txtPrW); });
    connect(txtPrH, &CasellaMm::lasciata, this, [this] { applicaMinimo(txtPrH); });
    connect(txtPrX, &CasellaMm::tastoRilasciato, this, &frmAvviaStampa::AggiornaAnteprima);
    connect(txtPrY, &CasellaMm::tastoRilasciato, this, &frmAvviaStampa::AggiornaAnteprima);
    connect(txtPrW, &CasellaMm::tastoRilasciato, this, &frmAvviaStampa::dopoLarghezza);
    connect(txtPrH, &CasellaMm::tastoRilasciato, this, &frmAvviaStampa::dopoAltezza);
    connect(updPrX, &RegolatoreMm::cambiato, this, &frmAvviaStampa::AggiornaAnteprima);
    connect(updPrY, &RegolatoreMm::cambiato, this, &frmAvviaStampa::AggiornaAnteprima);
    connect(updPrW, &RegolatoreMm::cambiato, this, &frmAvviaStampa::dopoLarghezza);
    connect(updPrH, &RegolatoreMm::cambiato, this, &frmAvviaStampa::dopoAltezza);

    const QList<QWidget *> ordine = {cboPrinterNames, cmdProprieta, A3[0], A3[1], Command1, cmdStampa, cmdChiudi,
                                     txtPrX, txtPrY, cmdOrigine, txtPrW, txtPrH, chkProporzioni};
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

frmAvviaStampa::~frmAvviaStampa() = default;

void frmAvviaStampa::Form_Load()
{
    MLSLoadFormLanguage(this);
    registraLayout();
    setFixedSize(size());
}

bool frmAvviaStampa::lasciaCorrereEventi()
{
    QPointer<frmAvviaStampa> guardia(this);
    QCoreApplication::processEvents();
    return guardia && !m_chiusa;
}

void frmAvviaStampa::Form_Activate()
{
    MotoreStampa &m = MotoreStampa::istanza();
    LatoAnteprima = Label1->width();
    ImpostazioniSalvate = m.ImpostazioniStampante;
    if (OrientamentoRichiesto == 1 || OrientamentoRichiesto == 2)
        m.ImpostazioniStampante.orientamento = OrientamentoRichiesto;

    cboPrinterNames->clear();
    const QStringList nomi = SistemaStampaCorrente().stampanti();
    cboPrinterNames->addItems(nomi);
    setWindowTitle(NomeDocumento);
    if (nomi.isEmpty()) {
        // Nothing to choose: say so, and print nothing.
        m.StampanteScelta.clear();
        nessunFoglio();
        MessaggioStampa(this,
                        TestoStampa("NessunaStampante", QStringLiteral("Non trovo nessuna stampante.\\n\\nInstalla "
                                                                       "una stampante, poi riprova.")),
                        TestoStampa("Titolo.Accesso", QStringLiteral(" Errore nell'accesso alla stampante")));
    } else {
        const qsizetype i = nomi.indexOf(m.NomeStampante);   // exact, case-sensitive
        cboPrinterNames->setCurrentIndex(int(std::max<qsizetype>(0, i)));
        cboPrinterNames_Click();
    }
    if (m_chiusa)
        return;
    if (cmdStampa->isEnabled())
        cmdStampa->setFocus();
    else
        cboPrinterNames->setFocus();
}

void frmAvviaStampa::nessunFoglio()
{
    MotoreStampa &m = MotoreStampa::istanza();
    m.LarghezzaFoglio = m.AltezzaFoglio = 0;
    shpFoglio->hide();
    shpBordo->hide();
    PictureAnteprima->hide();
    Timer1->stop();
    lblFuoriFoglio->hide();
    fraFoglio->setTitle(TestoStampa("fraFoglio.Vuoto", QStringLiteral("Foglio")));
    aggiornaPulsanti();
}

bool frmAvviaStampa::stampabile() const
{
    const MotoreStampa &m = MotoreStampa::istanza();
    return !m.StampanteScelta.isEmpty() && m.stampanteSelezionata() && m.LarghezzaFoglio > 0 &&
           m.AltezzaFoglio > 0 && !m.Immagine.isNull();
}

void frmAvviaStampa::aggiornaPulsanti()
{
    const MotoreStampa &m = MotoreStampa::istanza();
    cmdStampa->setEnabled(stampabile() && !m_inStampa);
    cmdProprieta->setEnabled(m.stampanteSelezionata() && !m.StampanteScelta.isEmpty() && !m_inStampa);
}

void frmAvviaStampa::cboPrinterNames_Click()
{
    MotoreStampa &m = MotoreStampa::istanza();
    if (m_inStampa)
        return;
    QString scelta = cboPrinterNames->currentText();
    if (scelta.isEmpty() || !m.SelezionaStampante(scelta, this)) {
        m.StampanteScelta.clear();
        nessunFoglio();
        return;
    }
    m.StampanteScelta = scelta;
    int o = 0;
    if (!m.LeggiDimensioniFoglio(m.LarghezzaFoglio, m.AltezzaFoglio, o)) {
        nessunFoglio();
        MessaggioFoglioIlleggibile(this);
        return;
    }
    AggiornaFoglio();
}

void frmAvviaStampa::cmdProprieta_Click()
{
    MotoreStampa &m = MotoreStampa::istanza();
    if (m_inStampa || !m.stampanteSelezionata())
        return;
    m.MostraProprietaStampante(this);
    if (m_chiusa)
        return;
    int o = 0;
    if (!m.LeggiDimensioniFoglio(m.LarghezzaFoglio, m.AltezzaFoglio, o)) {
        nessunFoglio();
        return;
    }
    AggiornaFoglio();
}

void frmAvviaStampa::AggiornaFoglio()
{
    const MotoreStampa &m = MotoreStampa::istanza();
    const QSize s = DisegnoFoglio(LatoAnteprima, m.LarghezzaFoglio, m.AltezzaFoglio);
    if (s.isEmpty()) {
        nessunFoglio();
        return;
    }
    const QPoint origineFoglio = shpFoglio->pos();
    const QPoint origineBordo = origineFoglio + QPoint(3, 3);
    const QPoint origineAnteprima = origineBordo + QPoint(1, 1);
    shpFoglio->setGeometry(QRect(origineFoglio, s + QSize(8, 8)));
    shpBordo->setGeometry(QRect(origineBordo, s + QSize(2, 2)));
    PictureAnteprima->setGeometry(QRect(origineAnteprima, s));
    shpFoglio->show();
    shpBordo->show();
    PictureAnteprima->show();
    if (CeOggetto)
        AggiornaAnteprima();
    QString titolo = TestoStampa("fraFoglio.Dimensioni", QStringLiteral(" Dimensioni foglio: ")) + m.nomeCarta();
    if (m.ImpostazioniStampante.orientamento == 1)
        titolo += TestoStampa("fraFoglio.Verticale", QStringLiteral(",  Verticale"));
    else if (m.ImpostazioniStampante.orientamento == 2)
        titolo += TestoStampa("fraFoglio.Orizzontale", QStringLiteral(",  Orizzontale"));
    fraFoglio->setTitle(titolo);
    aggiornaPulsanti();
}

bool frmAvviaStampa::fuoriFoglio() const
{
    const MotoreStampa &m = MotoreStampa::istanza();
    return FuoriFoglio(MargineSinistroStampa, MargineSuperioreStampa, LarghezzaStampa, AltezzaStampa,
                       m.LarghezzaFoglio, m.AltezzaFoglio);
}

void frmAvviaStampa::AggiornaAnteprima()
{
    const MotoreStampa &m = MotoreStampa::istanza();
    if (m.LarghezzaFoglio <= 0 || m.AltezzaFoglio <= 0 || PictureAnteprima->isHidden()) {
        // No page to draw on: nothing is drawn from nothing.
        Timer1->stop();
        lblFuoriFoglio->hide();
        return;
    }
    const bool fuori = fuoriFoglio();
    if (fuori && !Timer1->isActive()) {
        m_rosso = true;
        lblFuoriFoglio->setStyleSheet(QStringLiteral("background: #FF0000; border: 1px solid black; color: black"));
        Timer1->start();
    } else if (!fuori) {
        Timer1->stop();
    }
    lblFuoriFoglio->setVisible(fuori);

    const QRect r = RettangoloAnteprima(PictureAnteprima->width(), PictureAnteprima->height(), m.LarghezzaFoglio,
                                        m.AltezzaFoglio, MargineSinistroStampa, MargineSuperioreStampa,
                                        LarghezzaStampa, AltezzaStampa);
    const int lato = 2 * std::max(PictureAnteprima->width(), PictureAnteprima->height());
    const QImage &copia = m_anteprima.copia(m.Immagine, m.ColoreStampante == 1, lato);
    if (!DisegnaDIB(PictureAnteprima->immagine(), r, copia) && !m.Immagine.isNull())
        MessaggioStampa(this, TestoStampa("ErroreCopia", QStringLiteral("Errore di Copia")),
                        TestoStampa("Titolo.Anteprima", QStringLiteral(" Errore nell'anteprima")));
    PictureAnteprima->update();
}

void frmAvviaStampa::Timer1_Timer()
{
    m_rosso = !m_rosso;
    lblFuoriFoglio->setStyleSheet(m_rosso ? QStringLiteral("background: #FF0000; border: 1px solid black; color: black")
                                          : QStringLiteral("background: #FFFFFF; border: 1px solid black; color: black"));
}

void frmAvviaStampa::A3_Click(int indice)
{
    const MotoreStampa &m = MotoreStampa::istanza();
    // The preset's own sizes, so the keys meet their zones on the pad; a page
    // too small for them shows the warning. Only the preset's own paper gives
    // up what the printer cannot reach at its edges.
    QSizeF pagina;
    if (m.ImpostazioniStampante.pagina.isValid()) {
        pagina = m.ImpostazioniStampante.pagina.size(QPageSize::Millimeter);
        if (m.ImpostazioniStampante.orientamento == 2)
            pagina.transpose();
    }
    const QSize s = PresetSulFoglio(indice, pagina, m.LarghezzaFoglio, m.AltezzaFoglio);
    scriviCasella(txtPrW, s.width());
    scriviCasella(txtPrH, s.height());
    Label2->setVisible(indice == 1);
    LarghezzaStampa = ValoreBloccato(txtPrW->text(), LatoMinimo, LatoMassimo);
    AggiornaAnteprima();
}

void frmAvviaStampa::Command1_Click()
{
    zFrame2->show();
    zFrame3->show();
}

void frmAvviaStampa::cmdOrigine_Click()
{
    txtPrX->setText(QStringLiteral("0"));
    txtPrY->setText(QStringLiteral("0"));
    AggiornaAnteprima();
}

void frmAvviaStampa::scriviCasella(QLineEdit *casella, int valore) { casella->setText(QString::number(valore)); }

void frmAvviaStampa::cambioCasella(QLineEdit *casella, int minimo, int massimo, int &campo, bool minimoRimandato)
{
    const QString b = Blocca(casella->text(), minimoRimandato ? std::numeric_limits<int>::min() : minimo, massimo);
    if (b != casella->text()) {
        casella->setText(b);   // the new text runs the change again
        return;
    }
    const int prima = campo;
    campo = ValoreBloccato(b, minimo, massimo);
    // The preview shows what "Stampa" would print, whatever changed the
    // box: typing, the floor taken on leaving it, a paste with the mouse.
    if (campo != prima && isVisible())
        AggiornaAnteprima();
}

void frmAvviaStampa::applicaMinimo(QLineEdit *casella)
{
    if (m_chiusa || ValoreNumerico(casella->text()) >= LatoMinimo)
        return;
    // Written by the program: the change runs with the whole clamp. The field
    // already holds the floor, so nothing else follows.
    scriviCasella(casella, LatoMinimo);
}

void frmAvviaStampa::proporziona(QLineEdit *altra, int valore)
{
    scriviCasella(altra, valore);
    if (lasciaCorrereEventi())
        AggiornaAnteprima();
}

void frmAvviaStampa::dopoLarghezza()
{
    if (chkProporzioni->isChecked())
        proporziona(txtPrH, AltezzaProporzionale(Proporzione, LarghezzaStampa));
    else
        AggiornaAnteprima();
}

void frmAvviaStampa::dopoAltezza()
{
    if (chkProporzioni->isChecked())
        proporziona(txtPrW, LarghezzaProporzionale(Proporzione, AltezzaStampa));
    else
        AggiornaAnteprima();
}

void frmAvviaStampa::chkProporzioni_Click()
{
    // Unticking changes nothing; ticking fits the height to the width.
    if (chkProporzioni->isChecked())
        proporziona(txtPrH, AltezzaProporzionale(Proporzione, LarghezzaStampa));
}

void frmAvviaStampa::cmdStampa_Click()
{
    MotoreStampa &m = MotoreStampa::istanza();
    // Only a usable printer with a page and a picture prints.
    if (m_inStampa || m_chiusa || !stampabile())
        return;
    // A size box still being typed in takes its floor now.
    applicaMinimo(txtPrW);
    applicaMinimo(txtPrH);
    m_inStampa = true;
    aggiornaPulsanti();
    m.NomeStampante = m.StampanteScelta;
    lblStampaInCorso->move((PictureAnteprima->width() - lblStampaInCorso->width()) / 2,
                           (PictureAnteprima->height() - lblStampaInCorso->height()) / 2);
    lblStampaInCorso->show();
    lblStampaInCorso->raise();
    if (!lasciaCorrereEventi())
        return;

    // The picture was made for the ratio the dialog keeps: a print of another
    // ratio, or so large that it would come out coarse, is drawn again at its
    // own size.
    QImage altra;
    const QSize s = m.Immagine.size();
    if (OggettoDaStampare && !s.isEmpty() && LarghezzaStampa > 0 && AltezzaStampa > 0) {
        const double rapportoFoto = double(s.width()) / s.height();
        const double rapportoStampa = double(LarghezzaStampa) / AltezzaStampa;
        const double dpi = 25.4 * std::min(s.width() / double(LarghezzaStampa), s.height() / double(AltezzaStampa));
        if (std::abs(rapportoFoto / rapportoStampa - 1.0) > 0.01 || dpi < RisoluzioneMinima)
            altra = RendiFinestra(OggettoDaStampare, DimensioneCattura(LarghezzaStampa, AltezzaStampa));
    }
    const bool stampato = m.StampaInMillimetri(MargineSinistroStampa, MargineSuperioreStampa, LarghezzaStampa,
                                               AltezzaStampa, NomeDocumento, this, altra);
    m_inStampa = false;
    if (m_chiusa)
        return;
    if (stampato) {
        chiudi();
        return;
    }
    lblStampaInCorso->hide();
    aggiornaPulsanti();
}

void frmAvviaStampa::cmdChiudi_Click()
{
    if (m_inStampa || m_chiusa)
        return;
    MotoreStampa::istanza().ImpostazioniStampante = ImpostazioniSalvate;
    chiudi();
}

void frmAvviaStampa::closeEvent(QCloseEvent *e)
{
    // The close box does what "Chiudi" does.
    e->ignore();
    if (!m_chiusa)
        cmdChiudi_Click();
}

void frmAvviaStampa::keyPressEvent(QKeyEvent *e)
{
    // Escape leaves the dialog as "Chiudi" does, like the close box.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        cmdChiudi_Click();
        return;
    }
    Form::keyPressEvent(e);
}

void frmAvviaStampa::Form_Unload()
{
    Timer1->stop();
    MotoreStampa::istanza().Immagine = QImage();
}

void frmAvviaStampa::chiudi()
{
    if (m_chiusa)
        return;
    m_chiusa = true;
    Form_Unload();
    hide();
    emit scaricamento();
}
