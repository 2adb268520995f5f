#include "tools/ruffier/metronome.h"

#include <algorithm>

Metronome::Metronome(std::unique_ptr<SoundOutput> soundCard, std::unique_ptr<SoundOutput> speaker,
                     std::function<Output()> selected, std::chrono::milliseconds period,
                     QObject *parent)
    : QObject(parent)
    , m_soundCard(std::move(soundCard))
    , m_speaker(std::move(speaker))
    , m_selected(std::move(selected))
    , m_period(period)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Metronome::tick);
}

Metronome::~Metronome()
{
    m_timer.stop();
}

SoundOutput &Metronome::output(Output which) const
{
    return which == Output::SoundCard ? *m_soundCard : *m_speaker;
}

void Metronome::start()
{
    // Both are made ready: the output can be switched during the run. The first beat is one
    // period after they are, however long the first opening of the sound module takes.
    prepareOutputs();
    begin(Clock::now());
}

void Metronome::startAt(Clock::time_point started)
{
    begin(started);
}

void Metronome::begin(Clock::time_point started)
{
    m_compteur = 0;
    m_running = true;
    m_scheduleStart = started;
    m_beatsInSchedule = 0;
    scheduleNext();
}

void Metronome::stop()
{
    m_running = false;
    m_timer.stop();
    releaseOutputs();
}

void Metronome::silence()
{
    m_running = false;
    m_timer.stop();
    m_soundCard->silence();
    m_speaker->silence();
}

void Metronome::prepareOutputs()
{
    m_soundCard->prepare();
    m_speaker->prepare();
}

void Metronome::cueDue(SoundOutput::Cue cue, Clock::time_point due)
{
    output(m_selected()).cueDue(cue, due);
}

void Metronome::releaseOutputs()
{
    m_soundCard->release();
    m_speaker->release();
}

void Metronome::scheduleNext()
{
    const Clock::time_point due = m_scheduleStart + (m_beatsInSchedule + 1) * m_period;
    // Woken on the millisecond it falls due, or the one after: never before.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    m_timer.start(int(std::max<qint64>(0, wait.count())));
}

void Metronome::tick()
{
    const Clock::time_point now = Clock::now();
    ++m_beatsInSchedule;
    Clock::time_point due = m_scheduleStart + m_beatsInSchedule * m_period;
    if (now - due > m_period / 2) {
        m_scheduleStart = now;
        m_beatsInSchedule = 0;
        due = now;
    }

    m_lastDue = due;
    output(m_selected()).beatDue(due);
    ++m_compteur;
    emit beatSounded(m_compteur);
    // Whoever heard the beat may have stopped the run.
    if (!m_running)
        return;
    if (m_compteur < BeatCount) {
        scheduleNext();
        return;
    }
    m_running = false;
    emit completed();
    SignalFin();
    releaseOutputs();
}

void Metronome::SignalFin()
{
    output(m_selected()).endSignal();
}
