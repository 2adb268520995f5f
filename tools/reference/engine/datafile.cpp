#include "tools/reference/engine/datafile.h"

#include "engine/programdir.h"
#include "tools/reference/engine/datafilereader.h"

#include <cstring>
#include <limits>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes that code page leaves
// undefined keep their Latin-1 (control character) value, as Windows itself decodes them.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The longest a UTF-8 character gets, in bytes.
constexpr qsizetype MaxUtf8Bytes = 4;

// What ends the text of a line that was cut.
constexpr QChar CutMark(0x2026);

// The first blocks are small, so that a short file takes little; they double up to half the
// stride, so that the place just past a full block is still in that block's stride (an empty
// line may start there).
constexpr qsizetype FirstBlockSize = 16 * 1024;
constexpr qsizetype MaxBlockSize = 512 * 1024;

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

char *DataFile::bytesOf(const Line &line)
{
    if (line.size == 0)
        return nullptr;
    return m_blocks[line.start / BlockStride].data() + line.start % BlockStride;
}

QString DataFile::decode(const Line &line, qsizetype size) const
{
    const char *bytes = bytesOf(line);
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
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? Windows1252High[byte - 0x80] : char16_t(byte);
    }
    return result;
}

QString DataFile::text(int line) const
{
    const Line &kept = m_lines.at(size_t(line));
    QString text = decode(kept, kept.size);
    if (kept.cut)
        text += CutMark;
    return text;
}

bool DataFile::startsWith(int line, QStringView prefix) const
{
    const Line &kept = m_lines.at(size_t(line));
    // Each character takes at least one byte and one UTF-16 unit takes at most four bytes, so
    // this much of the line holds the whole prefix if the line has it; a mark that begins a
    // UTF-16 line is one unit more.
    qsizetype needed = prefix.size();
    if (isUtf16())
        needed = 2 * (prefix.size() + 1);
    else if (m_encoding == Encoding::Utf8)
        needed = prefix.size() * MaxUtf8Bytes;
    return decode(kept, qMin<qsizetype>(kept.size, needed)).startsWith(prefix);
}

bool DataFile::startsWith(int line, char ascii) const
{
    const Line &kept = m_lines.at(size_t(line));
    if (kept.size == 0)
        return false;
    const char *bytes = bytesOf(kept);
    if (!isUtf16())
        return bytes[0] == ascii;
    char16_t first;
    std::memcpy(&first, bytes, sizeof first);
    return first == char16_t(static_cast<unsigned char>(ascii));
}

QStringList DataFile::lines() const
{
    QStringList result;
    result.reserve(lineCount());
    for (int i = 0; i < lineCount(); ++i)
        result.append(text(i));
    return result;
}

void DataFile::beginLine()
{
    m_lines.push_back(Line{quint32(qsizetype(m_block) * BlockStride + m_at), 0, false});
}

void DataFile::append(const char *bytes, qsizetype size)
{
    static_assert(MaxBlockSize < BlockStride && MaxLineBytes <= FirstBlockSize);
    static_assert(MaxLineBytes <= std::numeric_limits<quint16>::max());
    if (size <= 0)
        return;
    Line &line = m_lines.back();
    if (m_blocks.empty() || m_at + size > m_blocks[m_block].size()) {
        // The line goes whole into the next block, what it has so far first. A block given back
        // by truncate() is taken again.
        const size_t next = m_blocks.empty() ? 0 : m_block + 1;
        if (next == m_blocks.size()) {
            const qsizetype grown = FirstBlockSize << qMin<size_t>(next, 5);
            m_blocks.emplace_back(qMin(grown, MaxBlockSize), Qt::Uninitialized);
        }
        if (line.size > 0)
            std::memmove(m_blocks[next].data(), bytesOf(line), size_t(line.size));
        m_block = next;
        m_at = line.size;
        line.start = quint32(qsizetype(m_block) * BlockStride);
    }
    std::memcpy(m_blocks[m_block].data() + m_at, bytes, size_t(size));
    m_at += size;
    line.size = quint16(line.size + size);
}

void DataFile::truncate(int lines)
{
    if (lines >= lineCount())
        return;
    m_lines.resize(size_t(lines));
    if (m_lines.empty()) {
        m_block = 0;
        m_at = 0;
        return;
    }
    const Line &last = m_lines.back();
    m_block = last.start / BlockStride;
    m_at = last.start % BlockStride + last.size;
}

void DataFile::trim()
{
    if (m_blocks.empty())
        return;
    // Blocks past the cursor hold no kept line.
    m_blocks.resize(m_block + 1);
    QByteArray &last = m_blocks.back();
    if (m_at < last.size()) {
        last.resize(m_at);
        last.squeeze();
    }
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
