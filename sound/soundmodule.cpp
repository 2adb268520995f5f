#include "sound/soundmodule.h"

SoundModule::SoundModule(QString fileName)
    : m_module(std::move(fileName))
{}

SoundModule &SoundModule::besideProgram()
{
    // The build names the module's file; it is installed and built beside the program.
    static SoundModule module(
        ProgramModule::besideProgram(QStringLiteral(NORVANE_SOUND_MODULE_FILE)));
    return module;
}

std::unique_ptr<SoundOutput> SoundModule::create(SoundDevice device, const QString &soundDirectory)
{
    const auto make = reinterpret_cast<Factory>(m_module.entry(FactoryName));
    return std::unique_ptr<SoundOutput>(make ? make(device, soundDirectory) : nullptr);
}
