#include "printing/spoolerjob.h"

#include <algorithm>
#include <map>
#include <memory>

namespace spoolerjob {

namespace {

using JobState = PrintQueueModule::JobState;
using Withdrawal = PrintQueueModule::Withdrawal;

// A printed job: Complete is the spooler's word that the whole job went to the printer, as a
// completed job is for CUPS.
constexpr std::uint32_t PrintedStates = Printed | Complete;
// A job the spooler is done with, which it would have removed had it not been kept. One only
// sent whole may still be printing on a printer that reports its own end, and deleting it could
// stop the page there: let go, it is removed by the spooler once printed.
constexpr std::uint32_t DoneStates = Printed | Retained;

// Asking to keep the job is tried while its page goes and once more after, in case the spooler
// takes that only of a job it has whole; a spooler that refused twice does not keep jobs.
constexpr int RetainTries = 2;

// The job, from just before its hand-over to the end of the last copy of its watch.
class Followed
{
public:
    Followed(Calls calls, QString title)
        : m_calls(std::move(calls))
        , m_title(std::move(title))
    {
        const Jobs before = m_calls.jobs ? m_calls.jobs() : Jobs{};
        if (before.answer != Answer::Answered)
            return;
        std::uint32_t last = 0;
        for (const Job &job : before.jobs)
            last = std::max(last, job.id);
        m_lastBefore = last;
    }

    ~Followed()
    {
        // Whatever ended the wait (a give-up, a withdrawal, a spooler that stopped answering),
        // a job still kept is let go: no printed page stays in the queue because of us.
        if (m_hold != Hold::Kept)
            return;
        if (const Jobs listed = m_calls.jobs(); listed.answer == Answer::Answered)
            find(listed);
        letGo(m_seen & DoneStates);
    }

    Followed(const Followed &) = delete;
    Followed &operator=(const Followed &) = delete;

    void spooling()
    {
        if (!identifiable())
            return;
        const Jobs listed = m_calls.jobs();
        if (listed.answer != Answer::Answered)
            return;
        if (const Job *job = find(listed))
            keep(*job);
    }

    JobState end()
    {
        hear();
        // Without the jobs made before, an older page of the same title could be taken for this
        // one: it is not followed, and the spooler said nothing of it.
        if (!identifiable())
            return {JobState::Untold, {}, false};
        const Jobs listed = m_calls.jobs();
        switch (listed.answer) {
        case Answer::Silent:
            return {JobState::NoAnswer, {}, false};
        case Answer::Gone:
            return {JobState::Lost, goneFromServer(), false};
        case Answer::Answered:
            break;
        }
        const Job *job = find(listed);
        if (!job)
            return vanished();
        keep(*job);
        if (m_seen & PrintedStates) {
            letGo(m_seen & DoneStates);
            return {JobState::Printed, {}, false};
        }
        const std::uint32_t status = job->status;
        if (status & Retained) {
            // Kept after an end that the spooler did not call printed.
            letGo(true);
            return {JobState::Untold, {}, false};
        }
        if (status & (Deleting | Deleted))
            return {JobState::NotPrinted, QStringLiteral("le travail a été annulé"), false};
        if (status & Error)
            return {JobState::NotPrinted, QStringLiteral("elle a abandonné le travail"), true};
        if (status & Paused)
            return {JobState::NotPrinted, QStringLiteral("elle a arrêté le travail"), true};
        // Waiting or printing: only a printer that is paused keeps it from paper.
        const Printer printer = m_calls.printer();
        switch (printer.answer) {
        case Answer::Silent:
            return {JobState::NoAnswer, {}, false};
        case Answer::Gone:
            return {JobState::Lost, goneFromServer(), false};
        case Answer::Answered:
            break;
        }
        if (printer.paused)
            return {JobState::NotPrinted, printer.refusal, true};
        return {};
    }

    Withdrawal withdraw()
    {
        hear();
        if (!identifiable())
            return Withdrawal::NotWithdrawn;
        const Jobs listed = m_calls.jobs();
        switch (listed.answer) {
        case Answer::Silent:
            return Withdrawal::NoAnswer;
        case Answer::Gone:
            return Withdrawal::NotWithdrawn;
        case Answer::Answered:
            break;
        }
        if (!find(listed))
            return Withdrawal::NotWithdrawn;
        // Printed already: nothing is taken back, and its end says so.
        if (m_seen & PrintedStates)
            return Withdrawal::NotWithdrawn;
        // Let go first: deleted while kept, a job that printed meanwhile would be said withdrawn
        // when it came out; let go, it leaves the queue by itself once printed and the delete
        // fails, which is the truth.
        if (m_hold == Hold::Kept && !letGo(false))
            return Withdrawal::NoAnswer;
        switch (m_calls.control(m_id, Command::Delete)) {
        case Reply::Done:
            return Withdrawal::Withdrawn;
        case Reply::Silent:
            return Withdrawal::NoAnswer;
        case Reply::Refused:
        case Reply::Gone:
            break;
        }
        return Withdrawal::NotWithdrawn;
    }

private:
    // Kept: the spooler keeps the job after its end for us. Ours: the printer keeps printed
    // jobs itself, which is left as it is. Free: neither, or no longer.
    enum class Hold { Unasked, Kept, Ours, Free };

    bool identifiable() const { return m_id != 0 || m_lastBefore.has_value(); }

    // Ours: the one found before, or else the newest of this title among those made since.
    const Job *find(const Jobs &listed)
    {
        const Job *found = nullptr;
        for (const Job &job : listed.jobs) {
            const bool ours = m_id != 0 ? job.id == m_id
                                        : job.id > *m_lastBefore && job.document == m_title
                                              && (!found || job.id > found->id);
            if (ours)
                found = &job;
        }
        if (found)
            note(*found);
        return found;
    }

    void note(const Job &job)
    {
        m_id = job.id;
        m_seen |= job.status;
        if (const auto told = m_told.find(m_id); told != m_told.end())
            m_seen |= told->second.status;
    }

    // Every change the spooler told since last asked: a job made since the hand-over began is
    // remembered with what was told of it, and ours counts every state it was given, also one
    // it held only between two looks at the queue.
    void hear()
    {
        if (!m_calls.changes || !m_lastBefore)
            return;
        for (const Change &change : m_calls.changes()) {
            if (change.id <= *m_lastBefore)
                continue;
            Told &told = m_told[change.id];
            if (change.document)
                told.document = *change.document;
            if (change.status)
                told.status |= *change.status;
        }
        if (m_id == 0) {
            // Ours, if it was made and ended before the queue ever showed it.
            for (const auto &[id, told] : m_told) {
                if (told.document == m_title)
                    m_id = id;
            }
        }
        if (const auto told = m_told.find(m_id); m_id != 0 && told != m_told.end())
            m_seen |= told->second.status;
    }

    // Asks the spooler to keep the job after its end, unless the printer keeps it already.
    void keep(const Job &job)
    {
        if (m_hold != Hold::Unasked || (job.status & (PrintedStates | Retained)))
            return;
        if (!m_keepsPrinted) {
            const Printer printer = m_calls.printer();
            if (printer.answer != Answer::Answered)
                return;
            m_keepsPrinted = printer.keepsPrinted;
        }
        if (*m_keepsPrinted) {
            m_hold = Hold::Ours;
            return;
        }
        switch (m_calls.control(m_id, Command::Retain)) {
        case Reply::Done:
            m_hold = Hold::Kept;
            return;
        case Reply::Silent:
            return; // asked again at the next look
        case Reply::Refused:
        case Reply::Gone:
            if (++m_retainRefusals >= RetainTries)
                m_hold = Hold::Free;
            return;
        }
    }

    // The job is no longer kept: the spooler treats it as any other job again, and one it is
    // done with, which it would have removed, is removed. False while the spooler does not
    // answer.
    bool letGo(bool done)
    {
        if (m_hold != Hold::Kept)
            return true;
        if (m_calls.control(m_id, Command::Release) == Reply::Silent)
            return false;
        m_hold = Hold::Free;
        if (done)
            m_calls.control(m_id, Command::Delete);
        return true;
    }

    // Gone from the queue: printed if the spooler ever said so.
    JobState vanished()
    {
        if (m_seen & PrintedStates)
            return {JobState::Printed, {}, false};
        // Last told as being deleted, before it printed: as when a look finds it so.
        if (m_seen & (Deleting | Deleted)) {
            m_hold = Hold::Free;
            return {JobState::NotPrinted, QStringLiteral("le travail a été annulé"), false};
        }
        // The spooler was keeping it, or the printer keeps printed jobs: it was removed, not
        // printed and forgotten.
        if (m_hold == Hold::Kept || m_hold == Hold::Ours) {
            m_hold = Hold::Free;
            return {JobState::Lost, {}, false};
        }
        return {JobState::Untold, {}, false};
    }

    struct Told
    {
        QString document;
        std::uint32_t status = 0;
    };

    Calls m_calls;
    QString m_title;
    std::optional<std::uint32_t> m_lastBefore; // the newest job before ours, where it was said
    std::uint32_t m_id = 0;                    // ours, once found
    std::uint32_t m_seen = 0;                  // every state it was given
    std::map<std::uint32_t, Told> m_told;      // the jobs made since, as the spooler told them
    std::optional<bool> m_keepsPrinted;
    Hold m_hold = Hold::Unasked;
    int m_retainRefusals = 0;
};

} // namespace

QString goneFromServer()
{
    return QStringLiteral("elle n'existe plus sur le serveur d'impression");
}

PrintQueueModule::JobWatch watch(Calls calls, const QString &title)
{
    const auto job = std::make_shared<Followed>(std::move(calls), title);
    return {.spooling = [job] { job->spooling(); },
            // Qt tells nothing of the hand-over but its failure, which it reports itself: a page
            // it handed over was taken, and is looked for among the printer's jobs from there on.
            .handedOver = [] { return JobState{}; },
            .end = [job] { return job->end(); },
            .withdraw = [job] { return job->withdraw(); }};
}

} // namespace spoolerjob
