// The splash window, the about box, the background gradient, the designed
// fonts and the fit of every text of these windows at the sizes of real screens.
#include "frame/formavvio.h"
#include "frame/forminfo.h"
#include "frame/formmenu.h"
#include "frame/lingua.h"
#include "frame/registro_finestre.h"
#include "frame/sfondo.h"
#include "frame/stato.h"
#include "platform/cartella.h"
#include "platform/cursore.h"
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "tests/support/messaggi_prova.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Finestre : public ConFinestre<StatoPulito> {
protected:
    // The program's own language files, copied into the test's program folder.
    void copiaLingueDelProgramma(const QString &lingua)
    {
        const QString origine = QCoreApplication::applicationDirPath();
        for (const char *nome : {"Italiano.lng", "English.lng"}) {
            QFile f(origine + "/" + nome);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            scriviFile(nome, f.readAll());
        }
        scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=" + lingua.toUtf8() + "\n");
        // As at start-up, the first text looked up reads the current language.
        LinguaCorrente.clear();
        MLSGetString("0001");
    }

    template <class T> T *mostra(const char *nome)
    {
        auto *f = dynamic_cast<T *>(CreaFinestra(nome));
        EXPECT_NE(f, nullptr) << nome;
        GestoreFinestre::istanza().mostra(f);
        return f;
    }

    // Resizes a shown window until its client area has the size asked for.
    static bool clienteA(Form *f, const QSize &s)
    {
        // The menu bar grows with the window: a second step settles its height.
        for (int i = 0; i < 3; ++i) {
            const QSize extra = f->size() - f->cliente()->size();
            f->resize(s + extra);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        return QTest::qWaitFor([&] { return f->cliente()->size() == s; }, 10000);
    }

    MessaggiDiProva messaggi;
};

QRgb pixel(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Checks the gradient painted for a client area of this size.
void controllaSfumatura(const QImage &img, const QSize &s)
{
    ASSERT_EQ(img.deviceIndependentSize().toSize(), s);
    const int h = img.height(), w = img.width();
    EXPECT_EQ(pixel(img, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(img, w - 1, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(img, 0, h - 1), 0xFFFF00u);
    EXPECT_EQ(pixel(img, w - 1, h - 1), 0xFFFF00u);
    // Every row is one band colour across the whole width; the bands go down
    // one step at a time and each is as high as an even share of the height.
    QList<int> righe(256, 0);
    int ultimo = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb c = pixel(img, 0, y);
        ASSERT_EQ(pixel(img, w - 1, y), c) << y;
        ASSERT_EQ(pixel(img, w / 2, y), c) << y;
        ASSERT_EQ(qRed(c), 255);
        ASSERT_EQ(qGreen(c), 255);
        const int banda = 255 - qBlue(c);
        ASSERT_TRUE(banda == ultimo || banda == ultimo + 1) << "row " << y;
        ultimo = banda;
        ++righe[banda];
    }
    EXPECT_EQ(ultimo, 255);
    for (int i = 0; i < 256; ++i) {
        EXPECT_GE(righe[i], h / 256) << i;
        EXPECT_LE(righe[i], (h + 255) / 256) << i;
    }
}

TEST_F(Finestre, LoSfondoSfumatoRiempieLaFinestraADueDimensioni)
{
    copiaLingueDelProgramma("Italiano");
    FormMenu *m = mostra<FormMenu>("FormMenu");
    controllaSfumatura(m->cliente()->immagineSfondo(), m->cliente()->size());
    for (const QSize s : {QSize(1024, 743), QSize(1920, 1055), QSize(700, 300)}) {
        SCOPED_TRACE(s.height());
        ASSERT_TRUE(clienteA(m, s));
        m->Form_Activate();
        controllaSfumatura(m->cliente()->immagineSfondo(), s);
    }
    // Maximized by the window manager after activation: the gradient follows.
    ASSERT_TRUE(clienteA(m, QSize(1280, 900)));
    controllaSfumatura(m->cliente()->immagineSfondo(), QSize(1280, 900));
    // What is drawn on the window is the gradient, under the controls.
    const QImage schermo = m->cliente()->grab().toImage();
    EXPECT_EQ(schermo.pixel(schermo.width() - 2, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(schermo.pixel(1, schermo.height() - 1) & 0xFFFFFF, 0xFFFF00u);
}

TEST_F(Finestre, SplashComeProgettato)
{
    FormAvvio *a = mostra<FormAvvio>("FormAvvio");
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(a->cliente()->size(), QSize(648, 468));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    auto *nome = a->ctl<QLabel>("Label2", 0);
    auto *data = a->ctl<QLabel>("Label1");
    ASSERT_TRUE(nome && data);
    EXPECT_EQ(nome->text(), "Contarello");
    EXPECT_EQ(nome->geometry(), QRect(64, 48, 537, 193));
    EXPECT_EQ(nome->font().pixelSize(), 96);   // 72-point
    EXPECT_TRUE(nome->font().bold());
    EXPECT_EQ(nome->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(nome->alignment(), Qt::AlignCenter);
    EXPECT_EQ(data->text(), "14 dicembre 2026");
    EXPECT_EQ(data->font().pixelSize(), 19);   // 14.25-point
    auto *img1 = a->ctl<ImmagineAvvio>("Image1");
    auto *img2 = a->ctl<ImmagineAvvio>("Image2");
    ASSERT_TRUE(img1 && img2);
    EXPECT_TRUE(img1->caricata());
    EXPECT_TRUE(img2->caricata());
    EXPECT_EQ(img1->geometry(), QRect(40, 344, 81, 81));
    auto *avvio = a->ctl<PulsanteGrafico>("BottoneAvvio");
    ASSERT_NE(avvio, nullptr);
    EXPECT_EQ(avvio->text(), "Avvio");
    EXPECT_EQ(avvio->font().pixelSize(), 32);
    EXPECT_FALSE(avvio->immagine().isNull());
    EXPECT_EQ(avvio->cursor().shape(), Qt::BitmapCursor);
    controllaSfumatura(a->cliente()->immagineSfondo(), a->cliente()->size());
}

TEST_F(Finestre, AvvioApreUnSoloMenuPrincipale)
{
    copiaLingueDelProgramma("Italiano");
    FormAvvio *a = mostra<FormAvvio>("FormAvvio");
    QPointer<FormAvvio> guardia(a);
    QWidget *avvio = a->ctl<QWidget>("BottoneAvvio");
    QTest::mouseDClick(avvio, Qt::LeftButton);
    if (guardia)
        a->BottoneAvvio_Click();
    auto *m = dynamic_cast<FormMenu *>(GestoreFinestre::istanza().attiva());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GestoreFinestre::istanza().caricate().size(), 1);
    EXPECT_TRUE(guardia.isNull() || guardia->scaricata());
    // The main menu takes the program's icon.
    EXPECT_FALSE(m->windowIcon().isNull());
}

TEST_F(Finestre, AboutTestiFissiAOgniAttivazione)
{
    // A language file that gives the labels texts of its own: the box puts
    // its own texts back when it is activated, and empties Label4.
    scriviFile("Italiano.lng", "[FormInfo]\nLabel1.Caption=vecchio\nLabel3.Caption=vecchio\n"
                               "Label4.Caption=da togliere\nCommand1.Caption=Chiudi subito\n");
    scriviFile("LangSetting.ini", "[Language]\nCurrentLanguage=Italiano\n");
    LeggiLinguaCorrente();
    FormInfo *f = mostra<FormInfo>("FormInfo");
    EXPECT_EQ(f->ctl<QLabel>("Label1")->text(), "Software di\ninsegnanti e programmatori del gruppo Contarello\n");
    const QString uso = f->ctl<QLabel>("Label3")->text();
    EXPECT_EQ(uso.count('\n'), 2);
    EXPECT_TRUE(uso.endsWith('\n'));
    EXPECT_EQ(uso.count('.'), 2);   // two sentences
    EXPECT_EQ(f->ctl<QLabel>("Label4")->text(), "");
    EXPECT_EQ(f->ctl<QPushButton>("Command1")->text(), "Chiudi subito");
    EXPECT_EQ(f->ctl<QPushButton>("Command1")->font().pixelSize(), 19);   // Arial 14.25-point
    EXPECT_EQ(f->cliente()->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_TRUE(f->cliente()->immagineSfondo().isNull());   // no gradient
    // No control box and no title: nothing the window system could draw as a
    // button that does nothing (a title bar gets its buttons from the desktop).
    EXPECT_TRUE(f->windowFlags() & Qt::CustomizeWindowHint);
    for (Qt::WindowType t : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                             Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(f->windowFlags() & t) << t;
    f->ctl<QLabel>("Label1")->setText("x");
    f->Form_Activate();
    EXPECT_EQ(f->ctl<QLabel>("Label1")->text(), "Software di\ninsegnanti e programmatori del gruppo Contarello\n");
}

TEST_F(Finestre, AboutInInglese)
{
    copiaLingueDelProgramma("English");
    FormInfo *f = mostra<FormInfo>("FormInfo");
    EXPECT_EQ(f->ctl<QLabel>("Label1")->text(), "Software by\nthe Contarello team of teachers and programmers\n");
    EXPECT_EQ(f->ctl<QPushButton>("Command1")->text(), "Close");
}

TEST_F(Finestre, IlFileIngleseTraduceOgniDidascalia)
{
    copiaLingueDelProgramma("English");
    const QString file = PercorsoFileLingua();
    ASSERT_FALSE(file.isEmpty());
    // Texts that the windows write themselves at run time.
    const QStringList daCodice = {"MnuSuoni", "mnuLanguage", "mnuLinea1", "LabelTempoScansione"};
    for (const char *nome : {"FormAvvio", "FormMenu", "FormInfo"}) {
        SCOPED_TRACE(nome);
        Form *f = CreaFinestra(nome);
        ASSERT_NE(f, nullptr);
        for (const auto &c : f->controlli()) {
            if (!c || daCodice.contains(c->objectName()))
                continue;
            if (QString(nome) == "FormInfo" && c->objectName() != "Command1")
                continue;   // the about box writes its labels at activation
            const int i = Form::indiceDi(c);
            const QString prefisso = i >= 0 ? QStringLiteral("%1(%2)").arg(c->objectName()).arg(i) : c->objectName();
            const bool haTesto = qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) ||
                                 qobject_cast<QAction *>(c);
            if (!haTesto)
                continue;
            EXPECT_FALSE(MLSReadIniValue(file, nome, prefisso + ".Caption").isEmpty()) << prefisso.toStdString();
        }
        delete f;
    }
    for (const char *chiave : {"Crediti.Riga1", "Crediti.Riga2", "Uso.Frase1", "Uso.Frase2"})
        EXPECT_FALSE(MLSReadIniValue(file, "FormInfo", chiave).isEmpty()) << chiave;
    for (const char *chiave : {"0032", "0033", "0034", "0035"})
        EXPECT_FALSE(MLSGetString(chiave).isEmpty()) << chiave;
}

TEST(Caratteri, INomiDiProgettoTrovanoUnSosia)
{
    const struct {
        const char *progetto;
        const char *installato;
    } casi[] = {{"Comic Sans MS", "Comic Neue"}, {"Tahoma", "DejaVu Sans"}, {"Arial", "Liberation Sans"}};
    for (const auto &c : casi) {
        for (bool grassetto : {false, true}) {
            const QFontInfo info(Carattere(c.progetto, 12, grassetto));
            EXPECT_EQ(info.family(), c.installato) << c.progetto;
            EXPECT_EQ(info.bold(), grassetto) << c.progetto;
        }
    }
}

// Every text of the three windows fits its control, and no two visible
// controls overlap (but the two splash pictures, which the design lays one on
// the other), at the design size and maximized on common screens, in both
// languages.
TEST_F(Finestre, ITestiStannoNeiControlliAOgniDimensione)
{
    const QSize schermi[] = {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080), QSize(800, 600)};
    for (const char *lingua : {"Italiano", "English"}) {
        copiaLingueDelProgramma(lingua);
        for (const char *nome : {"FormAvvio", "FormMenu", "FormInfo"}) {
            for (const QSize schermo : schermi) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3x%4")
                                 .arg(lingua, nome)
                                 .arg(schermo.width())
                                 .arg(schermo.height())
                                 .toStdString());
                Form *f = CreaFinestra(nome);
                GestoreFinestre::istanza().mostra(f);
                const int barra = f->menuBar()->isVisible() ? f->menuBar()->height() : 0;
                ASSERT_TRUE(clienteA(f, schermo - QSize(0, barra)));
                if (auto *m = dynamic_cast<FormMenu *>(f))
                    m->mnuTempoScansione_Click();
                QList<QWidget *> visibili;
                for (const auto &c : f->controlli()) {
                    auto *w = qobject_cast<QWidget *>(c.data());
                    if (!w || !w->isVisible())
                        continue;
                    const QString n = w->objectName();
                    if (auto *b = qobject_cast<PulsanteGrafico *>(w)) {
                        const QRect t = b->rettangoloTesto();
                        const QRect necessario = QFontMetrics(b->font()).boundingRect(
                            t, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, b->text());
                        EXPECT_LE(necessario.width(), t.width()) << n.toStdString();
                        EXPECT_LE(necessario.height(), t.height()) << n.toStdString();
                        EXPECT_TRUE(b->rect().contains(t)) << n.toStdString();
                        // The picture keeps a fair share of the button.
                        EXPECT_GE(b->rettangoloImmagine().height(), b->height() / 4) << n.toStdString();
                    } else if (auto *p = qobject_cast<QPushButton *>(w)) {
                        const int largo = QFontMetrics(p->font()).horizontalAdvance(p->text());
                        EXPECT_LE(largo + 8, p->width()) << n.toStdString();
                        EXPECT_LE(QFontMetrics(p->font()).height() + 4, p->height()) << n.toStdString();
                    } else if (auto *l = qobject_cast<QLabel *>(w)) {
                        const QRect necessario = QFontMetrics(l->font()).boundingRect(
                            l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                            l->text());
                        EXPECT_LE(necessario.width(), l->contentsRect().width()) << n.toStdString();
                        EXPECT_LE(necessario.height(), l->contentsRect().height()) << n.toStdString();
                    }
                    if (w->parentWidget() == f->cliente())
                        visibili.append(w);
                }
                for (int i = 0; i < visibili.size(); ++i)
                    for (int j = i + 1; j < visibili.size(); ++j) {
                        const QString a = visibili[i]->objectName(), b = visibili[j]->objectName();
                        if ((a == "Image1" && b == "Image2") || (a == "Image2" && b == "Image1"))
                            continue;
                        if (a == "PictureTempoScansione" || b == "PictureTempoScansione")
                            continue;   // the panel covers the window on purpose
                        EXPECT_FALSE(visibili[i]->geometry().intersects(visibili[j]->geometry()))
                            << a.toStdString() << " / " << b.toStdString();
                    }
                ScaricaFinestreDiProva();
            }
        }
    }
    EXPECT_TRUE(messaggi.isEmpty());
}

} // namespace
