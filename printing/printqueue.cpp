#include "printing/printqueue.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

#include <cups/cups.h>

#include <memory>
#include <optional>

namespace printqueue {

namespace {

using JobState = PrintQueueModule::JobState;
using Withdrawal = PrintQueueModule::Withdrawal;

struct Name
{
    QByteArray queue;
    QByteArray instance; // empty for the queue itself
};

// Qt names an instance of a queue "queue/instance".
Name split(const QString &printer)
{
    const qsizetype slash = printer.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {printer.toUtf8(), {}};
    return {printer.left(slash).toUtf8(), printer.mid(slash + 1).toUtf8()};
}

// Whether a question went unanswered: the print library says so when it cannot reach the print
// server or loses it on the way. A refusal, even a server's, is an answer.
bool unanswered(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

struct DestDeleter
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

Dest findDest(const QString &printer)
{
    const Name name = split(printer);
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.constData(),
                                 name.instance.isEmpty() ? nullptr : name.instance.constData()));
}

QByteArray option(const cups_dest_t &dest, const char *name)
{
    return QByteArray(cupsGetOption(name, dest.num_options, dest.options));
}

// The words of the administrator or of the device, when there are any beyond the state itself.
QString stateMessage(const cups_dest_t &dest)
{
    const QByteArray uri = option(dest, "printer-uri-supported");
    if (uri.isEmpty())
        return {};
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString message;
    if (ipp_attribute_t *attribute = ippFindAttribute(response, "printer-state-message",
                                                      IPP_TAG_TEXT))
        message = QString::fromUtf8(ippGetString(attribute, 0, nullptr)).trimmed();
    ippDelete(response);
    // What the print server writes by itself only repeats the state, in English.
    static const QStringList restatements = {QStringLiteral("Rejecting Jobs"),
                                             QStringLiteral("Paused"), QStringLiteral("Stopped")};
    if (restatements.contains(message, Qt::CaseInsensitive))
        return {};
    return message;
}

// The usual reasons a device gives, as a person at the printer would say them.
QStringList deviceReasons(const QByteArray &reasons)
{
    struct Reason
    {
        const char *keyword;
        const char *french;
    };
    static const Reason known[] = {
        {"media-empty", "plus de papier"},       {"media-needed", "plus de papier"},
        {"media-jam", "bourrage papier"},        {"toner-empty", "plus de toner"},
        {"marker-supply-empty", "plus d'encre"}, {"door-open", "capot ouvert"},
        {"cover-open", "capot ouvert"},          {"offline", "imprimante hors ligne"},
        {"shutdown", "imprimante éteinte"},      {"connecting-to-device", "imprimante injoignable"},
    };
    QStringList said;
    for (QByteArray reason : reasons.split(',')) {
        reason = reason.trimmed();
        // A warning or a report does not keep the page from printing.
        if (reason.endsWith("-warning") || reason.endsWith("-report"))
            continue;
        if (reason.endsWith("-error"))
            reason.chop(int(qstrlen("-error")));
        for (const Reason &k : known) {
            const QString text = QString::fromUtf8(k.french);
            if (reason == k.keyword && !said.contains(text))
                said.append(text);
        }
    }
    return said;
}

QString describe(const cups_dest_t &dest, bool accepting, bool stopped)
{
    QString why;
    if (stopped && !accepting)
        why = QStringLiteral("elle est arrêtée et n'accepte pas de travaux pour le moment");
    else if (stopped)
        why = QStringLiteral("elle est arrêtée");
    else
        why = QStringLiteral("elle n'accepte pas de travaux pour le moment");
    QStringList details = deviceReasons(option(dest, "printer-state-reasons"));
    const QString message = stateMessage(dest);
    if (!message.isEmpty())
        details.append(QStringLiteral("«\u00a0%1\u00a0»").arg(message));
    if (!details.isEmpty())
        why += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
    return why;
}

const QString GoneFromServer = QStringLiteral("elle n'existe plus sur le serveur d'impression");

// How a queue stands, as the print server tells it.
struct Queue
{
    enum Answer { Answered, Gone, Silent } answer = Silent;
    bool stopped = false;
    QString refusal; // why it does not take a job now, empty when it does
};

Queue askQueue(const QString &printer)
{
    const Dest dest = findDest(printer);
    if (!dest) {
        if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            return {};
        // The library says that a queue is not found also when it cannot reach the server: the
        // queue itself is asked for, which only a server that answers says is not there.
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", split(printer).queue.constData());
        ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-state");
        ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return {Queue::Gone, false, GoneFromServer};
        return {};
    }
    const bool accepting = option(*dest, "printer-is-accepting-jobs") != "false";
    const bool stopped = option(*dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
    if (accepting && !stopped)
        return {Queue::Answered, false, {}};
    return {Queue::Answered, stopped, describe(*dest, accepting, stopped)};
}

struct JobsDeleter
{
    int count;
    void operator()(cups_job_t *jobs) const { cupsFreeJobs(count, jobs); }
};

// The jobs of this user on the queue, finished ones included; what the server said of the
// question.
template<typename Visit>
ipp_status_t forEachJob(const QString &printer, Visit visit)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, split(printer).queue.constData(), 1,
                                   CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return cupsLastError();
    const std::unique_ptr<cups_job_t, JobsDeleter> owned(jobs, JobsDeleter{count});
    for (int i = 0; i < count; ++i)
        visit(jobs[i]);
    return IPP_STATUS_OK;
}

// A job's state where the job list could not be read.
JobState unread(ipp_status_t status)
{
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return {JobState::Lost, GoneFromServer, false};
    return {JobState::NoAnswer, {}, false};
}

} // namespace

QString refusal(const QString &printer)
{
    return askQueue(printer).refusal;
}

PrintQueueModule::JobWatch watch(const QString &printer, const QString &title)
{
    // The jobs made before this one; none known where the server did not say.
    std::optional<int> lastBefore = 0;
    if (forEachJob(printer,
                   [&](const cups_job_t &job) { lastBefore = std::max(*lastBefore, job.id); })
        != IPP_STATUS_OK)
        lastBefore.reset();
    // The job's number, once it is found among the queue's jobs.
    const auto id = std::make_shared<int>(0);

    // Finds the job made by the hand-over: the newest of this title after those made before.
    const auto find = [printer, title, lastBefore, id]() -> std::optional<JobState> {
        if (*id != 0)
            return std::nullopt;
        // Without the jobs made before, an older page of the same title could be taken for this
        // one: this one is not followed.
        if (!lastBefore)
            return JobState{JobState::Lost, {}, false};
        if (const ipp_status_t status = forEachJob(printer,
                                                   [&](const cups_job_t &job) {
                                                       if (job.id > *lastBefore && job.id > *id
                                                           && job.title
                                                           && QString::fromUtf8(job.title) == title)
                                                           *id = job.id;
                                                   });
            status != IPP_STATUS_OK)
            return unread(status);
        if (*id == 0)
            return JobState{JobState::Lost, {}, false};
        return std::nullopt;
    };
    const auto withdraw = [printer, id, find]() -> Withdrawal {
        if (const std::optional<JobState> missing = find())
            return missing->state == JobState::NoAnswer ? Withdrawal::NoAnswer
                                                        : Withdrawal::NotWithdrawn;
        const ipp_status_t status = cupsCancelJob2(CUPS_HTTP_DEFAULT,
                                                   split(printer).queue.constData(), *id, 0);
        if (status == IPP_STATUS_OK)
            return Withdrawal::Withdrawn;
        return unanswered(status) ? Withdrawal::NoAnswer : Withdrawal::NotWithdrawn;
    };
    const auto end = [printer, id, find]() -> JobState {
        if (const std::optional<JobState> missing = find())
            return *missing;
        std::optional<ipp_jstate_t> state;
        if (const ipp_status_t status = forEachJob(printer,
                                                   [&](const cups_job_t &job) {
                                                       if (job.id == *id)
                                                           state = job.state;
                                                   });
            status != IPP_STATUS_OK)
            return unread(status);
        // Gone from the list, with no word that it printed: a print server that keeps no
        // history of jobs, or the job removed with its queue or by hand.
        if (!state)
            return {JobState::Lost, {}, false};
        switch (*state) {
        case IPP_JSTATE_COMPLETED:
            return {JobState::Printed, {}, false};
        case IPP_JSTATE_STOPPED:
            // A stopped job prints if someone starts it again.
            return {JobState::NotPrinted, QStringLiteral("elle a arrêté le travail"), true};
        case IPP_JSTATE_CANCELED:
            return {JobState::NotPrinted, QStringLiteral("le travail a été annulé"), false};
        case IPP_JSTATE_ABORTED:
            return {JobState::NotPrinted, QStringLiteral("elle a abandonné le travail"), false};
        default:
            break;
        }
        // Waiting or printing: only a queue that stopped keeps it from paper; one that no longer
        // takes new jobs still prints those it has.
        const Queue queue = askQueue(printer);
        switch (queue.answer) {
        case Queue::Silent:
            return {JobState::NoAnswer, {}, false};
        case Queue::Gone:
            return {JobState::Lost, queue.refusal, false};
        case Queue::Answered:
            break;
        }
        if (queue.stopped)
            return {JobState::NotPrinted, queue.refusal, true};
        return {};
    };
    const auto handedOver = [printer]() -> JobState {
        // The hand-over is the last thing that asked the print system anything on this thread.
        const ipp_status_t status = cupsLastError();
        if (unanswered(status))
            return {JobState::NoAnswer, {}, false};
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
            const QString why = askQueue(printer).refusal;
            return {JobState::NotPrinted,
                    why.isEmpty() ? QStringLiteral("elle a refusé le travail") : why, false};
        }
        return {};
    };
    // CUPS keeps a finished job with its state: nothing to ask while the page goes.
    return {.handedOver = handedOver, .end = end, .withdraw = withdraw};
}

} // namespace printqueue
