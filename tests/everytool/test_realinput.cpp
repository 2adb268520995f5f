#include "app/tools.h"
#include "forms/childwindow.h"
#include "forms/optionbutton.h"
#include "printing/reportprinter.h"
#include "shell/mdiform1.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

using namespace realinputrows;
using testing_support::PrintTo;

// The About box moves by itself; it holds still while the pointer is tried on it.
void holdStill(ChildWindow *about)
{
    if (auto *timer = about->findChild<QTimer *>("Timer1"))
        timer->stop();
}

// The frame's own window; the tools give theirs. The tables are read when the cases are made,
// once every tool has given its rows.
const WindowRow About{.name = "APropos",
                      .tool = {.window = "frmAbout", .command = "mnuAbout", .opened = holdStill}};

std::vector<WindowRow> windows()
{
    std::vector<WindowRow> rows = toolrows::Table<WindowRow>::rows();
    rows.push_back(About);
    return rows;
}

std::string rowName(const ::testing::TestParamInfo<WindowRow> &info)
{
    return info.param.name;
}

// Every control a person can point at or type into: buttons and options, fields and boxes,
// lists and text areas.
bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
           || qobject_cast<QAbstractScrollArea *>(w);
}

// The enabled, visible controls of a part of a window, in the order Tab meets them.
QList<QWidget *> controlsOf(QWidget *part)
{
    QList<QWidget *> all;
    for (QWidget *w : part->findChildren<QWidget *>()) {
        if (isControl(w) && w->isVisible() && w->isEnabled())
            all.append(w);
    }
    QList<QWidget *> ordered;
    QWidget *start = part->window();
    QWidget *w = start;
    do {
        if (all.contains(w) && !ordered.contains(w))
            ordered.append(w);
        w = w->nextInFocusChain();
    } while (w && w != start);
    for (QWidget *left : all) {
        if (!ordered.contains(left))
            ordered.append(left);
    }
    return ordered;
}

class RealInputTest : public MainWindowFixture
{
protected:
    // The tool's window opened from its command, made ready by the tool, then the window the
    // row tries, reached as the row says.
    ChildWindow *reach(const WindowRow &row)
    {
        ChildWindow *opened = openFromMenu(row.tool.command, row.tool.window);
        if (!opened)
            return nullptr;
        if (row.tool.opened)
            row.tool.opened(opened);
        if (row.reach)
            row.reach(opened);
        if (!row.otherWindow)
            return opened;
        return main->findChild<ChildWindow *>(QString::fromUtf8(row.otherWindow));
    }

    QWidget *partOf(ChildWindow *window, const WindowRow &row)
    {
        if (*row.part)
            return window->findChild<QWidget *>(QString::fromUtf8(row.part));
        return window->client();
    }
};

class EveryWindow : public RealInputTest, public ::testing::WithParamInterface<WindowRow>
{};

TEST_P(EveryWindow, EachControlIsWhatThePointerFindsAtItsCentre)
{
    ChildWindow *window = reach(GetParam());
    ASSERT_NE(window, nullptr);
    QWidget *part = partOf(window, GetParam());
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->isVisible());
    for (QWidget *control : controlsOf(part)) {
        QWidget *found = widgetUnderPointer(control);
        EXPECT_TRUE(takesPointerAtCentre(control))
            << control->objectName().toStdString() << " lies under "
            << (found ? found->objectName().toStdString() : "nothing");
    }
    // Captions lie beneath everything and let the clicks through.
    for (QLabel *label : part->findChildren<QLabel *>()) {
        if (label->isVisible())
            EXPECT_NE(widgetUnderPointer(label), label) << label->objectName().toStdString();
    }
}

TEST_P(EveryWindow, AClickGivenToTheWindowOperatesEachControl)
{
    ChildWindow *window = reach(GetParam());
    ASSERT_NE(window, nullptr);
    QWidget *part = partOf(window, GetParam());
    ASSERT_NE(part, nullptr);
    const QList<QWidget *> found = controlsOf(part);
    const QList<QPointer<QWidget>> controls(found.cbegin(), found.cend());
    for (const QPointer<QWidget> &control : controls) {
        // An earlier click may have closed the window or changed what it shows.
        if (!control || !control->isVisible() || !control->isEnabled())
            continue;
        const std::string name = control->objectName().toStdString();
        if (auto *button = qobject_cast<QAbstractButton *>(control.data())) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            clickThroughWindow(button);
            EXPECT_EQ(clicked.count(), 1) << name;
            if (control && qobject_cast<QRadioButton *>(button))
                EXPECT_TRUE(button->isChecked()) << name;
        } else {
            clickThroughWindow(control);
            EXPECT_TRUE(control->hasFocus()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealInput, EveryWindow, ::testing::ValuesIn(windows()), rowName);

// Enter presses the focused command button, the main key and the keypad's alike.
class EnterOnButtons : public RealInputTest,
                       public ::testing::WithParamInterface<std::tuple<WindowRow, bool>>
{};

TEST_P(EnterOnButtons, PressesTheFocusedButton)
{
    const auto &[row, keypad] = GetParam();
    ChildWindow *window = reach(row);
    ASSERT_NE(window, nullptr);
    QWidget *part = partOf(window, row);
    QList<QPointer<QPushButton>> buttons;
    for (QWidget *control : controlsOf(part)) {
        if (auto *button = qobject_cast<QPushButton *>(control))
            buttons.append(button);
    }
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPointer<QPushButton> &button : std::as_const(buttons)) {
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        const std::string name = button->objectName().toStdString();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitForFocus(button)) << name;
        QSignalSpy clicked(button.data(), &QAbstractButton::clicked);
        strikeEnter(button, keypad);
        EXPECT_EQ(clicked.count(), 1) << name;
    }
}

std::vector<WindowRow> windowsWithButtons()
{
    std::vector<WindowRow> rows;
    for (const ButtonsRow &row : toolrows::Table<ButtonsRow>::rows())
        rows.push_back(row.window);
    rows.push_back(About);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(RealInput, EnterOnButtons,
                         ::testing::Combine(::testing::ValuesIn(windowsWithButtons()),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<WindowRow, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_PaveNumerique" : "_Entree");
                         });

TEST_F(RealInputTest, AboutBoxClosesOnEnterFromTheButtonFocusedAtOpening)
{
    ChildWindow *about = openFromMenu("mnuAbout", "frmAbout");
    ASSERT_NE(about, nullptr);
    QPointer<ChildWindow> watched(about);
    ASSERT_TRUE(waitForFocus(about->findChild<QPushButton *>("Command1")));
    strikeEnter(about);
    EXPECT_TRUE(!watched || watched->isClosing());
}

TEST_F(RealInputTest, MetronomeStartsFromTheFieldAndStopsAndStartsByEnterOnItsButton)
{
    ChildWindow *ruffier = openFromMenu("mnuRuffier", "frmRuffier");
    ASSERT_NE(ruffier, nullptr);
    auto *field = ruffier->findChild<QLineEdit *>("Text1(0)");
    auto *command = ruffier->findChild<QPushButton *>("Command1");
    ASSERT_TRUE(waitForFocus(field));
    typeText(field, "20");
    // Enter in the field keeps its own meaning: the metronome starts, the focus goes to it.
    strikeEnter(field);
    EXPECT_EQ(command->text(), "Stop");
    ASSERT_TRUE(waitForFocus(command));
    strikeEnter(command);
    EXPECT_EQ(command->text(), "Démarrer");
    strikeEnter(command, true);
    EXPECT_EQ(command->text(), "Stop");
    strikeEnter(command);
    EXPECT_EQ(command->text(), "Démarrer");
}

class TabIntoGroups : public RealInputTest, public ::testing::WithParamInterface<GroupRow>
{
protected:
    static QList<QRadioButton *> optionsOf(ChildWindow *window, const GroupRow &row)
    {
        const QString name = QString::fromUtf8(row.group);
        QWidget *holder = name == window->client()->objectName()
                              ? window->client()
                              : window->findChild<QWidget *>(name);
        if (!holder)
            return {};
        return holder->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    }

    // The control of the window met first along the tab order after the group's last option
    // (or before its first one) that is no option of the group; when that is another group,
    // its chosen option, where Tab enters it.
    static QWidget *stopBeside(ChildWindow *window, const QList<QRadioButton *> &options, bool after)
    {
        QWidget *w = after ? static_cast<QWidget *>(options.last()) : options.first();
        for (int guard = 0; guard < 10000; ++guard) {
            w = after ? w->nextInFocusChain() : w->previousInFocusChain();
            const bool stop = (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
                              && w != window && window->isAncestorOf(w);
            if (stop && !options.contains(qobject_cast<QRadioButton *>(w))) {
                for (QAbstractButton *other : OptionButton::groupOf(w)) {
                    if (other->isChecked())
                        return other;
                }
                return w;
            }
        }
        return nullptr;
    }
};

TEST_P(TabIntoGroups, EntersAtTheChosenOptionFromEitherSide)
{
    const GroupRow &row = GetParam();
    ChildWindow *window = reach(row.window);
    ASSERT_NE(window, nullptr);
    const QList<QRadioButton *> options = optionsOf(window, row);
    ASSERT_GE(options.size(), 2);
    QRadioButton *chosen = options[row.chosen];
    // An option the window chose itself is left as the window opened.
    if (!chosen->isChecked())
        clickThroughWindow(chosen);
    ASSERT_TRUE(chosen->isChecked());
    QWidget *before = stopBeside(window, options, false);
    QWidget *after = stopBeside(window, options, true);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    const auto focusName = [] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("nothing");
    };

    before->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(before))
        << before->metaObject()->className() << " " << before->objectName().toStdString();

    strikeKey(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chosen) << "Tab went to " << focusName();
    chosen->setFocus(Qt::OtherFocusReason);
    strikeKey(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "Tab went to " << focusName();

    strikeKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), chosen) << "Backtab went to " << focusName();
    chosen->setFocus(Qt::OtherFocusReason);
    strikeKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before) << "Backtab went to " << focusName();
}

TEST_P(TabIntoGroups, ArrowsMoveWithinTheGroupAndChoose)
{
    const GroupRow &row = GetParam();
    ChildWindow *window = reach(row.window);
    ASSERT_NE(window, nullptr);
    const QList<QRadioButton *> options = optionsOf(window, row);
    ASSERT_GE(options.size(), 2);
    QRadioButton *chosen = options[row.chosen];
    clickThroughWindow(chosen);
    chosen->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(chosen));
    // Towards the other options of the group, whichever way they lie.
    const bool towardsLater = row.chosen == 0;
    strikeKey(window, towardsLater ? Qt::Key_Down : Qt::Key_Up);
    QWidget *moved = QApplication::focusWidget();
    ASSERT_TRUE(options.contains(moved)) << (moved ? moved->objectName().toStdString() : "");
    EXPECT_NE(moved, chosen);
    EXPECT_TRUE(static_cast<QRadioButton *>(moved)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(RealInput, TabIntoGroups,
                         ::testing::ValuesIn(toolrows::Table<GroupRow>::rows()),
                         [](const ::testing::TestParamInfo<GroupRow> &info) {
                             return std::string(info.param.name);
                         });

// A result too wide for its box still shows its sign and its first digits.
struct ResultRow
{
    const char *name;
    const char *weight;
    const char *age;
    const char *creatinine;
    const char *shown;
};

// The clearance takes an adult's values only, and none gives a negative clearance: the widest
// come from the lowest creatinine, 2,3 mg/l taken as 2.
const ResultRow LongResults[] = {
    {"QuatreChiffres", "140", "20", "2,3", " 1166.66"},
    {"LaPlusGrande", "300", "18", "2,3", " 2541.66"},
};

class ClearanceBoxFront : public RealInputTest, public ::testing::WithParamInterface<ResultRow>
{};

TEST_P(ClearanceBoxFront, FirstCharacterIsInsideTheBox)
{
    const ResultRow &row = GetParam();
    ChildWindow *window = openFromMenu("MnuClearance", "frmClear");
    ASSERT_NE(window, nullptr);
    const char *values[] = {row.weight, row.age, row.creatinine};
    for (int i = 0; i < 3; ++i) {
        auto *field = window->findChild<QLineEdit *>(QString("TxtValeur(%1)").arg(i));
        field->setFocus();
        ASSERT_TRUE(waitForFocus(field));
        typeText(field, values[i]);
    }
    auto *box = window->findChild<QLineEdit *>("TxtClear");
    ASSERT_TRUE(box->text().startsWith(QString::fromUtf8(row.shown))) << box->text().toStdString();
    // The box scrolls its text when it draws it: draw it, as the screen would, then the
    // character at the left edge of its text area must be the first one of the value.
    box->grab();
    const QRect area = box->contentsRect();
    EXPECT_EQ(box->cursorPositionAt(QPoint(area.left() + 1, area.center().y())), 0);
    EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()), area.width())
        << "the value fits: nothing to see";
}

INSTANTIATE_TEST_SUITE_P(RealInput, ClearanceBoxFront, ::testing::ValuesIn(LongResults),
                         [](const ::testing::TestParamInfo<ResultRow> &info) {
                             return std::string(info.param.name);
                         });

// The frame restored holds every tool whole; made smaller, it scrolls to any part of a tool.
class RestoredFrame : public RealInputTest, public ::testing::WithParamInterface<WindowRow>
{};

// The tools' own windows, opened from their commands.
std::vector<WindowRow> toolWindows()
{
    QStringList tools;
    for (const ToolDescriptor &tool : programTools())
        tools.append(tool.windowName);
    std::vector<WindowRow> rows;
    for (const WindowRow &row : toolrows::Table<WindowRow>::rows()) {
        if (!row.reach && !row.otherWindow && tools.contains(QString::fromUtf8(row.tool.window)))
            rows.push_back(row);
    }
    return rows;
}

TEST_P(RestoredFrame, HoldsTheToolWhole)
{
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isMaximized(); }));
    ChildWindow *window = reach(GetParam());
    ASSERT_NE(window, nullptr);
    QMdiArea *area = main->mdiArea();
    QTest::qWait(0);
    EXPECT_TRUE(area->viewport()->rect().contains(window->geometry()))
        << "viewport " << area->viewport()->width() << "x" << area->viewport()->height()
        << ", tool ends at " << window->geometry().right() << "," << window->geometry().bottom();
}

TEST_P(RestoredFrame, SmallerFrameScrollsToEveryPartOfTheTool)
{
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isMaximized(); }));
    main->resize(200, 160);
    ChildWindow *window = reach(GetParam());
    ASSERT_NE(window, nullptr);
    QMdiArea *area = main->mdiArea();
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return across->isVisible() && down->isVisible(); }));
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QTest::qWait(0);
    const QRect shown = area->viewport()->rect();
    const QRect tool = window->geometry();
    EXPECT_LE(tool.right(), shown.right());
    EXPECT_LE(tool.bottom(), shown.bottom());
}

INSTANTIATE_TEST_SUITE_P(RealInput, RestoredFrame, ::testing::ValuesIn(toolWindows()), rowName);

} // namespace
