#include "printing/defaultprinter.h"

#include "printing/pagepainting.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace defaultprinter {

bool exists()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

PrintQueueModule::Paper paper()
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    return {printer.pageLayout(), printer.resolution()};
}

PrintQueueModule::HandOver print(const QPicture &page, const QSize &pageSize,
                                 const QString &documentName,
                                 const PrintQueueModule::QueueQuestions &questions)
{
    using HandOver = PrintQueueModule::HandOver;
    QPrinter printer; // the default printer, with its current settings
    printer.setDocName(documentName);
    const QString name = printer.printerName();
    if (!printer.isValid())
        return {HandOver::Failed, name, {}, {}};
    // The jobs already in the queue are counted first, and the queue's own question comes last
    // before the page goes: a page given up while it was asked is not sent.
    const PrintQueueModule::JobWatch job = questions.watch ? questions.watch(name, documentName)
                                                           : PrintQueueModule::JobWatch();
    if (const QString refusal = questions.refusal ? questions.refusal(name) : QString();
        !refusal.isEmpty())
        return {HandOver::Refused, name, refusal, {}};
    // On Windows the job exists from the painter's start to its end, and prints only after.
    if (!paintPage(printer, printer.pageRect(QPrinter::DevicePixel), page, pageSize, job.spooling)
        || printer.printerState() == QPrinter::Error)
        return {HandOver::Failed, name, {}, {}};
    // Asked while the printer is still there: the hand-over is the last question it asked.
    using JobState = PrintQueueModule::JobState;
    const JobState taken = job.handedOver ? job.handedOver() : JobState{};
    if (taken.state == JobState::NotPrinted)
        return {HandOver::Refused, name, taken.reason, {}};
    return {HandOver::Sent, name, {}, job, taken.state != JobState::NoAnswer};
}

} // namespace defaultprinter
