#include "tests/printing/privateprintserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString Ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivatePrintServer::PrivatePrintServer()
    : m_dir(QDir::temp().filePath(QStringLiteral("norvane-cups-XXXXXX")))
    , m_deviceName(QFileInfo(m_dir.path()).fileName())
    , m_backendSettings(
          QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(QFileInfo(m_dir.path()).fileName()))
{}

PrivatePrintServer::~PrivatePrintServer()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        resume(); // a stopped process takes no signal to end
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    QFile::remove(m_backendSettings);
}

bool PrivatePrintServer::pause()
{
    const qint64 pid = m_pid;
    return pid > 0 && ::kill(pid_t(pid), SIGSTOP) == 0;
}

void PrivatePrintServer::resume()
{
    if (const qint64 pid = m_pid; pid > 0)
        ::kill(pid_t(pid), SIGCONT);
}

bool PrivatePrintServer::kill()
{
    if (m_cupsd.state() != QProcess::Running)
        return false;
    m_pid = 0;
    m_cupsd.kill();
    return m_cupsd.waitForFinished(5000);
}

QString PrivatePrintServer::ppd()
{
    return Ppd;
}

QString PrivatePrintServer::unavailableReason()
{
    // cupsd runs a backend kept to its owner (mode 0700, as cups-pdf is) only when cupsd itself
    // runs as root.
    if (geteuid() != 0)
        return QStringLiteral("the cups-pdf backend runs only for a print server started as "
                              "root, and these tests run as another user");
    return {};
}

QString PrivatePrintServer::socketPath() const
{
    return m_dir.filePath(QStringLiteral("cups.sock"));
}

QString PrivatePrintServer::errorLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

QString PrivatePrintServer::outputFolder() const
{
    return m_dir.filePath(QStringLiteral("out"));
}

QString PrivatePrintServer::backendLog() const
{
    QString all;
    const QDir logs(m_dir.filePath(QStringLiteral("log")));
    for (const QString &name : logs.entryList({QStringLiteral("cups-pdf*")}, QDir::Files)) {
        QFile log(logs.filePath(name));
        if (log.open(QIODevice::ReadOnly))
            all += name + QStringLiteral(":\n") + QString::fromLocal8Bit(log.readAll());
    }
    return all;
}

QString PrivatePrintServer::describe() const
{
    QString jobs;
    const QString asked = run(QStringLiteral("lpstat"),
                              {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-l"),
                               QStringLiteral("-o")},
                              &jobs);
    QString queue;
    run(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-p")}, &queue);
    const QStringList files = QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden);
    return QStringLiteral("queue:\n%1\njobs (every state):\n%2%3\nfiles in %4: %5\n"
                          "server's log:\n%6\nbackend's log:\n%7")
        .arg(queue, jobs, asked, outputFolder(),
             files.isEmpty() ? QStringLiteral("none") : files.join(QStringLiteral(", ")),
             errorLog(), backendLog());
}

QString PrivatePrintServer::run(const QString &program, const QStringList &arguments,
                                QString *output) const
{
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin")});
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed (scripts/install-deps.sh)");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.start(path, arguments);
    const bool finished = process.waitForFinished(30000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2: %3 %4")
            .arg(program, arguments.join(QLatin1Char(' ')), process.errorString(),
                 QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

QStringList PrivatePrintServer::unfinishedJobs() const
{
    QString listed;
    if (const QString error = run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &listed);
        !error.isEmpty())
        return {error};
    return listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString PrivatePrintServer::lpadmin(const QStringList &arguments)
{
    return run(QStringLiteral("lpadmin"), arguments);
}

QString PrivatePrintServer::runCupsd()
{
    const QDir dir(m_dir.path());
    QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (cupsd.isEmpty())
        cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                               {QStringLiteral("/usr/sbin")});
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                          dir.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                          dir.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd.waitForStarted(10000))
        return QStringLiteral("cupsd does not start: ") + m_cupsd.errorString();
    m_pid = m_cupsd.processId();
    if (!QTest::qWaitFor([this] { return QFileInfo::exists(socketPath()); }, 20000))
        return QStringLiteral("cupsd does not listen: ") + QString::fromLocal8Bit(m_cupsd.readAll())
               + errorLog();
    return {};
}

QString PrivatePrintServer::restart()
{
    if (m_cupsd.state() != QProcess::NotRunning)
        return QStringLiteral("cupsd still runs");
    // The socket a killed server leaves behind would be taken for the new one's.
    QFile::remove(socketPath());
    return runCupsd();
}

QString PrivatePrintServer::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    for (const char *tool : {"cupsd", "lpadmin"}) {
        const QString name = QString::fromLatin1(tool);
        if (QStandardPaths::findExecutable(name).isEmpty()
            && QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin")}).isEmpty())
            return name + QStringLiteral(" is not installed (scripts/install-deps.sh)");
    }
    if (!QFileInfo::exists(Backend) || !QFileInfo::exists(Ppd))
        return QStringLiteral("cups-pdf is not installed (scripts/install-deps.sh)");

    const QDir dir(m_dir.path());
    // The filters run as the user lp: the folders they write into are open to all, and the
    // temporary folder itself is open to walk through.
    if (chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0)
        return QStringLiteral("cannot open the temporary folder");
    for (const char *sub : {"spool", "cache", "state", "tmp", "log", "ppd", "out", "pdfspool"}) {
        const QString path = dir.filePath(QString::fromLatin1(sub));
        if (!dir.mkpath(path))
            return QStringLiteral("cannot make ") + path;
        const bool shared = QByteArrayView(sub) != "state" && QByteArrayView(sub) != "ppd";
        if (shared && chmod(QFile::encodeName(path).constData(), 01777) != 0)
            return QStringLiteral("cannot open ") + path;
    }

    const QString conf = QStringLiteral("Listen %1\n"
                                        "LogLevel warn\n"
                                        "DefaultAuthType None\n"
                                        "WebInterface No\n"
                                        "Browsing No\n"
                                        // Queues and jobs on disk at once, as they would be
                                        // found by a server that restarts after a crash.
                                        "DirtyCleanInterval 0\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n"
                                        "<Policy default>\n  <Limit All>\n"
                                        "    Order allow,deny\n    Allow all\n"
                                        "  </Limit>\n</Policy>\n")
                             .arg(socketPath());
    const QString files = QStringLiteral("ServerRoot %1\n"
                                         "RequestRoot %1/spool\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "TempDir %1/tmp\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "SystemGroup root\n")
                              .arg(dir.path());
    // The pages, the backend's spool files and its log stay in this folder: Out without ${USER}
    // or ${HOME}, so that no two servers ever write into, make or remove the same folder.
    const QString backend = QStringLiteral("Out %1\n"
                                           "Spool %2\n"
                                           "Log %3\n"
                                           "AnonDirName %1\n"
                                           "Grp root\n"
                                           "LogType 7\n")
                                .arg(dir.filePath(QStringLiteral("out")),
                                     dir.filePath(QStringLiteral("pdfspool")),
                                     dir.filePath(QStringLiteral("log")));
    if (!write(dir.filePath(QStringLiteral("cupsd.conf")), conf)
        || !write(dir.filePath(QStringLiteral("cups-files.conf")), files))
        return QStringLiteral("cannot write the configuration");
    if (!write(m_backendSettings, backend))
        return QStringLiteral("cannot write ") + m_backendSettings;

    if (QString e = runCupsd(); !e.isEmpty())
        return e;

    if (QString e = lpadmin({QStringLiteral("-p"), QStringLiteral("pdf"), QStringLiteral("-E"),
                             QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + m_deviceName,
                             QStringLiteral("-P"), Ppd});
        !e.isEmpty())
        return e;
    return lpadmin({QStringLiteral("-d"), QStringLiteral("pdf")});
}
