#include "tests/common/privateenvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace testing_support {

void usePrivateEnvironment()
{
    // Kept until the process ends: whatever was started from it (a print server, a file dialog's
    // watcher) may still write there until then.
    static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("norvane-test-XXXXXX")));
    if (!dir.isValid())
        qFatal("no temporary folder for the test's own environment");
    const QDir root(dir.path());
    root.mkpath(QStringLiteral("home"));
    root.mkpath(QStringLiteral("runtime"));
    // Qt and the sound library want the runtime folder to be the user's alone.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("runtime"))));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    // A sound server named but never started: the sound library neither reaches a server of the
    // machine's nor starts one of its own, and the program meets "no audio device", as the tests
    // expect.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(root.filePath(QStringLiteral("none"))));
}

} // namespace testing_support
