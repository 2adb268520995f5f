#include "tests/common/typingrows.h"

// What a person types into the weight tool's fields.
namespace {

using typingrows::TypingRow;

const toolrows::Tool Weight{.window = "frmPoids", .command = "mnuPoids"};

const toolrows::Rows<TypingRow> Typing(Weight,
                                       {
                                           {.field = "txtValeur(0)", .value = "175"}, // height in cm
                                           {.field = "txtValeur(1)", .value = "75"}, // weight in kg
                                           {.field = "txtValeur(2)", .value = "85"}, // waist in cm
                                           {.field = "txtValeur(3)", .value = "105"}, // hips in cm
                                           {.field = "txtValeur(4)", .value = "45"}, // age in years
                                       });

} // namespace
