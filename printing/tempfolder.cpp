#include "printing/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace tempfolder {

namespace {

Q_LOGGING_CATEGORY(tempLog, "norvane.temp")

#if defined(Q_OS_WIN)
// The system reads TMP first, then TEMP.
const char *const Variables[] = {"TMP", "TEMP"};
#else
const char *const Variables[] = {"TMPDIR"};
#endif

bool takesFiles(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

// What the environment names as the temporary folder, and under which name.
QString named(QString *variable)
{
    for (const char *name : Variables) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            *variable = QString::fromLatin1(name);
            return value;
        }
    }
    *variable = QString::fromLatin1(Variables[0]);
#if defined(Q_OS_WIN)
    return QDir::tempPath();
#else
    return QStringLiteral("/tmp"); // Qt's own choice when none is named
#endif
}

} // namespace

QString makeUsable()
{
    const QString inUse = QDir::tempPath();
    if (takesFiles(inUse))
        return inUse;
    QString variable;
    const QString given = QDir::toNativeSeparators(named(&variable));

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
#if defined(Q_OS_WIN)
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    const QString usual = local.isEmpty() ? QString()
                                          : QDir(local).filePath(QStringLiteral("Temp"));
#else
    const QString usual = QStringLiteral("/tmp");
#endif
    for (const QString &folder : {usual, cache, QDir::homePath()}) {
        if (folder.isEmpty())
            continue;
        if (folder == cache)
            QDir().mkpath(folder);
        if (!takesFiles(folder))
            continue;
        const QByteArray value = QFile::encodeName(QDir::toNativeSeparators(folder));
        for (const char *name : Variables)
            qputenv(name, value);
        qCWarning(tempLog, "%s",
                  qUtf8Printable(QStringLiteral("Dossier des fichiers temporaires «\u00a0%1\u00a0» "
                                                "(%2) introuvable ou fermé à l'écriture\u00a0: "
                                                "«\u00a0%3\u00a0» est pris à sa place.")
                                     .arg(given, variable, QDir::toNativeSeparators(folder))));
        return QDir::tempPath();
    }
    qCWarning(tempLog, "%s",
              qUtf8Printable(QStringLiteral("Dossier des fichiers temporaires «\u00a0%1\u00a0» "
                                            "(%2) introuvable ou fermé à l'écriture, et aucun "
                                            "autre ne convient.")
                                 .arg(given, variable)));
    return {};
}

} // namespace tempfolder
