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
    const char *section; // the help's section that says it
    const char *chosen;  // the option chosen when the window opens
    const char *says;
    toolrows::Tool tool = {};
};

// What the help's paragraph on every tool's summary says of this tool's (its descriptor's
// summaryHelp): words of it, as the help shows them.
struct SummaryPartRow
{
    const char *says;
    toolrows::Tool tool = {};
};

} // namespace helprows

// Where a tool's command stands in "&Choisir" and when FermerOutils closes it, as the users
// know them.
namespace menurows {

struct MenuRow
{
    const char *command; // "objectName=caption" of its menu command
    int menuPosition;    // from 0, among the tools' commands
    int closingPosition; // from 0, in FermerOutils' order
    toolrows::Tool tool = {};
};

inline void PrintTo(const MenuRow &row, std::ostream *os)
{
    *os << row.tool.window;
}

} // namespace menurows

// The windows tried with the pointer and the keys as they really arrive.
namespace realinputrows {

using testing_support::PrintTo;

struct WindowRow
{
    const char *name;
    // The window tried when it is not the tool's own (an explanation window, say): its given
    // name.
    const char *otherWindow = nullptr;
    // What is done in the tool's window, once its command opened it, to reach what is tried;
    // nothing when null.
    void (*reach)(ChildWindow *toolWindow) = nullptr;
    // The part of the window whose controls are tried; the whole window when empty.
    const char *part = "";
    toolrows::Tool tool = {};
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
    std::vector<Typed> typed; // before any option is chosen
    QStringList options;      // chosen in turn
    QStringList shown;        // result boxes (their text) and buttons (enabled or not)
    QStringList atEnd;        // what they show once every option has been chosen
    toolrows::Tool tool = {};
};

} // namespace parityrows

// Each tool's summary, filled in as a person fills the window and copied from the menu.
namespace summaryrows {

using testing_support::PrintTo;

struct SummaryRow
{
    const char *name;
    void (*fill)(ChildWindow *);
    QStringList text; // the clipboard's plain text, line by line
    toolrows::Tool tool = {};
};

// A result that no longer belongs to what the window shows is not reported: the box keeps it,
// the summary does not.
struct StaleRow
{
    const char *name;
    void (*fill)(ChildWindow *);
    void (*change)(ChildWindow *);
    toolrows::Tool tool = {};
};

// A data file that a tool's summary cases read: written into a folder of the suite's own, and
// the tool's window made to read that folder.
struct DataFileRow
{
    const char *file;
    QByteArray bytes;
    ChildWindow *(*open)(ExplanationWindows &explanations, const QString &folder);
    toolrows::Tool tool = {};
};

} // namespace summaryrows

// A key typed into an entry field repaints the field, the boxes whose text it changed and the
// message line when its message came, went or changed: nothing of the window around them.
namespace paintrows {

using testing_support::PrintTo;

struct PaintRow
{
    const char *name;
    // What the window is given before the keys go into the field; nothing when null.
    void (*fill)(ChildWindow *, const char *field) = nullptr;
    const char *field;
    const char *keys;           // typed one after the other, "\b" for Backspace, "\r" for Enter
    const char *unchanged = ""; // boxes whose text the keys leave as it is, between spaces
    toolrows::Tool tool = {};
};

} // namespace paintrows
