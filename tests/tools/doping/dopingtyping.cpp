#include "tests/common/typingrows.h"

// The doping lookup is a list to choose from.
namespace {

const toolrows::Tool Doping{.window = "frmDopage", .command = "mnuDopage"};

const toolrows::Rows<typingrows::TypingRow> Typing(
    Doping, toolrows::DoesNotApply{"it has no entry field: a medicine is chosen in its list"});

} // namespace
