// The program's message boxes as they are shown: each at least as wide as
// its title, so the window manager shows the whole title; the texts and
// the program's own button captions unchanged.
#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The width a title needs at the least: its text in a bold title-bar font
// and room for three frame buttons.
int LarghezzaMinimaTitolo(const QString &titolo)
{
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(titolo) + 3 * fm.height();
}

struct Visto {
    int larghezza = 0;
    QString titolo, testo;
    QStringList pulsanti;
};

Visto Leggi(QMessageBox *box)
{
    Visto v;
    v.larghezza = box->frameGeometry().width();
    v.titolo = box->windowTitle();
    v.testo = box->text();
    for (QAbstractButton *b : box->buttons())
        v.pulsanti << b->text();
    v.pulsanti.sort();
    return v;
}

class MessaggiVeri : public ::testing::Test {
protected:
    void TearDown() override
    {
        ImpostaOsservatoreMsgBoxNonBloccante({});
        ImpostaGestoreMsgBox({});
        ImpostaDidascaliePulsanti({});
    }
};

} // namespace

TEST_F(MessaggiVeri, OgniFinestraEAlmenoLargaQuantoIlSuoTitolo)
{
    ImpostaDidascaliePulsanti([](QMessageBox::StandardButton b) {
        return b == QMessageBox::Yes ? QStringLiteral("&Sì") : b == QMessageBox::No ? QStringLiteral("&No") : QString();
    });
    struct Caso {
        const char *titolo, *testo;
        QMessageBox::StandardButtons pulsanti;
        QStringList didascalie;
    };
    const Caso casi[] = {
        {" Errore nelle dimensioni del foglio", "Le dimensioni di stampa richieste", QMessageBox::Ok, {"OK"}},
        {" Si è verificato un errore nella stampa", "Stampa interrotta.", QMessageBox::Ok, {"OK"}},
        {"An error occurred while printing", "Stopped.", QMessageBox::Ok, {"OK"}},
        {"Contarello", "Stampare il foglio dei tasti?", QMessageBox::Yes | QMessageBox::No, {"&No", "&Sì"}},
    };
    for (const Caso &c : casi) {
        const QString titolo = QString::fromUtf8(c.titolo);
        SCOPED_TRACE(c.titolo);
        // A modal box: read while it waits for its answer.
        Visto modale;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            modale = Leggi(box);
            box->done(QMessageBox::Ok);
        });
        MsgBox(nullptr, QString::fromUtf8(c.testo), c.pulsanti, QMessageBox::Critical, titolo);
        // A box that does not wait.
        Visto nonBloccante;
        ImpostaOsservatoreMsgBoxNonBloccante([&](QMessageBox *box) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            nonBloccante = Leggi(box);
            box->close();
        });
        MsgBoxNonBloccante(nullptr, QString::fromUtf8(c.testo), c.pulsanti, QMessageBox::Critical, titolo);
        for (const Visto &v : {modale, nonBloccante}) {
            EXPECT_EQ(v.titolo, titolo);
            EXPECT_EQ(v.testo, QString::fromUtf8(c.testo));
            EXPECT_EQ(v.pulsanti, c.didascalie);
            EXPECT_GE(v.larghezza, LarghezzaMinimaTitolo(titolo));
        }
    }
}
