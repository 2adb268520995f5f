#include "tools/ruffier/ruffierguide.h"

#include <algorithm>

RuffierGuide::RuffierGuide(Metronome &metronome, Times times, QObject *parent)
    : QObject(parent)
    , m_metronome(metronome)
    , m_times(times)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RuffierGuide::runDue);
    connect(&m_metronome, &Metronome::completed, this, [this] {
        if (m_running && m_step == Step::Squats)
            planAfterSquats();
    });
}

RuffierGuide::~RuffierGuide() = default;

void RuffierGuide::start()
{
    m_timer.stop();
    m_planned.clear();
    m_running = true;
    m_metronome.stop();
    // The streams open now, so that they run steadily by the first tone.
    m_metronome.prepareOutputs();

    const Clock::time_point begun = Clock::now();
    const auto second = m_times.second;
    emit countComing(0);
    planStep(Step::RestLeadIn, begun, LeadIn);
    const Clock::time_point restTone = begun + LeadIn * second;
    planCount(0, restTone, Step::RestCount);
    const Clock::time_point restEnd = restTone + CountLength * second;
    planStep(Step::Prepare, restEnd, PrepareLength);
    plan(restEnd + PrepareLength * second, [this](Clock::time_point due) {
        m_step = Step::Squats;
        emit stepStarted(m_step);
        m_metronome.startAt(due);
        emit squatsStarted();
    });
    // The lead-in shows at once.
    runDue();
}

void RuffierGuide::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    m_planned.clear();
    m_metronome.silence();
}

void RuffierGuide::plan(Clock::time_point due, std::function<void(Clock::time_point)> action)
{
    // After whatever falls due at the same moment and was planned first.
    const auto at = std::upper_bound(m_planned.begin(), m_planned.end(), due,
                                     [](Clock::time_point t, const Planned &p) {
                                         return t < p.due;
                                     });
    m_planned.insert(at, Planned{due, std::move(action)});
}

void RuffierGuide::planStep(Step step, Clock::time_point from, int seconds)
{
    plan(from, [this, step, seconds](Clock::time_point) {
        m_step = step;
        emit stepStarted(step);
        emit secondsLeft(step, seconds);
    });
    for (int left = seconds - 1; left >= 1; --left) {
        plan(from + (seconds - left) * m_times.second,
             [this, step, left](Clock::time_point) { emit secondsLeft(step, left); });
    }
}

void RuffierGuide::planCount(int field, Clock::time_point startTone, Step step)
{
    plan(startTone,
         [this](Clock::time_point due) { m_metronome.cueDue(SoundOutput::Cue::CountStart, due); });
    planStep(step, startTone, CountLength);
    plan(startTone + CountLength * m_times.second, [this, field](Clock::time_point due) {
        m_metronome.cueDue(SoundOutput::Cue::CountEnd, due);
        emit countEnded(field);
    });
}

void RuffierGuide::planAfterSquats()
{
    const Clock::time_point lastBeat = m_metronome.lastBeatDue();
    const auto second = m_times.second;
    emit countComing(1);
    const Clock::time_point effortTone = lastBeat + m_times.afterSquats;
    // Counted down in whole seconds, the first one perhaps shorter.
    const int leadIn = int((m_times.afterSquats + second - std::chrono::milliseconds(1)) / second);
    planStep(Step::EffortLeadIn, effortTone - leadIn * second, leadIn);
    planCount(1, effortTone, Step::EffortCount);
    const Clock::time_point recovery = effortTone + CountLength * second;
    planStep(Step::Recovery, recovery, RecoveryLength);
    const Clock::time_point lastTone = recovery + RecoveryLength * second;
    plan(lastTone - LeadIn * second, [this](Clock::time_point) { emit countComing(2); });
    planCount(2, lastTone, Step::LastCount);
    plan(lastTone + CountLength * second, [this](Clock::time_point) {
        m_running = false;
        m_metronome.releaseOutputs();
        emit finished();
    });
    wake();
}

void RuffierGuide::wake()
{
    if (m_planned.empty())
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_planned.front().due
                                                                   - Clock::now());
    m_timer.start(int(std::max<qint64>(0, wait.count())));
}

void RuffierGuide::runDue()
{
    const Clock::time_point now = Clock::now();
    while (m_running && !m_planned.empty() && m_planned.front().due <= now) {
        const Planned next = std::move(m_planned.front());
        m_planned.erase(m_planned.begin());
        next.action(next.due);
    }
    if (m_running)
        wake();
}
