#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Enter and Down arrow go forward, Up arrow goes back, in every entry field of every tool. One
// event filter serves all the fields of a window; the key is always passed on to the field, so
// typing is never affected, and the shift state plays no part.
class FieldNavigation : public QObject
{
    Q_OBJECT
public:
    enum class Direction { Forward, Back };
    using Handler = std::function<void(int index, Direction direction)>;

    // Each key is handed to the handler with the index of the field in the list.
    FieldNavigation(const QList<QWidget *> &fields, Handler handler, QObject *parent);

    // The array form: forward from the last field wraps to the first, back from the first to
    // the last.
    static FieldNavigation *wrapping(const QList<QWidget *> &fields, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_fields;
    Handler m_handler;
};
