#pragma once

#include "tests/common/locales.h"
#include "tests/common/printers.h"

#include <QLocale>
#include <QString>
#include <QWidget>

namespace testing_support {

// Types text key by key; characters QTest::keyClicks cannot send (accents, °) go as text events.
void typeText(QWidget *widget, const QString &text);

// Shows a top-level window, activates it and waits until it is the active window.
bool showActive(QWidget *window);

// Waits until the application's focus widget is the given widget.
bool waitForFocus(QWidget *widget, int timeoutMs = 2000);

// The family a window asks for: the one it was designed with, or on Windows the face the
// program ships in its stead (forms/fonts.cpp).
inline QString requestedFamily(const QString &designed, const QString &shippedOnWindows)
{
#ifdef Q_OS_WIN
    Q_UNUSED(designed);
    return shippedOnWindows;
#else
    Q_UNUSED(shippedOnWindows);
    return designed;
#endif
}

} // namespace testing_support
