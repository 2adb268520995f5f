#pragma once

#include <QString>

class ChildWindow;
class QLineEdit;

// A tool's window filled in as a person fills it: text typed into a field, an option chosen
// through its accessibility action, a list row clicked through the window, Enter struck.
namespace testing_support {

// The window's line edit of that given name; a test expectation fails when there is none.
QLineEdit *field(ChildWindow *window, const char *name);
void type(ChildWindow *window, const char *name, const QString &text);
void choose(ChildWindow *window, const char *option);
// A click on a row of a list, through the window.
void pickRow(ChildWindow *window, const char *list, int row);
void enterIn(ChildWindow *window, const char *name);

} // namespace testing_support
