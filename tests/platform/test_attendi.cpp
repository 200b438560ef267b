// Waits: events keep flowing, nothing spins, nested waits end on time, and the
// caller learns when its window went away. These tests use short real waits,
// since they check the real event loop. A waiting process may be woken late
// on a loaded machine (CI may have two busy cores), never early: the bounds
// on lateness are generous, and the waits that a fault would stretch are long
// enough that the fault still shows past them.
#include "platform/attendi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ctime>
#include <limits>
#include <vector>

namespace {

// Late by at most this much on a busy (or sanitized) machine; never early.
constexpr qint64 Tolleranza = 750;

class Attesa : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaAttesaProva({});
        QCoreApplication::processEvents();   // nothing left over from earlier tests
    }
    void TearDown() override { ImpostaAttesaProva({}); }
};

// An object that counts the events posted to it.
class Contatore : public QObject {
public:
    int eventi = 0;
    std::function<void()> allEvento;   // runs as each event is handled
    static QEvent::Type tipo()
    {
        static const auto t = QEvent::Type(QEvent::registerEventType());
        return t;
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == tipo()) {
            ++eventi;
            if (allEvento)
                allEvento();
            return true;
        }
        return QObject::event(e);
    }
};

double TempoCpuSecondi()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

TEST_F(Attesa, NessunTempoNonGestisceAlcunEvento)
{
    Contatore c;
    bool timerScattato = false;
    QTimer::singleShot(0, &c, [&] { timerScattato = true; });
    for (const double secondi : {0.0, -1.0, -0.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        QCoreApplication::postEvent(&c, new QEvent(Contatore::tipo()));
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(Attendi(secondi));
        EXPECT_TRUE(Attendi(secondi, &c));
        EXPECT_LT(t.elapsed(), Tolleranza) << secondi;
        EXPECT_EQ(c.eventi, 0) << "an event was handled during Attendi(" << secondi << ")";
        EXPECT_FALSE(timerScattato) << secondi;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(c.eventi, 5);
    EXPECT_TRUE(timerScattato);
}

TEST_F(Attesa, ClicEdEventiArrivatiDuranteLAttesaSonoGestitiSubito)
{
    QPushButton pulsante(QStringLiteral("Altro"));
    pulsante.resize(100, 40);
    pulsante.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pulsante));

    bool inAttesa = false;
    QElapsedTimer orologio;
    qint64 cliccatoA = -1;
    bool cliccatoInAttesa = false;
    QObject::connect(&pulsante, &QPushButton::clicked, [&] {
        cliccatoA = orologio.elapsed();
        cliccatoInAttesa = inAttesa;
    });
    Contatore c;
    bool eventoInAttesa = false;
    c.allEvento = [&] { eventoInAttesa = inAttesa; };

    // The click arrives as queued mouse events while the window waits.
    QTimer::singleShot(20, &pulsante, [&] {
        const QPointF centro(50, 20);
        QCoreApplication::postEvent(&pulsante, new QMouseEvent(QEvent::MouseButtonPress, centro,
                                                                pulsante.mapToGlobal(centro), Qt::LeftButton,
                                                                Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&pulsante, new QMouseEvent(QEvent::MouseButtonRelease, centro,
                                                                pulsante.mapToGlobal(centro), Qt::LeftButton,
                                                                Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(&c, new QEvent(Contatore::tipo()));
    });

    orologio.start();
    inAttesa = true;
    EXPECT_TRUE(Attendi(0.2, &pulsante));
    inAttesa = false;
    const qint64 durata = orologio.elapsed();

    EXPECT_TRUE(cliccatoInAttesa) << "the click was not handled during the wait";
    EXPECT_GE(cliccatoA, 20);
    EXPECT_LT(cliccatoA, 20 + Tolleranza);
    EXPECT_EQ(c.eventi, 1);
    EXPECT_TRUE(eventoInAttesa) << "the posted event was not handled during the wait";
    EXPECT_GE(durata, 200) << "the events must not end the wait early";
    EXPECT_LT(durata, 200 + Tolleranza);
}

TEST_F(Attesa, FinestraChiusaDuranteLAttesaLoSegnalaEFinisceSubito)
{
    // The window is closed (and destroyed) by a handler that runs during the
    // wait, as the exit menu does: the waiting code must learn of it.
    auto *finestra = new QWidget;
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
    QPointer<QWidget> osservata(finestra);
    QTimer::singleShot(20, finestra, &QWidget::close);

    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Attendi(3.0, finestra));
    EXPECT_TRUE(osservata.isNull());
    EXPECT_LT(t.elapsed(), 20 + Tolleranza) << "the wait should end when its window is gone";

    // A window that stays reports true; so does a wait without a guard.
    QWidget resta;
    EXPECT_TRUE(Attendi(0.01, &resta));
    EXPECT_TRUE(Attendi(0.01));
}

TEST_F(Attesa, FinestraChiusaDuranteUnAttesaInternaLoSegnalaAEntrambe)
{
    auto *finestra = new QObject;
    bool internaViva = true;
    qint64 internaFinitaA = -1;
    QElapsedTimer t;
    QTimer::singleShot(10, [&] {
        // A handler waits in its turn; the window goes away meanwhile.
        QTimer::singleShot(20, finestra, [finestra] { finestra->deleteLater(); });
        internaViva = Attendi(3.0, finestra);
        internaFinitaA = t.elapsed();
    });
    t.start();
    EXPECT_FALSE(Attendi(3.0, finestra));
    EXPECT_FALSE(internaViva);
    EXPECT_LT(internaFinitaA, 30 + Tolleranza);
    EXPECT_LT(t.elapsed(), 30 + Tolleranza);
}

TEST_F(Attesa, AtteseAnnidateFinisconoCiascunaInTempo)
{
    struct Caso {
        int esterna, inizioInterna, interna;   // milliseconds
    };
    // An inner wait within the outer one; an inner wait that outlasts it (by
    // more than the outer wait lasts, so an outer wait that went on after the
    // inner one would show past the margin).
    for (const Caso caso : {Caso{300, 20, 50}, Caso{50, 10, 1500}}) {
        QElapsedTimer t;
        qint64 internaFinitaA = -1;
        QTimer::singleShot(caso.inizioInterna, [&] {
            const qint64 inizio = t.elapsed();
            Attendi(caso.interna / 1000.0);
            internaFinitaA = t.elapsed();
            EXPECT_GE(internaFinitaA - inizio, caso.interna) << "inner wait ended early";
        });
        t.start();
        Attendi(caso.esterna / 1000.0);
        const qint64 esternaFinitaA = t.elapsed();

        const qint64 fineInterna = caso.inizioInterna + caso.interna;
        ASSERT_GE(internaFinitaA, 0);
        EXPECT_LT(internaFinitaA, fineInterna + Tolleranza) << caso.esterna << "/" << caso.interna;
        EXPECT_GE(esternaFinitaA, caso.esterna) << "outer wait ended early";
        // The outer wait ends at its own deadline, or as soon as the longer
        // inner wait hands control back.
        const qint64 atteso = std::max<qint64>(caso.esterna, internaFinitaA);
        EXPECT_LT(esternaFinitaA, atteso + Tolleranza) << caso.esterna << "/" << caso.interna;
    }
}

TEST_F(Attesa, DormeInveceDiGirareAVuoto)
{
    Attendi(0.01);   // the event loop's one-time set-up is not the wait's cost
    const double cpuPrima = TempoCpuSecondi();
    QElapsedTimer t;
    t.start();
    Attendi(0.3);
    const double parete = t.elapsed() / 1000.0;
    const double cpu = TempoCpuSecondi() - cpuPrima;
    EXPECT_GE(parete, 0.3);
    // A spinning loop would use about 0.3 s of processor time.
    EXPECT_LT(cpu, 0.05) << "processor time during a 0.3 s wait: " << cpu << " s";
}

TEST_F(Attesa, LaProvaSostituisceLAttesaEVedeLaGuardia)
{
    std::vector<double> richieste;
    ImpostaAttesaProva([&](double s) { richieste.push_back(s); });
    QElapsedTimer t;
    t.start();
    QObject resta;
    EXPECT_TRUE(Attendi(4.0, &resta));
    EXPECT_TRUE(Attendi(0.03));
    EXPECT_LT(t.elapsed(), 4000 - Tolleranza) << "the test hook must not sleep";
    EXPECT_EQ(richieste, (std::vector<double>{4.0, 0.03}));

    // The hook plays out a window unloaded during the wait.
    auto *finestra = new QObject;
    ImpostaAttesaProva([finestra](double) { delete finestra; });
    EXPECT_FALSE(Attendi(2.0, finestra));

    ImpostaAttesaProva({});
    t.restart();
    Attendi(0.02);
    EXPECT_GE(t.elapsed(), 20) << "the real wait is back";
}
