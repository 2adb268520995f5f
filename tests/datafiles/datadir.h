#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace reference_test {

// How a fixture file is saved: the users' Windows code page, UTF-8 with or without the
// byte-order mark, or UTF-16 with its mark (Notepad's "Unicode" and "Unicode big endian").
enum class Saved { Windows1252, Utf8, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian };

// One way of saving a fixture file, named for the test rows.
struct Saving
{
    const char *name;
    Saved saved;
    QByteArray lineEnd;
};

// Every encoding with every line end a user's editor may leave.
inline const Saving Savings[] = {
    {"windows1252_crlf", Saved::Windows1252, "\r\n"},
    {"windows1252_lf", Saved::Windows1252, "\n"},
    {"windows1252_cr", Saved::Windows1252, "\r"},
    {"utf8_crlf", Saved::Utf8, "\r\n"},
    {"utf8_lf", Saved::Utf8, "\n"},
    {"utf8_cr", Saved::Utf8, "\r"},
    {"utf8_bom_lf", Saved::Utf8WithBom, "\n"},
    {"utf8_bom_cr", Saved::Utf8WithBom, "\r"},
    {"utf16le_crlf", Saved::Utf16LittleEndian, "\r\n"},
    {"utf16le_lf", Saved::Utf16LittleEndian, "\n"},
    {"utf16le_cr", Saved::Utf16LittleEndian, "\r"},
    {"utf16be_crlf", Saved::Utf16BigEndian, "\r\n"},
};

// The text in UTF-16 of that byte order, its byte-order mark first.
QByteArray utf16(const QString &text, bool bigEndian = false);

// The bytes of a text file holding these lines, each followed by the line end.
QByteArray fileBytes(const QStringList &lines, Saved saved = Saved::Windows1252,
                     const QByteArray &lineEnd = "\r\n");

// A private folder into which a test writes its data files byte for byte.
class DataDir
{
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

} // namespace reference_test
