#include "forms/childwindow.h"
#include "forms/twips.h"
#include "sound/lazysoundoutput.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"
#include "tests/tools/ruffier/ruffier_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#ifdef Q_OS_WIN
#include <QAudioDevice>
#include <QMediaDevices>
#endif

#include <gtest/gtest.h>

using namespace ruffier_test;
using testing_support::waitForFocus;

namespace {

using testing_support::PrintTo;

using namespace std::chrono_literals;
using Step = RuffierGuide::Step;

const QString Demarrer = QStringLiteral("Démarrer");
const QString CountNow = QStringLiteral("said Comptez le pouls\u00a0: 15 secondes");
const QString CountOver = QStringLiteral(
    "said Fin du comptage\u00a0: tapez le nombre de pulsations");

// What a person hears, is told and where the focus goes, in the order it happens.
class Observer : public QObject
{
public:
    explicit Observer(QWidget *window)
        : QObject(window)
        , m_announcer(window->findChild<QLabel *>(QStringLiteral("lblAnnonce")))
    {
        if (m_announcer)
            m_announcer->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && now->objectName().startsWith(QStringLiteral("Text1(")))
                timeline.append(QStringLiteral("focus ") + now->objectName());
        });
    }

    QStringList timeline;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A notification is spoken as it shows.
        if (event->type() == QEvent::Show) {
            timeline.append(QStringLiteral("said ") + m_announcer->text());
            const QAccessibleInterface *said = QAccessible::queryAccessibleInterface(m_announcer);
            EXPECT_TRUE(said && said->role() == QAccessible::Notification);
        }
        return false;
    }

private:
    QLabel *m_announcer;
};

QStringList repeated(const QString &event, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(event);
    return list;
}

// The test's seconds last 5 ms, the end signal's gap 3 of them. A squat lasts 100 ms: the
// metronome starts its schedule afresh from a beat later than half a period, by design, and a
// loaded machine (or a coarse timer) must not make it do so here.
constexpr RuffierGuide::Times Fast{5ms, 15ms};
constexpr std::chrono::milliseconds FastPeriod{100};

class RuffierGuided : public RuffierFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        RuffierFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openWindow(FastPeriod, Fast));
        observer = new Observer(window);
        countdown = window->findChild<QLabel *>(QStringLiteral("lblDecompte"));
        ASSERT_NE(countdown, nullptr);
        // Each tone with what the countdown shows as it sounds.
        log->onEvent = [this](const QString &event) {
            if (event.contains(QStringLiteral(" count ")))
                observer->timeline.append(
                    event + QStringLiteral(" | ")
                    + (countdown->isVisible() ? countdown->text() : QStringLiteral("(caché)")));
            else if (event.endsWith(QStringLiteral(" beat"))
                     || event.endsWith(QStringLiteral(" end")))
                observer->timeline.append(event);
            if (event.endsWith(QStringLiteral(" beat")) && countdown->isVisible())
                ++countdownDuringSquats;
        };
    }
    void TearDown() override
    {
        log->onEvent = nullptr;
        delete observer;
        RuffierFixture::TearDown();
    }

    // Done as soon as the window is back to its event loop, as a person's key comes then.
    void soon(std::function<void()> action) const
    {
        QTimer::singleShot(0, window, std::move(action));
    }

    Observer *observer = nullptr;
    QLabel *countdown = nullptr;
    int countdownDuringSquats = 0;
};

// The whole test, on the output chosen: each count framed by its tones and counted down, the
// squats as the metronome beats them, each step said once, each count's field given the focus
// as its count ends. The physician types each count when told, one of them before its count
// ends and one followed by the Enter that starts the metronome when not guided: the guide goes
// on to its end on its own time, and Enter in the last field gives the indices.
TEST_P(RuffierGuided, TheWholeTestInOrderOnItsPlan)
{
    const QString out = QString::fromUtf8(GetParam());
    if (out == QStringLiteral("speaker"))
        testing_support::clickOption(option(2));
    EXPECT_FALSE(countdown->isVisible());
    bool computed = false;
    QObject::connect(qApp, &QApplication::focusChanged, window, [&](QWidget *, QWidget *now) {
        if (now == text1(0) && guide().isRunning())
            soon([&] {
                testing_support::typeText(text1(0), QStringLiteral("18"));
                QTest::keyClick(text1(0), Qt::Key_Return);
            });
        if (now == text1(2) && !computed) {
            computed = true;
            soon([&] {
                testing_support::typeText(text1(2), QStringLiteral("22"));
                QTest::keyClick(text1(2), Qt::Key_Return);
            });
        }
    });
    QObject::connect(&guide(), &RuffierGuide::stepStarted, window, [&](Step step) {
        if (step == Step::EffortCount)
            soon([&] { testing_support::typeText(text1(1), QStringLiteral("30")); });
    });

    testing_support::clickThroughWindow(guideButton());
    EXPECT_EQ(guideButton()->text(), QStringLiteral("Arrêter"));
    EXPECT_EQ(guideButton()->accessibleName(), QStringLiteral("Arrêter l'épreuve guidée"));
    EXPECT_FALSE(command1()->isEnabled()) << "the guide starts the metronome itself";
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->text(), QStringLiteral("Pouls au repos dans 3 s"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !guide().isRunning(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text2(0)->text().isEmpty(); }, 5000));

    // Each count's start tone as its lead-in's countdown reaches its last second, and its end
    // tone as its own countdown does.
    const auto start = [&](const char *shown) {
        return out + QStringLiteral(" count start | ") + QString::fromUtf8(shown);
    };
    const auto stop = [&](const char *shown) {
        return out + QStringLiteral(" count end | ") + QString::fromUtf8(shown);
    };
    const QStringList expected
        = QStringList{CountNow,
                      start("Pouls au repos dans 1 s"),
                      stop("Pouls au repos\u00a0: 1 s"),
                      QStringLiteral("focus Text1(0)"),
                      CountOver + QStringLiteral(". Flexions dans 10 secondes"),
                      QStringLiteral("said 30 flexions en 45 secondes")}
          + repeated(out + QStringLiteral(" beat"), 30)
          + QStringList{QStringLiteral("focus Text1(1)"),
                        CountNow,
                        out + QStringLiteral(" end"),
                        start("Pouls après l'effort dans 1 s"),
                        stop("Pouls après l'effort\u00a0: 1 s"),
                        CountOver + QStringLiteral(". Récupération assise\u00a0: une minute"),
                        CountNow,
                        start("Récupération assise\u00a0: 1 s"),
                        stop("Pouls après récupération\u00a0: 1 s"),
                        QStringLiteral("focus Text1(2)"),
                        CountOver + QStringLiteral(", puis Entrée pour les indices")};
    EXPECT_EQ(observer->timeline, expected);
    // The squats are paced by the beats alone; the countdown is a plain text, never said.
    EXPECT_EQ(countdownDuringSquats, 0);
    EXPECT_EQ(countdown->textFormat(), Qt::PlainText);
    EXPECT_NE(QAccessible::queryAccessibleInterface(countdown)->role(), QAccessible::Notification);

    // Every tone and beat on one plan, whatever the timers' lateness: 15 seconds a count, 10 to
    // stand up, 30 periods of squats, the end signal's gap, the count, a minute, the count.
    ASSERT_EQ(log->cueDues.size(), 6u);
    ASSERT_EQ(log->dues.size(), 30u);
    const auto &cue = log->cueDues;
    const auto second = Fast.second;
    EXPECT_EQ(cue[1] - cue[0], 15 * second);
    EXPECT_EQ(log->dues.front() - cue[1], 10 * second + FastPeriod);
    EXPECT_EQ(log->dues.back() - log->dues.front(), 29 * FastPeriod);
    EXPECT_EQ(cue[2] - log->dues.back(), Fast.afterSquats);
    EXPECT_EQ(cue[3] - cue[2], 15 * second);
    EXPECT_EQ(cue[4] - cue[3], 60 * second);
    EXPECT_EQ(cue[5] - cue[4], 15 * second);

    // Back as it was, the counts kept and the indices given by the last Enter.
    EXPECT_EQ(guideButton()->text(), QStringLiteral("&Guider"));
    EXPECT_EQ(guideButton()->accessibleName(), QStringLiteral("Guider toute l'épreuve"));
    EXPECT_TRUE(command1()->isEnabled());
    EXPECT_EQ(caption(), Demarrer);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_FALSE(metronome().isRunning());
    EXPECT_EQ(text1(0)->text(), "18");
    EXPECT_EQ(text1(1)->text(), "30");
    EXPECT_EQ(text2(0)->text(), "8");
    EXPECT_EQ(text2(1)->text(), "8,2");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::optional<Summary> summary = window->summary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->lines.value(0),
              QStringLiteral("Protocole\u00a0: trois pouls comptés sur 15 secondes, 30 flexions "
                             "en 45 secondes, une minute de récupération assise\u00a0; épreuve "
                             "guidée par le programme (décomptes et signaux sonores)"));
}

INSTANTIATE_TEST_SUITE_P(Outputs, RuffierGuided, ::testing::Values("card", "speaker"),
                         [](const auto &info) { return std::string(info.param); });

enum class Way { Button, Escape, CtrlF4 };

struct StopRow
{
    const char *name;
    Step step;
    Way way;
};

// Slower seconds, so that a step lasts long enough to be acted on: 20 ms, a squat 10 ms.
constexpr RuffierGuide::Times Slower{20ms, 60ms};
constexpr std::chrono::milliseconds SlowerPeriod{10};

class RuffierGuideStopped : public RuffierFixture, public ::testing::WithParamInterface<StopRow>
{
protected:
    void SetUp() override
    {
        RuffierFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openWindow(SlowerPeriod, Slower));
    }

    // Stops, or closes the window, the way the row says, once the row's step has started.
    void actAtTheStep(const StopRow &row)
    {
        QObject::connect(&guide(), &RuffierGuide::stepStarted, window, [this, row](Step step) {
            if (step != row.step || acted)
                return;
            acted = true;
            QTimer::singleShot(0, window, [this, row] {
                stoppedAt = log->events.size();
                switch (row.way) {
                case Way::Button:
                    testing_support::clickThroughWindow(guideButton());
                    break;
                case Way::Escape:
                    testing_support::strikeKey(window, Qt::Key_Escape);
                    break;
                case Way::CtrlF4:
                    testing_support::strikeKey(window, Qt::Key_F4, Qt::ControlModifier);
                    break;
                }
            });
        });
    }

    bool acted = false;
    qsizetype stoppedAt = -1;
};

// Stopped at any step, by its button or by Escape: nothing more sounds, what was sounding stops
// at once, the counts typed stay, and the window is as before the guide; started again, the
// guide starts over from the count at rest.
TEST_P(RuffierGuideStopped, NothingMoreSoundsAndTheCountsStay)
{
    const StopRow &row = GetParam();
    testing_support::typeText(text1(0), QStringLiteral("18"));
    auto *observer = new Observer(window);
    actAtTheStep(row);
    testing_support::clickThroughWindow(guideButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedAt >= 0 && !guide().isRunning(); }, 20000));
    EXPECT_FALSE(metronome().isRunning());
    // Many seconds later, nothing but the silencing of both outputs.
    QTest::qWait(int(10 * Slower.second.count()));
    EXPECT_EQ(log->events.mid(stoppedAt),
              QStringList({QStringLiteral("card silence"), QStringLiteral("speaker silence")}));
    EXPECT_EQ(observer->timeline.last(), QStringLiteral("said Épreuve guidée arrêtée"));
    EXPECT_EQ(text1(0)->text(), "18");
    EXPECT_EQ(guideButton()->text(), QStringLiteral("&Guider"));
    EXPECT_TRUE(command1()->isEnabled());
    EXPECT_EQ(caption(), Demarrer);
    EXPECT_FALSE(window->findChild<QLabel *>(QStringLiteral("lblDecompte"))->isVisible());

    // Indices computed now tell the run as it went.
    testing_support::typeText(text1(1), QStringLiteral("30"));
    testing_support::typeText(text1(2), QStringLiteral("22"));
    text1(2)->setFocus();
    ASSERT_TRUE(waitForFocus(text1(2)));
    QTest::keyClick(text1(2), Qt::Key_Return);
    ASSERT_TRUE(window->summary());
    EXPECT_TRUE(window->summary()->lines.value(0).endsWith(
        QStringLiteral("épreuve guidée par le programme, arrêtée avant la fin")));

    // From the start again: the count at rest, its tone after the lead-in.
    const qsizetype restarted = log->events.size();
    const std::size_t cues = log->cueDues.size();
    testing_support::clickThroughWindow(guideButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->cueDues.size() > cues; }, 5000));
    EXPECT_EQ(guide().step(), Step::RestCount);
    EXPECT_EQ(log->events.mid(restarted).filter(QStringLiteral(" count ")).value(0),
              QStringLiteral("card count start"));
    EXPECT_EQ(text1(0)->text(), "18");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RuffierGuideStopped,
    ::testing::Values(StopRow{"LeadInByTheButton", Step::RestLeadIn, Way::Button},
                      StopRow{"RestCountByEscape", Step::RestCount, Way::Escape},
                      StopRow{"PrepareByTheButton", Step::Prepare, Way::Button},
                      StopRow{"SquatsByEscape", Step::Squats, Way::Escape},
                      StopRow{"SquatsByTheButton", Step::Squats, Way::Button},
                      StopRow{"EndSignalByEscape", Step::EffortLeadIn, Way::Escape},
                      StopRow{"EffortCountByTheButton", Step::EffortCount, Way::Button},
                      StopRow{"RecoveryByEscape", Step::Recovery, Way::Escape},
                      StopRow{"LastCountByTheButton", Step::LastCount, Way::Button}),
    testing_support::rowName<StopRow>);

class RuffierGuideClosed : public RuffierGuideStopped
{};

// The window closed during a step (Ctrl+F4, as the main window closes its active child): both
// outputs are silenced at that very moment, whatever they still had queued.
TEST_P(RuffierGuideClosed, SilencesEveryOutputAtOnce)
{
    const StopRow &row = GetParam();
    QPointer<ChildWindow> closing = window;
    actAtTheStep(row);
    testing_support::clickThroughWindow(guideButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedAt >= 0 && !closing; }, 20000));
    window = nullptr;
    const QStringList silenced{QStringLiteral("card silence"), QStringLiteral("speaker silence")};
    const QStringList atClose = log->events.mid(stoppedAt);
    EXPECT_EQ(atClose.filter(QRegularExpression(QStringLiteral("silence|release"))), silenced);
    // Nothing after: the outputs go with their window.
    EXPECT_EQ(atClose.mid(atClose.size() - 2), silenced);
}

INSTANTIATE_TEST_SUITE_P(Steps, RuffierGuideClosed,
                         ::testing::Values(StopRow{"RestCount", Step::RestCount, Way::CtrlF4},
                                           StopRow{"Squats", Step::Squats, Way::CtrlF4},
                                           StopRow{"EndSignal", Step::EffortLeadIn, Way::CtrlF4},
                                           StopRow{"Recovery", Step::Recovery, Way::CtrlF4}),
                         testing_support::rowName<StopRow>);

class RuffierGuideWindow : public RuffierFixture
{
protected:
    void SetUp() override
    {
        RuffierFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openWindow(Never));
    }
};

// The command sits in the free space left of the metronome's button, as high as it, and is the
// last stop of Tab, so that the window's own order is unchanged; the countdown shows where the
// beats counted do, and nothing shows until the guide runs.
TEST_F(RuffierGuideWindow, TheCommandAndItsCountdownTakeFreeSpace)
{
    ASSERT_NE(guideButton(), nullptr);
    EXPECT_EQ(guideButton()->geometry(), twipsRect(120, 1440, 855, 495));
    EXPECT_EQ(guideButton()->text(), QStringLiteral("&Guider"));
    EXPECT_TRUE(testing_support::takesPointerAtCentre(guideButton()));
    auto *countdown = window->findChild<QLabel *>(QStringLiteral("lblDecompte"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->geometry(), twipsRect(2160, 1560, 2535, 255));
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_EQ(countdown->textFormat(), Qt::PlainText);
    const QWidget *client = window->client();
    for (const QWidget *added :
         {static_cast<const QWidget *>(guideButton()), static_cast<const QWidget *>(countdown)}) {
        const std::string name = added->objectName().toStdString();
        EXPECT_TRUE(client->rect().contains(added->geometry())) << name;
        for (const QWidget *other : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The beats counted share the countdown's place: they show during the squats only.
            if (other == added || other->isHidden() || other->objectName() == "shapes")
                continue;
            EXPECT_FALSE(other->geometry().intersects(added->geometry()))
                << name << " over " << other->objectName().toStdString();
        }
    }
    const QStringList order = {"Text1(0)", "Command1", "Text1(1)", "Text1(2)",
                               "Text2(0)", "Text2(1)", "cmdHelpR", "cmdHelpRD",
                               "Option1",  "Option2",  "cmdGuide"};
    EXPECT_EQ(testing_support::focusChain(text1(0), order), order);
    EXPECT_EQ(guideButton()->accessibleName(), QStringLiteral("Guider toute l'épreuve"));
}

// The keys the help gives: Shift+Tab from the count at rest reaches the command, Alt+G starts
// the guided test from anywhere in the window, Escape stops it and then works on the metronome's
// button again.
TEST_F(RuffierGuideWindow, ReachedByTheKeysTheHelpGives)
{
    ASSERT_TRUE(waitForFocus(text1(0)));
    testing_support::strikeKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(waitForFocus(guideButton()));
    text1(1)->setFocus();
    ASSERT_TRUE(waitForFocus(text1(1)));
    testing_support::strikeKey(window, Qt::Key_G, Qt::AltModifier);
    // A mnemonic presses its button as the eye sees it pressed, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide().isRunning(); }, 2000));
    EXPECT_EQ(guideButton()->text(), QStringLiteral("Arrêter"));
    testing_support::strikeKey(window, Qt::Key_Escape);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_FALSE(metronome().isRunning());
    testing_support::strikeKey(window, Qt::Key_Escape);
    EXPECT_TRUE(metronome().isRunning()) << "Escape presses the metronome's button again";
    EXPECT_FALSE(guide().isRunning());
}

// Where the metronome cannot be heard, the guide still paces the whole test by the eye: the
// reason said once as it starts, the countdowns shown, and the beats counted during the squats.
enum class Unheard { ModuleMissing, NoAudioOutput };

struct UnheardRow
{
    const char *name;
    Unheard unheard;
    const char *option;
};

class RuffierGuideUnheard : public testing_support::MainWindowFixture,
                            public ::testing::WithParamInterface<UnheardRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        MainWindowFixture::SetUp();
    }

    QTemporaryDir folder;
    SoundModule missing{folder.filePath(QStringLiteral("libnorvane_sound.so"))};
};

TEST_P(RuffierGuideUnheard, CountdownsAndBeatsShowAndTheReasonIsSaidOnce)
{
    const UnheardRow &row = GetParam();
#ifdef Q_OS_WIN
    if (row.unheard == Unheard::NoAudioOutput && !QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
#endif
    SoundModule &module = row.unheard == Unheard::ModuleMissing ? missing
                                                                : SoundModule::besideProgram();
    main->registerTool(QStringLiteral("frmRuffier"), [&](ExplanationWindows &e) {
        MetronomeSetup setup;
        setup.soundCard = std::make_unique<LazySoundOutput>(module, SoundDevice::SoundCard,
                                                            folder.path());
        setup.speaker = std::make_unique<LazySoundOutput>(module, SoundDevice::Speaker);
        setup.period = 5ms;
        setup.guide = RuffierGuide::Times{10ms, 30ms};
        return new FrmRuffier(e, std::move(setup));
    });
    auto *window = qobject_cast<FrmRuffier *>(openFromMenu("mnuRuffier", "frmRuffier"));
    ASSERT_NE(window, nullptr);
    testing_support::clickOption(window->findChild<QRadioButton *>(row.option));
    auto *message = window->findChild<QLabel *>("lblMessage");
    auto *countdown = window->findChild<QLabel *>("lblDecompte");
    auto *beats = window->findChild<QLabel *>("lblCompteur");
    ASSERT_TRUE(message && countdown && beats);

    // What the eye finds at each step's start, and at each beat.
    QStringList seen;
    QObject::connect(&window->guide(), &RuffierGuide::stepStarted, countdown, [&](Step step) {
        QTimer::singleShot(0, countdown, [&, step] {
            if (step == Step::Squats)
                seen.append(QStringLiteral("squats") + (countdown->isVisible() ? " countdown" : ""));
            else if (countdown->isVisible() && !beats->isVisible())
                seen.append(QStringLiteral("countdown"));
            else
                seen.append(QStringLiteral("nothing"));
        });
    });
    QStringList counted;
    QObject::connect(&window->metronome(), &Metronome::beatSounded, beats, [&] {
        counted.append(beats->isVisible() ? beats->text() : QStringLiteral("(caché)"));
    });
    int messages = 0;
    QObject::connect(&window->guide(), &RuffierGuide::countEnded, message,
                     [&] { messages += message->isVisible() ? 1 : 0; });

    testing_support::clickThroughWindow(window->findChild<QPushButton *>("cmdGuide"));
    EXPECT_TRUE(message->isVisible()) << "said as the guide starts";
    EXPECT_TRUE(message->text().startsWith("Son du métronome indisponible\u00a0: "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->guide().isRunning(); }, 30000));
    EXPECT_EQ(seen, QStringList({"countdown", "countdown", "countdown", "squats", "countdown",
                                 "countdown", "countdown", "countdown"}));
    QStringList expected;
    for (int beat = 1; beat <= 30; ++beat)
        expected.append(QStringLiteral("Flexions\u00a0: %1 sur 30").arg(beat));
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(messages, 3) << "the message stays through the test";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(waitForFocus(window->findChild<QLineEdit *>("Text1(2)")));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, RuffierGuideUnheard,
    ::testing::Values(UnheardRow{"ModuleMissingSoundCard", Unheard::ModuleMissing, "Option1"},
                      UnheardRow{"NoAudioOutputSpeaker", Unheard::NoAudioOutput, "Option2"}),
    testing_support::rowName<UnheardRow>);

} // namespace
