#pragma once

#include "tests/common/windowinput.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStyle>
#include <QStyleOptionButton>

// Choosing an option as people do: a click on its round button given to the window, or the
// action a screen reader calls through the accessibility interface.
namespace option_input {

// The middle of the round button of an option, in the option's own coordinates.
inline QPoint indicatorCentre(QAbstractButton *option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    style.rect = option->rect();
    const QStyle *look = option->style();
    return look->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
}

inline void click(QAbstractButton *option)
{
    testing_support::clickThroughWindow(option, indicatorCentre(option));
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

} // namespace option_input
