#pragma once

#include "sound/soundmodule.h"
#include "sound/soundoutput.h"

#include <QString>

#include <memory>

// A device's output that opens the sound module only when a sound is first wanted of it (a run
// is prepared), so that opening the Ruffier window loads nothing. Where the module cannot be
// opened, the device behaves as on a machine without sound: the sound card is silent and the
// PC speaker gives the system beep; either says that the module could not serve.
class LazySoundOutput : public SoundOutput
{
public:
    LazySoundOutput(SoundModule &module, SoundDevice device, QString soundDirectory = {});
    ~LazySoundOutput() override;

    void prepare() override;
    void beat() override;
    void beatDue(Clock::time_point due) override;
    void endSignal() override;
    void cueDue(Cue cue, Clock::time_point due) override;
    void release() override;
    void silence() override;
    SoundProblem problem() const override;

private:
    // The real output, made on first call; nullptr for a silent sound card.
    SoundOutput *output();

    SoundModule &m_module;
    SoundDevice m_device;
    QString m_soundDirectory;
    bool m_made = false;
    bool m_refused = false;
    std::unique_ptr<SoundOutput> m_output;
};
