/*
 * Drives a tool's window by the object names of its controls: each helper finds its control, then
 * sends typed text, a click, a key or an accessibility action. A name that is not found fails the
 * test and nothing is sent.
 */
#include "tests/common/filling.h"

#include "forms/childwindow.h"
#include "tests/common/guihelpers.h"
#include "tests/common/windowinput.h"

#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace testing_support {

QLineEdit *field(ChildWindow *window, const char *name)
{
    auto *found = window->findChild<QLineEdit *>(QString::fromUtf8(name));
    // A function that returns a value cannot use ASSERT, so callers get the null and must test it.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void type(ChildWindow *window, const char *name, const QString &text)
{
    if (QLineEdit *box = field(window, name))
        typeText(box, text);
}

void choose(ChildWindow *window, const char *option)
{
    auto *button = window->findChild<QRadioButton *>(QString::fromUtf8(option));
    // A fatal failure leaves this function only; the calling test goes on unless it checks for it.
    ASSERT_NE(button, nullptr) << option;
    ASSERT_TRUE(toggleByScreenReader(button)) << option;
}

void pickRow(ChildWindow *window, const char *list, int row)
{
    auto *view = window->findChild<QListView *>(QString::fromUtf8(list));
    ASSERT_NE(view, nullptr) << list;
    // visualRect() is in viewport coordinates, so the viewport is the click's target.
    clickThroughWindow(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
}

void enterIn(ChildWindow *window, const char *name)
{
    if (QLineEdit *box = field(window, name))
        QTest::keyClick(box, Qt::Key_Return);
}

} // namespace testing_support
