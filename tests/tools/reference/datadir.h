#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace reference_test {

// How a fixture file is saved: the users' Windows code page, or UTF-8 with or without the
// byte-order mark.
enum class Saved { Windows1252, Utf8, Utf8WithBom };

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
