/*
 * Hands one page to the print system on a separate thread while the calling window waits for the
 * outcome. handOver creates a shared Attempt, starts ask on a detached thread and stays in waitFor
 * until an answer, a time limit or the user ends the wait. The thread reports through the
 * Attempt's locked fields, and the window tells it to stop through the abandoned flag. A weak
 * reference to the latest Attempt makes a new page wait its turn: as long as the earlier one is
 * not done, handOver returns NoAnswer without starting a thread.
 */
#include "tools/questionnaires/printhandover.h"

#include "tools/questionnaires/reportprinter.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPicture>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// One page on its way, shared by the window and the thread that asks the print system: the
// thread may outlive the wait, stuck in a question that is never answered.
struct Attempt
{
    // Guards taken, done, printer and answer, which the thread writes and the window reads.
    std::mutex mutex;
    bool taken = false; // the queue took the job, which is now followed
    bool done = false;
    QString printer;
    // This starting value is not read as a result, because check() looks at done first.
    PrintAnswer answer{PrintAnswer::Failed, {}, {}, false, std::nullopt};
    // Atomic rather than guarded, so the thread can test it between questions without taking the
    // lock.
    std::atomic<bool> abandoned = false;

    void finish(PrintAnswer given)
    {
        // Answer and done change under one lock, so the window cannot see done together with the
        // old answer.
        const std::lock_guard lock(mutex);
        answer = std::move(given);
        done = true;
    }
};

// The page whose questions the print system has not all answered yet, if any.
std::mutex runningMutex;
// Weak, so it does not keep a finished page alive: once the thread and the window have both let
// go, lock() gives null and the next page may start.
std::weak_ptr<Attempt> running;

// Copies of the channel's functions, because the thread may still call them after handOver has
// returned and its channel reference is no longer valid.
struct Questions
{
    std::function<bool()> hasDefaultPrinter;
    std::function<QString(const QString &printer)> refusal;
    std::function<PrintQueueModule::JobWatch(const QString &, const QString &)> watch;
};

// Runs on the thread and ends each path with one call of finish(). Without that call the window
// would wait for its full time and later pages would be turned away while the Attempt lives.
void ask(const std::shared_ptr<Attempt> &attempt, const QPicture &page, const QSize &pageSize,
         const QString &documentName, const Questions &questions)
{
    PrintQueueModule &module = PrintQueueModule::besideProgram();
    // Asked first so that each answer below can carry the paper, even when there is no default
    // printer.
    const std::optional<PrintQueueModule::Paper> paper = module.paper();
    if (!questions.hasDefaultPrinter || !questions.hasDefaultPrinter()) {
        attempt->finish({PrintAnswer::NoPrinter, {}, {}, false, paper});
        return;
    }
    // Asked last before the hand-over: a page given up meanwhile makes no job.
    const auto refusal = [&](const QString &printer) {
        if (attempt->abandoned)
            return QStringLiteral("l'impression a été abandonnée");
        return questions.refusal ? questions.refusal(printer) : QString();
    };
    const PrintQueueModule::HandOver sent = module.print(page, pageSize, documentName,
                                                         {refusal, questions.watch});
    switch (sent.result) {
    case PrintQueueModule::HandOver::Failed:
        attempt->finish({PrintAnswer::Failed, sent.printer, {}, false, paper});
        return;
    case PrintQueueModule::HandOver::Refused:
        attempt->finish({PrintAnswer::Refused, sent.printer, sent.refusal, false, paper});
        return;
    case PrintQueueModule::HandOver::Printed:
        break;
    }
    {
        // The lock ends with this block. finish() takes the same mutex, which is not recursive, so
        // holding it through the loop below would block the thread on itself.
        const std::lock_guard lock(attempt->mutex);
        attempt->taken = true;
        attempt->printer = sent.printer;
    }
    // end() gives nothing while the job is under way, an empty text when it ended well and a
    // reason when it did not. A hand-over that brings no end function skips the loop and counts as
    // printed.
    while (sent.job.end) {
        if (attempt->abandoned) {
            if (sent.job.withdraw)
                sent.job.withdraw();
            break;
        }
        if (const std::optional<QString> end = sent.job.end()) {
            if (!end->isEmpty()) {
                attempt->finish({PrintAnswer::NotPrinted, sent.printer, *end, true, paper});
                return;
            }
            break;
        }
        std::this_thread::sleep_for(200ms);
    }
    // Also reached after a job was given up. The window has stopped reading by then, but done must
    // still be set so that the next page is accepted.
    attempt->finish({PrintAnswer::Printed, sent.printer, {}, true, paper});
}

// Shown while the print system is asked: what it waits for, and the way out.
class WaitingBox : public QDialog
{
public:
    explicit WaitingBox(QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("printWaiting"));
        setWindowTitle(QStringLiteral("Impression du test"));
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        auto *layout = new QVBoxLayout(this);
        // The window follows its content, so it resizes when say() puts in a longer or shorter
        // text.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("waitingText"));
        m_text->setTextFormat(Qt::PlainText); // printer names are not markup
        m_text->setWordWrap(true);
        m_text->setMinimumWidth(360);
        layout->addWidget(m_text);
        auto *bar = new QProgressBar(this);
        // An empty range makes the bar show activity without a percentage, as the length of the
        // wait is unknown.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setAccessibleName(QStringLiteral("Attente de l'imprimante"));
        layout->addWidget(bar);
        auto *giveUp = new QPushButton(QStringLiteral("Abandonner l'impression"), this);
        giveUp->setObjectName(QStringLiteral("giveUp"));
        giveUp->setDefault(true);
        layout->addWidget(giveUp, 0, Qt::AlignRight);
        connect(giveUp, &QPushButton::clicked, this, &QDialog::reject);
        say(false, {});
    }

    void say(bool taken, const QString &printer)
    {
        const QString kept = QStringLiteral(
            "\nVous pouvez abandonner l'impression\u00a0: les réponses "
            "sont conservées.");
        m_text->setText(
            taken ? QStringLiteral("L'imprimante «\u00a0%1\u00a0» a reçu le test\u00a0; en attente "
                                   "de son impression…")
                            .arg(printer)
                        + kept
                  : QStringLiteral("Envoi du test à l'imprimante\u00a0; en attente de la "
                                   "réponse du système d'impression…")
                        + kept);
    }

private:
    QLabel *m_text = nullptr;
};

// The answer once given, or that none came in time.
class Wait
{
public:
    Wait(std::shared_ptr<Attempt> attempt, const PrintChannel &channel)
        : m_attempt(std::move(attempt))
        , m_answerTime(channel.answerTime)
        , m_jobTime(channel.jobTime)
    {
        m_clock.start();
    }

    std::optional<PrintAnswer> check()
    {
        const std::lock_guard lock(m_attempt->mutex);
        if (m_attempt->done)
            return m_attempt->answer;
        // The first check that sees the job taken restarts the count. If that happens at 4000 ms,
        // the job's time runs from 4000 and not from the start of the wait.
        if (m_attempt->taken && !m_taken) {
            m_taken = true;
            m_printer = m_attempt->printer;
            m_since = m_clock.elapsed();
        }
        const auto bound = m_taken ? m_jobTime : m_answerTime;
        if (m_clock.elapsed() - m_since >= bound.count())
            return PrintAnswer{PrintAnswer::NoAnswer, m_printer, {}, m_taken, std::nullopt};
        return std::nullopt;
    }

    // This and printer() return what the last check() copied, so they need no lock but are only as
    // fresh as that call.
    bool taken() const { return m_taken; }
    QString printer() const { return m_printer; }
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    std::shared_ptr<Attempt> m_attempt;
    std::chrono::milliseconds m_answerTime;
    std::chrono::milliseconds m_jobTime;
    QElapsedTimer m_clock;
    qint64 m_since = 0;
    bool m_taken = false;
    QString m_printer;
};

PrintAnswer waitFor(const std::shared_ptr<Attempt> &attempt, const PrintChannel &channel,
                    QWidget *parent)
{
    Wait wait(attempt, channel);
    std::optional<PrintAnswer> answer;
    // Most answers come at once: for a moment the window only keeps painting, and takes no
    // clicks or keys meant for after the print.
    while (!(answer = wait.check()) && wait.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    if (!answer) {
        WaitingBox box(parent);
        QTimer poll;
        poll.setInterval(50);
        // Each tick either closes the window with the answer or refreshes its text, which changes
        // once the queue has taken the job.
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            answer = wait.check();
            if (answer)
                box.accept();
            else
                box.say(wait.taken(), wait.printer());
        });
        poll.start();
        box.exec();
        // The window closed without an answer, so the user used the button or closed it.
        if (!answer)
            answer = PrintAnswer{PrintAnswer::GaveUp, wait.printer(), {}, wait.taken(), {}};
    }
    // In these two cases the thread may still be at work. The flag makes it refuse the hand-over
    // if that is still to come, or withdraw a job it is following.
    if (answer->kind == PrintAnswer::NoAnswer || answer->kind == PrintAnswer::GaveUp)
        attempt->abandoned = true;
    return *answer;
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
                        QStringLiteral("il n'a pas encore répondu pour la page précédente"), false,
                        std::nullopt};
        }
        running = attempt;
    }
    // Detached because joining could block the window on a question that is not answered. The
    // arguments are copied into the thread, and its share of the Attempt keeps that object alive.
    std::thread(ask, attempt, page, pageSize, documentName,
                Questions{channel.hasDefaultPrinter, channel.queueRefusal, channel.watchJob})
        .detach();
    return waitFor(attempt, channel, parent);
}
