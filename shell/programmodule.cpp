/*
 * Loads a shared library on the first request for one of its functions, then looks up each name
 * asked for. That first call settles whether the library is usable; failures are logged, kept in
 * m_error and answered with a null pointer.
 */
#include "shell/programmodule.h"

#include "shell/programdir.h"

#include <QDir>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(moduleLog, "norvane.module")

} // namespace

ProgramModule::ProgramModule(QString fileName)
    : m_library(std::move(fileName))
{
    // Keeps the library mapped after this object is gone, so pointers handed out earlier stay
    // callable.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
}

QString ProgramModule::besideProgram(const QString &fileName)
{
    return QDir(programDirectory()).filePath(fileName);
}

QFunctionPointer ProgramModule::entry(const char *name)
{
    // Marked before loading, so a failed load is tried and logged once.
    if (!m_tried) {
        m_tried = true;
        m_loaded = m_library.load();
        if (!m_loaded) {
            m_error = m_library.errorString();
            qCWarning(moduleLog, "%s", qUtf8Printable(m_error));
        }
    }
    if (!m_loaded)
        return nullptr;
    const QFunctionPointer found = m_library.resolve(name);
    if (!found) {
        m_error = m_library.errorString();
        qCWarning(moduleLog, "%s", qUtf8Printable(m_error));
    }
    return found;
}
