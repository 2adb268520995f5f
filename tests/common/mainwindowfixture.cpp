/*
 * Owns the main window a GUI test works in, opens tools through their menu actions, and checks
 * controls against their design. SetUp() creates and shows the window, and TearDown() destroys it
 * with its children, so pointers from openFromMenu() must not outlive the test.
 */
#include "tests/common/mainwindowfixture.h"

#include "app/application.h"
#include "forms/childwindow.h"

#include "forms/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace testing_support {

void MainWindowFixture::SetUp()
{
    main = createMainWindow();
    // Installed before the window is shown, so that no test can reach the real termination.
    main->setTerminate([] {});
    ASSERT_TRUE(showActive(main.get()));
}

void MainWindowFixture::TearDown()
{
    main.reset();
}

ChildWindow *MainWindowFixture::openFromMenu(const QString &actionName, const QString &windowName)
{
    auto *action = main->findChild<QAction *>(actionName);
    EXPECT_NE(action, nullptr) << actionName.toStdString();
    if (!action)
        return nullptr;
    action->trigger();
    // Null when the action opened no window of that name; the caller must check.
    return main->findChild<ChildWindow *>(windowName);
}

void expectDesignedControl(QWidget *window, const ControlRow &row)
{
    auto *control = window->findChild<QWidget *>(QString::fromUtf8(row.name));
    ASSERT_NE(control, nullptr) << row.name;
    const QRect design = twipsRect(row.twips.x(), row.twips.y(), row.twips.width(),
                                   row.twips.height());
    // Only the width is relaxed for option buttons: position and height must still match exactly.
    if (qobject_cast<QRadioButton *>(control)) {
        EXPECT_EQ(control->pos(), design.topLeft()) << row.name;
        EXPECT_EQ(control->height(), design.height()) << row.name;
        EXPECT_GE(control->width(), design.width()) << row.name;
    } else {
        EXPECT_EQ(control->geometry(), design) << row.name;
    }
    // Stays empty for other kinds of control, such as a line edit, whose row must then have an
    // empty caption.
    QString caption;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        caption = label->text();
        // Plain text keeps a "<" in a caption from being read as markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << row.name;
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        caption = button->text();
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        caption = group->title();
    }
    EXPECT_EQ(caption, QString::fromUtf8(row.caption)) << row.name;
}

QStringList focusChain(QWidget *start, const QStringList &names)
{
    QStringList chain;
    QWidget *w = start;
    // The focus chain is a ring, so the walk ends on returning to start, which is itself examined
    // first.
    do {
        if (names.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w && w != start);
    return chain;
}

} // namespace testing_support
