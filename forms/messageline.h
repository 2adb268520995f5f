#pragma once

#include <QLabel>

// A window's message line: a dark-red line telling why a result is missing. An empty line is
// hidden. Write it through this class, not through QLabel's setText.
//
// A message comes and goes as the user types: a screen reader is told the one still shown once
// the typing pauses, with the results that changed (ChangeAnnouncer), never each one in passing.
// The line and the backdrop it leaves in its place when hidden both paint their whole place, so
// that a new message, or one that goes, repaints that place alone and never the window's
// background, its shapes or its frame.
//
// An announcer is the other kind: a line the eye does not see and a screen reader speaks at
// once, wherever the focus is, each time something is announced through it.
class MessageLine : public QLabel
{
    Q_OBJECT
public:
    enum class Kind { Shown, Announcer };

    explicit MessageLine(QWidget *parent = nullptr, Kind kind = Kind::Shown);

    Kind kind() const { return m_kind; }

    // Puts the line and its backdrop at this place in their parent.
    void place(const QRect &geometry);
    // What shows in the line's place while it is hidden; none until the line is placed.
    QWidget *backdrop() const { return m_backdrop; }

    void setText(const QString &text);
    void clear();

    // An announcer's text, said now even when it is the text said last.
    void announce(const QString &text);

private:
    QWidget *m_backdrop = nullptr;
    Kind m_kind;
};
