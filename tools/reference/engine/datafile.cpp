#include "tools/reference/engine/datafile.h"

#include "engine/programdir.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes that code page leaves
// undefined keep their Latin-1 (control character) value, as Windows itself decodes them.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
constexpr char Utf16LittleEndianBom[] = "\xFF\xFE";
constexpr char Utf16BigEndianBom[] = "\xFE\xFF";

// UTF-16 re-encoded as UTF-8, so that lines are found and decoded as in every other file.
// Done in steps, so that the file never exists a second time as one whole QString. A lone
// surrogate or a last odd byte becomes U+FFFD, as in a damaged UTF-8 file.
QByteArray utf16ToUtf8(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    // Stateless: the steps are even, so only an odd last byte is left over, and it becomes U+FFFD.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QByteArray utf8;
    utf8.reserve(bytes.size() / 2);       // the size of a text in ASCII letters
    constexpr qsizetype Step = 64 * 1024; // even: no step splits a UTF-16 unit
    QString pending;                      // a high surrogate whose low half is in the next step
    for (qsizetype at = 0; at < bytes.size(); at += Step) {
        QString text = pending + decoder.decode(bytes.sliced(at, qMin(Step, bytes.size() - at)));
        pending.clear();
        if (at + Step < bytes.size() && !text.isEmpty() && text.back().isHighSurrogate()) {
            pending = text.back();
            text.chop(1);
        }
        // Qt would write a lone surrogate as "?", which reads as text of the file.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        utf8 += text.toUtf8();
    }
    return utf8;
}

// The longest stretch searched at once for a line end. A line ended by a lone CR is searched for
// an LF to the end of its stretch, so that much past its end at most; a long line is searched in
// few steps as the stretches double.
constexpr qsizetype MaxStretch = 64 * 1024;

// The longest a UTF-8 character gets, in bytes.
constexpr qsizetype MaxUtf8Bytes = 4;

} // namespace

DataFile DataFile::fromBytes(QByteArray bytes)
{
    DataFile file;
    if (bytes.startsWith(Utf16LittleEndianBom) || bytes.startsWith(Utf16BigEndianBom)) {
        const bool little = bytes.startsWith(Utf16LittleEndianBom);
        file.m_encoding = little ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        file.m_bytes = utf16ToUtf8(QByteArrayView(bytes).sliced(2),
                                   little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return file;
    }
    if (bytes.startsWith(Utf8Bom)) {
        // The mark says how the file was saved, even if a later edit spoiled some bytes.
        bytes.remove(0, 3);
        file.m_encoding = Encoding::Utf8;
    } else {
        file.m_encoding = QByteArrayView(bytes).isValidUtf8() ? Encoding::Utf8
                                                              : Encoding::Windows1252;
    }
    file.m_bytes = std::move(bytes);
    return file;
}

DataFile DataFile::read(const QString &directory, const QString &fileName)
{
    const std::optional<QString> path = findFileNoCase(directory, fileName);
    if (!path)
        return {};
    // Only plain files: a folder gives nothing to read, and a pipe or a device in the file's
    // place could block the window or never end.
    const QFileInfo info(*path);
    if (!info.isFile() || info.size() > MaxSize)
        return {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QByteArray bytes;
    // Some files report no size (those of /proc): read them in steps up to the limit.
    bytes.reserve(qMin(info.size(), MaxSize) + 1);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            return {};
        if (got == 0)
            break;
        if (bytes.size() + got > MaxSize)
            return {};
        bytes.append(buffer, got);
    }
    return fromBytes(std::move(bytes));
}

DataFile DataFile::readProgramFile(const QString &fileName)
{
    return read(programDirectory(), fileName);
}

DataFile::Line DataFile::lineAt(qsizetype position) const
{
    const qsizetype size = m_bytes.size();
    if (position >= size)
        return {size, 0, size};
    const char *const begin = m_bytes.constData() + position;
    const qsizetype rest = size - position;

    // The first CR or LF ends the line. Both are looked for in stretches that grow from a
    // short one: a line is searched little beyond its end, whatever its kind, and a file whose
    // lines all end with a lone CR is not searched to its end for an LF at every line.
    Line line;
    line.start = position;
    line.length = rest;
    line.next = size;
    qsizetype stretch = 256;
    for (qsizetype from = 0; from < rest; from += stretch, stretch = qMin(2 * stretch, MaxStretch)) {
        const char *const part = begin + from;
        const qsizetype partSize = qMin(stretch, rest - from);
        const auto *lf = static_cast<const char *>(std::memchr(part, '\n', size_t(partSize)));
        const qsizetype lfAt = lf ? lf - part : partSize;
        const auto *cr = static_cast<const char *>(std::memchr(part, '\r', size_t(lfAt)));
        if (!cr && !lf)
            continue;
        line.length = from + (cr ? cr - part : lfAt);
        const bool crlf = cr && line.length + 1 < rest && begin[line.length + 1] == '\n';
        line.next = position + line.length + (crlf ? 2 : 1);
        break;
    }
    return line;
}

QString DataFile::decode(qsizetype start, qsizetype length) const
{
    const char *bytes = m_bytes.constData() + start;
    if (m_encoding != Encoding::Windows1252)
        return QString::fromUtf8(bytes, length);
    QString result(length, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? Windows1252High[byte - 0x80] : char16_t(byte);
    }
    return result;
}

QString DataFile::text(const Line &line) const
{
    return decode(line.start, line.length);
}

bool DataFile::startsWith(const Line &line, QStringView prefix) const
{
    // Each character takes at least one byte and one UTF-16 unit takes at most four bytes, so
    // this much of the line holds the whole prefix if the line has it.
    const qsizetype needed = m_encoding != Encoding::Windows1252 ? prefix.size() * MaxUtf8Bytes
                                                                 : prefix.size();
    return decode(line.start, qMin(line.length, needed)).startsWith(prefix);
}

bool DataFile::startsWith(const Line &line, char ascii) const
{
    return line.length > 0 && m_bytes.at(line.start) == ascii;
}

QStringList DataFile::lines() const
{
    QStringList result;
    for (qsizetype position = 0; !atEnd(position);) {
        const Line line = lineAt(position);
        result.append(text(line));
        position = line.next;
    }
    return result;
}

// The digits grouped by three with no-break spaces, as French writes them: "100 000" stays
// whole at the end of a line.
static QString frenchNumber(int value)
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

QString entriesLeftOutNote(const QString &fileName, const QString &entries)
{
    return QStringLiteral("%1 est trop long\u00a0: la liste s'arrête à %2 %3 ou à %4 de lignes, la "
                          "suite du fichier n'est pas lue.")
        .arg(fileName, frenchNumber(DataFile::MaxEntries), entries,
             frenchNumber(DataFile::MaxLines));
}
