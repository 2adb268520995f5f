#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The lines that a list keeps of one of the program's plain-text data files, each kept as its
// bytes (the units of a UTF-16 file, or one byte a character where they are all Latin-1) and
// decoded only when it is asked for: a long list costs little more than its text.
// DataFileReader reads the file and fills it.
//
// The files were written on Windows in its Latin-1 code page (Windows-1252) with CR LF line
// ends, but today's editors save UTF-8: a file that is valid UTF-8 (as far as its list reads it),
// or that starts with the UTF-8 byte-order mark, is read as UTF-8. Notepad's "Unicode" is UTF-16 with its byte-order
// mark, little- or big-endian: a file starting with either mark is read as UTF-16. Anything
// else is Windows-1252. A line ends at CR LF, LF or a lone CR; the last line needs no line end.
// Nothing is validated: any bytes give lines.
class DataFile
{
public:
    enum class Encoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

    // Beyond this size a file is not one of ours, and is treated as unreadable rather than
    // filling the memory.
    static constexpr qsizetype MaxSize = qsizetype(256) * 1024 * 1024;

    // The most entries a list takes from one file, and the most lines it reads. A list kept by
    // hand holds a few hundred entries; every medicine sold in France is some fifteen thousand
    // names. Far beyond that the file is damaged or not one of ours (256 MiB of empty lines
    // would be 134 million medicines and gigabytes of memory, 256 MiB of comment lines seconds
    // of reading): the list stops at either limit while it reads, the window says so, and the
    // largest file opens within a second. A full list takes 200 000 or 400 000 lines, which
    // leaves room for any preamble of comments.
    static constexpr int MaxEntries = 100'000;
    static constexpr int MaxLines = 1'000'000;

    // The most characters kept of a line. A longer one (a damaged file can hold a line of
    // hundreds of megabytes) is cut while it is read: the rest of it is read past, never kept,
    // and its text ends in "…" after at least this many characters. No window shows more of a
    // line.
    static constexpr qsizetype MaxLineLength = 2000;

    DataFile() = default;
    // Every line of these bytes, or of the file of that name in the folder (its case ignored),
    // each cut as a list cuts it. A missing file, a folder or anything else that is not a plain
    // file, a file that cannot be read to its end, or one larger than MaxSize, all give an empty
    // DataFile.
    static DataFile fromBytes(QByteArray bytes);
    static DataFile read(const QString &directory, const QString &fileName);
    // The same in the program's own folder.
    static DataFile readProgramFile(const QString &fileName);

    Encoding encoding() const { return m_encoding; }
    bool isEmpty() const { return m_count == 0; }
    int lineCount() const { return m_count; }

    // The line's decoded text.
    QString text(int line) const;
    // The line's decoded text begins with the prefix (case and accents count); only the start
    // of the line is decoded.
    bool startsWith(int line, QStringView prefix) const;
    // Whether the line's first byte (its first unit in UTF-16) is this ASCII character.
    bool startsWith(int line, char ascii) const;

    // Every line, decoded.
    QStringList lines() const;

private:
    friend class DataFileReader;

    // The most bytes kept of a line: MaxLineLength characters of four bytes each, and a
    // byte-order mark that begins the line.
    static constexpr qsizetype MaxLineBytes = 4 * (MaxLineLength + 1);

    // The file is read straight into blocks, and the lines kept are where they were read: a
    // line's place counts blocks of this size, whatever the block's own size (half of it at
    // most, so that the place just past a full block is still in that block's stride).
    static constexpr qsizetype BlockStride = qsizetype(2) << 20;

    struct Line
    {
        quint32 start = 0; // block * BlockStride + offset, in bytes
        quint16 size = 0;  // in bytes
        bool cut = false;
        // A line of a UTF-16 file whose characters are all Latin-1, kept one byte a character.
        bool narrow = false;
    };
    // Lines are listed in chunks of this many, so that none moves as more come.
    static constexpr int ChunkLines = 4096;

    const Line &line(int index) const
    {
        return m_chunks[size_t(index / ChunkLines)][size_t(index % ChunkLines)];
    }

    bool isUtf16() const
    {
        return m_encoding == Encoding::Utf16LittleEndian || m_encoding == Encoding::Utf16BigEndian;
    }
    // Whether the line is kept as UTF-16 units.
    bool inUnits(const Line &line) const { return isUtf16() && !line.narrow; }
    const char *bytesOf(const Line &line) const;
    QString decode(const Line &line, qsizetype size) const;

    // What the reader does: a line kept after the others once it is read, and the kept lines
    // cut back to a count.
    void addLine(size_t block, qsizetype at, qsizetype size, bool cut, bool narrow)
    {
        if (m_chunks.empty() || m_chunks.back().size() == size_t(ChunkLines)) {
            m_chunks.emplace_back();
            m_chunks.back().reserve(ChunkLines);
        }
        m_chunks.back().push_back(
            Line{quint32(qsizetype(block) * BlockStride + at), quint16(size), cut, narrow});
        ++m_count;
    }
    void truncate(int lines);
    // Where the kept lines of a block end; 0 when it holds none of the first count.
    qsizetype keptEnd(size_t block, int lines) const;

    std::vector<QByteArray> m_blocks;
    std::vector<std::vector<Line>> m_chunks;
    int m_count = 0;
    Encoding m_encoding = Encoding::Windows1252;
};

// What a window says of a list that stopped at one of the limits, the entries named in the
// plural: "DOPAGE.TXT est trop long : la liste s'arrête à 100 000 médicaments ou à 1 000 000 de
// lignes, la suite du fichier n'est pas lue."
QString entriesLeftOutNote(const QString &fileName, const QString &entries);
