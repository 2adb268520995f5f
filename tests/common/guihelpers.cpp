/*
 * Sends text to widgets and waits for activation or focus, which arrive through the event loop and
 * not at once.
 */
#include "tests/common/guihelpers.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

void typeText(QWidget *widget, const QString &text)
{
    // For "5°", "5" goes through keyClicks() and "°" (0xB0) as an event that carries its text.
    for (const QChar c : text) {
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
