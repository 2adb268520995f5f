// The sound module's one entry point (see SoundModule): everything else in it stays hidden.

#include "sound/soundcardoutput.h"
#include "sound/soundmodule.h"
#include "sound/speakeroutput.h"

extern "C" Q_DECL_EXPORT SoundOutput *norvaneSoundOutputV3(SoundDevice device,
                                                           const QString &soundDirectory)
{
    switch (device) {
    case SoundDevice::SoundCard:
        return new SoundCardOutput(soundDirectory);
    case SoundDevice::Speaker:
        return new SpeakerOutput;
    }
    return nullptr;
}

// Checked here, where both sides meet: the function above is what the program calls.
static_assert(std::is_same_v<decltype(&norvaneSoundOutputV3), SoundModule::Factory>);
