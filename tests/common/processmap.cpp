#include "tests/common/processmap.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace testing_support {

bool mapped(const QString &fileNameStart)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0 && QString::fromUtf8(line.mid(slash + 1)).startsWith(fileNameStart))
            return true;
    }
    return false;
}

} // namespace testing_support
