#include "shell/licencenotice.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> licenceNotice(const QString &programFolder)
{
    const QDir folder(programFolder);
    for (const QString &candidate : {QStringLiteral("licences/LISEZMOI.txt"),
                                     QStringLiteral("../../share/doc/norvane/copyright")}) {
        const QFileInfo notice(folder.filePath(candidate));
        if (notice.isFile())
            return QDir::cleanPath(notice.absoluteFilePath());
    }
    return std::nullopt;
}
