#pragma once

#include <QString>
#include <QStringList>

// A titled text for an explanation window. The lines are kept exactly as they are shown,
// leading and trailing spaces included; an empty line is a blank line.
struct Explanation
{
    QString title;
    QStringList lines;

    // The lines joined by single line breaks.
    QString text() const { return lines.join(QLatin1Char('\n')); }
};
