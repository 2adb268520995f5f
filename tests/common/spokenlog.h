#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// What a screen reader is told, recorded as it happens: every announcement the program makes
// (accessibility::AnnouncementLog) and every move of the focus, in order, each with its time.
// Offscreen, Qt hands no event to a screen reader's bridge; this is what the program does to be
// heard, from which a test reads the order and the time of what a listener would hear.
class SpokenLog : public QObject
{
public:
    struct Entry
    {
        enum class Kind { Announced, Focused };
        Kind kind;
        QString text; // the announcement, or the accessible name of the focused control
        QPointer<QWidget> widget;
        qint64 ms = 0; // since the log began
    };

    SpokenLog();

    QList<Entry> entries;
    // The announcements alone, in order.
    QStringList announcements() const;
    // Waits until the program has announced this many times in all, or the time is up.
    bool waitForAnnouncements(int count, int timeoutMs = 4000) const;
    // Lets the program run for this long and says whether it announced nothing in that time.
    bool staysQuietFor(int ms) const;
    // The time of the last focus move, -1 without any.
    qint64 lastFocusMs() const;
    void clear();

private:
    QElapsedTimer m_clock;
};

} // namespace testing_support
