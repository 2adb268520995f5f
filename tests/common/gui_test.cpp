/*
 * Gives GUI tests a pinned locale, keyboard and focus helpers, and a fixture that owns a main
 * window. SetUp() must have shown the window before a test opens a tool through its menu action;
 * the waits let the event loop run until activation or focus has arrived.
 */
#include "tests/common/gui_test.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

LocaleGuard::LocaleGuard(const QLocale &locale)
{
    QLocale::setDefault(locale);
}

LocaleGuard::~LocaleGuard()
{
    // m_saved was default-constructed before the constructor's body ran, so it holds the locale
    // that was the default until then.
    QLocale::setDefault(m_saved);
}

QLocale frenchLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

QLocale englishLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // keyClicks() handles ASCII only; "é" (0xE9) takes the other branch and carries its text
        // itself.
        if (c.unicode() < 0x80)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool waitForFocus(QWidget *widget, int timeoutMs)
{
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, timeoutMs);
}

} // namespace testing_support

#include "shell/application.h"
#include "shell/childwindow.h"

#include <QAction>

namespace testing_support {

void MainWindowFixture::SetUp()
{
    main = createMainWindow();
    main->setTerminate([] {});
    // A fatal failure here makes gtest skip the test body, while TearDown() still runs.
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
    return main->findChild<ChildWindow *>(windowName);
}

} // namespace testing_support
