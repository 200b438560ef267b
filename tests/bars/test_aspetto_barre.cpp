// The three bar windows at two screen sizes, in Italian and in English, at
// the first addition, with the help squares and after a right answer, drawn
// and checked for what a person would look for: captions fit their controls,
// controls do not overlap, the help squares sit under their bars in the bars'
// colours. (tools/schermate saves the same views as pictures.)
#include "tests/support/support.h"
#include "exercises/bars/formbarre10.h"
#include "finestre_barre_prova.h"
#include "frame/lingua.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class AspettoBarre : public FinestreBarreProva {
protected:
    void SetUp() override
    {
        FinestreBarreProva::SetUp();
        // The designed font names mapped to installed look-alikes, as at start-up.
        InstallaSostituzioniCaratteri();
        const QString origine = QCoreApplication::applicationDirPath();
        for (const char *lingua : {"Italiano.lng", "English.lng"}) {
            QFile f(origine + QLatin1Char('/') + QLatin1String(lingua));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lingua;
            scriviFile(QLatin1String(lingua), f.readAll());
        }
    }

    void scegliLingua(const QString &lingua)
    {
        scriviFile(QStringLiteral("LangSetting.ini"), ("[Language]\r\nCurrentLanguage=" + lingua + "\r\n").toUtf8());
        LinguaCorrente.clear();
        LeggiLinguaCorrente();
        CaricaTestiCondivisi();
    }

    // Draws the window as the screen shows it.
    void disegna(QWidget *w)
    {
        QCoreApplication::processEvents();
        m_ultima = w->grab().toImage();
        ASSERT_FALSE(m_ultima.isNull());
    }

    // Every caption fits its control.
    static void controllaDidascalie(FinestraBarre *f)
    {
        for (QLabel *l : f->cliente()->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(f) || l->text().trimmed().isEmpty())
                continue;
            const int serve = QFontMetrics(l->font()).horizontalAdvance(l->text());
            EXPECT_LE(serve, l->contentsRect().width())
                << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
            EXPECT_LE(QFontMetrics(l->font()).height(), l->height() + 2) << l->objectName().toStdString();
        }
        for (QPushButton *b : f->cliente()->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(f))
                continue;
            QString testo = b->text();
            testo.remove(QLatin1Char('&'));
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(testo), b->width() - 4)
                << b->objectName().toStdString() << " \"" << testo.toStdString() << "\"";
        }
    }

    // No two visible controls of the window overlap, but the answer box laid
    // over its open slot (as designed); neighbours may share their edge.
    static void controllaSovrapposizioni(FinestraBarre *f)
    {
        QList<QWidget *> visibili;
        for (QObject *o : f->cliente()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w->isVisibleTo(f) && w->width() > 0 && w->height() > 0)
                visibili << w;
        }
        for (int i = 0; i < visibili.size(); ++i) {
            for (int j = i + 1; j < visibili.size(); ++j) {
                QWidget *a = visibili[i], *b = visibili[j];
                const bool casellaSuSlot =
                    (a == f->TestoInput() || b == f->TestoInput()) &&
                    (a == f->Label4(f->modello().slotAperto()) || b == f->Label4(f->modello().slotAperto()));
                if (casellaSuSlot)
                    continue;
                // Neighbours designed edge on edge (15 twips, their borders
                // drawn as one) share that edge at any scale.
                const QRect comune = a->geometry().intersected(b->geometry());
                const int bordo = int(std::ceil(std::max(f->scalaX(), f->scalaY()))) + 1;
                EXPECT_TRUE(comune.isEmpty() || comune.width() <= bordo || comune.height() <= bordo)
                    << a->objectName().toStdString() << Form::indiceDi(a) << " / " << b->objectName().toStdString()
                    << Form::indiceDi(b);
            }
        }
        // Everything inside the client area.
        for (QWidget *w : visibili)
            EXPECT_TRUE(f->cliente()->rect().contains(w->geometry())) << w->objectName().toStdString();
    }

    // The middle of help square i of a row shows the bar's colour.
    void controllaColoreQuadretto(FinestraBarre *f, Barra riga, int i, const QColor &atteso)
    {
        QLabel *q = f->aiuto(riga, i);
        const QPoint centro = q->mapTo(f, q->rect().center());
        EXPECT_EQ(QColor(m_ultima.pixel(centro)), atteso) << "riga " << int(riga) << " quadretto " << i;
        // And the bar above it the same colour at the same x.
        QLabel *b = f->barra(riga);
        const QPoint sopra(centro.x(), b->mapTo(f, b->rect().center()).y());
        EXPECT_EQ(QColor(m_ultima.pixel(sopra)), atteso) << "barra " << int(riga);
    }

    QImage m_ultima;
};

TEST_F(AspettoBarre, TreFinestreDueSchermiDueLingue)
{
    struct Finestra {
        const char *nome;
        int massimo;
        std::initializer_list<double> addizione;   // 13 = 8 + 5, or 7 = 4 + 3
    };
    const Finestra finestre[] = {
        {"FormBarre20", 20, {0.6, 0.62}},
        {"FormBarre10Tastiera", 10, {0.6, 0.62}},
        {"FormBarre10", 10, {0.6, 0.62}},
    };
    for (const char *lingua : {"Italiano", "English"}) {
        scegliLingua(QString::fromLatin1(lingua));
        for (const Finestra &fin : finestre) {
            for (QSize schermo : {QSize(1024, 768), QSize(1920, 1080)}) {
                SCOPED_TRACE(testing::Message() << lingua << " " << fin.nome << " " << schermo.width());
                CopioneCasuale(fin.addizione);
                FinestraBarre *f = apri(fin.nome, fin.massimo);
                ASSERT_NE(f, nullptr);
                f->resize(schermo);
                QCoreApplication::processEvents();
                EXPECT_EQ(f->Label3()->text(), IstruzioneBarraRossa);
                disegna(f);
                controllaDidascalie(f);
                controllaSovrapposizioni(f);

                QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
                disegna(f);
                const QColor giallo(0, 255, 255), verde(0, 255, 0), rosso(255, 0, 0);
                controllaColoreQuadretto(f, Barra::Addendo1, 0, giallo);
                controllaColoreQuadretto(f, Barra::Addendo1, Addendo1 - 1, giallo);
                controllaColoreQuadretto(f, Barra::Addendo2, 0, verde);
                controllaColoreQuadretto(f, Barra::Addendo2, Addendo2 - 1, verde);
                controllaColoreQuadretto(f, Barra::Somma, 0, rosso);
                controllaColoreQuadretto(f, Barra::Somma, Totale - 1, rosso);

                if (auto *b10 = qobject_cast<FormBarre10 *>(f)) {
                    QTest::mouseClick(b10->PulsanteNumero(f->RispostaEsatta()), Qt::LeftButton);
                } else {
                    QTest::keyClicks(f->TestoInput(), QString::number(f->RispostaEsatta()));
                    QTest::keyClick(f->TestoInput(), Qt::Key_Return);
                }
                ASSERT_TRUE(f->modello().risolta());
                disegna(f);
                controllaDidascalie(f);
                controllaSovrapposizioni(f);

                ScaricaFinestreDiProva();
                NumeroEsatti = NumeroErrati = 0;
            }
        }
    }
}

} // namespace
