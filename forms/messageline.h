#pragma once

#include <QLabel>

// A window's message line: a dark-red line telling why a result is missing. It is a
// notification to a screen reader, shown afresh for each new message, which is then spoken
// once, when it appears or changes, wherever the focus is; an empty line is hidden and says
// nothing. Write it through this class, not through QLabel's setText.
class MessageLine : public QLabel
{
    Q_OBJECT
public:
    explicit MessageLine(QWidget *parent = nullptr);

    void setText(const QString &text);
    void clear();
};
