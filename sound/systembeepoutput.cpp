/*
 * Beeps once per beat and lets a repeating timer count out the end signal, with no stream or
 * sample clock involved.
 */
#include "sound/systembeepoutput.h"

#include "sound/speakeroutput.h"

#include <QApplication>

SystemBeepOutput::SystemBeepOutput(Beep beep, QObject *parent)
    : QObject(parent)
    , m_beep(beep ? std::move(beep) : Beep(&QApplication::beep))
{
    m_endBeeps.setInterval(SpeakerOutput::EndBeepLength + SpeakerOutput::EndPause);
    connect(&m_endBeeps, &QTimer::timeout, this, [this] {
        m_beep();
        if (--m_endBeepsLeft <= 0)
            m_endBeeps.stop();
    });
}

void SystemBeepOutput::prepare()
{
    m_endBeeps.stop();
    m_endBeepsLeft = 0;
}

void SystemBeepOutput::beat()
{
    m_beep();
}

void SystemBeepOutput::endSignal()
{
    m_endBeepsLeft = SpeakerOutput::EndBeeps;
    // The first beep comes one interval later, after 50 + 80 = 130 ms, and the twentieth after
    // about 2.6 s.
    m_endBeeps.start();
}

// The end signal, once started, is heard out.
void SystemBeepOutput::release() {}

void SystemBeepOutput::silence()
{
    prepare();
}
