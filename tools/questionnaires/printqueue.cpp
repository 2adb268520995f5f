/*
 * Asks CUPS whether a printer can take a page and follows the job made for it. refusal() reads the
 * state of the queue and returns an empty text when nothing stands in the way, otherwise a French
 * reason. watch() has to be called before the hand-over, since it notes the highest job number so
 * far. The handedOver function it returns then finds the new job, and end and withdraw work on the
 * number found, which all three share.
 */
#include "tools/questionnaires/printqueue.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

#include <cups/cups.h>

#include <memory>
#include <optional>

namespace printqueue {

namespace {

struct Name
{
    QByteArray queue;
    QByteArray instance; // empty for the queue itself
};

// Qt names an instance of a queue "queue/instance".
Name split(const QString &printer)
{
    // Split at the first slash: "Laser/recto" gives queue "Laser" and instance "recto", and a name
    // without a slash leaves the instance empty.
    const qsizetype slash = printer.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {printer.toUtf8(), {}};
    return {printer.left(slash).toUtf8(), printer.mid(slash + 1).toUtf8()};
}

struct DestDeleter
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

Dest findDest(const QString &printer)
{
    const Name name = split(printer);
    // CUPS expects a null pointer, not an empty string, for the queue without an instance.
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.constData(),
                                 name.instance.isEmpty() ? nullptr : name.instance.constData()));
}

QByteArray option(const cups_dest_t &dest, const char *name)
{
    // An option that is absent comes back as a null pointer and becomes an empty array, so callers
    // can compare without testing for null.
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
    // cupsDoRequest frees the request itself, which leaves only the response to delete.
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
        // The severity is cut off before the lookup: "media-empty-error" becomes "media-empty" and
        // is said as "plus de papier". A keyword missing from the table adds nothing.
        if (reason.endsWith("-error"))
            reason.chop(int(qstrlen("-error")));
        for (const Reason &k : known) {
            const QString text = QString::fromUtf8(k.french);
            // Several keywords share a wording, so a printer that reports both media-empty and
            // media-needed is said to lack paper once.
            if (reason == k.keyword && !said.contains(text))
                said.append(text);
        }
    }
    return said;
}

// Expects a queue that is stopped, not accepting jobs, or both, since the last branch takes
// refusal for granted. Reasons and message follow in brackets, as in "elle est arrêtée (plus de
// papier)".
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

// cupsFreeJobs needs the number of jobs as well as the array, so the deleter carries it.
struct JobsDeleter
{
    int count;
    void operator()(cups_job_t *jobs) const { cupsFreeJobs(count, jobs); }
};

// The jobs of this user on the queue, finished ones included.
template<typename Visit>
void forEachJob(const QString &printer, Visit visit)
{
    cups_job_t *jobs = nullptr;
    // Jobs belong to the queue, so the instance is left out of the question. A count of zero or
    // below visits nothing.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, split(printer).queue.constData(), 1,
                                   CUPS_WHICHJOBS_ALL);
    const std::unique_ptr<cups_job_t, JobsDeleter> owned(jobs, JobsDeleter{count});
    for (int i = 0; i < count; ++i)
        visit(jobs[i]);
}

} // namespace

QString refusal(const QString &printer)
{
    const Dest dest = findDest(printer);
    if (!dest) {
        // Only a queue that is known to be gone is an objection. Any other failed lookup gives an
        // empty text, and the page may still be tried.
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return QStringLiteral("elle n'existe plus sur le serveur d'impression");
        return {};
    }
    // A missing option counts in the printer's favour: an empty text differs from "false", and an
    // empty state converts to 0, which is not the stopped state.
    const bool accepting = option(*dest, "printer-is-accepting-jobs") != "false";
    const bool stopped = option(*dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
    if (accepting && !stopped)
        return {};
    return describe(*dest, accepting, stopped);
}

PrintQueueModule::JobWatch watch(const QString &printer, const QString &title)
{
    int lastBefore = 0;
    // Jobs up to this number existed before the page. If the highest is 41, an older job 41 with
    // the same title is passed over and a new job 42 is accepted.
    forEachJob(printer, [&](const cups_job_t &job) { lastBefore = std::max(lastBefore, job.id); });
    // The job's number, once the hand-over has made it.
    const auto id = std::make_shared<int>(0);

    // Does nothing until handedOver has stored a number. The lambdas hold the same shared number,
    // so they see it as soon as it is set.
    const auto withdraw = [printer, id] {
        if (*id != 0)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, split(printer).queue.constData(), *id, 0);
    };
    const auto end = [printer, id, withdraw]() -> std::optional<QString> {
        // A print server that keeps no history of jobs shows none: the hand-over went well.
        if (*id == 0)
            return QString();
        std::optional<ipp_jstate_t> state;
        forEachJob(printer, [&](const cups_job_t &job) {
            if (job.id == *id)
                state = job.state;
        });
        // A job that is no longer listed ends the follow-up without a reason.
        if (!state)
            return QString();
        switch (*state) {
        case IPP_JSTATE_COMPLETED:
            return QString();
        case IPP_JSTATE_STOPPED:
            return QStringLiteral("elle a arrêté le travail");
        case IPP_JSTATE_CANCELED:
            return QStringLiteral("le travail a été annulé");
        case IPP_JSTATE_ABORTED:
            return QStringLiteral("elle a abandonné le travail");
        default:
            // The job is still waiting or printing, so the queue itself is asked. If it has an
            // objection the job is cancelled before the reason is returned, otherwise it could
            // come out later although it was reported as not printed.
            if (const QString why = refusal(printer); !why.isEmpty()) {
                withdraw();
                return why;
            }
            return std::nullopt;
        }
    };
    const auto handedOver = [printer, title, lastBefore, id, end] {
        // The hand-over is the last thing that asked the print system anything on this thread.
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            const QString why = refusal(printer);
            return why.isEmpty() ? QStringLiteral("elle a refusé le travail") : why;
        }
        // Keeps the highest number among the new jobs with this title, whatever order the list
        // has. If none matches, the number stays 0 and end() reports no objection.
        forEachJob(printer, [&](const cups_job_t &job) {
            if (job.id > lastBefore && job.id > *id && job.title
                && QString::fromUtf8(job.title) == title)
                *id = job.id;
        });
        // Still waiting or printing: it was taken, and is followed from here on.
        return end().value_or(QString());
    };
    return {handedOver, end, withdraw};
}

} // namespace printqueue
