// One main for every test binary: GoogleTest and one QApplication on the
// offscreen platform (unless the caller chose another, such as xcb under Xvfb).
#include "platform/form.h"
#include "platform/tasti.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder keeps Qt quiet about a missing or shared one.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The designed font names map to installed look-alikes, as in the program.
    InstallaSostituzioniCaratteri();
    // A held key acts once; Enter clicks a focused button.
    FiltroTasti::Installa();
    return RUN_ALL_TESTS();
}
