#pragma once

#include "tests/common/toolrows.h"

class ChildWindow;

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

} // namespace typingrows
