#include "tests/common/typingrows.h"

// The nicotine test is answered with options alone.
namespace {

const toolrows::Tool Nicotine{.window = "frmDepend", .command = "mnuDépendance"};

const toolrows::Rows<typingrows::TypingRow> Typing(
    Nicotine, toolrows::DoesNotApply{"it has no entry field: each question is a group of options"});

} // namespace
