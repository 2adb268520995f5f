#include "datafiles/engine/datafile.h"

#include "datafiles/engine/datafilereader.h"
#include "engine/programdir.h"

#include <QStringDecoder>
#include <QVarLengthArray>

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

char16_t windows1252(char encoded)
{
    const auto byte = static_cast<unsigned char>(encoded);
    return (byte >= 0x80 && byte < 0xA0) ? Windows1252High[byte - 0x80] : char16_t(byte);
}

// The longest a UTF-8 character gets, in bytes.
constexpr qsizetype MaxUtf8Bytes = 4;

// What ends the text of a line that was cut.
constexpr QChar CutMark(0x2026);

DataFile readAll(DataFileReader reader)
{
    while (!reader.atEnd())
        reader.readLine();
    return reader.finish();
}

} // namespace

DataFile DataFile::fromBytes(QByteArray bytes)
{
    return readAll(DataFileReader(std::move(bytes)));
}

DataFile DataFile::read(const QString &directory, const QString &fileName)
{
    return readAll(DataFileReader::open(directory, fileName));
}

DataFile DataFile::readProgramFile(const QString &fileName)
{
    return read(programDirectory(), fileName);
}

const char *DataFile::bytesOf(const Line &line) const
{
    // An empty line may point past the last block.
    if (line.size == 0)
        return nullptr;
    return m_blocks[line.start / BlockStride].constData() + line.start % BlockStride;
}

QString DataFile::decode(const Line &line, qsizetype size) const
{
    const char *bytes = bytesOf(line);
    if (line.narrow)
        return QString::fromLatin1(bytes, size);
    if (isUtf16()) {
        QStringView text(reinterpret_cast<const char16_t *>(bytes), size / 2);
        // A mark that begins a line is dropped, as it is from a line of a UTF-8 file.
        if (text.startsWith(QChar(QChar::ByteOrderMark)))
            text = text.sliced(1);
        return text.toString();
    }
    if (m_encoding != Encoding::Windows1252)
        return QString::fromUtf8(bytes, size);
    QString result(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = windows1252(bytes[i]);
    return result;
}

QString DataFile::text(int line) const
{
    Q_ASSERT(line >= 0 && line < m_count);
    const Line &kept = this->line(line);
    QString text = decode(kept, kept.size);
    if (kept.cut)
        text += CutMark;
    return text;
}

bool DataFile::startsWith(int line, QStringView prefix) const
{
    Q_ASSERT(line >= 0 && line < m_count);
    const Line &kept = this->line(line);
    if (prefix.isEmpty())
        return true;
    if (kept.size == 0)
        return false;
    // Most lines differ from the prefix at their first character: an ASCII one is the line's
    // first byte (or unit) as it is, unless a byte-order mark (dropped from the text) begins
    // the line.
    const char *const bytes = bytesOf(kept);
    const char16_t first = prefix.front().unicode();
    if (first < 0x80) {
        char16_t unit;
        if (inUnits(kept))
            std::memcpy(&unit, bytes, sizeof unit);
        else
            unit = static_cast<unsigned char>(bytes[0]);
        if (unit != first && unit != QChar::ByteOrderMark && unit != 0xEF)
            return false;
    }
    // The start of the line is decoded where it is, or into a buffer of the stack: every entry
    // of a list is compared so.
    if (kept.narrow)
        return QLatin1StringView(bytes, kept.size).startsWith(prefix);
    if (isUtf16()) {
        QStringView text(reinterpret_cast<const char16_t *>(bytes), kept.size / 2);
        if (text.startsWith(QChar(QChar::ByteOrderMark)))
            text = text.sliced(1);
        return text.startsWith(prefix);
    }
    // Each character takes at least one byte and one UTF-16 unit takes at most four bytes, so
    // this much of the line holds the whole prefix if the line has it; a mark that begins the
    // line is one character more.
    const qsizetype needed = m_encoding == Encoding::Utf8 ? (prefix.size() + 1) * MaxUtf8Bytes
                                                          : prefix.size();
    const qsizetype size = qMin<qsizetype>(kept.size, needed);
    QVarLengthArray<QChar, 64> start(size + 1);
    QChar *end = start.data();
    if (m_encoding == Encoding::Utf8) {
        QStringDecoder utf8(QStringConverter::Utf8);
        end = utf8.appendToBuffer(end, QByteArrayView(bytes, size));
    } else {
        for (qsizetype i = 0; i < size; ++i)
            *end++ = QChar(windows1252(bytes[i]));
    }
    return QStringView(start.data(), end).startsWith(prefix);
}

bool DataFile::startsWith(int line, char ascii) const
{
    Q_ASSERT(line >= 0 && line < m_count);
    const Line &kept = this->line(line);
    if (kept.size == 0)
        return false;
    const char *bytes = bytesOf(kept);
    if (!inUnits(kept))
        return bytes[0] == ascii;
    char16_t first;
    std::memcpy(&first, bytes, sizeof first);
    return first == char16_t(static_cast<unsigned char>(ascii));
}

QStringList DataFile::lines() const
{
    QStringList result;
    result.reserve(m_count);
    for (int i = 0; i < lineCount(); ++i)
        result.append(text(i));
    return result;
}

void DataFile::truncate(int lines)
{
    if (lines >= m_count)
        return;
    m_count = qMax(lines, 0);
    // The last chunk stays, even empty: a list that gives back each comment line it reads takes
    // no chunk anew for the next.
    const size_t chunks = size_t(qMax(1, (m_count + ChunkLines - 1) / ChunkLines));
    if (m_chunks.size() > chunks)
        m_chunks.resize(chunks);
    m_chunks.back().resize(size_t(m_count - (int(m_chunks.size()) - 1) * ChunkLines));
}

qsizetype DataFile::keptEnd(size_t block, int lines) const
{
    if (lines <= 0)
        return 0;
    const Line &last = line(lines - 1);
    return last.start / BlockStride == qsizetype(block) ? last.start % BlockStride + last.size : 0;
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
