// The print module's one entry point (see PrintQueueModule): everything else in it stays
// hidden.

#include "printing/defaultprinter.h"
#include "printing/printqueue.h"
#include "printing/printqueuemodule.h"

extern "C" Q_DECL_EXPORT const PrintQueueModule::Calls *norvanePrintQueueV5()
{
    static constexpr PrintQueueModule::Calls calls{&printqueue::refusal, &printqueue::watch,
                                                   &defaultprinter::exists, &defaultprinter::paper,
                                                   &defaultprinter::print};
    return &calls;
}

// Checked here, where both sides meet: the function above is what the program calls.
static_assert(std::is_same_v<decltype(&norvanePrintQueueV5), PrintQueueModule::Entry>);
