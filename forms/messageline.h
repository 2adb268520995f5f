#pragma once

#include <QLabel>

// A window's message line: a dark-red line telling why a result is missing. It is a
// notification to a screen reader, shown afresh for each new message, which is then spoken
// once, when it appears or changes, wherever the focus is; an empty line is hidden and says
// nothing. Write it through this class, not through QLabel's setText.
//
// A message comes and goes as the user types: the line and the backdrop it leaves in its place
// when hidden both paint their whole place, so that a new message, or one that goes, repaints
// that place alone and never the window's background, its shapes or its frame.
class MessageLine : public QLabel
{
    Q_OBJECT
public:
    explicit MessageLine(QWidget *parent = nullptr);

    // Puts the line and its backdrop at this place in their parent.
    void place(const QRect &geometry);
    // What shows in the line's place while it is hidden; none until the line is placed.
    QWidget *backdrop() const { return m_backdrop; }

    void setText(const QString &text);
    void clear();

private:
    QWidget *m_backdrop = nullptr;
};
