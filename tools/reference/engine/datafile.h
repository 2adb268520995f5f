#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// One of the program's plain-text data files, read whole and kept as its bytes; a line is
// decoded only when it is asked for, so that a long list costs little more than its file.
//
// The files were written on Windows in its Latin-1 code page (Windows-1252) with CR LF line
// ends, but today's editors save UTF-8: a file that is valid UTF-8, or that starts with the
// UTF-8 byte-order mark, is read as UTF-8. Notepad's "Unicode" is UTF-16 with its byte-order
// mark, little- or big-endian: a file starting with either mark is read as UTF-16. Anything
// else is Windows-1252. A line ends at CR LF, LF or a lone CR; the last line needs no line end.
// Nothing is validated: any bytes give lines.
class DataFile
{
public:
    enum class Encoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

    // One line: its bytes without the line end, and where the next line begins.
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0;
        qsizetype next = 0;
    };

    // Beyond this size a file is not one of ours, and is treated as unreadable rather than
    // filling the memory.
    static constexpr qsizetype MaxSize = qsizetype(256) * 1024 * 1024;

    // The most entries a list takes from one file, and the most lines it reads. A list kept by
    // hand holds a few hundred entries; every medicine sold in France is some fifteen thousand
    // names. Far beyond that the file is damaged or not one of ours (256 MiB of empty lines
    // would be 134 million medicines and gigabytes of memory, 256 MiB of comment lines seconds
    // of reading): the list stops at either limit, the window says so, and the largest file
    // opens within a second. A full list takes 200 000 or 400 000 lines, which leaves room for
    // any preamble of comments.
    static constexpr int MaxEntries = 100'000;
    static constexpr int MaxLines = 1'000'000;

    DataFile() = default;
    static DataFile fromBytes(QByteArray bytes);
    // The file of that name in the folder, the case of the name ignored. A missing file, a
    // folder or anything else that is not a plain file, a file that cannot be read to its end,
    // or one larger than MaxSize, all give an empty DataFile.
    static DataFile read(const QString &directory, const QString &fileName);
    // The same in the program's own folder.
    static DataFile readProgramFile(const QString &fileName);

    Encoding encoding() const { return m_encoding; }
    bool isEmpty() const { return size() == 0; }

    // Lines are walked by position: the first starts at 0, each gives the start of the next.
    bool atEnd(qsizetype position) const { return position >= size(); }
    Line lineAt(qsizetype position) const;

    QString text(const Line &line) const;
    // The line's decoded text begins with the prefix (case and accents count); only the start
    // of the line is decoded.
    bool startsWith(const Line &line, QStringView prefix) const;
    // Whether the line's first byte is this ASCII character.
    bool startsWith(const Line &line, char ascii) const;

    // Every line, decoded.
    QStringList lines() const;

private:
    bool isUtf16() const
    {
        return m_encoding == Encoding::Utf16LittleEndian || m_encoding == Encoding::Utf16BigEndian;
    }
    // A UTF-16 file's units in this machine's byte order, after its byte-order mark.
    const char16_t *utf16Units() const
    {
        return reinterpret_cast<const char16_t *>(m_bytes.constData()) + 1;
    }
    // Positions count bytes, or the units of a UTF-16 file.
    qsizetype size() const { return isUtf16() ? m_bytes.size() / 2 - 1 : m_bytes.size(); }

    Line byteLineAt(qsizetype position) const;
    Line utf16LineAt(qsizetype position) const;
    QStringView utf16Text(qsizetype start, qsizetype length) const;
    QString decode(qsizetype start, qsizetype length) const;

    // Without the UTF-8 byte-order mark; a UTF-16 file as its units, the mark first.
    QByteArray m_bytes;
    Encoding m_encoding = Encoding::Windows1252;
};

// What a window says of a list that stopped at one of the limits, the entries named in the
// plural: "DOPAGE.TXT est trop long : la liste s'arrête à 100 000 médicaments ou à 1 000 000 de
// lignes, la suite du fichier n'est pas lue."
QString entriesLeftOutNote(const QString &fileName, const QString &entries);
