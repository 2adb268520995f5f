#include "tests/datafiles/datadir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace reference_test {

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : QChar(QChar::ByteOrderMark) + text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

QByteArray fileBytes(const QStringList &lines, Saved saved, const QByteArray &lineEnd)
{
    if (saved == Saved::Utf16LittleEndian || saved == Saved::Utf16BigEndian) {
        QString text;
        for (const QString &line : lines)
            text += line + QString::fromLatin1(lineEnd);
        return utf16(text, saved == Saved::Utf16BigEndian);
    }
    QByteArray bytes = saved == Saved::Utf8WithBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString &line : lines) {
        if (saved == Saved::Windows1252) {
            // The fixtures use Latin-1 letters only, which Windows-1252 writes the same way.
            for (const QChar c : line)
                EXPECT_LT(c.unicode(), 0x100) << "not a Latin-1 fixture: " << line.toStdString();
            bytes += line.toLatin1();
        } else {
            bytes += line.toUtf8();
        }
        bytes += lineEnd;
    }
    return bytes;
}

void DataDir::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace reference_test
