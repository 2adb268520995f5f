#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPicture;
class QWidget;

// How a report reaches paper: the default printer with its own settings when one is installed,
// otherwise a PDF file that the user names. Each step can be replaced, so that the whole road
// can be driven on a machine without a printer.
struct PrintChannel
{
    std::function<bool()> hasDefaultPrinter;
    // Where to save the PDF, starting from a proposed path; empty when the user gives up.
    std::function<QString(QWidget *parent, const QString &proposedPath)> askPdfPath;

    static PrintChannel system();
};

enum class PrintOutcome { Printed, SavedAsPdf, Cancelled, Failed };

struct PrintJob
{
    QString documentName;    // the job's title in the print queue
    QString proposedPdfName; // file name offered when the report goes to a PDF file
};

// Prints the page as one sheet, at its own size (laid out at 15 twips a pixel) in the top left
// corner of the printable area, made smaller only if it would not fit there. A failure is told
// to the user in a message box before returning.
PrintOutcome printPage(const QPicture &page, const QSize &pageSize, const PrintJob &job,
                       const PrintChannel &channel, QWidget *parent);
