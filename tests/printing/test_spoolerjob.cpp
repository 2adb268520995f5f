#include "printing/spoolerjob.h"

#include "tests/common/coreprinters.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

// How a printed page is followed on the Windows spooler, which removes a job as soon as it has
// printed: tried here against a spooler played by the test, as the spooler is documented to
// behave, since no real Windows was at hand. Wine's spooler, which lists no jobs, is one of the
// rows; the calls made of winspool are printqueue_win.cpp's.

namespace {

namespace sj = spoolerjob;
using JobState = PrintQueueModule::JobState;
using JobWatch = PrintQueueModule::JobWatch;
using Withdrawal = PrintQueueModule::Withdrawal;
using testing_support::PrintTo;

const QString Title = QStringLiteral("Test MMSE - Madame Marie Durand");

// The spooler of one printer. A job printed leaves the queue at once, unless it was asked to be
// kept (then it stays, printed and retained, until let go) or the printer keeps printed jobs.
class PlayedSpooler
{
public:
    // What this spooler does with what it is asked.
    bool retains = true;           // keeps a job when asked to (Windows Vista and later)
    bool retainsOnlyWhole = false; // ... but not while the job is still being written
    bool deletes = true;           // deletes a job when asked to
    bool tellsChanges = false;     // tells every state it gives a job
    bool keepsPrinted = false;     // the printer's own setting
    bool listsJobs = true;         // Wine's fails to list its jobs
    bool answers = true;           // false: no question gets an answer
    bool gone = false;             // the printer was removed

    struct Entry
    {
        sj::Job job;
        bool retained = false;
    };
    std::map<std::uint32_t, Entry> queue;
    std::vector<std::pair<std::uint32_t, sj::Command>> commands; // each asked, in order

    // A job as StartDoc makes it: being written.
    std::uint32_t add(const QString &document)
    {
        const std::uint32_t id = m_next++;
        queue[id] = {{id, document, sj::Spooling}};
        tell({id, document, sj::Spooling});
        return id;
    }

    void setStatus(std::uint32_t id, std::uint32_t status)
    {
        queue.at(id).job.status = status;
        tell({id, {}, status});
    }

    void print(std::uint32_t id)
    {
        setStatus(id, sj::Printing);
        setStatus(id, sj::Printed);
        if (queue.at(id).retained)
            setStatus(id, sj::Printed | sj::Retained);
        else if (!keepsPrinted)
            queue.erase(id);
    }

    // The person deletes the job in the printer's queue window.
    void cancel(std::uint32_t id)
    {
        setStatus(id, queue.at(id).job.status | sj::Deleting);
        queue.erase(id);
    }

    void removePrinter()
    {
        gone = true;
        queue.clear();
    }

    int kept() const
    {
        int count = 0;
        for (const auto &[id, entry] : queue)
            count += entry.retained ? 1 : 0;
        return count;
    }

    bool touched(std::uint32_t id) const
    {
        for (const auto &[to, command] : commands) {
            if (to == id)
                return true;
        }
        return false;
    }

    sj::Calls calls()
    {
        sj::Calls calls{[this] { return jobs(); },
                        [this] { return printer(); },
                        [this](std::uint32_t id, sj::Command command) {
                            return control(id, command);
                        },
                        {}};
        if (tellsChanges)
            calls.changes = [this] { return std::exchange(m_told, {}); };
        return calls;
    }

private:
    void tell(sj::Change change) { m_told.push_back(std::move(change)); }

    sj::Jobs jobs() const
    {
        if (!answers || !listsJobs)
            return {};
        if (gone)
            return {sj::Answer::Gone, {}};
        sj::Jobs listed{sj::Answer::Answered, {}};
        for (const auto &[id, entry] : queue)
            listed.jobs.push_back(entry.job);
        return listed;
    }

    sj::Printer printer() const
    {
        if (!answers)
            return {};
        if (gone)
            return {sj::Answer::Gone, false, false, sj::goneFromServer()};
        return {sj::Answer::Answered, false, keepsPrinted, {}};
    }

    sj::Reply control(std::uint32_t id, sj::Command command)
    {
        commands.emplace_back(id, command);
        if (!answers)
            return sj::Reply::Silent;
        if (gone)
            return sj::Reply::Gone;
        const auto entry = queue.find(id);
        if (entry == queue.end())
            return sj::Reply::Refused;
        switch (command) {
        case sj::Command::Retain:
            if (!retains || (retainsOnlyWhole && (entry->second.job.status & sj::Spooling)))
                return sj::Reply::Refused;
            entry->second.retained = true;
            return sj::Reply::Done;
        case sj::Command::Release:
            // Let go, a job that has printed stays until deleted: the harder of the two ways a
            // spooler may take it.
            entry->second.retained = false;
            return sj::Reply::Done;
        case sj::Command::Delete:
            if (!deletes)
                return sj::Reply::Refused;
            queue.erase(entry);
            return sj::Reply::Done;
        }
        return sj::Reply::Refused;
    }

    std::vector<sj::Change> m_told;
    std::uint32_t m_next = 1;
};

// The page goes as Qt sends it on Windows: its job is made as the painter starts, the watch is
// asked while the page is painted, and the job is whole once the painter ends.
std::uint32_t handOver(PlayedSpooler &spooler, const JobWatch &job)
{
    const std::uint32_t id = spooler.add(Title);
    job.spooling();
    if (spooler.queue.count(id))
        spooler.setStatus(id, 0);
    EXPECT_EQ(job.handedOver().state, JobState::Waiting);
    return id;
}

// An earlier page of the same title, still in the queue, and another program's.
struct Others
{
    std::uint32_t earlier;
    std::uint32_t other;
};

Others addOthers(PlayedSpooler &spooler)
{
    const Others others{spooler.add(Title), spooler.add(QStringLiteral("Courrier"))};
    spooler.setStatus(others.earlier, sj::Paused);
    spooler.setStatus(others.other, sj::Paused);
    return others;
}

enum class When { BeforeTheFirstLook, BetweenTwoLooks };

struct Ending
{
    const char *name;
    std::function<void(PlayedSpooler &)> spooler;
    When when;
    std::function<void(PlayedSpooler &, std::uint32_t job)> happens;
    JobState::State state;
    QString reason;
    bool stays; // the job stays in the queue once followed (never kept there by us)
};

void prints(PlayedSpooler &spooler, std::uint32_t job)
{
    spooler.print(job);
}

class SpoolerJobEnding : public ::testing::TestWithParam<Ending>
{};

// However the job ends, it is told as the spooler said, and it is left as the spooler would
// have left it had it not been asked to keep it; no other job is touched.
TEST_P(SpoolerJobEnding, IsToldAsTheSpoolerSaidAndNothingIsLeftKept)
{
    const Ending &row = GetParam();
    PlayedSpooler spooler;
    row.spooler(spooler);
    const Others others = addOthers(spooler);
    std::uint32_t id = 0;
    {
        const JobWatch job = sj::watch(spooler.calls(), Title);
        id = handOver(spooler, job);
        if (row.when == When::BeforeTheFirstLook)
            row.happens(spooler, id);
        JobState state = job.end();
        if (row.when == When::BetweenTwoLooks) {
            EXPECT_EQ(state.state, JobState::Waiting);
            row.happens(spooler, id);
            state = job.end();
        }
        EXPECT_EQ(state.state, row.state);
        EXPECT_EQ(state.reason, row.reason);
    }
    EXPECT_EQ(spooler.kept(), 0);
    EXPECT_EQ(spooler.queue.count(id) == 1, row.stays);
    if (!spooler.gone) {
        EXPECT_EQ(spooler.queue.count(others.earlier), 1u);
        EXPECT_EQ(spooler.queue.count(others.other), 1u);
    }
    EXPECT_FALSE(spooler.touched(others.earlier));
    EXPECT_FALSE(spooler.touched(others.other));
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, SpoolerJobEnding,
    ::testing::Values(
        // Printed and gone before anyone could look: kept for us, then let go.
        Ending{"PrintedAtOnceAndKept",
               [](PlayedSpooler &) {},
               When::BeforeTheFirstLook,
               prints,
               JobState::Printed,
               {},
               false},
        Ending{"PrintedBetweenTwoLooksAndKept",
               [](PlayedSpooler &) {},
               When::BetweenTwoLooks,
               prints,
               JobState::Printed,
               {},
               false},
        // Sent whole to a printer that reports its own end: printed for the spooler, and not
        // deleted, which could stop the page on the printer; let go, it leaves the queue once
        // the printer says it printed.
        Ending{"SentWholeToAPrinterThatReportsItsEnd",
               [](PlayedSpooler &) {},
               When::BetweenTwoLooks,
               [](PlayedSpooler &s, std::uint32_t job) { s.setStatus(job, sj::Complete); },
               JobState::Printed,
               {},
               true},
        Ending{"KeptOnlyOnceWholeThenPrinted",
               [](PlayedSpooler &s) { s.retainsOnlyWhole = true; },
               When::BetweenTwoLooks,
               prints,
               JobState::Printed,
               {},
               false},
        Ending{"PrintedAtOnceAndToldByTheSpooler",
               [](PlayedSpooler &s) {
                   s.retains = false;
                   s.tellsChanges = true;
               },
               When::BeforeTheFirstLook,
               prints,
               JobState::Printed,
               {},
               false},
        // The printer's own setting is left as it is: the printed job stays there.
        Ending{"PrintedOnAPrinterThatKeepsPrintedJobs",
               [](PlayedSpooler &s) {
                   s.keepsPrinted = true;
                   s.retains = false;
               },
               When::BeforeTheFirstLook,
               prints,
               JobState::Printed,
               {},
               true},
        // Nothing tells what became of it: it most likely printed, which cannot be said.
        Ending{"PrintedAtOnceNeitherKeptNorTold",
               [](PlayedSpooler &s) { s.retains = false; },
               When::BeforeTheFirstLook,
               prints,
               JobState::Untold,
               {},
               false},
        Ending{"OnASpoolerThatListsNoJobs",
               [](PlayedSpooler &s) { s.listsJobs = false; },
               When::BeforeTheFirstLook,
               prints,
               JobState::Untold,
               {},
               false},
        Ending{"CancelledWhileKept",
               [](PlayedSpooler &) {},
               When::BetweenTwoLooks,
               [](PlayedSpooler &s, std::uint32_t job) { s.cancel(job); },
               JobState::Lost,
               {},
               false},
        Ending{"CancelledAndToldByTheSpooler",
               [](PlayedSpooler &s) {
                   s.retains = false;
                   s.tellsChanges = true;
               },
               When::BetweenTwoLooks, [](PlayedSpooler &s, std::uint32_t job) { s.cancel(job); },
               JobState::NotPrinted, QStringLiteral("le travail a été annulé"), false},
        // Stopped in its queue: it would print if the queue went on, and then leave it as any
        // other job.
        Ending{"StoppedByAnError", [](PlayedSpooler &) {}, When::BetweenTwoLooks,
               [](PlayedSpooler &s, std::uint32_t job) { s.setStatus(job, sj::Error); },
               JobState::NotPrinted, QStringLiteral("elle a abandonné le travail"), true},
        Ending{"PrinterRemoved", [](PlayedSpooler &) {}, When::BetweenTwoLooks,
               [](PlayedSpooler &s, std::uint32_t) { s.removePrinter(); }, JobState::Lost,
               sj::goneFromServer(), false}),
    testing_support::rowName<Ending>);

// Where the job was kept for us.
class SpoolerJobKept : public ::testing::Test
{
protected:
    SpoolerJobKept()
        : job(sj::watch(spooler.calls(), Title))
    {
        id = handOver(spooler, job);
        EXPECT_EQ(job.end().state, JobState::Waiting);
        EXPECT_EQ(spooler.kept(), 1);
    }

    PlayedSpooler spooler;
    JobWatch job;
    std::uint32_t id = 0;
};

// Given up on or not printed in time: let go first, then deleted, so that a page printed in
// between is never said to be withdrawn.
TEST_F(SpoolerJobKept, IsLetGoThenWithdrawn)
{
    EXPECT_EQ(job.withdraw(), Withdrawal::Withdrawn);
    EXPECT_EQ(spooler.queue.count(id), 0u);
    EXPECT_EQ(spooler.commands.back(), std::pair(id, sj::Command::Delete));
    EXPECT_EQ(spooler.commands.rbegin()[1], std::pair(id, sj::Command::Release));
}

TEST_F(SpoolerJobKept, ThatCannotBeWithdrawnIsLetGoAllTheSame)
{
    spooler.deletes = false;
    EXPECT_EQ(job.withdraw(), Withdrawal::NotWithdrawn);
    EXPECT_EQ(spooler.kept(), 0);
    spooler.print(id);
    EXPECT_EQ(spooler.queue.count(id), 0u) << "printed later, it leaves the queue by itself";
}

TEST_F(SpoolerJobKept, PrintedBeforeItsWithdrawalIsToldPrinted)
{
    spooler.print(id);
    EXPECT_EQ(job.withdraw(), Withdrawal::NotWithdrawn);
    EXPECT_EQ(job.end().state, JobState::Printed);
    EXPECT_EQ(spooler.queue.count(id), 0u);
}

// The wait ends without the job's end (the window gave up following it): the job is let go.
TEST_F(SpoolerJobKept, NoLongerFollowedIsLetGoToPrintAsAnyOther)
{
    job = {};
    EXPECT_EQ(spooler.kept(), 0);
    ASSERT_EQ(spooler.queue.count(id), 1u);
    spooler.print(id);
    EXPECT_EQ(spooler.queue.count(id), 0u);
}

TEST_F(SpoolerJobKept, NoLongerFollowedOncePrintedLeavesTheQueue)
{
    spooler.print(id);
    job = {};
    EXPECT_EQ(spooler.queue.count(id), 0u);
}

// A spooler that does not answer has neither refused to keep the job nor printed it: it is
// asked again once it answers.
TEST(SpoolerJobSilent, IsNeitherARefusalNorAPrint)
{
    PlayedSpooler spooler;
    {
        const JobWatch job = sj::watch(spooler.calls(), Title);
        spooler.answers = false;
        const std::uint32_t id = handOver(spooler, job);
        for (int look = 0; look < 3; ++look)
            EXPECT_EQ(job.end().state, JobState::NoAnswer);
        EXPECT_EQ(job.withdraw(), Withdrawal::NoAnswer);
        spooler.answers = true;
        EXPECT_EQ(job.end().state, JobState::Waiting);
        EXPECT_EQ(spooler.kept(), 1);
        spooler.print(id);
        spooler.answers = false;
        EXPECT_EQ(job.end().state, JobState::NoAnswer);
        spooler.answers = true;
        EXPECT_EQ(job.end().state, JobState::Printed);
    }
    EXPECT_TRUE(spooler.queue.empty());
}

} // namespace
