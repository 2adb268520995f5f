#pragma once

#include "printing/printqueuemodule.h"

#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QPicture;
class QSaveFile;
class QWidget;

// How a report reaches paper: the default printer with its own settings when one is installed,
// otherwise a PDF file that the user names. Each step can be replaced, so that the whole road
// can be driven on a machine without a printer; a step left empty is skipped (no question to
// the queue) or done the ordinary way (the PDF through a QSaveFile).
//
// The steps that ask the print system (whether there is a printer, the queue's questions) and
// the PDF file are called away from the window's thread, since the print system or the disk may
// be slow or never answer.
struct PrintChannel
{
    std::function<bool()> hasDefaultPrinter;
    // Where to save the PDF, starting from a proposed path; empty when the user gives up.
    std::function<QString(QWidget *parent, const QString &proposedPath)> askPdfPath;
    // Empty when the named queue takes a job now; otherwise why not, in French.
    std::function<QString(const QString &printer)> queueRefusal;
    // Called just before the page goes to the named queue under that title; what it returns
    // follows the job from the hand-over to its end. Left empty, a page the queue took counts as
    // printed.
    std::function<PrintQueueModule::JobWatch(const QString &printer, const QString &title)> watchJob;
    // The file the PDF goes through: the chosen file is replaced only once it is written whole.
    // Made, written and committed away from the window's thread, since the disk may stall.
    std::function<std::unique_ptr<QSaveFile>(const QString &path)> pdfFile;
    // How long the print system has for each answer before the user is told it does not answer,
    // and the printer to print the page once taken before it is withdrawn.
    std::chrono::milliseconds answerTime{5000};
    std::chrono::milliseconds jobTime{30000};

    static PrintChannel system();
};

// Refused: the queue did not take the page, or did not print it; Unconfirmed: the print system
// took it and did not say that it printed it; in both the user did not save it as PDF instead.
enum class PrintOutcome { Printed, SavedAsPdf, Cancelled, Refused, Unconfirmed, Failed };

struct PrintJob
{
    QString documentName;    // the job's title in the print queue
    QString proposedPdfName; // file name offered when the report goes to a PDF file
};

// Prints the page as one sheet, at its own size (laid out at 15 twips a pixel) in the top left
// corner of the printable area, made smaller only if it would not fit there. The page is
// followed to its end, and counts as printed only once the print system says so: a queue that
// does not take it, a job that ends without printing, one that the print system no longer shows,
// a print system that stops answering and printing that is unavailable are told to the user as
// far as they are known, and the page may be saved as PDF instead. While the print system is asked, the window shows that it waits, and the user may
// give up. A failure is told in a message box before returning, and so is where a PDF was
// saved. The folder of the last saved PDF is proposed for the next one, for as long as the
// program runs. The PDF is written the same way as the print system is asked: the window waits
// for the disk and the user may give up, which leaves the chosen file as it was unless it was
// already taking its place (then told as perhaps saved).
PrintOutcome printPage(const QPicture &page, const QSize &pageSize, const PrintJob &job,
                       const PrintChannel &channel, QWidget *parent);
