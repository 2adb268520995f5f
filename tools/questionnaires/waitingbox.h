#pragma once

#include <QString>

#include <functional>

class QWidget;

// Waiting for work that a thread of its own does, with the window still answering: for a moment
// the window only paints (most work ends at once, and clicks or keys meant for after it are not
// taken), then a box says what is awaited, with a busy bar and a button to give up.
namespace waitingbox {

struct Box
{
    QString name; // the box's objectName
    QString title;
    QString bar;    // what the busy bar is, for a screen reader
    QString giveUp; // the caption of the button that gives up (objectName "giveUp")
};

// True once finished() says so; false when the person gave up (the button, Escape or the box's
// close button). Both functions are called on the window's thread: finished() until it is true,
// text() each time the box's words are brought up to date.
bool waitUntil(const std::function<bool()> &finished, const Box &box,
               const std::function<QString()> &text, QWidget *parent);

} // namespace waitingbox
