// A modal window never hides apart from the windows it blocks: minimised (a
// window manager may offer the button whatever the hints), it comes back at
// once with the window that owns it; found hidden when a window of the
// program is activated, it comes back in front.
#include "platform/modali_in_vista.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ModaliInVista : public ::testing::Test {
protected:
    void SetUp() override
    {
        esercizio = std::make_unique<QWidget>();
        esercizio->setWindowTitle(QStringLiteral("esercizio"));
        esercizio->resize(300, 200);
        esercizio->show();
        // The key sheet: a window of its own, owner of the dialog.
        foglio = std::make_unique<QWidget>();
        foglio->setWindowTitle(QStringLiteral("foglio"));
        foglio->resize(300, 200);
        foglio->show();
        dialogo = new QDialog(foglio.get());
        dialogo->setWindowTitle(QStringLiteral("dialogo"));
        dialogo->setWindowModality(Qt::ApplicationModal);
        dialogo->resize(200, 100);
        dialogo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo));
        ASSERT_EQ(QApplication::activeModalWidget(), dialogo);
    }
    void TearDown() override
    {
        GuardiaModali::Rimuovi();
        delete dialogo;
        foglio.reset();
        esercizio.reset();
    }

    std::unique_ptr<QWidget> esercizio, foglio;
    QDialog *dialogo = nullptr;
};

} // namespace

TEST_F(ModaliInVista, LaCatenaVaDalModaleAiSuoiProprietari)
{
    EXPECT_EQ(GuardiaModali::CatenaModale(), (QList<QWidget *>{dialogo, foglio.get()}));
    dialogo->hide();
    EXPECT_TRUE(GuardiaModali::CatenaModale().isEmpty());
}

TEST_F(ModaliInVista, UnModaleRidottoAIconaTornaSubito)
{
    GuardiaModali::Installa();
    // The window manager takes the dialog and its owner down together.
    foglio->setWindowState(foglio->windowState() | Qt::WindowMinimized);
    dialogo->setWindowState(dialogo->windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo->isMinimized() && !foglio->isMinimized(); }, 2000));
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(foglio->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialogo);
}

TEST_F(ModaliInVista, NascostoTornaQuandoSiAttivaUnaFinestraDelProgramma)
{
    // Minimised while nothing watched...
    foglio->setWindowState(foglio->windowState() | Qt::WindowMinimized);
    dialogo->setWindowState(dialogo->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialogo->isMinimized());
    GuardiaModali::Installa();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialogo->isMinimized());
    // ...back as soon as the teacher clicks the window it blocks.
    esercizio->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo->isMinimized() && !foglio->isMinimized(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialogo; }, 2000));
}

TEST_F(ModaliInVista, LeAltreFinestreSiRiduconoComeVogliono)
{
    GuardiaModali::Installa();
    // A window the dialog does not belong to.
    esercizio->setWindowState(esercizio->windowState() | Qt::WindowMinimized);
    QTest::qWait(50);
    EXPECT_TRUE(esercizio->isMinimized());
    // With no modal window, nothing comes back by itself.
    dialogo->hide();
    foglio->setWindowState(foglio->windowState() | Qt::WindowMinimized);
    QTest::qWait(50);
    EXPECT_TRUE(foglio->isMinimized());
}
