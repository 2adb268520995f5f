#pragma once

#include "forms/childwindow.h"
#include "sound/soundoutput.h"
#include "tools/ruffier/engine/ruffierindices.h"
#include "tools/ruffier/metronome.h"
#include "tools/ruffier/ruffierguide.h"

#include <QList>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

class ExplanationWindows;
class MessageLine;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The sound outputs, the beat period of the metronome and the guided test's seconds. Left
// empty, the real outputs, the 1.5 s period and real seconds are used; tests put in their own.
struct MetronomeSetup
{
    std::unique_ptr<SoundOutput> soundCard;
    std::unique_ptr<SoundOutput> speaker;
    std::chrono::milliseconds period = Metronome::Period;
    RuffierGuide::Times guide;
};

// The Ruffier exercise test: three pulse counts, the two indices, and the squat metronome
// whose button caption is its state.
class FrmRuffier : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmRuffier(ExplanationWindows &explanations, MetronomeSetup setup = {});
    ~FrmRuffier() override;

    const Metronome &metronome() const { return *m_metronome; }
    const RuffierGuide &guide() const { return *m_guide; }

    // Start or stop, decided by the button's caption.
    void startStop();
    // The guided test from its first step, or stopped at the step it is in.
    void startStopGuide();
    // Reads the three counts and writes both indices, or says why it cannot.
    void CalculerIndices();

    std::optional<Summary> summary() const override;

protected:
    void closing() override;

private:
    void buildControls();
    void fieldKey(int index, bool forward);
    void metronomeCompleted();
    // Where the selected output cannot be heard: the beats counted on screen, and why once.
    void heedSound(bool runStarts);
    void showStartStop(const QString &caption);
    void tellSoundProblem();
    void settleLastRun();
    void guideStep(RuffierGuide::Step step);
    void guideEnded(bool completed);
    void announce(const QString &text);
    // How the counts of the indices shown were taken, for the summary.
    QString protocolLine() const;
    Metronome::Output selectedOutput() const;

    ExplanationWindows &m_explanations;
    std::array<QLineEdit *, 3> m_pulseFields{};
    std::array<QLineEdit *, 2> m_indexBoxes{};
    QPushButton *m_startStopButton = nullptr;
    QRadioButton *m_soundCardOption = nullptr;
    QRadioButton *m_speakerOption = nullptr;
    MessageLine *m_message = nullptr;
    MessageLine *m_spoken = nullptr;
    QLabel *m_beatCount = nullptr;
    QPushButton *m_guideButton = nullptr;
    QLabel *m_countdown = nullptr;
    QList<SoundProblem> m_soundProblemsTold;
    Metronome *m_metronome = nullptr;
    RuffierGuide *m_guide = nullptr;
    // How the counts were taken: by the physician alone, or under a guided run, which may have
    // gone to its end, been stopped, or still be going when the indices were computed.
    enum class Protocol { Unguided, Guiding, Guided, GuideStopped };
    // The last run's: a metronome started by hand ends the guided one's claim. Indices computed
    // while a guided run goes on follow it to its end.
    Protocol m_lastRun = Protocol::Unguided;
    // The indices in the boxes and the counts they were computed from, as typed, while they are.
    struct Computed
    {
        std::array<QString, 3> counts;
        ruffier::Indices indices;
        Protocol protocol;
    };
    std::optional<Computed> m_computed;
};
