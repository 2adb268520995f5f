#pragma once

#include "tools/questionnaires/printqueuemodule.h"

#include <QString>

#include <optional>

class QPicture;
class QSize;
class QWidget;
struct PrintChannel;

// What the print system said of a page, or that it said nothing in time.
struct PrintAnswer
{
    enum Kind {
        NoPrinter,  // there is no default printer
        Printed,    // the printer printed the page
        Refused,    // the queue did not take it (reason)
        Failed,     // it could not be handed over
        NotPrinted, // taken, then it ended without printing (reason)
        NoAnswer,   // the print system did not answer in time
        GaveUp,     // the user stopped waiting
    } kind;
    QString printer;    // the default printer's name, when known
    QString reason;     // why, for Refused and NotPrinted
    bool taken = false; // NoAnswer and GaveUp: the job was taken by the queue before
    // The default printer's paper and resolution, when the print system gave them.
    std::optional<PrintQueueModule::Paper> paper;
};

// Hands the page to the default printer and follows it to its end, in a thread of its own: the
// window keeps answering while it waits, and after a moment shows a window of its own that says
// it waits, where the user can give up. The print system has the channel's times to take the
// page and to print it. A job the user gave up on, or did not hear of in time, is withdrawn
// once the print system answers again. While the print system has not answered an earlier page,
// a new one is not asked of it: it does not answer.
PrintAnswer handOver(const QPicture &page, const QSize &pageSize, const QString &documentName,
                     const PrintChannel &channel, QWidget *parent);
