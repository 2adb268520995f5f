#pragma once

#include "engine/programmodule.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPicture;
class QSize;

// The printers and the questions to the print system (see printqueue.h and defaultprinter.h)
// live in a module of their own beside the program (norvane_printqueue), opened the first time
// a page is printed: Qt's print support and the print system's client library bring a dozen
// more (encryption, Kerberos, service discovery) that would otherwise be loaded, and set up, at
// every start.
//
// Where the module cannot be opened, there is no printer (the page can still be saved as PDF)
// and the print system is taken not to answer, which is no refusal.
class PrintQueueModule
{
public:
    struct Paper
    {
        QPageLayout layout;
        int resolution = 0;
    };
    // A job followed from just before its hand-over to its end; each may be empty.
    struct JobWatch
    {
        // Called right after the hand-over: why the queue did not take the job (empty when it
        // did).
        std::function<QString()> handedOver;
        // How the job taken stands: none while it waits or prints, empty once printed,
        // otherwise why it did not print. A job left in a queue that stopped is withdrawn.
        std::function<std::optional<QString>()> end;
        // Takes the job out of the queue if it is still there, so that no page comes out later
        // that the user was told had not been printed.
        std::function<void()> withdraw;
    };
    // What became of a page sent to the default printer.
    struct HandOver
    {
        enum Result { Printed, Refused, Failed } result;
        QString printer; // the default printer's name, empty when there is none
        QString refusal; // why the queue did not take the page (Refused)
        JobWatch job;    // the job taken (Printed), to follow to its end
    };
    // Asked of the queue around the hand-over; each may be empty (see PrintChannel).
    struct QueueQuestions
    {
        std::function<QString(const QString &printer)> refusal;
        std::function<JobWatch(const QString &printer, const QString &title)> watch;
    };

    // What the module's entry point gives: the functions of printqueue.h and defaultprinter.h.
    struct Calls
    {
        QString (*refusal)(const QString &printer);
        JobWatch (*watch)(const QString &printer, const QString &title);
        bool (*hasDefaultPrinter)();
        Paper (*paper)();
        HandOver (*print)(const QPicture &page, const QSize &pageSize, const QString &documentName,
                          const QueueQuestions &questions);
    };
    static constexpr const char *EntryName = "norvanePrintQueueV3";
    using Entry = const Calls *(*) ();

    // The module of the given file, opened on first use.
    explicit PrintQueueModule(QString fileName);

    // The module in the program's folder.
    static PrintQueueModule &besideProgram();

    QString refusal(const QString &printer);
    JobWatch watch(const QString &printer, const QString &title);
    bool hasDefaultPrinter();
    // None where the module cannot be opened.
    std::optional<Paper> paper();
    HandOver print(const QPicture &page, const QSize &pageSize, const QString &documentName,
                   const QueueQuestions &questions);

    // Why the module could not serve, for the log.
    QString errorString() const { return m_module.errorString(); }

private:
    const Calls *calls();

    ProgramModule m_module;
    bool m_tried = false;
    const Calls *m_calls = nullptr;
};
