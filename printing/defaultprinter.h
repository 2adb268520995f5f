#pragma once

#include "printing/printqueuemodule.h"

// The default printer, through Qt's print support: built into the print queue module only, so
// that the program does not load that library at start-up.
namespace defaultprinter {

bool exists();

// The default printer's paper and resolution, on which a PDF copy is laid out.
PrintQueueModule::Paper paper();

// Prints the page on the default printer with its own settings.
PrintQueueModule::HandOver print(const QPicture &page, const QSize &pageSize,
                                 const QString &documentName,
                                 const PrintQueueModule::QueueQuestions &questions);

} // namespace defaultprinter
