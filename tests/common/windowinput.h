#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The pointer and the keyboard as the window system drives them: events go to the top-level
// window, which hands them to whatever lies at that place or has the focus, never straight to
// the widget a test has in mind.
namespace testing_support {

// The place of a widget's point in its top-level window.
inline QPoint inTopLevel(QWidget *widget, const QPoint &local)
{
    return widget->mapTo(widget->window(), local);
}

// The widget the pointer is over at that point of a widget, as the window finds it.
inline QWidget *widgetUnderPointer(QWidget *widget, const QPoint &local)
{
    QWidget *top = widget->window();
    return top->childAt(inTopLevel(widget, local));
}

inline QWidget *widgetUnderPointer(QWidget *widget)
{
    return widgetUnderPointer(widget, widget->rect().center());
}

// True when the pointer at the widget's centre is over the widget itself or one of its parts
// (the viewport of a list, the text area of a box).
inline bool takesPointerAtCentre(QWidget *widget)
{
    QWidget *found = widgetUnderPointer(widget);
    return found && (found == widget || widget->isAncestorOf(found));
}

// A left click given to the top-level window at that point of a widget.
inline void clickThroughWindow(QWidget *widget, const QPoint &local, Qt::KeyboardModifiers keys = {})
{
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, keys, inTopLevel(widget, local));
}

inline void clickThroughWindow(QWidget *widget)
{
    clickThroughWindow(widget, widget->rect().center());
}

// A key struck on the keyboard: it goes to the window, which hands it to the focus widget.
inline void strikeKey(QWidget *anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(anyInWindow->window()->windowHandle(), key, modifiers);
}

// Enter on the main keys, or the keypad's Enter.
inline void strikeEnter(QWidget *anyInWindow, bool keypad = false)
{
    if (keypad)
        strikeKey(anyInWindow, Qt::Key_Enter, Qt::KeypadModifier);
    else
        strikeKey(anyInWindow, Qt::Key_Return);
}

} // namespace testing_support
