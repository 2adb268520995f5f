#include "printing/printhandover.h"

#include "printing/reportprinter.h"
#include "printing/waitingbox.h"

#include <QPicture>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using JobState = PrintQueueModule::JobState;
using Withdrawal = PrintQueueModule::Withdrawal;

// Why the window asks for the job to be taken out of its queue.
enum class Stop { None, Overdue, GaveUp };

// One page on its way, shared by the window and the thread that asks the print system: the
// thread may outlive the wait, stuck in a question that is never answered. Everything in it is
// read and written under its mutex.
struct Attempt
{
    std::mutex mutex;
    PrintAnswer::Stage stage = PrintAnswer::NotSent;
    QString printer;
    Clock::time_point heard = Clock::now(); // the print system's last answer
    Clock::time_point takenAt;
    Stop stop = Stop::None; // set by the window: the thread withdraws the job and says how it went
    // Set by the window, which no longer waits: a page not sent yet is not sent, and a job sent
    // is withdrawn once the print system answers again.
    bool abandoned = false;
    bool done = false;
    PrintAnswer answer{PrintAnswer::Failed};

    void hear()
    {
        const std::lock_guard lock(mutex);
        heard = Clock::now();
    }

    void taken()
    {
        const std::lock_guard lock(mutex);
        heard = Clock::now();
        if (stage != PrintAnswer::Taken) {
            stage = PrintAnswer::Taken;
            takenAt = heard;
        }
    }

    void finish(PrintAnswer given)
    {
        const std::lock_guard lock(mutex);
        if (given.stage < stage)
            given.stage = stage;
        answer = std::move(given);
        done = true;
    }
};

// The page whose questions the print system has not all answered yet, if any.
std::mutex runningMutex;
std::weak_ptr<Attempt> running;

struct Questions
{
    std::function<bool()> hasDefaultPrinter;
    std::function<QString(const QString &printer)> refusal;
    std::function<PrintQueueModule::JobWatch(const QString &, const QString &)> watch;
};

// Once the window no longer waits, the job is taken out of its queue as soon as the print
// system answers, so that no page comes out long after the person was told; then a new page may
// be asked for.
void withdrawLate(const PrintQueueModule::JobWatch &job)
{
    if (!job.withdraw)
        return;
    while (job.withdraw() == Withdrawal::NoAnswer)
        std::this_thread::sleep_for(1s);
}

// Follows the job sent until the print system says how it ended, or the window asks for it to
// be withdrawn.
PrintAnswer follow(Attempt &attempt, const PrintQueueModule::JobWatch &job, const PrintAnswer &sent)
{
    // A channel that does not follow jobs takes a page the queue took as printed.
    if (!job.end)
        return {PrintAnswer::Printed, sent.printer, {}, sent.stage, false, false, sent.paper};
    const auto answer = [&](PrintAnswer::Kind kind, const QString &reason = {}) {
        PrintAnswer given = sent;
        given.kind = kind;
        given.reason = reason;
        return given;
    };
    bool first = true; // the job's first state after the hand-over
    for (;;) {
        Stop stop = Stop::None;
        bool abandoned = false;
        {
            const std::lock_guard lock(attempt.mutex);
            stop = attempt.stop;
            abandoned = attempt.abandoned;
        }
        if (abandoned) {
            withdrawLate(job);
            return answer(PrintAnswer::NoAnswer);
        }
        const PrintAnswer::Kind stopped = stop == Stop::Overdue ? PrintAnswer::Overdue
                                                                : PrintAnswer::GaveUp;
        if (stop != Stop::None && job.withdraw) {
            const Withdrawal withdrawal = job.withdraw();
            if (withdrawal == Withdrawal::NoAnswer) {
                std::this_thread::sleep_for(200ms);
                continue;
            }
            attempt.hear();
            if (withdrawal == Withdrawal::Withdrawn) {
                PrintAnswer given = answer(stopped);
                given.withdrawn = true;
                return given;
            }
            // Not taken out: it printed meanwhile, ended otherwise, or stays there.
        }
        const JobState state = job.end();
        switch (state.state) {
        case JobState::NoAnswer:
            std::this_thread::sleep_for(200ms);
            continue;
        case JobState::Waiting:
            attempt.taken();
            first = false;
            if (stop != Stop::None)
                return answer(stopped);
            std::this_thread::sleep_for(200ms);
            continue;
        case JobState::Printed:
            return answer(PrintAnswer::Printed);
        case JobState::Lost:
            return answer(PrintAnswer::Lost, state.reason);
        case JobState::Untold:
            return answer(PrintAnswer::Untold);
        case JobState::NotPrinted: {
            attempt.taken();
            PrintAnswer given = answer(PrintAnswer::NotPrinted, state.reason);
            given.stage = PrintAnswer::Taken;
            given.queued = state.queued;
            if (state.queued && job.withdraw)
                given.withdrawn = job.withdraw() == Withdrawal::Withdrawn;
            // A queue that stopped takes a page only to hold it: found so at once and taken
            // back, the page was refused.
            if (first && given.withdrawn)
                given.kind = PrintAnswer::Refused;
            return given;
        }
        }
    }
}

void ask(const std::shared_ptr<Attempt> &attempt, const QPicture &page, const QSize &pageSize,
         const QString &documentName, const Questions &questions)
{
    PrintQueueModule &module = PrintQueueModule::besideProgram();
    if (const QString why = module.unavailable(); !why.isEmpty()) {
        attempt->finish({PrintAnswer::Unavailable, {}, why});
        return;
    }
    const std::optional<PrintQueueModule::Paper> paper = module.paper();
    attempt->hear();
    const bool hasPrinter = questions.hasDefaultPrinter && questions.hasDefaultPrinter();
    attempt->hear();
    if (!hasPrinter) {
        attempt->finish({PrintAnswer::NoPrinter, {}, {}, PrintAnswer::NotSent, false, false, paper});
        return;
    }
    const auto watch = [&](const QString &printer, const QString &title) {
        PrintQueueModule::JobWatch job = questions.watch ? questions.watch(printer, title)
                                                         : PrintQueueModule::JobWatch();
        attempt->hear();
        // What is asked while the page goes is an answer of its own, as the hand-over is.
        if (job.spooling)
            job.spooling = [spooling = std::move(job.spooling), attempt] {
                spooling();
                attempt->hear();
            };
        return job;
    };
    // The last question before the page goes. Once it is answered, the page goes only if the
    // window still waits for it, and from then on the window knows that a job may exist.
    const auto refusal = [&](const QString &printer) {
        const QString why = questions.refusal ? questions.refusal(printer) : QString();
        const std::lock_guard lock(attempt->mutex);
        attempt->heard = Clock::now();
        attempt->printer = printer;
        if (attempt->abandoned)
            return QStringLiteral("l'impression a été abandonnée");
        if (why.isEmpty())
            attempt->stage = PrintAnswer::Sent;
        return why;
    };
    const PrintQueueModule::HandOver sent = module.print(page, pageSize, documentName,
                                                         {refusal, watch});
    switch (sent.result) {
    case PrintQueueModule::HandOver::Failed:
        attempt->finish(
            {PrintAnswer::Failed, sent.printer, {}, PrintAnswer::NotSent, false, false, paper});
        return;
    case PrintQueueModule::HandOver::Refused:
        attempt->finish({PrintAnswer::Refused, sent.printer, sent.refusal, PrintAnswer::NotSent,
                         false, false, paper});
        return;
    case PrintQueueModule::HandOver::Sent:
        break;
    }
    if (sent.answered)
        attempt->taken();
    attempt->finish(follow(*attempt, sent.job,
                           {PrintAnswer::Printed,
                            sent.printer,
                            {},
                            sent.answered ? PrintAnswer::Taken : PrintAnswer::Sent,
                            false,
                            false,
                            paper}));
}

// What the box says while the print system is asked.
QString waitingText(PrintAnswer::Stage stage, const QString &printer, Stop stop, qint64 jobSeconds)
{
    const QString kept = QStringLiteral("\nVous pouvez abandonner l'impression\u00a0: les réponses "
                                        "sont conservées.");
    if (stop == Stop::Overdue)
        return QStringLiteral("L'imprimante «\u00a0%1\u00a0» n'a pas imprimé le test dans les "
                              "%2 secondes prévues\u00a0; retrait du test de sa file "
                              "d'attente…")
            .arg(printer)
            .arg(jobSeconds);
    if (stop == Stop::GaveUp)
        return QStringLiteral("Abandon de l'impression\u00a0; retrait du test de la file "
                              "d'attente de l'imprimante «\u00a0%1\u00a0»…")
            .arg(printer);
    if (stage == PrintAnswer::Taken)
        return QStringLiteral("L'imprimante «\u00a0%1\u00a0» a reçu le test\u00a0; en attente "
                              "de son impression…")
                   .arg(printer)
               + kept;
    if (stage == PrintAnswer::Sent)
        return QStringLiteral("Envoi du test à l'imprimante «\u00a0%1\u00a0»\u00a0; en attente "
                              "de la réponse du système d'impression…")
                   .arg(printer)
               + kept;
    return QStringLiteral("Envoi du test à l'imprimante\u00a0; en attente de la "
                          "réponse du système d'impression…")
           + kept;
}

// The answer once given, or that none came in time.
class Wait
{
public:
    Wait(std::shared_ptr<Attempt> attempt, const PrintChannel &channel)
        : m_attempt(std::move(attempt))
        , m_answerTime(channel.answerTime)
        , m_jobTime(channel.jobTime)
    {}

    std::optional<PrintAnswer> check()
    {
        const std::lock_guard lock(m_attempt->mutex);
        if (m_attempt->done)
            return m_attempt->answer;
        m_stage = m_attempt->stage;
        m_printer = m_attempt->printer;
        const Clock::time_point now = Clock::now();
        if (now - m_attempt->heard >= m_answerTime) {
            // From here on no page goes out, and one that went is withdrawn when the print
            // system answers again; what became of it is not known.
            m_attempt->abandoned = true;
            return PrintAnswer{PrintAnswer::NoAnswer, m_printer, {}, m_stage};
        }
        if (m_stage == PrintAnswer::Taken && m_attempt->stop == Stop::None
            && now - m_attempt->takenAt >= m_jobTime)
            m_attempt->stop = Stop::Overdue;
        m_stop = m_attempt->stop;
        return std::nullopt;
    }

    // A page not sent yet is not sent; one that went is withdrawn first, and the wait goes on
    // until the print system says how that went.
    std::optional<PrintAnswer> giveUp()
    {
        const std::lock_guard lock(m_attempt->mutex);
        if (m_attempt->done)
            return m_attempt->answer;
        if (m_attempt->stage == PrintAnswer::NotSent) {
            m_attempt->abandoned = true;
            return PrintAnswer{PrintAnswer::GaveUp, m_attempt->printer};
        }
        if (m_attempt->stop == Stop::None)
            m_attempt->stop = Stop::GaveUp;
        m_stop = m_attempt->stop;
        return std::nullopt;
    }

    PrintAnswer::Stage stage() const { return m_stage; }
    QString printer() const { return m_printer; }
    Stop stop() const { return m_stop; }

private:
    std::shared_ptr<Attempt> m_attempt;
    std::chrono::milliseconds m_answerTime;
    std::chrono::milliseconds m_jobTime;
    PrintAnswer::Stage m_stage = PrintAnswer::NotSent;
    QString m_printer;
    Stop m_stop = Stop::None;
};

PrintAnswer waitFor(const std::shared_ptr<Attempt> &attempt, const PrintChannel &channel,
                    QWidget *parent)
{
    Wait wait(attempt, channel);
    std::optional<PrintAnswer> answer;
    const qint64 jobSeconds = std::chrono::ceil<std::chrono::seconds>(channel.jobTime).count();
    waitingbox::waitUntil(
        {[&] {
             if (!answer)
                 answer = wait.check();
             return answer.has_value();
         },
         [&] { return waitingText(wait.stage(), wait.printer(), wait.stop(), jobSeconds); },
         // A page that went is withdrawn first: the box stays until the print system says how
         // that went.
         [&] {
             if (!answer)
                 answer = wait.giveUp();
             return answer.has_value();
         },
         // Once the job is being withdrawn, giving up again would change nothing.
         [&] { return wait.stop() == Stop::None; }},
        {QStringLiteral("printWaiting"), QStringLiteral("Impression du test"),
         QStringLiteral("Attente de l'imprimante"), QStringLiteral("Abandonner l'impression")},
        parent);
    return answer.value_or(PrintAnswer{PrintAnswer::GaveUp, wait.printer(), {}, wait.stage()});
}

} // namespace

PrintAnswer handOver(const QPicture &page, const QSize &pageSize, const QString &documentName,
                     const PrintChannel &channel, QWidget *parent)
{
    const auto attempt = std::make_shared<Attempt>();
    {
        const std::lock_guard lock(runningMutex);
        if (const std::shared_ptr<Attempt> earlier = running.lock()) {
            const std::lock_guard earlierLock(earlier->mutex);
            if (!earlier->done)
                return {PrintAnswer::NoAnswer, earlier->printer,
                        QStringLiteral("il n'a pas encore répondu pour la page précédente")};
        }
        running = attempt;
    }
    std::thread(ask, attempt, page, pageSize, documentName,
                Questions{channel.hasDefaultPrinter, channel.queueRefusal, channel.watchJob})
        .detach();
    return waitFor(attempt, channel, parent);
}
