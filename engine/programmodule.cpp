#include "engine/programmodule.h"

#include "engine/modulefile.h"
#include "engine/programdir.h"

#include <QDir>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(moduleLog, "norvane.module")

} // namespace

ProgramModule::ProgramModule(QString fileName)
    : m_library(std::move(fileName))
{
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
}

QString ProgramModule::besideProgram(const QString &fileName)
{
    return QDir(programDirectory()).filePath(fileName);
}

QFunctionPointer ProgramModule::entry(const char *name)
{
    if (!m_tried) {
        m_tried = true;
        const QString file = QDir::toNativeSeparators(m_library.fileName());
        if (const QString problem = modulefile::problem(m_library.fileName()); !problem.isEmpty()) {
            m_error = QStringLiteral("Module «\u00a0%1\u00a0» écarté\u00a0: %2.").arg(file, problem);
        } else {
            m_loaded = m_library.load();
            if (!m_loaded)
                m_error = QStringLiteral(
                              "Module «\u00a0%1\u00a0» écarté\u00a0: le système ne peut pas "
                              "l'ouvrir (%2).")
                              .arg(file, m_library.errorString());
        }
        if (!m_loaded)
            qCWarning(moduleLog, "%s", qUtf8Printable(m_error));
    }
    if (!m_loaded)
        return nullptr;
    const auto known = m_entries.constFind(name);
    if (known != m_entries.cend())
        return *known;
    const QFunctionPointer found = m_library.resolve(name);
    if (!found) {
        // The entry point's name carries the version of the contract: a module without it is
        // another library, or ours from another version of the program.
        m_error
            = QStringLiteral(
                  "Module «\u00a0%1\u00a0» écarté\u00a0: il n'offre pas le point d'entrée %2, ce "
                  "n'est pas le module de cette version du programme.")
                  .arg(QDir::toNativeSeparators(m_library.fileName()), QString::fromLatin1(name));
        qCWarning(moduleLog, "%s", qUtf8Printable(m_error));
    }
    m_entries.insert(name, found);
    return found;
}
