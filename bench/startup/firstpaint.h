#pragma once

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

// The child side of the start-up benchmark: once the window has been painted for the first time
// and that paint has gone to the screen, one line on file descriptor 3 tells the parent the size
// of the window painted ("1280x1000"), and the process ends at once (tearing down is not part
// of starting up). Run by hand, with no descriptor 3, the line goes nowhere.
class FirstPaint : public QObject
{
public:
    static constexpr int ReadyDescriptor = 3;

    explicit FirstPaint(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The paint event comes before the painted image is flushed to the screen: the report
        // waits for the event loop to come round again.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            const QSize size = static_cast<QWidget *>(watched)->size();
            m_line = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height())
                     + '\n';
            QTimer::singleShot(0, this, &FirstPaint::report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    [[noreturn]] void report() const
    {
        [[maybe_unused]] const ssize_t written = ::write(ReadyDescriptor, m_line.constData(),
                                                         size_t(m_line.size()));
        ::_exit(0);
    }

    bool m_painted = false;
    QByteArray m_line;
};
