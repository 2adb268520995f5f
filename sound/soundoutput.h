#pragma once

#include <chrono>

// Why an output's sounds cannot be heard, as far as the program can tell.
enum class SoundProblem {
    None,
    // The sound module is missing, damaged or not this version's: a file of the program.
    ModuleUnusable,
    // The computer offers no audio output at all.
    NoAudioOutput,
};

// Where the metronome's beats and end signal are heard. The calls never wait for a sound to be
// played: the metronome keeps its own time.
class SoundOutput
{
public:
    using Clock = std::chrono::steady_clock;

    virtual ~SoundOutput() = default;

    // A run starts; the first beat follows one period later. Whatever is still sounding from an
    // earlier run's end signal stops.
    virtual void prepare() = 0;
    virtual void beat() = 0;
    // The beat that fell due at that moment: now, or a little earlier when the metronome's
    // timer was woken late on a busy machine. An output that lays its sounds on a sample clock
    // puts the beat at that moment, so the lateness is not heard; the others sound it now.
    virtual void beatDue(Clock::time_point due)
    {
        static_cast<void>(due);
        beat();
    }
    // The end signal, heard once the beat that was just sounded has ended.
    virtual void endSignal() = 0;
    // The tones of the guided test: where a pulse count starts (one long tone) and where it
    // ends (two short ones). Each is laid on the same sample clock as the beats, at the moment
    // it fell due, so that the whole test keeps to its plan; an output without one sounds it now.
    enum class Cue { CountStart, CountEnd };
    static constexpr std::chrono::milliseconds CountStartLength{400};
    static constexpr std::chrono::milliseconds CountEndPip{120};
    // From the start of the first short tone to the start of the second.
    static constexpr std::chrono::milliseconds CountEndSecondPip{240};
    virtual void cueDue(Cue cue, Clock::time_point due)
    {
        static_cast<void>(cue);
        beatDue(due);
    }
    // The run is over: what is queued is still heard, then the output may let the device go.
    virtual void release() = 0;
    // Everything queued or sounding stops now: the window goes, or the guided test is stopped.
    virtual void silence() { release(); }
    // Why the sounds are not heard, as known once the run is prepared and after each beat: the
    // device may go during a run. None where the output may well be heard.
    virtual SoundProblem problem() const { return SoundProblem::None; }
};
