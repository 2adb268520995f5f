#include "forms/optionbutton.h"

#include <QButtonGroup>
#include <QKeyEvent>

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{}

QList<QAbstractButton *> OptionButton::groupOf(QWidget *widget)
{
    auto *option = qobject_cast<QRadioButton *>(widget);
    if (!option)
        return {};
    if (QButtonGroup *group = option->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton *>{};
    if (!option->autoExclusive() || !option->parentWidget())
        return {};
    QList<QAbstractButton *> siblings;
    for (QRadioButton *sibling :
         option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && !sibling->group())
            siblings.append(sibling);
    }
    return siblings;
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    QRadioButton::keyPressEvent(event);
    const int key = event->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    // Qt looks for the next option in the direction of the arrow only; options side by side
    // are reached with Up and Down too, and the last one leads round to the first.
    if ((!back && !forward) || !hasFocus())
        return;
    const QList<QAbstractButton *> group = groupOf(this);
    const qsizetype count = group.size();
    const qsizetype here = group.indexOf(this);
    if (count < 2 || here < 0)
        return;
    for (qsizetype step = 1; step < count; ++step) {
        QAbstractButton *next = group[(here + (back ? count - step : step)) % count];
        if (!next->isEnabled() || !next->isVisibleTo(window()))
            continue;
        const bool choose = isChecked();
        next->setFocus(Qt::OtherFocusReason);
        if (choose)
            next->click();
        event->accept();
        return;
    }
}
