#include "tests/common/typingrows.h"

// What a person types into the Ruffier test's fields: the pulse counted over 15 seconds.
namespace {

using typingrows::TypingRow;

const toolrows::Tool Ruffier{.window = "frmRuffier", .command = "mnuRuffier"};

const toolrows::Rows<TypingRow> Typing(Ruffier,
                                       {
                                           {.field = "Text1(0)", .value = "65"},  // at rest
                                           {.field = "Text1(1)", .value = "125"}, // after the squats
                                           {.field = "Text1(2)", .value = "85"},  // a minute later
                                       });

} // namespace
