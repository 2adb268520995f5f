#pragma once

#include <QByteArray>
#include <QHash>
#include <QLibrary>
#include <QString>

// A part of the program kept in a module of its own beside it, because the libraries it needs
// are large and only one window uses them: it is opened the first time that window needs it,
// so that the program's start-up does not pay for them.
//
// A module offers one entry point, found by a name that carries the version of its contract,
// so that a module from another build is refused rather than called wrongly. It stays loaded
// for the life of the process: what it made runs its code until the end.
class ProgramModule
{
public:
    // The module of the given file, opened on first use.
    explicit ProgramModule(QString fileName);

    // The file of that name in the program's folder.
    static QString besideProgram(const QString &fileName);

    // The entry point of that name; nullptr where the module cannot be opened or offers no such
    // entry point (said once in the log). A file that is not a whole library for this machine,
    // or whose bytes are no longer those of the digest noted beside it, is not opened at all.
    QFunctionPointer entry(const char *name);

    // Why the module could not serve, for the log and the tests.
    QString errorString() const { return m_error; }

private:
    QLibrary m_library;
    bool m_tried = false;
    bool m_loaded = false;
    QHash<QByteArray, QFunctionPointer> m_entries;
    QString m_error;
};
