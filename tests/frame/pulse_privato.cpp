#include "tests/frame/pulse_privato.h"

#include "platform/suono.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {
QString Cartella(const QTemporaryDir &dir, const char *nome)
{
    const QString c = dir.filePath(QString::fromLatin1(nome));
    QDir().mkpath(c);
    QFile::setPermissions(c, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return c;
}
} // namespace

PulsePrivato::PulsePrivato()
{
    demone.setProcessChannelMode(QProcess::MergedChannels);
}

PulsePrivato::~PulsePrivato()
{
    Ferma();
    ChiudiServizioSuono();
    for (const auto &[nome, valore] : ambientePrima) {
        if (valore)
            qputenv(nome.constData(), *valore);
        else
            qunsetenv(nome.constData());
    }
}

QString PulsePrivato::ProgrammaMancante()
{
    for (const char *p : {"pulseaudio", "parec"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
            return QString::fromLatin1(p);
    return {};
}

QString PulsePrivato::Avvia()
{
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString presa = dir.filePath(QStringLiteral("presa"));
    QFile::remove(presa);
    // The clients of the test (this process and parec) read this
    // configuration alone, and never start a daemon of their own.
    QFile conf(dir.filePath(QStringLiteral("client.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write("autospawn = no\n") < 0)
        return QStringLiteral("cannot write client.conf");
    conf.close();

    // Everything the daemon reads or writes lies in the private folder; with
    // no session bus and no display it registers nowhere and starts nothing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE", "PULSE_COOKIE", "PULSE_CLIENTCONFIG",
                          "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("HOME"), Cartella(dir, "casa"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Cartella(dir, "config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Cartella(dir, "esecuzione"));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), Cartella(dir, "esecuzione"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), Cartella(dir, "stato"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("nessun-bus")));
    demone.setProcessEnvironment(env);
    demone.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                  QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                  QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                  QStringLiteral("--load=module-null-sink sink_name=ci"),
                  QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + presa});
    if (!demone.waitForStarted(10000))
        return QStringLiteral("pulseaudio did not start: ") + demone.errorString();
    const bool pronto = QTest::qWaitFor(
        [&] { return QFileInfo::exists(presa) || demone.state() != QProcess::Running; }, 15000);
    registroDemone += demone.readAll();
    if (!pronto || demone.state() != QProcess::Running)
        return QStringLiteral("pulseaudio did not open its socket:\n") + Registro();
    return {};
}

void PulsePrivato::Ferma()
{
    for (QProcess *p : {&registratore, &demone}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate(); // SIGTERM to its own process id
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    registroDemone += demone.readAll();
}

void PulsePrivato::UsaPerLeTest()
{
    const auto imposta = [this](const char *nome, const QString &valore) {
        const QByteArray n(nome);
        if (std::none_of(ambientePrima.begin(), ambientePrima.end(), [&](const auto &p) { return p.first == n; }))
            ambientePrima.emplace_back(n, qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt);
        qputenv(nome, valore.toLocal8Bit());
    };
    imposta("PULSE_SERVER", QStringLiteral("unix:") + dir.filePath(QStringLiteral("presa")));
    imposta("PULSE_COOKIE", dir.filePath(QStringLiteral("biscotto")));
    imposta("PULSE_CLIENTCONFIG", dir.filePath(QStringLiteral("client.conf")));
    imposta("PULSE_SINK", QStringLiteral("ci"));
    ChiudiServizioSuono();
}

QString PulsePrivato::AvviaRegistrazione()
{
    const QString file = dir.filePath(QStringLiteral("registrazione.raw"));
    QFile::remove(file);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dir.filePath(QStringLiteral("presa")));
    env.insert(QStringLiteral("PULSE_COOKIE"), dir.filePath(QStringLiteral("biscotto")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dir.filePath(QStringLiteral("client.conf")));
    registratore.setProcessEnvironment(env);
    registratore.setStandardOutputFile(file);
    registratore.start(QStringLiteral("parec"),
                       {QStringLiteral("--device=ci.monitor"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=%1").arg(FrequenzaRegistrazione), QStringLiteral("--channels=1"),
                        QStringLiteral("--latency-msec=20")});
    if (!registratore.waitForStarted(10000))
        return QStringLiteral("parec did not start: ") + registratore.errorString();
    // The monitor gives silence at once: the recording runs when the file grows.
    if (!QTest::qWaitFor([&] { return QFileInfo(file).size() > 0 || registratore.state() != QProcess::Running; }, 15000) ||
        registratore.state() != QProcess::Running)
        return QStringLiteral("parec is not recording: ") + QString::fromLocal8Bit(registratore.readAllStandardError());
    return {};
}

std::vector<float> PulsePrivato::FermaRegistrazione()
{
    if (registratore.state() != QProcess::NotRunning) {
        registratore.terminate();
        if (!registratore.waitForFinished(5000)) {
            registratore.kill();
            registratore.waitForFinished(5000);
        }
    }
    QFile f(dir.filePath(QStringLiteral("registrazione.raw")));
    std::vector<float> campioni;
    if (!f.open(QIODevice::ReadOnly))
        return campioni;
    const QByteArray dati = f.readAll();
    campioni.reserve(size_t(dati.size() / 2));
    for (qsizetype i = 0; i + 1 < dati.size(); i += 2)
        campioni.push_back(float(qint16(quint8(dati[i]) | (quint8(dati[i + 1]) << 8))) / 32768.0f);
    return campioni;
}

QString PulsePrivato::Registro() const { return QString::fromLocal8Bit(registroDemone); }
