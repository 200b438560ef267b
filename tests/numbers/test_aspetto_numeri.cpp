// How the number windows and the hundred square look at the screen sizes of
// a school (1024 x 768 and 1920 x 1080, Italian and English, before and after
// a right answer, every level of the square): the numbers must stay readable.
// (tools/schermate saves the same views as pictures.)
#include "tests/support/support.h"
#include "controls/testo_input_numerico.h"
#include "exercises/numbers/finestra_numeri_mouse.h"
#include "exercises/numbers/formtabella.h"
#include "frame/lingua.h"
#include "prova_numeri.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QSize kSchermi[] = {QSize(1024, 768), QSize(1920, 1080)};

class Aspetto : public FinestreNumeriProva {
protected:
    // The program's language files, copied into the test's program folder.
    void lingua(const QString &nome)
    {
        const QString origine = QCoreApplication::applicationDirPath() + QLatin1Char('/') + nome + ".lng";
        QFile f(origine);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << origine.toStdString();
        scriviFile(nome + ".lng", f.readAll());
        LinguaCorrente = nome;
        CaricaTestiCondivisi();
    }

    // Opens an exercise from its menu, as the pupil does.
    Form *dalMenu(const QString &menu, const QString &pulsante, int indice)
    {
        Form *m = CreaFinestra(menu);
        if (!m)
            return nullptr;
        GestoreFinestre::istanza().mostra(m);
        auto *b = m->ctl<QPushButton>(pulsante, indice);
        if (!b)
            return nullptr;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form *f = GestoreFinestre::istanza().attiva();
        if (f)
            QApplication::setActiveWindow(f);
        return f;
    }

    // The visible part of a text (its blanks at either end show nothing)
    // fits a control: as wide and as high as it is.
    static void entra(const QWidget *w, const QString &testo, const QFont &carattere)
    {
        const QFontMetrics fm(carattere);
        EXPECT_LE(fm.horizontalAdvance(testo.trimmed()), w->width()) << testo.toStdString() << " in "
                                                           << w->objectName().toStdString();
        EXPECT_LE(fm.height(), w->height()) << w->objectName().toStdString();
    }

    void numeri(const QString &pulsante, int indice, QSize schermo)
    {
        auto *f = qobject_cast<FinestraNumeriMouse *>(dalMenu("FormMenuNumeri", pulsante, indice));
        ASSERT_NE(f, nullptr);
        f->resize(schermo);
        QCoreApplication::processEvents();
        // The answer box follows its placeholder, font included.
        EXPECT_EQ(f->TestoInput()->geometry(), f->TestoInputInvisibile()->geometry());
        EXPECT_EQ(f->TestoInput()->DimensioneTesto(), f->dimensioneSegnaposto());
        entra(f->EtOperazione(), f->EtOperazione()->text(), f->EtOperazione()->font());
        QTest::keyClicks(f->TestoInput()->CasellaInput(), QString::number(f->modello().numeroCercato()));
        entra(f->TestoInput()->CasellaInput(), f->TestoInput()->Text(), f->TestoInput()->CasellaInput()->font());
        QTest::keyClick(f->TestoInput()->CasellaInput(), Qt::Key_Return);
        ASSERT_EQ(NumeroEsatti, 1);
        entra(f->EtOperazione(), f->EtOperazione()->text(), f->EtOperazione()->font());
        ScaricaFinestreDiProva();
    }

    void tabella(int tipo, QSize schermo)
    {
        auto *f = qobject_cast<FormTabella *>(dalMenu("FormMenuTabella", "Command2", tipo));
        ASSERT_NE(f, nullptr);
        f->resize(schermo);
        QCoreApplication::processEvents();
        for (QAction *livello : {f->mnuMedia(), f->mnuFacile(), f->mnudifficile()}) {
            livello->trigger();
            // Every number on the cells is readable: a large enough font that
            // fits its cell.
            for (int n = 0; n < FormTabella::NumeroCelle; ++n) {
                CellaTabella *c = f->Numero(n);
                EXPECT_GE(QFontMetrics(c->font()).height(), 18) << n;
                if (!c->text().isEmpty())
                    entra(c, c->text().trimmed(), c->font());
            }
            entra(f->EtichettaNumero(), f->EtichettaNumero()->text(), f->EtichettaNumero()->font());
            entra(f->Label3(), f->Label3()->text(), f->Label3()->font());
        }
        ScaricaFinestreDiProva();
    }
};

TEST_F(Aspetto, NumeriLeggibili)
{
    for (const char *nomeLingua : {"Italiano", "English"}) {
        lingua(QString::fromLatin1(nomeLingua));
        for (QSize s : kSchermi) {
            SCOPED_TRACE(testing::Message() << nomeLingua << " " << s.width() << "x" << s.height());
            numeri("Command1", 27, s);
            numeri("Command1", 12, s);
            numeri("Command2", 3, s);
        }
    }
}

TEST_F(Aspetto, TabellaLeggibile)
{
    for (const char *nomeLingua : {"Italiano", "English"}) {
        lingua(QString::fromLatin1(nomeLingua));
        for (QSize s : kSchermi) {
            SCOPED_TRACE(testing::Message() << nomeLingua << " " << s.width() << "x" << s.height());
            tabella(10, s);
        }
    }
}

} // namespace
