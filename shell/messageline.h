#pragma once

#include <QLabel>

// A window's message line: a dark-red line telling why a result is missing. A screen reader
// speaks each new message once, when it appears or changes, wherever the focus is; clearing
// the line says nothing. Write it through this class, not through QLabel's setText.
class MessageLine : public QLabel
{
    Q_OBJECT
public:
    explicit MessageLine(QWidget *parent = nullptr);

    void setText(const QString &text);
    void clear();
};
