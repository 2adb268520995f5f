#include "tests/common/typography.h"

namespace testing_support {

namespace {

bool breakableSpace(QChar c)
{
    return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F);
}

QString around(const QString &text, qsizetype at)
{
    const qsizetype from = qMax<qsizetype>(0, at - 12);
    return QStringLiteral("…") + text.mid(from, at - from + 12).replace(u'\n', u'⏎')
           + QStringLiteral("…");
}

} // namespace

QStringList frenchTypographyFaults(const QString &text)
{
    QStringList faults;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool spacedBefore = c == u':' || c == u';' || c == u'?' || c == u'!' || c == u'»';
        if (spacedBefore && i > 0 && breakableSpace(text.at(i - 1)))
            faults.append(around(text, i));
        if (c == u'«' && i + 1 < text.size() && breakableSpace(text.at(i + 1)))
            faults.append(around(text, i));
    }
    return faults;
}

} // namespace testing_support
