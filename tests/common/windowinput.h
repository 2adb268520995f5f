#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The pointer and the keyboard as the window system drives them: events go to the top-level
// window, which hands them to whatever lies at that place or has the focus, never straight to
// the widget a test has in mind. Options are chosen as people choose them: a click on the round
// button, or the action a screen reader calls through the accessibility interface.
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

// Ctrl+Tab as a person presses it: Ctrl down, Tab, Ctrl up.
inline void strikeCtrlTab(QWidget *anyInWindow)
{
    QWindow *top = anyInWindow->window()->windowHandle();
    QTest::keyPress(top, Qt::Key_Control);
    QTest::keyClick(top, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(top, Qt::Key_Control);
}

// Enter on the main keys, or the keypad's Enter.
inline void strikeEnter(QWidget *anyInWindow, bool keypad = false)
{
    if (keypad)
        strikeKey(anyInWindow, Qt::Key_Enter, Qt::KeypadModifier);
    else
        strikeKey(anyInWindow, Qt::Key_Return);
}

// The middle of the round button of an option, in the option's own coordinates.
inline QPoint optionIndicatorCentre(QAbstractButton *option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    style.rect = option->rect();
    const QStyle *look = option->style();
    return look->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
}

// A click given to the window on the round button of an option.
inline void clickOption(QAbstractButton *option)
{
    clickThroughWindow(option, optionIndicatorCentre(option));
}

// The "Toggle" action a screen reader offers for an option button, done through the
// accessibility interface. False when the option offers no such action.
inline bool toggleByScreenReader(QWidget *option)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    return true;
}

} // namespace testing_support
