#include "tests/common/typingrows.h"

// What a person types into the filtration rate's fields.
namespace {

using typingrows::TypingRow;

const toolrows::Tool Filtration{.window = "frmDFG", .command = "mnuDFG"};

const toolrows::Rows<TypingRow> Typing(
    Filtration,
    {
        {.field = "txtValeur(0)", .value = "55"},  // age in years
        {.field = "txtValeur(1)", .value = "85"},  // creatinine in µmol/l
        {.field = "txtValeur(2)", .value = "12"},  // urinary albumin/creatinine ratio in mg/mmol
        {.field = "txtValeur(3)", .value = "170"}, // height in cm
        {.field = "txtValeur(4)", .value = "70"},  // weight in kg
    });

} // namespace
