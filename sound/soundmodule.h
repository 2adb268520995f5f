#pragma once

#include "engine/programmodule.h"
#include "sound/soundoutput.h"

#include <QString>

#include <memory>

// The two real outputs of the metronome.
enum class SoundDevice { SoundCard = 0, Speaker = 1 };

// The real sound outputs, with the audio libraries they need, live in a module of their own
// beside the program (norvane_sound), opened the first time a metronome run needs it. Those
// libraries and the sound server's client behind them are most of what the program would load
// at start-up otherwise; a program that never starts the metronome never maps them.
//
// The module's entry point makes the output of a device and hands it over, to be deleted
// through SoundOutput.
class SoundModule
{
public:
    // The name of the module's entry point, and its type. The number goes up whenever
    // SoundOutput changes: a module built against another SoundOutput must be refused.
    static constexpr const char *FactoryName = "norvaneSoundOutputV3";
    using Factory = SoundOutput *(*) (SoundDevice device, const QString &soundDirectory);

    // The module of the given file, opened on first use.
    explicit SoundModule(QString fileName);

    // The module in the program's folder.
    static SoundModule &besideProgram();

    // The device's real output, its sound files looked up in the given folder (the program's
    // own when empty); nullptr where the module cannot be opened or is not ours.
    std::unique_ptr<SoundOutput> create(SoundDevice device, const QString &soundDirectory = {});

    // Why the module could not serve, for the log.
    QString errorString() const { return m_module.errorString(); }

private:
    ProgramModule m_module;
};
