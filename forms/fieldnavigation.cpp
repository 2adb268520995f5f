/*
 * Turns Enter and the Up and Down keys pressed in a list of fields into calls of one handler,
 * which gets the field's index and a direction.
 */
#include "forms/fieldnavigation.h"

#include <QKeyEvent>

FieldNavigation::FieldNavigation(const QList<QWidget *> &fields, Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    for (QWidget *field : fields) {
        m_fields.append(field);
        field->installEventFilter(this);
    }
}

FieldNavigation *FieldNavigation::wrapping(const QList<QWidget *> &fields, QObject *parent)
{
    const QList<QPointer<QWidget>> targets(fields.cbegin(), fields.cend());
    return new FieldNavigation(
        fields,
        [targets](int index, Direction direction) {
            const int count = int(targets.size());
            int next = direction == Direction::Forward ? index + 1 : index - 1;
            if (next == count)
                next = 0;
            else if (next == -1)
                next = count - 1;
            // With three fields, Forward from index 2 gives 3 and wraps to 0; Back from 0 gives -1
            // and wraps to 2. A field deleted meanwhile reads as null, and the focus stays put.
            if (QWidget *target = targets.value(next))
                target->setFocus(Qt::OtherFocusReason);
        },
        parent);
}

bool FieldNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int index = int(m_fields.indexOf(qobject_cast<QWidget *>(watched)));
    if (index < 0)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        m_handler(index, Direction::Forward);
        break;
    case Qt::Key_Up:
        m_handler(index, Direction::Back);
        break;
    default:
        break;
    }
    // Even a handled key goes on to the field, so its own response to Enter or an arrow still
    // runs, after the handler.
    return false;
}
