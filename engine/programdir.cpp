#include "engine/programdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
}

std::optional<QString> findFileNoCase(const QString &directory, const QString &fileName)
{
    const QDir dir(directory);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return std::nullopt;
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                              | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return std::nullopt;
}

std::optional<QString> findProgramFile(const QString &fileName)
{
    return findFileNoCase(programDirectory(), fileName);
}
