#pragma once

#include "tests/common/coreprinters.h"
#include "tests/common/toolrows.h"

#include <QByteArray>
#include <QStringList>

#include <ostream>
#include <vector>

class ChildWindow;
class ExplanationWindows;

// The rows each tool gives the shared suites, besides its key rows (tests/common/keytable.h).

// What the help says a window starts with.
namespace helprows {

using testing_support::PrintTo;

struct StartRow
{
    const char *name;
    const char *window;
    const char *section;
    const char *chosen; // the option chosen when the window opens
    const char *says;
};

} // namespace helprows

// Where a tool's command stands in "&Choisir" and when FermerOutils closes it, as the users
// know them.
namespace menurows {

struct MenuRow
{
    const char *window;
    const char *command; // "objectName=caption" of its menu command
    int menuPosition;    // from 0, among the tools' commands
    int closingPosition; // from 0, in FermerOutils' order
};

inline void PrintTo(const MenuRow &row, std::ostream *os)
{
    *os << row.window;
}

} // namespace menurows

// The windows tried with the pointer and the keys as they really arrive.
namespace realinputrows {

using testing_support::PrintTo;

// How a window is reached from the menu before its controls are tried.
enum class Reach {
    Menu,             // the menu command opens it
    Justification,    // "J" of the doping window opens it
    AllItemsAnswered, // every item of the memory test answered with the mouse
    Identity,         // then the writing hand shows the patient's identity
};

struct WindowRow
{
    const char *name;
    const char *action;
    const char *window;
    Reach reach;
    // The part of the window whose controls are tried; the whole window when empty.
    const char *part = "";
};

// A window whose focused buttons Enter presses.
struct ButtonsRow
{
    WindowRow window;
};

inline void PrintTo(const ButtonsRow &row, std::ostream *os)
{
    *os << row.window.name;
}

// Tab and Backtab enter an option group at its chosen option, whichever side they come from,
// and leave it without stopping at its other options; the arrows move within it.
struct GroupRow
{
    const char *name;
    WindowRow window;
    const char *group; // the widget holding the options
    int chosen;        // the option chosen before Tab is tried
};

} // namespace realinputrows

// Whatever way an option is chosen, the windows compute with the option they show.
namespace parityrows {

using testing_support::PrintTo;

struct Typed
{
    const char *field;
    const char *text;
};

struct ParityRow
{
    const char *name;
    const char *action;
    const char *window;
    std::vector<Typed> typed;
    QStringList options; // chosen in turn
    QStringList shown;   // result boxes (their text) and buttons (enabled or not)
    QStringList atEnd;   // what they show once every option has been chosen
};

} // namespace parityrows

// Each tool's summary, filled in as a person fills the window and copied from the menu.
namespace summaryrows {

using testing_support::PrintTo;

struct SummaryRow
{
    const char *name;
    const char *action;
    const char *window;
    void (*fill)(ChildWindow *);
    QStringList text; // the clipboard's plain text, line by line
};

// A result that no longer belongs to what the window shows is not reported: the box keeps it,
// the summary does not.
struct StaleRow
{
    const char *name;
    const char *action;
    const char *window;
    void (*fill)(ChildWindow *);
    void (*change)(ChildWindow *);
};

// A data file that a tool's summary cases read: written into a folder of the suite's own, and
// the tool's window made to read that folder.
struct DataFileRow
{
    const char *window;
    const char *file;
    QByteArray bytes;
    ChildWindow *(*open)(ExplanationWindows &explanations, const QString &folder);
};

} // namespace summaryrows

// A key typed into an entry field repaints the field, the boxes whose text it changed and the
// message line when its message came, went or changed: nothing of the window around them.
namespace paintrows {

using testing_support::PrintTo;

struct PaintRow
{
    const char *name;
    const char *action;
    const char *window;
    // What the window is given before the keys go into the field; nullptr for nothing.
    void (*fill)(ChildWindow *, const char *field);
    const char *field;
    const char *keys;      // typed one after the other, "\b" for Backspace, "\r" for Enter
    const char *unchanged; // boxes whose text the keys leave as it is, between spaces
};

} // namespace paintrows
