#pragma once

#include "datafiles/engine/datafile.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

// Reads a data file line by line, a step at a time, into the DataFile that a list keeps: the
// list looks at each line as it comes, keeps it or gives it back, and stops reading where it
// stops taking entries. The file is read straight into the blocks that keep its lines, and a
// line stays where it was read; what a block read past its last kept line (line ends, lines
// given back, the rest of a cut line) is read over by the next step. So reading costs little
// more than the lines kept, however large the file or its lines: a line is cut while it is read
// (DataFile::MaxLineLength), and the part of a file after a list's last entry is never read.
//
// How the file was saved is told by its first bytes (a byte-order mark) or, without one, by the
// bytes read so far: UTF-8 as long as they are valid UTF-8, Windows-1252 from the first byte that
// is not. A UTF-16 file's units are put in this machine's byte order in one pass over each step,
// which also keeps them one byte a character when they are all Latin-1 (French text mostly is),
// and its lines are then kept as they are.
class DataFileReader
{
public:
    // How much of the file is read at a time, at most.
    static constexpr qsizetype Step = 256 * 1024;

    // Nothing to read: no line.
    DataFileReader();
    // These bytes, read as a file is, so many at a time.
    explicit DataFileReader(QByteArray bytes, qsizetype step = Step);
    // The file of that name in the folder, the case of the name ignored. A missing file, a
    // folder or anything else that is not a plain file, or one larger than DataFile::MaxSize,
    // give nothing to read, and the log says why.
    static DataFileReader open(const QString &directory, const QString &fileName);
    ~DataFileReader();
    DataFileReader(DataFileReader &&other) noexcept;
    DataFileReader &operator=(DataFileReader &&other) noexcept;

    // Whether every line has been read; reads on to know.
    bool atEnd() { return !fill(); }
    // Reads the next line and keeps it after those kept so far; its index among them.
    int readLine();
    // The lines kept from that index on are given back.
    void dropLines(int from);

    // The lines kept so far, read in the encoding that the bytes read so far give.
    const DataFile &file() const { return m_file; }
    // Whether the encoding can no longer change: a file without a byte-order mark read so far as
    // UTF-8 becomes Windows-1252 at its first byte that is not valid UTF-8.
    bool encodingSettled() const { return m_started && !m_utf8Assumed; }
    // The file failed while it was read, or proved larger than DataFile::MaxSize: what its list
    // took from it is to be forgotten.
    bool failed() const { return m_failed; }
    // The lines kept, their unused room given back; none when the file failed.
    DataFile finish();

private:
    bool isUtf16() const { return m_file.isUtf16(); }
    const char16_t *units() const { return reinterpret_cast<const char16_t *>(m_data); }
    // Whether the step is kept as UTF-16 units, rather than one byte a character.
    bool inUnits() const { return isUtf16() && !m_narrow; }
    // A byte or a unit, in this machine's byte order: as many bytes as a character of the step
    // takes at least.
    qsizetype unitSize() const { return inUnits() ? 2 : 1; }

    void start();
    // Whether there is more to read, read on if need be.
    bool fill() { return (m_at < m_end && !m_skipLf) || refill(); }
    bool refill();
    qint64 readInto(char *to, qsizetype most);
    void readStep();
    void readUtf16Step();
    void nextBlock(qsizetype keep);
    void takeUtf16Step(qsizetype size);
    void checkUtf8(const char *bytes, qsizetype size);
    void settleUtf8(bool valid);

    bool readBytes();
    bool readUnits();
    void keepBytes(qsizetype size);
    void keepBytesOfALongLine(qsizetype size);
    void keepUnits(qsizetype count);
    void endLine();

    std::unique_ptr<QIODevice> m_device;
    // The file read, for the log; none for bytes.
    QString m_path;
    qsizetype m_step = Step;
    qint64 m_read = 0;
    bool m_started = false;
    bool m_deviceAtEnd = false;
    bool m_failed = false;
    DataFile m_file;

    // The block that the file is read into: its index, its bytes and their count; the part read
    // and not taken yet, in bytes.
    size_t m_block = 0;
    char *m_data = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_at = 0;
    qsizetype m_end = 0;
    // The last line ended with a CR, the last of its step: an LF that begins the next step ends
    // that line too.
    bool m_skipLf = false;

    // No byte-order mark: the bytes are UTF-8 while they are valid, and a character may be cut
    // in two by the end of a step.
    bool m_utf8Assumed = false;
    char m_utf8Tail[4] = {};
    qsizetype m_utf8TailSize = 0;

    // UTF-16: the units are in the other byte order; where a step is read before it is kept; a
    // byte of a unit whose other byte is in the next step; whether the step is kept one byte a
    // character (all its characters are Latin-1), or holds a surrogate.
    bool m_swap = false;
    QByteArray m_scratch;
    bool m_hasOddByte = false;
    char m_oddByte = 0;
    bool m_narrow = false;
    bool m_stepHasSurrogate = false;

    // The line being read: where it starts in the block and how many of its bytes are kept,
    // there, and whether one byte a character; cut, with the rest of it read past; its
    // characters counted so far (-1 until it is long enough to need counting); where its line
    // end is looked for; whether it may hold surrogates.
    bool m_inLine = false;
    qsizetype m_lineStart = 0;
    qsizetype m_lineSize = 0;
    bool m_lineNarrow = false;
    bool m_cut = false;
    qsizetype m_lineCharacters = -1;
    qsizetype m_stretch = 0;
    bool m_lineHasSurrogate = false;
};
