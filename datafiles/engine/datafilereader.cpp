#include "datafiles/engine/datafilereader.h"

#include "engine/programdir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSysInfo>

#include <cstring>

namespace {

// A list that comes out empty because its file could not be read says why in the log, as a
// module that is set aside does: the window itself shows an empty list, as it always has.
Q_LOGGING_CATEGORY(dataFileLog, "norvane.datafile")

void logSetAside(const QString &path, const QString &why)
{
    qCWarning(dataFileLog, "%s",
              qUtf8Printable(QStringLiteral("Fichier de données «\u00a0%1\u00a0» écarté\u00a0: "
                                            "%2\u00a0; sa liste est vide.")
                                 .arg(QDir::toNativeSeparators(path), why)));
}

QString tooLarge()
{
    return QStringLiteral("il dépasse %1\u00a0Mio").arg(DataFile::MaxSize / (1024 * 1024));
}

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
constexpr char Utf16LittleEndianBom[] = "\xFF\xFE";
constexpr char Utf16BigEndianBom[] = "\xFE\xFF";

// Units are handled in blocks of this many: a loop of a fixed count with no branch is one the
// compiler turns into vector code, many units at a time.
constexpr qsizetype UnitBlock = 64;

// What a look over units found: a surrogate, a unit beyond Latin-1.
struct UnitsSeen
{
    bool surrogate = false;
    bool beyondLatin1 = false;
};

// Puts the units in this machine's byte order if they are in the other one, and says what they
// hold.
template<bool Swap>
UnitsSeen toNativeOrder(char16_t *units, qsizetype count)
{
    // As wide as a unit, so that as many are looked at a time.
    char16_t surrogates = 0;
    char16_t high = 0;
    for (qsizetype i = 0; i < count; ++i) {
        char16_t unit = units[i];
        if constexpr (Swap) {
            unit = char16_t((unit << 8) | (unit >> 8));
            units[i] = unit;
        }
        surrogates |= char16_t((unit & 0xF800) == 0xD800);
        high |= char16_t(unit & 0xFF00);
    }
    return {surrogates != 0, high != 0};
}

// The same over every unit, in blocks.
template<bool Swap>
UnitsSeen toNativeOrderInBlocks(char16_t *units, qsizetype count)
{
    UnitsSeen seen;
    const auto add = [&seen](UnitsSeen block) {
        seen.surrogate = seen.surrogate || block.surrogate;
        seen.beyondLatin1 = seen.beyondLatin1 || block.beyondLatin1;
    };
    qsizetype at = 0;
    for (; at + UnitBlock <= count; at += UnitBlock)
        add(toNativeOrder<Swap>(units + at, UnitBlock));
    add(toNativeOrder<Swap>(units + at, count - at));
    return seen;
}

// Units that are all Latin-1, one byte each, in blocks as above: the two arrays are apart.
void toLatin1InBlock(char *__restrict to, const char16_t *__restrict from)
{
    for (qsizetype i = 0; i < UnitBlock; ++i)
        to[i] = char(from[i]);
}

void toLatin1(char *to, const char16_t *from, qsizetype count)
{
    qsizetype at = 0;
    for (; at + UnitBlock <= count; at += UnitBlock)
        toLatin1InBlock(to + at, from + at);
    for (; at < count; ++at)
        to[at] = char(from[at]);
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

// The blocks that the file is read into: the first one no larger than a short file, the next ones
// doubling up to half the stride. A block takes no more reading once it has less room than the
// least read.
constexpr qsizetype FirstBlockSize = 128 * 1024;
constexpr qsizetype MaxBlockSize = 1024 * 1024;
constexpr qsizetype LeastRead = 4 * 1024;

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
    if (!path) {
        logSetAside(QDir(directory).filePath(fileName), QStringLiteral("il est introuvable"));
        return {};
    }
    // Only plain files: a folder gives nothing to read, and a pipe or a device in the file's
    // place could block the window or never end.
    const QFileInfo info(*path);
    if (!info.isFile()) {
        logSetAside(*path, info.exists() ? QStringLiteral("ce n'est pas un fichier ordinaire")
                                         : QStringLiteral("son lien mène à un fichier absent"));
        return {};
    }
    if (info.size() > DataFile::MaxSize) {
        logSetAside(*path, tooLarge());
        return {};
    }
    auto file = std::make_unique<QFile>(*path);
    if (!file->open(QIODevice::ReadOnly)) {
        logSetAside(*path,
                    QStringLiteral("le système ne peut pas le lire (%1)").arg(file->errorString()));
        return {};
    }
    DataFileReader reader;
    reader.m_path = *path;
    reader.m_device = std::move(file);
    return reader;
}

void DataFileReader::dropLines(int from)
{
    m_file.truncate(from);
}

DataFile DataFileReader::finish()
{
    if (m_failed)
        return {};
    // The last block gives back what it holds past its last kept line.
    if (m_data) {
        QByteArray &block = m_file.m_blocks[m_block];
        block.resize(m_file.keptEnd(m_block, m_file.lineCount()));
        block.squeeze();
        m_data = nullptr;
    }
    return std::move(m_file);
}

qint64 DataFileReader::readInto(char *to, qsizetype most)
{
    const qint64 got = m_device->read(to, most);
    if (got < 0) {
        m_failed = true;
        if (!m_path.isEmpty())
            logSetAside(m_path,
                        QStringLiteral("sa lecture a échoué (%1)").arg(m_device->errorString()));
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
        if (!m_path.isEmpty())
            logSetAside(m_path, tooLarge());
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
    nextBlock(0);

    // The first bytes say how the file was saved: they are read until there are three, or the
    // file ends.
    qsizetype have = 0;
    while (have < 3 && !m_deviceAtEnd && !m_failed)
        have += qMax<qint64>(readInto(m_data + have, qMin(m_step, m_capacity - have)), 0);
    if (m_failed)
        return;
    const QByteArrayView first(m_data, have);
    if (first.startsWith(Utf16LittleEndianBom) || first.startsWith(Utf16BigEndianBom)) {
        const bool little = first.startsWith(Utf16LittleEndianBom);
        m_file.m_encoding = little ? DataFile::Encoding::Utf16LittleEndian
                                   : DataFile::Encoding::Utf16BigEndian;
        m_swap = little != (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
        m_scratch = QByteArray(m_step + 2, Qt::Uninitialized);
        std::memcpy(m_scratch.data(), m_data + 2, size_t(have - 2));
        takeUtf16Step(have - 2);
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
    checkUtf8(m_data, have);
    if (m_deviceAtEnd && m_utf8Assumed)
        settleUtf8(m_utf8TailSize == 0);
}

bool DataFileReader::refill()
{
    if (!m_started)
        start();
    for (;;) {
        if (m_skipLf && m_at < m_end) {
            if (inUnits() ? units()[m_at / 2] == u'\n' : m_data[m_at] == '\n')
                m_at += unitSize();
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

void DataFileReader::nextBlock(qsizetype keep)
{
    const size_t next = m_data ? m_block + 1 : 0;
    qsizetype size = qMin(FirstBlockSize << qMin<size_t>(next, 3), MaxBlockSize);
    // A short file takes a block of its size.
    if (next == 0 && m_device->size() > 0)
        size = qBound<qsizetype>(2 * DataFile::MaxLineBytes + LeastRead, m_device->size() + 4, size);
    m_file.m_blocks.emplace_back(size, Qt::Uninitialized);
    char *const data = m_file.m_blocks.back().data();
    if (keep > 0)
        std::memcpy(data, m_data + m_lineStart, size_t(keep));
    if (m_data) {
        // The block left behind gives back what it holds past its last kept line.
        QByteArray &left = m_file.m_blocks[m_block];
        left.resize(m_file.keptEnd(m_block, m_file.lineCount()));
        left.squeeze();
    }
    m_block = next;
    m_data = data;
    m_capacity = size;
    m_lineStart = 0;
}

void DataFileReader::readStep()
{
    static_assert(MaxBlockSize <= DataFile::BlockStride / 2);
    static_assert(2 * DataFile::MaxLineBytes + LeastRead <= FirstBlockSize);
    if (isUtf16()) {
        readUtf16Step();
        return;
    }
    // Everything read so far is taken. What the block keeps is its lines, and the part kept of
    // the line being read, which is moved up to them: line ends, lines given back and the rest
    // of a cut line are read over.
    const qsizetype keep = m_inLine ? m_lineSize : 0;
    const qsizetype kept = m_file.keptEnd(m_block, m_file.lineCount());
    if (keep > 0 && m_lineStart != kept)
        std::memmove(m_data + kept, m_data + m_lineStart, size_t(keep));
    m_lineStart = kept;
    if (m_capacity - kept - keep < LeastRead)
        nextBlock(keep);
    const qsizetype at = m_lineStart + keep;
    const qint64 got = readInto(m_data + at, qMin(m_step, m_capacity - at));
    m_at = at;
    m_end = at + qMax<qint64>(got, 0);
    if (got > 0)
        checkUtf8(m_data + at, got);
}

// A step of a UTF-16 file is read aside first: it is kept one byte a character, or as its units,
// only once it has been looked at.
void DataFileReader::readUtf16Step()
{
    // Room for the part kept of the line being read, made units and put at an even place, and
    // for the units read.
    const qsizetype keep = m_inLine ? m_lineSize : 0;
    const qsizetype most = m_file.keptEnd(m_block, m_file.lineCount()) + 2 * keep + 2;
    if (m_capacity - most < LeastRead)
        nextBlock(keep);
    const qsizetype room = m_capacity
                           - (m_file.keptEnd(m_block, m_file.lineCount()) + 2 * keep + 2);

    qsizetype have = 0;
    if (m_hasOddByte) {
        m_scratch[0] = m_oddByte;
        m_hasOddByte = false;
        have = 1;
    }
    const qint64 got = readInto(m_scratch.data() + have, qMin(m_step, room - have));
    if (got < 0)
        return;
    if (got == 0 && have == 1) {
        // A last odd byte is no whole unit: U+FFFD, as in a damaged UTF-8 file.
        const bool little = m_file.encoding() == DataFile::Encoding::Utf16LittleEndian;
        m_scratch[0] = little ? '\xFD' : '\xFF';
        m_scratch[1] = little ? '\xFF' : '\xFD';
        have = 2;
    }
    takeUtf16Step(have + qMax<qint64>(got, 0));
}

void DataFileReader::takeUtf16Step(qsizetype size)
{
    const qsizetype whole = size / 2;
    m_hasOddByte = size % 2 != 0;
    if (m_hasOddByte)
        m_oddByte = m_scratch.at(size - 1);
    auto *const read = reinterpret_cast<char16_t *>(m_scratch.data());
    const UnitsSeen seen = m_swap ? toNativeOrderInBlocks<true>(read, whole)
                                  : toNativeOrderInBlocks<false>(read, whole);
    m_stepHasSurrogate = seen.surrogate;

    // A line that goes on into this step goes on as it was kept, unless it was kept one byte a
    // character and this step cannot be: it is made units then. A cut line takes nothing more.
    const qsizetype keep = m_inLine ? m_lineSize : 0;
    const bool goesOn = keep > 0 && !m_cut;
    m_narrow = !seen.beyondLatin1 && !(goesOn && !m_lineNarrow);
    const bool widen = goesOn && m_lineNarrow && !m_narrow;
    const bool keptInUnits = keep > 0 && (!m_lineNarrow || widen);

    // Units stand at even places.
    const auto even = [](qsizetype at) { return at + (at & 1); };
    qsizetype lineStart = m_file.keptEnd(m_block, m_file.lineCount());
    if (keptInUnits || (!m_narrow && keep == 0))
        lineStart = even(lineStart);
    if (keep > 0 && m_lineStart != lineStart)
        std::memmove(m_data + lineStart, m_data + m_lineStart, size_t(keep));
    m_lineStart = lineStart;
    if (widen) {
        // From the last byte back, each into the unit that takes its place and the next byte's.
        auto *const line = reinterpret_cast<char16_t *>(m_data + lineStart);
        for (qsizetype i = keep - 1; i >= 0; --i)
            line[i] = static_cast<unsigned char>(m_data[lineStart + i]);
        m_lineSize = 2 * keep;
        m_lineNarrow = false;
    }
    qsizetype at = lineStart + m_lineSize;
    if (!m_narrow)
        at = even(at);
    Q_ASSERT(at + (m_narrow ? whole : 2 * whole) <= m_capacity);
    if (m_narrow) {
        toLatin1(m_data + at, read, whole);
    } else {
        std::memcpy(m_data + at, read, size_t(2 * whole));
    }
    m_at = at;
    m_end = at + (m_narrow ? whole : 2 * whole);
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

Q_ALWAYS_INLINE bool DataFileReader::readBytes()
{
    const char *const begin = m_data + m_at;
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
    keepBytes(length);
    m_at += length;
    if (!ended)
        return false;
    const bool cr = m_data[m_at] == '\r';
    ++m_at;
    if (cr && m_at == m_end)
        m_skipLf = true;
    else if (cr && m_data[m_at] == '\n')
        ++m_at;
    return true;
}

Q_ALWAYS_INLINE bool DataFileReader::readUnits()
{
    const char16_t *const all = units();
    const qsizetype end = 2 * utf16LineEnd(all, m_at / 2, m_end / 2);
    keepUnits((end - m_at) / 2);
    m_at = end;
    if (end == m_end)
        return false;
    const bool cr = all[m_at / 2] == u'\r';
    m_at += 2;
    if (cr && m_at == m_end)
        m_skipLf = true;
    else if (cr && all[m_at / 2] == u'\n')
        m_at += 2;
    return true;
}

// The bytes from m_at on are the line's, right after those it keeps (until it is cut).
Q_ALWAYS_INLINE void DataFileReader::keepBytes(qsizetype size)
{
    if (m_cut || size == 0)
        return;
    if (m_lineSize + size > DataFile::MaxLineLength) [[unlikely]] {
        keepBytesOfALongLine(size);
        return;
    }
    m_lineSize += size;
}

// Long enough to be cut: the line's characters are counted as UTF-8 counts them (every byte but
// those that continue a character), whatever the file proves to be. In Windows-1252, where every
// byte is a character, that keeps as many characters at least.
void DataFileReader::keepBytesOfALongLine(qsizetype size)
{
    if (isUtf16()) {
        // One byte a character of a UTF-16 file: no character continues in the next byte.
        const qsizetype keep = qMin(size, DataFile::MaxLineLength - m_lineSize);
        m_cut = keep < size;
        m_lineSize += keep;
        return;
    }
    const char *const line = m_data + m_lineStart;
    if (m_lineCharacters < 0) {
        m_lineCharacters = 0;
        for (qsizetype i = 0; i < m_lineSize; ++i)
            m_lineCharacters += continuesCharacter(line[i]) ? 0 : 1;
    }
    // A mark that begins the line is no character of its text.
    const qsizetype most = DataFile::MaxLineLength + (std::memcmp(line, Utf8Bom, 3) == 0 ? 1 : 0);
    const char *const bytes = m_data + m_at;
    qsizetype keep = 0;
    for (; keep < size && m_lineSize + keep < DataFile::MaxLineBytes; ++keep) {
        if (continuesCharacter(bytes[keep]))
            continue;
        if (m_lineCharacters == most)
            break;
        ++m_lineCharacters;
    }
    m_cut = keep < size;
    m_lineSize += keep;
}

void DataFileReader::keepUnits(qsizetype count)
{
    if (m_cut || count == 0)
        return;
    const qsizetype kept = m_lineSize / 2;
    qsizetype keep = count;
    if (kept + count > DataFile::MaxLineLength) {
        const char16_t *const line = units() + m_lineStart / 2;
        // A mark that begins the line is no character of its text.
        const qsizetype most = DataFile::MaxLineLength + (line[0] == QChar::ByteOrderMark ? 1 : 0);
        keep = qBound<qsizetype>(0, most - kept, count);
        // A surrogate pair is not cut in two.
        if (keep < count && kept + keep > 0 && QChar::isHighSurrogate(line[kept + keep - 1])
            && QChar::isLowSurrogate(line[kept + keep]))
            ++keep;
        m_cut = keep < count;
    }
    if (m_stepHasSurrogate && keep > 0)
        m_lineHasSurrogate = true;
    m_lineSize += 2 * keep;
}

Q_ALWAYS_INLINE void DataFileReader::endLine()
{
    if (m_lineHasSurrogate)
        replaceLoneSurrogates(reinterpret_cast<char16_t *>(m_data + m_lineStart), m_lineSize / 2);
    m_file.addLine(m_block, m_lineStart, m_lineSize, m_cut, isUtf16() && m_lineNarrow);
    m_inLine = false;
    m_cut = false;
    m_lineCharacters = -1;
    m_stretch = FirstStretch;
    m_lineHasSurrogate = false;
}

int DataFileReader::readLine()
{
    const int index = m_file.lineCount();
    m_inLine = true;
    m_lineStart = m_at;
    m_lineSize = 0;
    while (fill()) {
        // The line starts where the first of its bytes is read, kept as that step is.
        if (m_lineSize == 0) {
            m_lineStart = m_at;
            m_lineNarrow = m_narrow;
        }
        if (inUnits() ? readUnits() : readBytes())
            break;
    }
    endLine();
    return index;
}
