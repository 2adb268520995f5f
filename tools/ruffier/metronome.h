#pragma once

#include "sound/soundoutput.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

// The squat metronome's clock and count: 30 beats one period apart, then the end signal, on
// whichever output is selected at each beat.
//
// The beats keep to the period however long a sound or a busy event loop takes: beat k is due
// k periods after the start, measured on a monotonic clock, and each wait is computed from
// that schedule (a precise single-shot timer), so lateness never adds up. A beat that comes
// more than half a period late (the machine stalled) starts the schedule afresh from itself,
// instead of firing the missed beats in a burst. Each beat reaches its output with the moment
// it fell due, so an output with a sample clock does not even hear the timer's lateness. The
// schedule is kept on the outputs' own steady clock, to the microsecond.
class Metronome : public QObject
{
    Q_OBJECT
public:
    enum class Output { SoundCard, Speaker };

    static constexpr std::chrono::milliseconds Period{1500};
    static constexpr int BeatCount = 30;

    Metronome(std::unique_ptr<SoundOutput> soundCard, std::unique_ptr<SoundOutput> speaker,
              std::function<Output()> selected, std::chrono::milliseconds period,
              QObject *parent = nullptr);
    ~Metronome() override;

    using Clock = SoundOutput::Clock;

    // Counting starts again from zero; the first beat sounds one period later.
    void start();
    // The same from a moment planned a little earlier (a timer woken late): the beats fall due
    // a whole number of periods after it, as if the start had come on time. The outputs are
    // those the caller made ready (prepareOutputs) beforehand.
    void startAt(Clock::time_point started);
    // No end signal; the count stays until the next start.
    void stop();
    // Stops, and whatever either output still has queued or sounding stops at once.
    void silence();
    // The moment the last beat sounded fell due.
    Clock::time_point lastBeatDue() const { return m_lastDue; }

    // For what goes on around the squats (the guided test): both outputs made ready, a tone on
    // the selected one at the moment it fell due, and both let go once their sounds are heard.
    void prepareOutputs();
    void cueDue(SoundOutput::Cue cue, Clock::time_point due);
    void releaseOutputs();
    bool isRunning() const { return m_running; }
    // Beats sounded since the last start.
    int Compteur() const { return m_compteur; }
    std::chrono::milliseconds period() const { return m_period; }
    // Why the selected output is not heard, as far as it knows.
    SoundProblem problem() const { return output(m_selected()).problem(); }

    // The end signal on the selected output.
    void SignalFin();

signals:
    void beatSounded(int compteur);
    // The 30th beat has sounded and the metronome has stopped; the end signal follows as soon
    // as the handlers of this signal have run.
    void completed();

private:
    void begin(Clock::time_point started);
    void tick();
    void scheduleNext();
    SoundOutput &output(Output which) const;

    std::unique_ptr<SoundOutput> m_soundCard;
    std::unique_ptr<SoundOutput> m_speaker;
    std::function<Output()> m_selected;
    std::chrono::milliseconds m_period;
    QTimer m_timer;
    Clock::time_point m_scheduleStart; // where the schedule's beat 0 fell, on the outputs' clock
    Clock::time_point m_lastDue;
    bool m_running = false;
    int m_compteur = 0;
    int m_beatsInSchedule = 0;
};
