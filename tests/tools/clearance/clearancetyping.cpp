#include "tests/common/typingrows.h"

// What a person types into the clearance's fields.
namespace {

using typingrows::TypingRow;

const toolrows::Tool Clearance{.window = "frmClear", .command = "MnuClearance"};

const toolrows::Rows<TypingRow> Typing(Clearance,
                                       {
                                           {.field = "TxtValeur(0)", .value = "75"}, // weight in kg
                                           {.field = "TxtValeur(1)", .value = "45"}, // age in years
                                           {.field = "TxtValeur(2)",
                                            .value = "12"}, // creatinine in mg/l
                                       });

} // namespace
