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
    m_compteur = 0;
    m_running = true;
    // Both are made ready: the output can be switched during the run.
    m_soundCard->prepare();
    m_speaker->prepare();
    m_clock.start();
    m_started = SoundOutput::Clock::now();
    m_scheduleStart = 0;
    m_beatsInSchedule = 0;
    scheduleNext();
}

void Metronome::stop()
{
    m_running = false;
    m_timer.stop();
    m_soundCard->release();
    m_speaker->release();
}

void Metronome::scheduleNext()
{
    const qint64 due = m_scheduleStart + (m_beatsInSchedule + 1) * qint64(m_period.count());
    m_timer.start(int(std::max<qint64>(0, due - m_clock.elapsed())));
}

void Metronome::tick()
{
    const qint64 now = m_clock.elapsed();
    ++m_beatsInSchedule;
    qint64 due = m_scheduleStart + m_beatsInSchedule * qint64(m_period.count());
    if (now - due > m_period.count() / 2) {
        m_scheduleStart = now;
        m_beatsInSchedule = 0;
        due = now;
    }

    output(m_selected()).beatDue(m_started + std::chrono::milliseconds(due));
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
    m_soundCard->release();
    m_speaker->release();
}

void Metronome::SignalFin()
{
    output(m_selected()).endSignal();
}
