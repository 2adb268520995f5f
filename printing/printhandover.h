#pragma once

#include "printing/printqueuemodule.h"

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
        NoPrinter,   // there is no default printer
        Unavailable, // the print module cannot be opened (reason)
        Printed,     // the print system says the page printed
        Refused,     // the queue did not take it (reason)
        Failed,      // it could not be handed over
        NotPrinted,  // taken, then it ended, or stays in its queue, without printing (reason)
        Lost,        // sent, then the print system no longer showed it, and did not say it
                     // printed (reason, when it knows more)
        Untold,      // taken, then let go by a print system that does not say whether a job
                     // printed unless it was kept or followed (see PrintQueueModule::JobState)
        Overdue,     // taken, and not printed in the channel's time; withdrawn if it says so
        NoAnswer,    // the print system stopped answering (reason, for a page not sent)
        GaveUp,      // the user stopped waiting; withdrawn if it says so
    } kind;
    QString printer; // the default printer's name, when known
    QString reason;
    // How far the page went: not sent (nothing can come out), sent with no answer of the print
    // system to the hand-over, or taken by the queue.
    enum Stage { NotSent, Sent, Taken } stage = NotSent;
    // NotPrinted: the job stays in its queue, where it would print if the queue went on.
    bool queued = false;
    // NotPrinted (queued), Overdue and GaveUp: the print system confirmed that it took the job
    // out of its queue.
    bool withdrawn = false;
    // The default printer's paper and resolution, when the print system gave them.
    std::optional<PrintQueueModule::Paper> paper;
};

// Hands the page to the default printer and follows it to its end, in a thread of its own: the
// window keeps answering while it waits, and after a moment shows a window of its own that says
// it waits, where the user can give up. The print system has the channel's answer time for each
// answer, and its job time to print the page once taken. A page the user gives up on, or that
// is not printed in time, is withdrawn from its queue, and the window waits to hear whether it
// was; a page whose print system stopped answering is withdrawn once it answers again. While
// the print system has not answered an earlier page, a new one is not asked of it: it does not
// answer.
PrintAnswer handOver(const QPicture &page, const QSize &pageSize, const QString &documentName,
                     const PrintChannel &channel, QWidget *parent);
