#include "tools/ruffier/soundmodule.h"

#include "shell/programdir.h"

#include <QDir>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(soundLog, "norvane.sound")

} // namespace

SoundModule::SoundModule(QString fileName)
    : m_library(std::move(fileName))
{
    // The outputs the module made run its code until the process ends.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
}

SoundModule &SoundModule::besideProgram()
{
    // The build names the module's file; it is installed and built beside the program.
    static SoundModule module(
        QDir(programDirectory()).filePath(QStringLiteral(NORVANE_SOUND_MODULE_FILE)));
    return module;
}

SoundModule::Factory SoundModule::factory()
{
    if (m_tried)
        return m_factory;
    m_tried = true;
    if (!m_library.load()) {
        m_error = m_library.errorString();
    } else {
        m_factory = reinterpret_cast<Factory>(m_library.resolve(FactoryName));
        if (!m_factory)
            m_error = m_library.errorString();
    }
    if (!m_factory)
        qCWarning(soundLog, "no sound: %s", qUtf8Printable(m_error));
    return m_factory;
}

std::unique_ptr<SoundOutput> SoundModule::create(SoundDevice device, const QString &soundDirectory)
{
    const Factory make = factory();
    return std::unique_ptr<SoundOutput>(make ? make(device, soundDirectory) : nullptr);
}
