#include "tools/reference/engine/datafile.h"

#include "engine/programdir.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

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

// The same over every unit, in blocks; where the first block with a surrogate starts, or the
// count when there is none.
template<bool Swap>
qsizetype toNativeOrderInBlocks(char16_t *units, qsizetype count)
{
    qsizetype firstSurrogate = count;
    qsizetype at = 0;
    for (; at + UnitBlock <= count; at += UnitBlock) {
        if (toNativeOrder<Swap>(units + at, UnitBlock) && firstSurrogate == count)
            firstSurrogate = at;
    }
    if (toNativeOrder<Swap>(units + at, count - at) && firstSurrogate == count)
        firstSurrogate = at;
    return firstSurrogate;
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

// Where the first CR or LF from the position on is, or the size when there is none. The units
// are looked at one by one only in the blocks that may hold one.
qsizetype utf16LineEnd(const char16_t *units, qsizetype position, qsizetype size)
{
    qsizetype at = position;
    while (at < size) {
        if (at + LineBlock <= size && !hasControlBelowCr(units + at)) {
            at += LineBlock;
            continue;
        }
        for (const qsizetype blockEnd = qMin(size, at + LineBlock); at < blockEnd; ++at) {
            if (units[at] == u'\n' || units[at] == u'\r')
                return at;
        }
    }
    return size;
}

// A UTF-16 file is kept as its units, put in this machine's byte order where they stand, in one
// pass over the bytes: a line is then found and copied out with no further decoding. The
// byte-order mark keeps its place as the first unit, so that every other unit stays where it
// was read. A lone surrogate or a last odd byte becomes U+FFFD, as in a damaged UTF-8 file.
void decodeUtf16InPlace(QByteArray &bytes, bool littleEndian)
{
    // A buffer at an odd address is copied first, and a new one is aligned.
    if (quintptr(bytes.constData()) % alignof(char16_t) != 0)
        bytes = QByteArray(bytes.constData(), bytes.size());
    const qsizetype whole = bytes.size() / 2;
    const bool oddByte = bytes.size() % 2 != 0;
    if (oddByte)
        bytes.resize(bytes.size() + 1);
    char16_t *const units = reinterpret_cast<char16_t *>(bytes.data()); // detached, if shared
    if (oddByte)
        units[whole] = QChar::ReplacementCharacter;

    const bool swap = littleEndian != (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    const qsizetype firstSurrogate = swap ? toNativeOrderInBlocks<true>(units, whole)
                                          : toNativeOrderInBlocks<false>(units, whole);
    for (qsizetype i = firstSurrogate; i < whole; ++i) {
        if (QChar::isHighSurrogate(units[i]) && i + 1 < whole && QChar::isLowSurrogate(units[i + 1]))
            ++i;
        else if (QChar::isSurrogate(units[i]))
            units[i] = QChar::ReplacementCharacter;
    }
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
        decodeUtf16InPlace(bytes, little);
        file.m_bytes = std::move(bytes);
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

    // Read straight into the array kept, in steps: some files report no size (those of /proc)
    // and are read up to the limit. Room for one step more lets the read that finds the end of
    // a file go without growing the array.
    constexpr qsizetype Step = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(qMin(info.size(), MaxSize) + Step);
    for (;;) {
        const qsizetype have = bytes.size();
        bytes.resize(have + Step);
        const qint64 got = file.read(bytes.data() + have, Step);
        if (got < 0)
            return {};
        bytes.resize(have + got);
        if (got == 0)
            break;
        if (bytes.size() > MaxSize)
            return {};
    }
    return fromBytes(std::move(bytes));
}

DataFile DataFile::readProgramFile(const QString &fileName)
{
    return read(programDirectory(), fileName);
}

DataFile::Line DataFile::lineAt(qsizetype position) const
{
    const qsizetype size = this->size();
    if (position >= size)
        return {size, 0, size};
    return isUtf16() ? utf16LineAt(position) : byteLineAt(position);
}

DataFile::Line DataFile::byteLineAt(qsizetype position) const
{
    const qsizetype size = m_bytes.size();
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

DataFile::Line DataFile::utf16LineAt(qsizetype position) const
{
    const char16_t *const units = utf16Units();
    const qsizetype size = this->size();
    const qsizetype end = utf16LineEnd(units, position, size);
    const bool crlf = end + 1 < size && units[end] == u'\r' && units[end + 1] == u'\n';
    return {position, end - position, qMin(size, end + (crlf ? 2 : 1))};
}

QStringView DataFile::utf16Text(qsizetype start, qsizetype length) const
{
    QStringView text(utf16Units() + start, length);
    // A mark that begins a line is dropped, as it is from a line of a UTF-8 file.
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text = text.sliced(1);
    return text;
}

QString DataFile::decode(qsizetype start, qsizetype length) const
{
    if (isUtf16())
        return utf16Text(start, length).toString();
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
    if (isUtf16())
        return utf16Text(line.start, line.length).startsWith(prefix);
    // Each character takes at least one byte and one UTF-16 unit takes at most four bytes, so
    // this much of the line holds the whole prefix if the line has it.
    const qsizetype needed = m_encoding == Encoding::Utf8 ? prefix.size() * MaxUtf8Bytes
                                                          : prefix.size();
    return decode(line.start, qMin(line.length, needed)).startsWith(prefix);
}

bool DataFile::startsWith(const Line &line, char ascii) const
{
    if (line.length <= 0)
        return false;
    return isUtf16() ? utf16Units()[line.start] == char16_t(static_cast<unsigned char>(ascii))
                     : m_bytes.at(line.start) == ascii;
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
