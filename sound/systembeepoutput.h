#pragma once

#include "sound/soundoutput.h"

#include <QObject>
#include <QTimer>

#include <functional>

// The PC speaker where the sound module cannot be opened: the system beep for each beat, and
// the end signal's 20 beeps at the pace of the speaker output's, one after the other while the
// event loop goes on.
class SystemBeepOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    using Beep = std::function<void()>;

    // QApplication::beep() unless told otherwise.
    explicit SystemBeepOutput(Beep beep = {}, QObject *parent = nullptr);

    void prepare() override;
    void beat() override;
    void endSignal() override;
    void release() override;
    void silence() override;

private:
    Beep m_beep;
    QTimer m_endBeeps;
    int m_endBeepsLeft = 0;
};
