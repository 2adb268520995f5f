// What a screen reader says of a window while the physician works in it, as the program makes
// it say it: the results that changed and the message still shown, once the typing pauses;
// nothing but the window and the focused control as a tool opens; the copy command's outcome.
#include "forms/changeannouncer.h"
#include "forms/childwindow.h"
#include "forms/messageline.h"
#include "shell/mdiform1.h"
#include "tests/common/filling.h"
#include "tests/common/spokenlog.h"
#include "tests/common/toolwindowfixture.h"
#include "tests/common/windowinput.h"
#include "tools/filtration/engine/filtration.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using testing_support::SpokenLog;
using testing_support::strikeKey;
using testing_support::toggleByScreenReader;
using testing_support::typeText;
using testing_support::waitForFocus;

const QString Colon = QStringLiteral("\u00a0: ");
const QString Semicolon = QStringLiteral("\u00a0; ");

// What the physician does: types into a field (emptied first), or chooses an option as a screen
// reader does.
struct Step
{
    enum class Kind { Type, Choose };
    Kind kind;
    const char *control;
    const char *text = "";
};

Step type(const char *field, const char *text)
{
    return {Step::Kind::Type, field, text};
}

Step choose(const char *option)
{
    return {Step::Kind::Choose, option};
}

class SpokenChangesFixture : public testing_support::ToolWindowFixture
{
protected:
    SpokenChangesFixture(const char *action, const char *window)
        : ToolWindowFixture(QString::fromUtf8(action), QString::fromUtf8(window))
    {}

    void play(const Step &step) const
    {
        if (step.kind == Step::Kind::Choose) {
            testing_support::choose(window, step.control);
            return;
        }
        auto *field = window->findChild<QLineEdit *>(QString::fromUtf8(step.control));
        ASSERT_NE(field, nullptr) << step.control;
        field->setFocus(Qt::OtherFocusReason);
        erase(field);
        typeText(field, QString::fromUtf8(step.text));
    }

    // Plays the steps, then lets what they say be said, and forgets it.
    void settle(const std::vector<Step> &steps)
    {
        for (const Step &step : steps)
            ASSERT_NO_FATAL_FAILURE(play(step));
        QTest::qWait(ChangeAnnouncer::PauseMs + 200);
        ASSERT_FALSE(window->changeAnnouncer()->isWaiting());
        log = std::make_unique<SpokenLog>();
    }

    std::unique_ptr<SpokenLog> log = std::make_unique<SpokenLog>();
};

// -- Said once the typing pauses, once -------------------------------------------------------

struct PauseCase
{
    const char *test;
    const char *action;
    const char *window;
    std::vector<Step> before; // done, and what they make said heard, before the case
    std::vector<Step> steps;
    QString said;
};

std::string pauseName(const ::testing::TestParamInfo<PauseCase> &info)
{
    return info.param.test;
}

class SaidOnPause : public ::testing::WithParamInterface<PauseCase>, public SpokenChangesFixture
{
protected:
    SaidOnPause()
        : SpokenChangesFixture(GetParam().action, GetParam().window)
    {}
};

TEST_P(SaidOnPause, OnceAfterTheLastChangeWithEachChangedResultByItsCaption)
{
    const PauseCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(settle(c.before));
    for (const Step &step : c.steps)
        ASSERT_NO_FATAL_FAILURE(play(step));
    // Nothing while the keys come, at none of them.
    EXPECT_TRUE(log->announcements().isEmpty()) << log->announcements().join('|').toStdString();
    EXPECT_TRUE(window->changeAnnouncer()->isWaiting());
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements().first(), c.said);
    // And once.
    EXPECT_TRUE(log->staysQuietFor(ChangeAnnouncer::PauseMs + 300));
    EXPECT_EQ(log->announcements().size(), 1);
}

QString dfgAgeMessage()
{
    return gfr::noEstimateText(gfr::NoEstimate::AgeOutOfRange,
                               gfr::CreatinineUnit::MicromolesPerLitre);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenReader, SaidOnPause,
    ::testing::Values(
        PauseCase{"WeightHeightAndWeightTyped",
                  "mnuPoids",
                  "frmPoids",
                  {},
                  {type("txtValeur(0)", "175"), type("txtValeur(1)", "70")},
                  "Lorentz" + Colon + "62,5" + Semicolon + "BMI" + Colon + "22,85"},
        // A message that came and went while typing is not said: the height read "1" and "17".
        PauseCase{"WeightMessageGoneBeforeThePause",
                  "mnuPoids",
                  "frmPoids",
                  {},
                  {type("txtValeur(0)", "175")},
                  "Lorentz" + Colon + "62,5"},
        PauseCase{"WeightMessageStillShown",
                  "mnuPoids",
                  "frmPoids",
                  {},
                  {type("txtValeur(0)", "17")},
                  QStringLiteral("La taille doit être comprise entre 40 et 250 cm\u00a0: 1,75 m "
                                 "se tape 175.")},
        PauseCase{"WeightSexChosen",
                  "mnuPoids",
                  "frmPoids",
                  {type("txtValeur(0)", "175"), type("txtValeur(1)", "70")},
                  {choose("Option1(0)")},
                  "Lorentz" + Colon + "68,75"},
        PauseCase{"ClearanceUnitChosen",
                  "MnuClearance",
                  "frmClear",
                  {type("TxtValeur(0)", "70"), type("TxtValeur(1)", "40"),
                   type("TxtValeur(2)", "88")},
                  {choose("Option2(1)")},
                  "Clearance en ml / min" + Colon + "97,68"},
        // The range message of an age typed out of range, never heard while typing.
        PauseCase{"FiltrationAgeOutOfRange",
                  "mnuDFG",
                  "frmDFG",
                  {type("txtValeur(1)", "80"), type("txtValeur(0)", "50")},
                  {type("txtValeur(0)", "150")},
                  dfgAgeMessage()}),
    pauseName);

// -- The focus first ------------------------------------------------------------------------

class WeightSpoken : public SpokenChangesFixture
{
protected:
    WeightSpoken()
        : SpokenChangesFixture("mnuPoids", "frmPoids")
    {}
};

TEST_F(WeightSpoken, EnterNamesTheNextFieldBeforeTheResultsAreSaid)
{
    QLineEdit *height = lineEdit(QStringLiteral("txtValeur(0)"));
    QLineEdit *weight = lineEdit(QStringLiteral("txtValeur(1)"));
    ASSERT_TRUE(waitForFocus(height));
    typeText(height, QStringLiteral("175"));
    strikeKey(height, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), weight);
    const qint64 focused = log->lastFocusMs();
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements().first(), "Lorentz" + Colon + "62,5");
    const qint64 said = log->entries.last().ms;
    // Not over the screen reader naming the field: a pause's length at least, and the time
    // the field's name takes.
    EXPECT_GE(said - focused, std::max<qint64>(ChangeAnnouncer::PauseMs,
                                               ChangeAnnouncer::focusSpeechMs(weight) - 50));
}

TEST_F(WeightSpoken, AResultInTheFocusIsLeftToTheScreenReaderThatReadsIt)
{
    ASSERT_NO_FATAL_FAILURE(settle({type("txtValeur(0)", "175"), type("txtValeur(1)", "70")}));
    QLineEdit *lorentz = lineEdit(QStringLiteral("txtLorentz"));
    lorentz->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitForFocus(lorentz));
    log = std::make_unique<SpokenLog>();
    // The sex changes Lorentz alone, the box that has the focus.
    ASSERT_TRUE(toggleByScreenReader(window->findChild<QRadioButton *>("Option1(0)")));
    EXPECT_EQ(lorentz->text().trimmed(), QStringLiteral("68.75"));
    EXPECT_TRUE(log->staysQuietFor(ChangeAnnouncer::PauseMs + 2000));
}

// Space on the option just named cuts the screen reader's naming of it: the change is said
// once the pause is over, not once the name no longer spoken would have ended.
TEST_F(WeightSpoken, AKeyOnTheFocusJustNamedLeavesThePauseAlone)
{
    ASSERT_NO_FATAL_FAILURE(settle({type("txtValeur(0)", "175"), type("txtValeur(1)", "70")}));
    auto *man = window->findChild<QRadioButton *>(QStringLiteral("Option1(0)"));
    ASSERT_NE(man, nullptr);
    ASSERT_FALSE(man->isChecked());
    man->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitForFocus(man));
    // Naming the option takes longer than a pause, or the case shows nothing.
    ASSERT_GT(ChangeAnnouncer::focusSpeechMs(man), ChangeAnnouncer::PauseMs + 300);
    log = std::make_unique<SpokenLog>();
    strikeKey(man, Qt::Key_Space);
    ASSERT_TRUE(man->isChecked());
    ASSERT_TRUE(window->changeAnnouncer()->isWaiting());
    EXPECT_LE(window->changeAnnouncer()->waitLeftMs(), ChangeAnnouncer::PauseMs);
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements().first(), "Lorentz" + Colon + "68,75");
}

TEST_F(WeightSpoken, TheValueOfAResultIsSaidWithTheDecimalComma)
{
    ASSERT_NO_FATAL_FAILURE(settle({type("txtValeur(0)", "175"), type("txtValeur(1)", "70")}));
    QLineEdit *bmi = lineEdit(QStringLiteral("txtBMI"));
    EXPECT_EQ(bmi->text(), QStringLiteral(" 22.85"));
    EXPECT_EQ(ChangeAnnouncer::resultSaid(bmi), "BMI" + Colon + "22,85");
}

// -- A tool opens with its window and its focused control named first ------------------------

struct OpeningCase
{
    const char *test;
    const char *action;
    const char *window;
    ExplanationWindows::Window instructions;
};

std::string openingName(const ::testing::TestParamInfo<OpeningCase> &info)
{
    return info.param.test;
}

class ToolOpening : public ::testing::WithParamInterface<OpeningCase>,
                    public testing_support::ToolWindowFixture
{
protected:
    ToolOpening()
        : ToolWindowFixture(QString::fromUtf8(GetParam().action),
                            QString::fromUtf8(GetParam().window), Opening::ByTheTest)
    {}
};

TEST_P(ToolOpening, SaysNothingOverTheFocusAndKeepsItsInstructionsOneCtrlTabAway)
{
    // Another tool first, so that its explanation window is there already, as it mostly is.
    openFromMenu(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"));
    SpokenLog log;
    open();
    ASSERT_NE(window, nullptr);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && window->isAncestorOf(focus));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty());
    // The instructions are written, and not said.
    EXPECT_FALSE(explanationText(GetParam().instructions).trimmed().isEmpty());
    QTest::qWait(ChangeAnnouncer::PauseMs + 500);
    EXPECT_TRUE(log.announcements().isEmpty()) << log.announcements().join('|').toStdString();

    // One Ctrl+Tab away, as a person presses it: Ctrl down, Tab, Ctrl up.
    ChildWindow *instructions = explanationWindow(GetParam().instructions);
    ASSERT_NE(instructions, nullptr);
    testing_support::strikeCtrlTab(focus);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == instructions; }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return qobject_cast<QLabel *>(QApplication::focusWidget())
               && instructions->isAncestorOf(QApplication::focusWidget());
    }));
}

INSTANTIATE_TEST_SUITE_P(
    ScreenReader, ToolOpening,
    ::testing::Values(
        OpeningCase{"Weight", "mnuPoids", "frmPoids", ExplanationWindows::Window::Info},
        OpeningCase{"Conversions", "mnuConversions", "frmConv", ExplanationWindows::Window::Info},
        OpeningCase{"Clearance", "MnuClearance", "frmClear", ExplanationWindows::Window::Info},
        OpeningCase{"Nicotine", "mnuDépendance", "frmDepend", ExplanationWindows::Window::Info},
        OpeningCase{"Doping", "mnuDopage", "frmDopage", ExplanationWindows::Window::Info},
        OpeningCase{"Memory", "mnuMMS", "frmMMSE", ExplanationWindows::Window::Info2},
        OpeningCase{"Ruffier", "mnuRuffier", "frmRuffier", ExplanationWindows::Window::Info},
        OpeningCase{"Filtration", "mnuDFG", "frmDFG", ExplanationWindows::Window::Info}),
    openingName);

// -- « Copier le compte rendu » says what it did, or what is missing -------------------------

void pressCopyKeys(QWidget *anyInWindow)
{
    strikeKey(anyInWindow, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST_F(WeightSpoken, CopyingSaysTheSummaryIsCopied)
{
    ASSERT_NO_FATAL_FAILURE(settle({type("txtValeur(0)", "175"), type("txtValeur(1)", "70")}));
    QGuiApplication::clipboard()->clear();
    pressCopyKeys(window);
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements(), QStringList{QStringLiteral("Compte rendu copié")});
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("22,85")));
}

TEST_F(WeightSpoken, CopyingFromTheMenuIsSaidOnceTheFocusIsNamedAgain)
{
    ASSERT_NO_FATAL_FAILURE(settle({type("txtValeur(0)", "175"), type("txtValeur(1)", "70")}));
    strikeKey(window, Qt::Key_E, Qt::AltModifier);
    auto *edit = main->findChild<QMenu *>(QStringLiteral("mnuEdition"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
    ASSERT_EQ(edit->activeAction(), main->findChild<QAction *>(QStringLiteral("mnuCopier")));
    const qint64 chosen = log->entries.isEmpty() ? 0 : log->entries.last().ms;
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements(), QStringList{QStringLiteral("Compte rendu copié")});
    const QWidget *focus = QApplication::focusWidget();
    EXPECT_GE(log->entries.last().ms - chosen, ChangeAnnouncer::focusSpeechMs(focus));
}

TEST_F(WeightSpoken, TheGreyedCommandSaysWhatIsMissing)
{
    ASSERT_FALSE(main->findChild<QAction *>(QStringLiteral("mnuCopier"))->isEnabled());
    pressCopyKeys(window);
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements().first(),
              "Rien à copier" + Colon + "l'outil n'a pas encore de résultat, champs vides" + Colon
                  + "Taille en cm, Poids en kg, tour de taille en cm, Tour de hanches en cm, "
                    "Age.");
    // The message that says why, when there is one.
    ASSERT_NO_FATAL_FAILURE(settle({type("txtValeur(0)", "17")}));
    pressCopyKeys(window);
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements().first(),
              "Rien à copier" + Colon
                  + QStringLiteral("La taille doit être comprise entre 40 et 250 cm\u00a0: 1,75 m "
                                   "se tape 175."));
}

TEST_F(WeightSpoken, TheGreyedCommandReachedInItsMenuSaysWhatIsMissing)
{
    strikeKey(window, Qt::Key_E, Qt::AltModifier);
    auto *edit = main->findChild<QMenu *>(QStringLiteral("mnuEdition"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
    // The screen reader names it and says it is greyed; what is missing comes after.
    ASSERT_EQ(edit->activeAction(), main->findChild<QAction *>(QStringLiteral("mnuCopier")));
    ASSERT_TRUE(log->waitForAnnouncements(1, 5000));
    EXPECT_TRUE(log->announcements().first().startsWith("Rien à copier" + Colon))
        << log->announcements().first().toStdString();
    QTest::keyClick(edit, Qt::Key_Escape);
}

TEST_F(WeightSpoken, NothingToCopyInAnExplanationSaysItIsNoTool)
{
    ChildWindow *info = explanationWindow();
    ASSERT_NE(info, nullptr);
    main->mdiArea()->setActiveSubWindow(info);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == info; }));
    pressCopyKeys(info);
    ASSERT_TRUE(log->waitForAnnouncements(1));
    EXPECT_EQ(log->announcements().first(),
              "Rien à copier" + Colon
                  + QStringLiteral("la fenêtre active n'est pas un outil\u00a0; Ctrl+Tab passe de "
                                   "fenêtre en fenêtre."));
}

} // namespace
