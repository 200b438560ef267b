// Qt's own texts in the program's language: the language file's name stands
// for a language, whose Qt translation replaces the one loaded before.
#include "platform/msgbox.h"
#include "platform/traduzioni_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TraduzioniQt : public ::testing::Test {
protected:
    void TearDown() override
    {
        ImpostaLinguaQt(QString());
        ImpostaGestoreMsgBox({});
        ImpostaDidascaliePulsanti({});
    }
};

// The texts of Qt's page set-up dialog.
QStringList TestiImpostaPagina()
{
    QPrinter stampante;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog d(&stampante);
    QStringList r;
    r << d.windowTitle();
    for (const QGroupBox *g : d.findChildren<QGroupBox *>())
        r << g->title();
    for (const QAbstractButton *b : d.findChildren<QRadioButton *>())
        r << b->text();
    return r;
}

} // namespace

TEST_F(TraduzioniQt, IlNomeDelFileDiLinguaDiceLaLingua)
{
    struct Caso {
        const char *nome;
        QLocale::Language lingua;
    };
    const Caso casi[] = {
        {"Italiano", QLocale::Italian}, {"italiano", QLocale::Italian}, {"Italian", QLocale::Italian},
        {"English", QLocale::English},  {"Deutsch", QLocale::German},   {"Français", QLocale::French},
        {"Español", QLocale::Spanish},  {" ITALIANO ", QLocale::Italian}, {"", QLocale::C},
        {"Zefirese", QLocale::C},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(LocaleDellaLingua(QString::fromUtf8(c.nome)).language(), c.lingua) << c.nome;
}

TEST_F(TraduzioniQt, IlDialogoDiQtParlaLaLinguaScelta)
{
    const QStringList inglese = TestiImpostaPagina();
    ASSERT_TRUE(inglese.contains(QStringLiteral("Page Setup")));
    ASSERT_TRUE(inglese.contains(QStringLiteral("Landscape")));

    EXPECT_TRUE(ImpostaLinguaQt(QStringLiteral("Italiano")));
    const QStringList italiano = TestiImpostaPagina();
    for (const char *t : {"Impostazione pagina", "Orientamento", "Margini", "Verticale", "Orizzontale"})
        EXPECT_TRUE(italiano.contains(QString::fromUtf8(t))) << t << " in " << italiano.join('|').toStdString();
    // Loaded twice, it stays one translation.
    EXPECT_TRUE(ImpostaLinguaQt(QStringLiteral("Italiano")));
    // English is Qt's own: the translation goes.
    EXPECT_FALSE(ImpostaLinguaQt(QStringLiteral("English")));
    EXPECT_EQ(TestiImpostaPagina(), inglese);
    EXPECT_TRUE(ImpostaLinguaQt(QStringLiteral("Italiano")));
    EXPECT_EQ(TestiImpostaPagina(), italiano);
    // A name that stands for no language: Qt's English.
    EXPECT_FALSE(ImpostaLinguaQt(QStringLiteral("Zefirese")));
    EXPECT_EQ(TestiImpostaPagina(), inglese);
}

// The program captions its questions' buttons itself: Qt's translation
// changes only the buttons the program leaves to Qt.
TEST_F(TraduzioniQt, IPulsantiDelProgrammaRestanoISuoi)
{
    ASSERT_TRUE(ImpostaLinguaQt(QStringLiteral("Italiano")));
    for (const char *lingua : {"Italiano", "English"}) {
        const bool italiano = QByteArray(lingua) == "Italiano";
        ImpostaDidascaliePulsanti([italiano](QMessageBox::StandardButton b) {
            if (b == QMessageBox::Yes)
                return italiano ? QStringLiteral("&Sì") : QStringLiteral("&Yes");
            if (b == QMessageBox::No)
                return QStringLiteral("&No");
            return QString();
        });
        QStringList pulsanti;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QAbstractButton *b : box->buttons())
                pulsanti << b->text();
            box->done(QMessageBox::No);
        });
        MsgBox(nullptr, QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Question, QStringLiteral("Contarello"));
        pulsanti.sort();
        EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("&No"), italiano ? QStringLiteral("&Sì") : QStringLiteral("&Yes"),
                                         QStringLiteral("Annulla")}))
            << lingua;
    }
}
