#include "tools/reference/engine/datafilereader.h"

#include "engine/programdir.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cstring>

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
constexpr char Utf16LittleEndianBom[] = "\xFF\xFE";
constexpr char Utf16BigEndianBom[] = "\xFE\xFF";

// Units are handled in blocks of this many: a loop of a fixed count with no branch is one the
// compiler turns into vector code, many units at a time.
constexpr qsizetype UnitBlock = 64;

// Puts the units in this machine's byte order if they are in the other one; whether any of them
// is a surrogate.
template<bool Swap>
bool toNativeOrder(char16_t *units, qsizetype count)
{
    char16_t surrogates = 0; // as wide as a unit, so that as many are looked at a time
    for (qsizetype i = 0; i < count; ++i) {
        char16_t unit = units[i];
        if constexpr (Swap) {
            unit = char16_t((unit << 8) | (unit >> 8));
            units[i] = unit;
        }
        surrogates |= char16_t((unit & 0xF800) == 0xD800);
    }
    return surrogates != 0;
}

// The same over every unit, in blocks.
template<bool Swap>
bool toNativeOrderInBlocks(char16_t *units, qsizetype count)
{
    bool surrogates = false;
    qsizetype at = 0;
    for (; at + UnitBlock <= count; at += UnitBlock)
        surrogates |= toNativeOrder<Swap>(units + at, UnitBlock);
    surrogates |= toNativeOrder<Swap>(units + at, count - at);
    return surrogates;
}

// A lone surrogate becomes U+FFFD, as a damaged character of a UTF-8 file does.
void replaceLoneSurrogates(char16_t *units, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (QChar::isHighSurrogate(units[i]) && i + 1 < count && QChar::isLowSurrogate(units[i + 1]))
            ++i;
        else if (QChar::isSurrogate(units[i]))
            units[i] = QChar::ReplacementCharacter;
    }
}

// Lines are searched in shorter blocks: a line is some tens of units long.
constexpr qsizetype LineBlock = 16;

// Whether a block of units holds one below 14, as CR and LF are.
bool hasControlBelowCr(const char16_t *units)
{
    char16_t found = 0;
    for (qsizetype i = 0; i < LineBlock; ++i)
        found |= char16_t(units[i] <= u'\r');
    return found != 0;
}

// Where the first CR or LF from the position on is, or the end when there is none. The units
// are looked at one by one only in the blocks that may hold one.
qsizetype utf16LineEnd(const char16_t *units, qsizetype position, qsizetype end)
{
    qsizetype at = position;
    while (at < end) {
        if (at + LineBlock <= end && !hasControlBelowCr(units + at)) {
            at += LineBlock;
            continue;
        }
        for (const qsizetype blockEnd = qMin(end, at + LineBlock); at < blockEnd; ++at) {
            if (units[at] == u'\n' || units[at] == u'\r')
                return at;
        }
    }
    return end;
}

// A line end is searched in stretches that grow from a short one: a line is searched little
// beyond its end, whatever its kind, and a file whose lines all end with a lone CR is not
// searched to the end of its step for an LF at every line.
constexpr qsizetype FirstStretch = 256;
constexpr qsizetype MaxStretch = 64 * 1024;

// A byte that continues a UTF-8 character (10xxxxxx).
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 character that this byte begins takes (1 for a byte that begins
// none: validation tells those apart).
qsizetype utf8Length(char first)
{
    const auto byte = static_cast<unsigned char>(first);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

} // namespace

DataFileReader::DataFileReader() = default;
DataFileReader::~DataFileReader() = default;
DataFileReader::DataFileReader(DataFileReader &&other) noexcept = default;
DataFileReader &DataFileReader::operator=(DataFileReader &&other) noexcept = default;

DataFileReader::DataFileReader(QByteArray bytes, qsizetype step)
    : m_step(qMax<qsizetype>(1, step))
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_device = std::move(buffer);
}

DataFileReader DataFileReader::open(const QString &directory, const QString &fileName)
{
    const std::optional<QString> path = findFileNoCase(directory, fileName);
    if (!path)
        return {};
    // Only plain files: a folder gives nothing to read, and a pipe or a device in the file's
    // place could block the window or never end.
    const QFileInfo info(*path);
    if (!info.isFile() || info.size() > DataFile::MaxSize)
        return {};
    auto file = std::make_unique<QFile>(*path);
    if (!file->open(QIODevice::ReadOnly))
        return {};
    DataFileReader reader;
    reader.m_device = std::move(file);
    return reader;
}

bool DataFileReader::atEnd()
{
    return !fill();
}

int DataFileReader::readLine()
{
    const int index = m_file.lineCount();
    m_file.beginLine();
    while (fill()) {
        if (isUtf16() ? readUnits() : readBytes())
            break;
    }
    endLine();
    return index;
}

void DataFileReader::dropLines(int from)
{
    m_file.truncate(from);
}

DataFile DataFileReader::finish()
{
    if (m_failed)
        return {};
    m_file.trim();
    return std::move(m_file);
}

qint64 DataFileReader::readInto(char *to, qsizetype most)
{
    const qint64 got = m_device->read(to, most);
    if (got < 0) {
        m_failed = true;
        return -1;
    }
    if (got == 0) {
        m_deviceAtEnd = true;
        // A character that the last step began and the file does not finish is no UTF-8.
        if (m_utf8Assumed)
            settleUtf8(m_utf8TailSize == 0);
        return 0;
    }
    // Some files report no size (those of /proc): they are read up to the limit.
    m_read += got;
    if (m_read > DataFile::MaxSize) {
        m_failed = true;
        return -1;
    }
    return got;
}

void DataFileReader::start()
{
    m_started = true;
    m_stretch = FirstStretch;
    if (!m_device) {
        m_deviceAtEnd = true;
        return;
    }
    // Room for a step and for the odd byte that a UTF-16 step may carry over.
    m_buffer = QByteArray(m_step + 4, Qt::Uninitialized);

    // The first bytes say how the file was saved: they are read until there are three, or the
    // file ends.
    qsizetype have = 0;
    while (have < 3 && !m_deviceAtEnd && !m_failed) {
        const qint64 got = readInto(m_buffer.data() + have, qMin(m_step, m_buffer.size() - have));
        have += qMax<qint64>(got, 0);
    }
    if (m_failed)
        return;
    const QByteArrayView first(m_buffer.constData(), have);
    if (first.startsWith(Utf16LittleEndianBom) || first.startsWith(Utf16BigEndianBom)) {
        const bool little = first.startsWith(Utf16LittleEndianBom);
        m_file.m_encoding = little ? DataFile::Encoding::Utf16LittleEndian
                                   : DataFile::Encoding::Utf16BigEndian;
        m_swap = little != (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
        takeUnits(2, have);
        return;
    }
    m_file.m_encoding = DataFile::Encoding::Utf8;
    m_at = 0;
    m_end = have;
    if (first.startsWith(Utf8Bom)) {
        // The mark says how the file was saved, even if a later edit spoiled some bytes.
        m_at = 3;
        return;
    }
    m_utf8Assumed = true;
    checkUtf8(m_buffer.constData(), have);
    if (m_deviceAtEnd && m_utf8Assumed)
        settleUtf8(m_utf8TailSize == 0);
}

bool DataFileReader::fill()
{
    if (!m_started)
        start();
    for (;;) {
        if (m_skipLf && m_at < m_end) {
            if (isUtf16() ? units()[m_at] == u'\n' : m_buffer.at(m_at) == '\n')
                ++m_at;
            m_skipLf = false;
            continue;
        }
        if (m_at < m_end)
            return true;
        if (m_deviceAtEnd || m_failed)
            return false;
        readStep();
    }
}

void DataFileReader::readStep()
{
    m_at = m_end = 0;
    if (!isUtf16()) {
        const qint64 got = readInto(m_buffer.data(), m_step);
        if (got > 0) {
            m_end = got;
            checkUtf8(m_buffer.constData(), got);
        }
        return;
    }
    qsizetype have = 0;
    if (m_hasOddByte) {
        m_buffer[0] = m_oddByte;
        m_hasOddByte = false;
        have = 1;
    }
    const qint64 got = readInto(m_buffer.data() + have, m_step);
    if (got < 0)
        return;
    if (got == 0 && have == 1) {
        // A last odd byte is no whole unit: U+FFFD, as in a damaged UTF-8 file.
        units()[0] = QChar::ReplacementCharacter;
        m_end = 1;
        m_stepHasSurrogate = false;
        return;
    }
    takeUnits(0, have + got);
}

void DataFileReader::takeUnits(qsizetype from, qsizetype to)
{
    const qsizetype whole = (to - from) / 2;
    m_hasOddByte = (to - from) % 2 != 0;
    if (m_hasOddByte)
        m_oddByte = m_buffer.at(to - 1);
    char16_t *const begin = units() + from / 2;
    m_stepHasSurrogate = m_swap ? toNativeOrderInBlocks<true>(begin, whole)
                                : toNativeOrderInBlocks<false>(begin, whole);
    m_at = from / 2;
    m_end = m_at + whole;
}

void DataFileReader::checkUtf8(const char *bytes, qsizetype size)
{
    if (!m_utf8Assumed)
        return;
    qsizetype from = 0;
    if (m_utf8TailSize > 0) {
        // The character that the last step cut in two, finished with the first bytes of this one.
        const qsizetype length = utf8Length(m_utf8Tail[0]);
        while (m_utf8TailSize < length && from < size)
            m_utf8Tail[m_utf8TailSize++] = bytes[from++];
        if (m_utf8TailSize < length)
            return;
        m_utf8TailSize = 0;
        if (!QByteArrayView(m_utf8Tail, length).isValidUtf8()) {
            settleUtf8(false);
            return;
        }
    }
    // A character that this step cuts in two waits for the next one.
    qsizetype end = size;
    for (qsizetype back = 1; back <= 3 && size - back >= from; ++back) {
        const char byte = bytes[size - back];
        if (continuesCharacter(byte))
            continue;
        if (utf8Length(byte) > back)
            end = size - back;
        break;
    }
    if (!QByteArrayView(bytes + from, end - from).isValidUtf8()) {
        settleUtf8(false);
        return;
    }
    m_utf8TailSize = size - end;
    std::memcpy(m_utf8Tail, bytes + end, size_t(m_utf8TailSize));
}

void DataFileReader::settleUtf8(bool valid)
{
    m_utf8Assumed = false;
    m_utf8TailSize = 0;
    if (!valid)
        m_file.m_encoding = DataFile::Encoding::Windows1252;
}

bool DataFileReader::readBytes()
{
    const char *const begin = m_buffer.constData() + m_at;
    const qsizetype rest = m_end - m_at;
    qsizetype length = rest;
    bool ended = false;
    for (qsizetype from = 0; from < rest;
         from += m_stretch, m_stretch = qMin(2 * m_stretch, MaxStretch)) {
        const char *const part = begin + from;
        const qsizetype partSize = qMin(m_stretch, rest - from);
        const auto *lf = static_cast<const char *>(std::memchr(part, '\n', size_t(partSize)));
        const qsizetype lfAt = lf ? lf - part : partSize;
        const auto *cr = static_cast<const char *>(std::memchr(part, '\r', size_t(lfAt)));
        if (!cr && !lf)
            continue;
        length = from + (cr ? cr - part : lfAt);
        ended = true;
        break;
    }
    keepBytes(begin, length);
    m_at += length;
    if (!ended)
        return false;
    const bool cr = m_buffer.at(m_at) == '\r';
    ++m_at;
    if (cr && m_at == m_end)
        m_skipLf = true;
    else if (cr && m_buffer.at(m_at) == '\n')
        ++m_at;
    return true;
}

bool DataFileReader::readUnits()
{
    const char16_t *const all = units();
    const qsizetype end = utf16LineEnd(all, m_at, m_end);
    keepUnits(all + m_at, end - m_at);
    m_at = end;
    if (end == m_end)
        return false;
    const bool cr = all[m_at] == u'\r';
    ++m_at;
    if (cr && m_at == m_end)
        m_skipLf = true;
    else if (cr && all[m_at] == u'\n')
        ++m_at;
    return true;
}

void DataFileReader::keepBytes(const char *bytes, qsizetype size)
{
    if (m_cut || size == 0)
        return;
    const DataFile::Line &line = m_file.m_lines.back();
    qsizetype keep = size;
    if (line.size + size > DataFile::MaxLineLength) {
        // Long enough to be cut: its characters are counted as UTF-8 counts them (every byte but
        // those that continue a character), whatever the file proves to be. In Windows-1252,
        // where every byte is a character, that keeps as many characters at least.
        const char *const kept = m_file.bytesOf(line);
        if (m_lineCharacters < 0) {
            m_lineCharacters = 0;
            for (qsizetype i = 0; i < line.size; ++i)
                m_lineCharacters += continuesCharacter(kept[i]) ? 0 : 1;
        }
        // A mark that begins the line is no character of its text.
        char start[3];
        for (qsizetype i = 0; i < 3; ++i)
            start[i] = i < line.size ? kept[i] : bytes[i - line.size];
        const qsizetype most = DataFile::MaxLineLength
                               + (std::memcmp(start, Utf8Bom, 3) == 0 ? 1 : 0);
        keep = 0;
        for (; keep < size && line.size + keep < DataFile::MaxLineBytes; ++keep) {
            if (continuesCharacter(bytes[keep]))
                continue;
            if (m_lineCharacters == most)
                break;
            ++m_lineCharacters;
        }
        m_cut = keep < size;
    }
    m_file.append(bytes, keep);
}

void DataFileReader::keepUnits(const char16_t *from, qsizetype count)
{
    if (m_cut || count == 0)
        return;
    const DataFile::Line &line = m_file.m_lines.back();
    const qsizetype kept = line.size / 2;
    qsizetype keep = count;
    if (kept + count > DataFile::MaxLineLength) {
        const auto *const keptUnits = reinterpret_cast<const char16_t *>(m_file.bytesOf(line));
        // A mark that begins the line is no character of its text.
        const char16_t first = kept > 0 ? keptUnits[0] : from[0];
        const qsizetype most = DataFile::MaxLineLength + (first == QChar::ByteOrderMark ? 1 : 0);
        keep = qBound<qsizetype>(0, most - kept, count);
        // A surrogate pair is not cut in two.
        if (keep < count) {
            const char16_t last = keep > 0 ? from[keep - 1] : kept > 0 ? keptUnits[kept - 1] : 0;
            if (QChar::isHighSurrogate(last) && QChar::isLowSurrogate(from[keep]))
                ++keep;
        }
        m_cut = keep < count;
    }
    if (m_stepHasSurrogate && keep > 0)
        m_lineHasSurrogate = true;
    m_file.append(reinterpret_cast<const char *>(from), 2 * keep);
}

void DataFileReader::endLine()
{
    DataFile::Line &line = m_file.m_lines.back();
    line.cut = m_cut;
    if (m_lineHasSurrogate)
        replaceLoneSurrogates(reinterpret_cast<char16_t *>(m_file.bytesOf(line)), line.size / 2);
    m_cut = false;
    m_lineCharacters = -1;
    m_stretch = FirstStretch;
    m_lineHasSurrogate = false;
}
