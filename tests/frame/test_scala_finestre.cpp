// The exercise windows maximized on the screens of a school (1024 x 768 and
// 1920 x 1080): the log panel's controls stay inside the client area of
// every exercise window of the registry (the frame keeps them there), the
// faces keep their round shape, and the menu bar and the small texts grow
// with the window like every other control.
#include "controls/collegamento_zf.h"
#include "exercises/bars/finestra_barre.h"
#include "frame/finestra_esercizio.h"
#include "platform/gestore_finestre.h"
#include "tests/numbers/prova_numeri.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QSize kSchermi[] = {QSize(1024, 768), QSize(1920, 1080)};

// The mouse window of each family, with the kind of exercise its menu sets;
// the family's scanning and Zefirpad windows take the same kind.
struct Finestra {
    const char *nome;
    int tipo;
};
const Finestra kFinestre[] = {
    {"FormBarre20", 1},      {"FormBarre10", 1}, {"FormBarre10Tastiera", 1}, {"FormNumeriTotale", 12},
    {"FormNumeriAddendo", 3}, {"FormTabella", 1}, {"FormLU", 3},              {"FormHLU", 6},
    {"FormAbaco", 10},
};

class ScalaFinestre : public FinestreNumeriProva {
protected:
    // The window opened as its menu opens it, then given the size of a
    // maximized window on the screen.
    FinestraEsercizio *apri(const Finestra &w, QSize schermo)
    {
        NumeroMassimo = QString::fromLatin1(w.nome).startsWith(QLatin1String("FormBarre20")) ? 20 : 10;
        Form *f = FinestreNumeriProva::apri<Form>(QString::fromLatin1(w.nome), w.tipo);
        if (!f)
            return nullptr;
        f->resize(schermo);
        QCoreApplication::processEvents();
        return qobject_cast<FinestraEsercizio *>(f);
    }

    // Every exercise window of the registry (mouse, scanning and Zefirpad),
    // with the kind its family's table gives, else the first.
    static std::vector<Finestra> FinestreDiEsercizio()
    {
        static std::vector<QByteArray> nomi;
        std::vector<Finestra> r;
        for (const QString &nome : FinestreRegistrate()) {
            std::unique_ptr<Form> f(CreaFinestra(nome));
            if (!qobject_cast<FinestraEsercizio *>(f.get()))
                continue;
            int tipo = 1;
            for (const Finestra &w : kFinestre)
                if (nome.startsWith(QLatin1String(w.nome)))
                    tipo = w.tipo;
            nomi.push_back(nome.toLatin1());
            r.push_back({nomi.back().constData(), tipo});
        }
        return r;
    }

    // Every window at every screen size, each unloaded after its checks.
    template <class Controlla> void perOgniFinestra(Controlla controlla)
    {
        // No Zefirpad service answers here: those windows stay usable.
        CollegamentoZF::ImpostaIndirizzo(QStringLiteral("127.0.0.1"), 9);
        const std::vector<Finestra> finestre = FinestreDiEsercizio();
        EXPECT_GT(finestre.size(), std::size(kFinestre));
        for (const Finestra &w : finestre) {
            for (const QSize s : kSchermi) {
                SCOPED_TRACE(testing::Message() << w.nome << " " << s.width() << "x" << s.height());
                FinestraEsercizio *f = apri(w, s);
                ASSERT_NE(f, nullptr);
                controlla(f);
                ScaricaFinestreDiProva();
            }
        }
        CollegamentoZF::ImpostaIndirizzo(QString(), 0);
    }
};

QRect NelCliente(const Form *f, const QWidget *w) { return QRect(w->mapTo(f->cliente(), QPoint(0, 0)), w->size()); }

} // namespace

TEST_F(ScalaFinestre, IlPannelloDelRegistroStaNellAreaCliente)
{
    perOgniFinestra([](FinestraEsercizio *f) {
        f->mnuStampa()->trigger();
        ASSERT_TRUE(f->pannelloStampaAperto());
        const QRect cliente = f->cliente()->rect();
        for (const QWidget *c : {static_cast<const QWidget *>(f->TestoStampa()),
                                 static_cast<const QWidget *>(f->CommandStampa()),
                                 static_cast<const QWidget *>(f->CommandChiudi())}) {
            EXPECT_TRUE(cliente.contains(NelCliente(f, c)))
                << c->objectName().toStdString() << " at " << NelCliente(f, c).y() << "+" << c->height()
                << " in a client area " << cliente.height() << " high";
        }
        // The box and the buttons do not cover each other.
        EXPECT_FALSE(f->TestoStampa()->geometry().intersects(f->CommandStampa()->geometry()));
        EXPECT_FALSE(f->CommandStampa()->geometry().intersects(f->CommandChiudi()->geometry()));
    });
}

TEST_F(ScalaFinestre, LeFacceRestanoRotonde)
{
    perOgniFinestra([](FinestraEsercizio *f) {
        for (const ImmagineCornice *faccia : {f->ImgSi(), f->ImgNo()}) {
            ASSERT_TRUE(faccia->haImmagine());
            const QRectF area = faccia->areaImmagine();
            EXPECT_NEAR(area.width(), area.height(), 0.5);
            // As large as the control allows, centred in it.
            EXPECT_NEAR(area.width(), std::min(faccia->width(), faccia->height()), 0.5);
            EXPECT_NEAR(area.center().x(), faccia->width() / 2.0, 0.5);
            EXPECT_NEAR(area.center().y(), faccia->height() / 2.0, 0.5);
            EXPECT_TRUE(QRectF(faccia->rect()).contains(area));
        }
    });
}

TEST_F(ScalaFinestre, LaBarraDeiMenuCresceConLaFinestra)
{
    const Finestra w{"FormBarre20", 1};
    FinestraEsercizio *f = apri(w, QSize(400, 300));
    ASSERT_NE(f, nullptr);
    // Below the designed size, the system's own size.
    EXPECT_EQ(f->scalaMenu(), 1.0);
    const int progetto = QFontInfo(f->menuBar()->font()).pixelSize();
    int altezzaPrima = f->menuBar()->height();
    for (const QSize s : kSchermi) {
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height());
        f->resize(s);
        QCoreApplication::processEvents();
        // The menu bar's text grows as the other texts do, and the bar with it.
        const double scala = std::min(f->scalaX(), f->scalaY());
        const int pixel = QFontInfo(f->menuBar()->font()).pixelSize();
        EXPECT_NEAR(pixel, progetto * scala, 0.05 * progetto * scala + 1);
        EXPECT_GT(f->menuBar()->height(), altezzaPrima);
        altezzaPrima = f->menuBar()->height();
        // Its menus too, though they open as windows of their own.
        for (QMenu *m : f->findChildren<QMenu *>())
            EXPECT_EQ(QFontInfo(m->font()).pixelSize(), pixel) << m->objectName().toStdString();
        // A taller bar makes the client area lower, not the text smaller
        // again: one more rescale at the same size changes nothing.
        const QRect cliente = f->cliente()->geometry();
        f->ridimensiona();
        QCoreApplication::processEvents();
        EXPECT_EQ(QFontInfo(f->menuBar()->font()).pixelSize(), pixel);
        EXPECT_EQ(f->cliente()->geometry(), cliente);
    }
}

TEST_F(ScalaFinestre, LaRigaDiIstruzioneCresceComeGliAltriTesti)
{
    const Finestra w{"FormBarre20", 1};
    for (const QSize s : kSchermi) {
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height());
        auto *f = qobject_cast<FinestraBarre *>(apri(w, s));
        ASSERT_NE(f, nullptr);
        const double scala = std::min(f->scalaX(), f->scalaY());
        // Tahoma 9.75 pt is 13 pixels at the designed size.
        EXPECT_NEAR(QFontInfo(f->Label3()->font()).pixelSize(), 13 * scala, 1.0);
        // The whole instruction fits its line.
        const QFontMetrics fm(f->Label3()->font());
        EXPECT_LE(fm.horizontalAdvance(f->Label3()->text()), f->Label3()->width());
        EXPECT_LE(fm.height(), f->Label3()->height() + 2);
        ScaricaFinestreDiProva();
    }
}
