/*
 * Sends key presses to rows of line edits and checks where FieldNavigation takes the focus, or
 * what it tells a handler. The WrappingNavigation fixture shows a window of five fields with
 * wrapping navigation, used by the table of cases and by a test that the field still gets its
 * keys. The last test passes its own handler instead and records the calls, so it needs neither a
 * shown window nor focus.
 */
#include "forms/fieldnavigation.h"
#include "tests/common/guihelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using testing_support::showActive;
using testing_support::waitForFocus;

namespace {

// from and to are indexes into the fixture's five fields, 0 to 4; equal values mean that the key
// must not move the focus.
struct NavigationCase
{
    const char *name;
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
};

class WrappingNavigation : public ::testing::TestWithParam<NavigationCase>
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (int i = 0; i < 5; ++i) {
            auto *field = new QLineEdit(&window);
            field->setObjectName(QStringLiteral("txtValeur(%1)").arg(i));
            layout->addWidget(field);
            fields.append(field);
        }
        FieldNavigation::wrapping(fields, &window);
        // A widget gets the keyboard focus only in an active window; if this fails, GoogleTest
        // does not run the test body.
        ASSERT_TRUE(showActive(&window));
    }

    // Owns the line edits as their parent; the list below only points to them.
    QWidget window;
    QList<QWidget *> fields;
};

TEST_P(WrappingNavigation, MovesTheFocus)
{
    const NavigationCase &c = GetParam();
    fields[c.from]->setFocus();
    // The starting focus must have settled before the key is sent, or the final check could see a
    // late change from setFocus().
    ASSERT_TRUE(waitForFocus(fields[c.from]));
    QTest::keyClick(fields[c.from], c.key, c.modifiers);
    EXPECT_TRUE(waitForFocus(fields[c.to]))
        << "focus on " << QApplication::focusWidget()->objectName().toStdString();
}

// With five fields, forward from 4 gives 0 and back from 0 gives 4. Return and the keypad's Enter
// are separate Qt keys, so each has a row.
INSTANTIATE_TEST_SUITE_P(
    FiveFields, WrappingNavigation,
    ::testing::Values(
        NavigationCase{"EnterGoesForward", 0, Qt::Key_Return, Qt::NoModifier, 1},
        NavigationCase{"KeypadEnterGoesForward", 2, Qt::Key_Enter, Qt::KeypadModifier, 3},
        NavigationCase{"DownGoesForward", 1, Qt::Key_Down, Qt::NoModifier, 2},
        NavigationCase{"UpGoesBack", 3, Qt::Key_Up, Qt::NoModifier, 2},
        NavigationCase{"EnterWrapsFromLastToFirst", 4, Qt::Key_Return, Qt::NoModifier, 0},
        NavigationCase{"DownWrapsFromLastToFirst", 4, Qt::Key_Down, Qt::NoModifier, 0},
        NavigationCase{"UpWrapsFromFirstToLast", 0, Qt::Key_Up, Qt::NoModifier, 4},
        NavigationCase{"ShiftEnterIsEnter", 1, Qt::Key_Return, Qt::ShiftModifier, 2},
        NavigationCase{"ShiftDownIsDown", 4, Qt::Key_Down, Qt::ShiftModifier, 0},
        NavigationCase{"TabIsLeftToQt", 0, Qt::Key_Tab, Qt::NoModifier, 1},
        NavigationCase{"LeftDoesNotMove", 2, Qt::Key_Left, Qt::NoModifier, 2},
        NavigationCase{"DigitDoesNotMove", 2, Qt::Key_5, Qt::NoModifier, 2},
        NavigationCase{"EscapeDoesNotMove", 3, Qt::Key_Escape, Qt::NoModifier, 3}),
    [](const ::testing::TestParamInfo<NavigationCase> &info) { return info.param.name; });

// Uses the same fixture without a parameter, so GetParam() must not be called here.
TEST_F(WrappingNavigation, KeysStillReachTheField)
{
    auto *field = static_cast<QLineEdit *>(fields[0]);
    field->setFocus();
    ASSERT_TRUE(waitForFocus(field));
    int returns = 0;
    QObject::connect(field, &QLineEdit::returnPressed, field, [&returns] { ++returns; });
    QTest::keyClicks(field, "17");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "17");
    // Exactly one: navigation neither swallows the Return key nor delivers it twice.
    EXPECT_EQ(returns, 1);
}

TEST(FieldNavigationHandler, GetsTheIndexAndDirection)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QList<QWidget *> fields;
    for (int i = 0; i < 3; ++i) {
        fields.append(new QLineEdit(&window));
        layout->addWidget(fields.last());
    }
    QStringList seen;
    new FieldNavigation(
        fields,
        [&seen](int index, FieldNavigation::Direction d) {
            seen.append(QString::number(index)
                        + (d == FieldNavigation::Direction::Forward ? "+" : "-"));
        },
        &window);
    QTest::keyClick(fields[2], Qt::Key_Return);
    QTest::keyClick(fields[1], Qt::Key_Up);
    QTest::keyClick(fields[0], Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(fields[0], Qt::Key_A);
    // The handler gets the index of the field where the key was pressed, not its destination:
    // Return on the last field gives "2+", with no wrap to 0. The letter A adds no entry.
    EXPECT_EQ(seen, QStringList({"2+", "1-", "0+"}));
}

} // namespace
