// One main for every test binary: GoogleTest and one QApplication on the
// offscreen platform (unless the caller chose another, such as xcb under Xvfb).
#include "platform/form.h"
#include "platform/gestore_finestre.h"
#include "platform/tasti.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of this process alone (inside the caller's, when it has
    // one): what a test starts there (a sound server's socket, a lock file)
    // meets nothing of another test binary running beside it, nor of the
    // user's session.
    const QString dentro = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QTemporaryDir runtime(dentro.isEmpty() || !QFileInfo(dentro).isDir()
                              ? QDir::tempPath() + QStringLiteral("/contarello-runtime-XXXXXX")
                              : dentro + QStringLiteral("/test-XXXXXX"));
    if (runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // No sound server of the user's session: a test that wants one starts
        // its own (its socket then lies in this folder), and the sound client
        // never starts one by itself.
        for (const char *variabile : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_SINK", "PULSE_COOKIE"})
            qunsetenv(variabile);
        QFile clientConf(runtime.filePath(QStringLiteral("pulse-client.conf")));
        if (clientConf.open(QIODevice::WriteOnly) && clientConf.write("autospawn = no\n") > 0)
            qputenv("PULSE_CLIENTCONFIG", clientConf.fileName().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The designed font names map to installed look-alikes, as in the program.
    InstallaSostituzioniCaratteri();
    // A held key acts once; Enter clicks a focused button.
    FiltroTasti::Installa();
    // Tests click into windows the moment they are shown: the pause in which a
    // new window ignores presses is off, but in the tests of that pause, which
    // switch it on with a clock of their own.
    GestoreFinestre::istanza().impostaPausaClic(0);
    return RUN_ALL_TESTS();
}
