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
// Where the module cannot be opened, there is no printer (the page can still be saved as PDF,
// and the person is told why printing is unavailable) and the print system is taken not to
// answer, which is no refusal.
class PrintQueueModule
{
public:
    struct Paper
    {
        QPageLayout layout;
        int resolution = 0;
    };
    // How a job stands, as far as the print system tells: a job counts as printed only once the
    // print system says so.
    struct JobState
    {
        enum State {
            Waiting,    // it waits or prints
            Printed,    // the print system says it completed
            NotPrinted, // it ended, or stays in its queue, without printing (reason)
            Lost,       // the print system no longer shows it, and did not say it printed (reason,
                        // when it knows more)
            NoAnswer,   // the print system did not answer
            Untold,     // the print system let the job go without saying whether it printed:
                        // a spooler that removes printed jobs, and neither kept this one nor
                        // told its states
        };
        State state = Waiting;
        QString reason;
        // NotPrinted: the job is still in its queue, and would print if the queue went on.
        bool queued = false;
    };
    enum class Withdrawal {
        Withdrawn,    // the print system confirmed that the job is out of its queue
        NotWithdrawn, // it answered that the job could not be taken out (printed, ended, unknown)
        NoAnswer,
    };
    // A job followed from just before its hand-over to its end; each may be empty.
    struct JobWatch
    {
        // Called while the page is being handed over, once the print system has made its job
        // and before that job can have printed: a spooler that removes printed jobs is asked to
        // keep this one until its end is read.
        std::function<void()> spooling;
        // Called right after the hand-over: Waiting once the queue took the job, NotPrinted (why)
        // when it refused it, NoAnswer when the print system did not answer the hand-over itself
        // (the job may have been made or not).
        std::function<JobState()> handedOver;
        // How the job taken stands now.
        std::function<JobState()> end;
        // Takes the job out of its queue if it is still there, so that no page comes out later
        // that the user was told had not been printed.
        std::function<Withdrawal()> withdraw;
    };
    // What became of a page sent to the default printer.
    struct HandOver
    {
        enum Result { Sent, Refused, Failed } result;
        QString printer; // the default printer's name, empty when there is none
        QString refusal; // why the queue did not take the page (Refused)
        JobWatch job;    // the job sent (Sent), to follow to its end
        // Sent: whether the print system answered the hand-over; when it did not, the job may
        // or may not exist.
        bool answered = true;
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
    static constexpr const char *EntryName = "norvanePrintQueueV5";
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

    // Empty when the module serves; otherwise why printing is unavailable, in French, for the
    // person at the program.
    QString unavailable();
    // Why the module could not serve, for the log.
    QString errorString() const { return m_module.errorString(); }

private:
    const Calls *calls();

    QString m_fileName;
    ProgramModule m_module;
    bool m_tried = false;
    const Calls *m_calls = nullptr;
};
