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

// What is awaited. Every function is called on the window's thread: finished() until it is true,
// text() and canGiveUp() each time the box is brought up to date.
struct Waiting
{
    std::function<bool()> finished;
    std::function<QString()> text;
    // Called when the person gives up (the button, Escape or the box's close button); the box
    // closes when it returns true, and otherwise goes on waiting, for what was begun must end
    // first. Left empty, the box closes at once.
    std::function<bool()> giveUp = {};
    // Whether giving up can still change anything: the button is greyed when it cannot. Left
    // empty, it always can.
    std::function<bool()> canGiveUp = {};
};

// True once finished() says so; false when the person gave up.
bool waitUntil(const Waiting &waiting, const Box &box, QWidget *parent);

} // namespace waitingbox
