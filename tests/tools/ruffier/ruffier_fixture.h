#pragma once

#include "sound/soundoutput.h"
#include "tests/common/toolwindowfixture.h"
#include "tools/ruffier/frmruffier.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ruffier_test {

// What the outputs were asked to do, in order: "card beat", "speaker end", ...
struct SoundLog
{
    QStringList events;
    // The moment each beat fell due, as the metronome passed it.
    std::vector<SoundOutput::Clock::time_point> dues;
    // The same for each tone of the guided test.
    std::vector<SoundOutput::Clock::time_point> cueDues;
    // Runs inside the output's call, so a test can look at the window at that very moment.
    std::function<void(const QString &event)> onEvent;

    int count(const QString &event) const { return int(events.count(event)); }
};

class FakeOutput : public SoundOutput
{
public:
    FakeOutput(std::shared_ptr<SoundLog> log, QString name)
        : m_log(std::move(log))
        , m_name(std::move(name))
    {}

    void prepare() override { record(QStringLiteral("prepare")); }
    void beat() override { record(QStringLiteral("beat")); }
    void beatDue(Clock::time_point due) override
    {
        m_log->dues.push_back(due);
        beat();
    }
    void endSignal() override { record(QStringLiteral("end")); }
    void cueDue(Cue cue, Clock::time_point due) override
    {
        m_log->cueDues.push_back(due);
        record(cue == Cue::CountStart ? QStringLiteral("count start") : QStringLiteral("count end"));
    }
    void release() override { record(QStringLiteral("release")); }
    void silence() override { record(QStringLiteral("silence")); }

private:
    void record(const QString &what)
    {
        const QString event = m_name + QLatin1Char(' ') + what;
        m_log->events.append(event);
        if (m_log->onEvent)
            m_log->onEvent(event);
    }

    std::shared_ptr<SoundLog> m_log;
    QString m_name;
};

// The real main window, with the Ruffier window opened from its menu item, fitted with
// recording outputs and the given beat period.
class RuffierFixture : public testing_support::ToolWindowFixture
{
protected:
    RuffierFixture();

    // No beat comes during a test that only looks at the keys.
    static constexpr std::chrono::milliseconds Never{std::chrono::hours(1)};

    void openWindow(std::chrono::milliseconds period, RuffierGuide::Times guide = {});

    QLineEdit *text1(int i) const;
    QLineEdit *text2(int i) const;
    QPushButton *command1() const;
    QRadioButton *option(int i) const;
    QString caption() const;
    const Metronome &metronome() const;
    const RuffierGuide &guide() const;
    QPushButton *guideButton() const;
    // Types the three counts and presses Enter in the last field.
    void computeWith(const QString &p0, const QString &p1, const QString &p2);
    // Waits until a run that was started has come to its end.
    bool waitForIdle(int timeoutMs = 20000) const;

    std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>();
};

} // namespace ruffier_test
