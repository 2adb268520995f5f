#include "tools/questionnaires/defaultprinter.h"

#include "tools/questionnaires/pagepainting.h"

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
    QString refusal = questions.refusal ? questions.refusal(name) : QString();
    if (refusal.isEmpty()) {
        const PrintQueueModule::JobWatch job = questions.watch ? questions.watch(name, documentName)
                                                               : PrintQueueModule::JobWatch();
        if (!paintPage(printer, printer.pageRect(QPrinter::DevicePixel), page, pageSize)
            || printer.printerState() == QPrinter::Error)
            return {HandOver::Failed, name, {}, {}};
        if (job.handedOver)
            refusal = job.handedOver();
        if (refusal.isEmpty())
            return {HandOver::Printed, name, {}, job};
    }
    return {HandOver::Refused, name, refusal, {}};
}

} // namespace defaultprinter
