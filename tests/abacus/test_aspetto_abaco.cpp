// The abacus window drawn at two screen sizes before, during and after an
// exchange, and its texts from the program's language files. (tools/schermate
// saves the same views as pictures.)
#include "controls/testo_input_numerico.h"
#include "exercises/abacus/animazione_cambio.h"
#include "exercises/abacus/filmato_abaco.h"
#include "exercises/abacus/formabaco.h"
#include "frame/casuale.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/stato.h"
#include "platform/filmato.h"
#include "platform/gestore_finestre.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

class AspettoAbaco : public ConFinestre<StatoPulito> {
protected:
    // The program's own language file, put into the test's program folder.
    bool usaLingua(const QString &lingua)
    {
        // The language file sits in the assets folder next to the test sources. A missing file
        // fails the test and returns false, so the caller's ASSERT stops it.
        QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/") + lingua + QStringLiteral(".lng"));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "missing " << f.fileName().toStdString();
            return false;
        }
        scriviFile(lingua + QStringLiteral(".lng"), f.readAll());
        // Both files are written before the language is read again, so windows created later use
        // this language and the shared texts.
        scriviFile(QStringLiteral("LangSetting.ini"), "[Language]\nCurrentLanguage=" + lingua.toUtf8() + "\n");
        LeggiLinguaCorrente();
        CaricaTestiCondivisi();
        return true;
    }

    FormAbaco *apri(int tipo, QSize dimensione)
    {
        // The exercise type must be set before the window is created.
        TipoEsercizio = int16_t(tipo);
        auto *f = dynamic_cast<FormAbaco *>(CreaFinestra(QStringLiteral("FormAbaco")));
        if (!f)
            return nullptr;
        // With the timer off, the animation moves only through tick() and finisciSubito(), so each
        // picture is taken at a known step.
        f->animazione()->impostaTimerAttivo(false);
        GestoreFinestre::istanza().mostra(f);
        f->resize(dimensione);
        // Lets the show and resize take effect, so the layout is at the requested size before
        // anything is clicked or grabbed.
        QCoreApplication::processEvents();
        return f;
    }

    void clicca(FormAbaco *f, const QString &clip)
    {
        auto *filmato = dynamic_cast<FilmatoAbaco *>(f->ShockwaveFlash1()->filmato());
        ASSERT_NE(filmato, nullptr);
        // The click goes straight to the movie at the clip's centre in stage coordinates, without
        // the player's mouse mapping.
        filmato->cliccato(FilmatoAbaco::rettangoloClip(clip).center());
    }

    // The window as the screen shows it.
    static QImage foto(FormAbaco *f)
    {
        // Pending repaints run first, so the picture shows the latest state.
        QCoreApplication::processEvents();
        return f->grab().toImage();
    }

    MessaggiDiProva messaggi;
};

TEST_F(AspettoAbaco, UnCambioADueDimensioniDelloSchermo)
{
    ASSERT_TRUE(usaLingua(QStringLiteral("Italiano")));
    for (const QSize dimensione : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(dimensione.width());
        // The same seed at both sizes gives both passes the same exercise.
        InizializzaCasuale(4u);
        TitoloEsercizio = QStringLiteral("Abaco - entro 9.999 - con tre cambi");
        FormAbaco *f = apri(18, dimensione);
        ASSERT_NE(f, nullptr);
        // Two thousands, four hundreds and seven tens taken from their trays. With the ten units
        // below this gives 2000 + 400 + 70 + 10 = 2480, the value the exchange must keep.
        for (const char *c : {"ka1", "ka2", "ha0", "ha1", "ha2", "ha3", "daa0", "daa1", "daa2", "daa3", "daa4",
                              "daa5", "daa6"})
            clicca(f, QString::fromLatin1(c));
        for (int i = 0; i < 10; ++i)
            clicca(f, QStringLiteral("ua%1").arg(i));
        f->TestoInput()->setText(QStringLiteral("2"));
        ASSERT_TRUE(f->PulsanteCambioUDa()->isEnabled());
        const QImage prima = foto(f);
        f->PulsanteCambioUDa()->click();
        // The pictures taken after 60 ticks, after 90 more, and after the end must all differ from
        // one another, so each stage of the exchange is drawn.
        for (int i = 0; i < 60; ++i)
            f->animazione()->tick();
        const QImage primaDissolvenza = foto(f);
        for (int i = 0; i < 90; ++i)
            f->animazione()->tick();
        const QImage secondaDissolvenza = foto(f);
        f->animazione()->finisciSubito();
        const QImage dopo = foto(f);
        EXPECT_EQ(f->modello().valore(), 2480);
        EXPECT_NE(prima, primaDissolvenza);
        EXPECT_NE(primaDissolvenza, secondaDissolvenza);
        EXPECT_NE(secondaDissolvenza, dopo);
        // The movie fills its place in one direction at both sizes, and the
        // answer box writes as large as the addition.
        const QRectF area = f->ShockwaveFlash1()->areaScena();
        // The stage keeps its proportions: it fills the player in width or in height, within one
        // pixel.
        EXPECT_TRUE(std::abs(area.width() - f->ShockwaveFlash1()->width()) < 1 ||
                    std::abs(area.height() - f->ShockwaveFlash1()->height()) < 1);
        EXPECT_GT(area.width(), f->width() * 0.5);
        // Pixels converted to points at 96 dots per inch; for example, 48 px gives 36.
        EXPECT_EQ(f->TestoInput()->DimensioneTesto(),
                  std::lround(f->EtOperazione()->font().pixelSize() * 72.0 / 96.0));
        // The window is closed so the next size opens a new one.
        ScaricaFinestreDiProva();
    }
}

// Within 99 the hundreds and thousands are not used: their columns are faint.
TEST_F(AspettoAbaco, LeColonneNonUsateEntro99)
{
    ASSERT_TRUE(usaLingua(QStringLiteral("Italiano")));
    FormAbaco *f = apri(3, QSize(1024, 768));
    ASSERT_NE(f, nullptr);
    clicca(f, QStringLiteral("daa0"));
    clicca(f, QStringLiteral("ua4"));
    const QImage img = foto(f);
    // The hundreds disc is drawn faint, the tens disc in full colour.
    const QRectF area = f->ShockwaveFlash1()->areaScena();
    // Scale from stage units to window pixels, taking the stage as 780 units wide; inFlash moves
    // from player coordinates to window coordinates.
    const double s = area.width() / 780.0;
    const QPoint inFlash = f->ShockwaveFlash1()->mapTo(f, QPoint(0, 0));
    auto colore = [&](double x, double y) {
        return QColor(img.pixel(inFlash + QPointF(area.x() + x * s, area.y() + y * s).toPoint()));
    };
    const QColor h = colore(292.5, 44), da = colore(487.5, 44);
    // A faint disc is lighter, by at least 40 in lightness.
    EXPECT_GT(h.lightness(), da.lightness() + 40);
}

// Every key of the window's section names one of its controls, and the
// texts reach them.
TEST_F(AspettoAbaco, IFileDiLinguaNominanoIControlliDellaFinestra)
{
    for (const QString &lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(lingua.toStdString());
        ASSERT_TRUE(usaLingua(lingua));
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../assets/") + lingua + QStringLiteral(".lng"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(file.readAll());
        // The window's section runs from its header to the next header, or to the end of the file.
        const qsizetype inizio = testo.indexOf(QStringLiteral("\n[FormAbaco]"));
        ASSERT_GE(inizio, 0);
        qsizetype fine = testo.indexOf(QStringLiteral("\n["), inizio + 1);
        if (fine < 0)
            fine = testo.size();
        FormAbaco *f = apri(5, QSize(1024, 768));
        ASSERT_NE(f, nullptr);
        int chiavi = 0;
        for (const QString &riga : testo.mid(inizio, fine - inizio).split(QLatin1Char('\n'))) {
            // Only Caption and ToolTipText keys count; other lines are skipped.
            const auto m = QRegularExpression(QStringLiteral("^(\\w+)\\.(Caption|ToolTipText)=(.*)$")).match(riga.trimmed());
            if (!m.hasMatch())
                continue;
            ++chiavi;
            QObject *c = f->controllo(m.captured(1));
            ASSERT_NE(c, nullptr) << m.captured(1).toStdString();
            // A tooltip is checked on any control; a caption only on actions and push buttons.
            // Other kinds of control need only exist.
            if (m.captured(2) == QLatin1String("ToolTipText")) {
                EXPECT_EQ(c->property("toolTip").toString(), m.captured(3));
            } else if (auto *a = qobject_cast<QAction *>(c)) {
                EXPECT_EQ(a->text(), m.captured(3));
            } else if (auto *b = qobject_cast<QPushButton *>(c)) {
                EXPECT_EQ(b->text(), m.captured(3));
            }
        }
        // At least ten keys, so an empty or misnamed section fails.
        EXPECT_GE(chiavi, 10);
        ScaricaFinestreDiProva();
    }
}

} // namespace
