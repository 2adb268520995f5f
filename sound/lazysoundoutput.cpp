/*
 * Forwards each sound call to an output that the module makes on the first such call and that is
 * kept from then on. Calls that only stop sounds or report a problem never trigger that creation.
 */
#include "sound/lazysoundoutput.h"

#include "sound/systembeepoutput.h"

LazySoundOutput::LazySoundOutput(SoundModule &module, SoundDevice device, QString soundDirectory)
    : m_module(module)
    , m_device(device)
    , m_soundDirectory(std::move(soundDirectory))
{}

LazySoundOutput::~LazySoundOutput() = default;

SoundOutput *LazySoundOutput::output()
{
    if (!m_made) {
        // Set before the attempt, so a refused module is not tried again at every beat.
        m_made = true;
        m_output = m_module.create(m_device, m_soundDirectory);
        m_refused = !m_output;
        if (m_refused && m_device == SoundDevice::Speaker)
            m_output = std::make_unique<SystemBeepOutput>();
    }
    return m_output.get();
}

void LazySoundOutput::prepare()
{
    if (SoundOutput *real = output())
        real->prepare();
}

void LazySoundOutput::beat()
{
    if (SoundOutput *real = output())
        real->beat();
}

void LazySoundOutput::beatDue(Clock::time_point due)
{
    if (SoundOutput *real = output())
        real->beatDue(due);
}

void LazySoundOutput::endSignal()
{
    if (SoundOutput *real = output())
        real->endSignal();
}

void LazySoundOutput::cueDue(Cue cue, Clock::time_point due)
{
    if (SoundOutput *real = output())
        real->cueDue(cue, due);
}

// Nothing to let go of before the first sound.
void LazySoundOutput::release()
{
    if (m_output)
        m_output->release();
}

void LazySoundOutput::silence()
{
    if (m_output)
        m_output->silence();
}

SoundProblem LazySoundOutput::problem() const
{
    // Checked first, because the system beep standing in would itself report None.
    if (m_refused)
        return SoundProblem::ModuleUnusable;
    return m_output ? m_output->problem() : SoundProblem::None;
}
