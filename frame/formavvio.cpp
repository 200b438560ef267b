#include "frame/formavvio.h"

#include "frame/formmenu.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/sfondo.h"
#include "platform/cursore.h"
#include "platform/gestore_finestre.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include <cstdio>
#include <ctime>

REGISTRA_FINESTRA(FormAvvio)

// ---------------------------------------------------------------- ImmagineAvvio

ImmagineAvvio::ImmagineAvvio(const QString &percorso, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A missing picture leaves an empty control.
    if (QFile::exists(percorso)) {
        m_immagine = new QSvgRenderer(percorso, this);
        m_immagine->setAspectRatioMode(Qt::KeepAspectRatio);
    }
}

bool ImmagineAvvio::caricata() const { return m_immagine && m_immagine->isValid(); }

void ImmagineAvvio::paintEvent(QPaintEvent *)
{
    if (!caricata() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_immagine->render(&p, QRectF(rect()));
}

// ---------------------------------------------------------------- FormAvvio

namespace {
QLabel *etichetta(const QString &testo, const QFont &font)
{
    auto *l = new QLabel(testo);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreRGB(0, 0, 128));
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// The start-up measure of bench/startup: CONTARELLO_MISURA_AVVIO=1 prints the
// moment the splash window is first painted; "esci" then opens the main menu,
// prints the resident memory and ends the program.
QByteArray modoMisura() { return qgetenv("CONTARELLO_MISURA_AVVIO"); }

QByteArray memoriaResidente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith("VmRSS:"))
            return riga.mid(6).trimmed();
    return QByteArray();
}
} // namespace

FormAvvio::FormAvvio() : Form(QStringLiteral("FormAvvio"), 9720, 7020)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    impostaColoreSfondo(ColoreRGB(255, 255, 0));
    // The program's icon: every other window takes it from here.
    setWindowIcon(IconaProgramma());
    QApplication::setWindowIcon(IconaProgramma());

    colloca(etichetta(QStringLiteral("Contarello"), Carattere(QStringLiteral("Comic Sans MS"), 72, true)),
            QStringLiteral("Label2"), 0, 960, 720, 8055, 2895);
    colloca(etichetta(QStringLiteral("14 dicembre 2026"), Carattere(QStringLiteral("Comic Sans MS"), 14.25, true)),
            QStringLiteral("Label1"), 6480, 5640, 3135, 495);
    colloca(new ImmagineAvvio(QStringLiteral(":/immagini/avvio1.svg")), QStringLiteral("Image1"), 600, 5160, 1215,
            1215);
    colloca(new ImmagineAvvio(QStringLiteral(":/immagini/avvio2.svg")), QStringLiteral("Image2"), 1200, 5640, 1335,
            975);
    auto *avvio = new PulsanteGrafico(QStringLiteral("Avvio"), QStringLiteral(":/immagini/icona.svg"));
    avvio->setFont(Carattere(QStringLiteral("Comic Sans MS"), 24, true));
    // Its own pointer, the program's icon, whatever the pointer setting.
    avvio->setCursor(CursoreIcona());
    colloca(avvio, QStringLiteral("BottoneAvvio"), 2880, 5160, 3465, 1305);
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::BottoneAvvio_Click);

    if (!modoMisura().isEmpty()) {
        m_misuraDaFare = true;
        cliente()->installEventFilter(this);
    }
}

void FormAvvio::Form_Load()
{
    MLSLoadFormLanguage(this);
    registraLayout();
}

void FormAvvio::Form_Activate() { DisegnaSfondoSfumato(this); }

void FormAvvio::Form_Resize()
{
    // The resizer has rescaled every control.
}

void FormAvvio::BottoneAvvio_Click()
{
    // One main menu, however many clicks arrive while it loads.
    if (m_inUscita || scaricata())
        return;
    Form *menu = CreaFinestra(QStringLiteral("FormMenu"));
    if (!menu)
        return;
    m_inUscita = true;
    GestoreFinestre::istanza().mostra(menu, this);
}

bool FormAvvio::eventFilter(QObject *o, QEvent *e)
{
    if (m_misuraDaFare && o == cliente() && e->type() == QEvent::Paint) {
        m_misuraDaFare = false;
        // Printed once the paint has been carried out.
        QTimer::singleShot(0, this, &FormAvvio::misuraAvvio);
    }
    return Form::eventFilter(o, e);
}

void FormAvvio::misuraAvvio()
{
    timespec t{}, cpu{};
    clock_gettime(CLOCK_REALTIME, &t);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    // The wall clock moment (the caller knows when it launched the program)
    // and the processor time the program has used so far.
    std::fprintf(stderr, "splash_painted_ns %lld\nsplash_cpu_ns %lld\n",
                 static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec,
                 static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::fflush(stderr);
    if (modoMisura() != "esci")
        return;
    BottoneAvvio_Click();
    // Once the main menu has been shown and painted.
    QTimer::singleShot(300, qApp, [] {
        std::fprintf(stderr, "menu_rss %s\n", memoriaResidente().constData());
        std::fflush(stderr);
        QCoreApplication::exit(0);
    });
}
