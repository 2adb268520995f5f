#pragma once

#include "forms/childwindow.h"
#include "tests/common/toolrows.h"

#include <QLineEdit>
#include <QList>

#include <algorithm>
#include <vector>

// What a person types into each entry field of a tool, given by the tool's test folder
// (tests/tools/<tool>/<tool>typing.cpp): the keystroke benchmark (bench/keystroke) types into
// each field with the others filled in so, and the suites check that the rows name every entry
// field of the window and no other. A tool without entry fields says so in place of its rows.
// These files see only this header, Qt and the tool's window: the benchmark builds them too.
namespace typingrows {

struct TypingRow
{
    // What is done to the window, once its command opened it, before its fields are typed into
    // (a measurement chosen, every item answered and the identity shown), so that each key
    // computes something; nothing when null. A tool's rows that share it do it once.
    void (*after)(ChildWindow *window) = nullptr;
    const char *field = nullptr; // the entry field's given name
    const char *value = nullptr; // what a person would have typed into it
    toolrows::Tool tool = {};
};

// What a window needs before its fields are there to type into, as its tool's rows say: each
// of their preparations once, in the rows' order.
inline void prepare(ChildWindow *window)
{
    std::vector<void (*)(ChildWindow *)> done;
    for (const TypingRow &row : toolrows::Table<TypingRow>::rows()) {
        if (row.after && window->objectName() == QString::fromUtf8(row.tool.window)
            && std::find(done.begin(), done.end(), row.after) == done.end()) {
            row.after(window);
            done.push_back(row.after);
        }
    }
}

// The entry fields of a tool's window: the line edits a person can type into.
inline QList<QLineEdit *> entryFields(ChildWindow *window)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (!edit->isReadOnly() && edit->isEnabled() && edit->isVisibleTo(window))
            fields.push_back(edit);
    }
    return fields;
}

} // namespace typingrows
