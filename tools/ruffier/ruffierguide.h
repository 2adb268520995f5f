#pragma once

#include "sound/soundoutput.h"
#include "tools/ruffier/metronome.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

// The whole Ruffier test paced by the program: the pulse counted for 15 seconds at rest, the
// squats on the metronome, the pulse counted right after them, a minute of seated recovery and
// the last count. Each count is framed by a start tone and an end tone and counted down on
// screen; the window tells and shows what each step asks.
//
// Everything is planned at the start on the outputs' steady clock, the part after the squats
// from the moment their 30th beat fell due: a timer wakes for each moment and hands the tone
// the moment it was planned for, as the metronome does with its beats, so a timer woken late
// is not heard and lateness never adds up over the test's two and three-quarter minutes.
class RuffierGuide : public QObject
{
    Q_OBJECT
public:
    using Clock = SoundOutput::Clock;

    enum class Step {
        RestLeadIn,   // the count at rest is about to start
        RestCount,    // the pulse at rest
        Prepare,      // the count typed, the patient stands up
        Squats,       // the metronome's 30 beats
        EffortLeadIn, // the end signal, then the count after the effort
        EffortCount,  // the pulse right after the squats
        Recovery,     // a minute seated; the last count is announced before its end
        LastCount,    // the pulse after the recovery
    };

    // The protocol, in seconds of the countdowns.
    static constexpr int LeadIn = 3;
    static constexpr int CountLength = 15;
    static constexpr int PrepareLength = 10;
    static constexpr int RecoveryLength = 60;

    struct Times
    {
        // One second of the countdowns; tests make it short.
        std::chrono::milliseconds second{1000};
        // From the 30th beat to the start tone of the count after the effort: long enough for
        // the end signal (the bell or the 20 beeps) to be heard out first.
        std::chrono::milliseconds afterSquats{3000};
    };

    RuffierGuide(Metronome &metronome, Times times, QObject *parent = nullptr);
    ~RuffierGuide() override;

    // From the first step, whatever was run before.
    void start();
    // At any step: no further tone, and what is still sounding stops at once.
    void stop();
    bool isRunning() const { return m_running; }
    Step step() const { return m_step; }
    const Times &times() const { return m_times; }

signals:
    // A count is about to start: field 0 at rest, 1 after the effort, 2 after the recovery.
    void countComing(int field);
    void stepStarted(RuffierGuide::Step step);
    // Whole seconds left in the step, from its length down to 1.
    void secondsLeft(RuffierGuide::Step step, int seconds);
    // A count has ended: its pulse is to be typed in its field.
    void countEnded(int field);
    // The metronome's run has started on the plan.
    void squatsStarted();
    // The last count has ended.
    void finished();

private:
    struct Planned
    {
        Clock::time_point due;
        std::function<void(Clock::time_point due)> action;
    };

    void plan(Clock::time_point due, std::function<void(Clock::time_point)> action);
    // The step starts at that moment and lasts that many seconds, counted down each second.
    void planStep(Step step, Clock::time_point from, int seconds);
    void planCount(int field, Clock::time_point startTone, Step step);
    void planAfterSquats();
    void wake();
    void runDue();

    Metronome &m_metronome;
    Times m_times;
    QTimer m_timer;
    std::vector<Planned> m_planned; // in the order they fall due
    bool m_running = false;
    Step m_step = Step::RestLeadIn;
};
