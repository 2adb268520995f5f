#include "forms/childwindow.h"
#include "tests/common/coreprinters.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"
#include "tests/printing/pdfpage.h"
#include "tests/printing/printmessages.h"
#include "tests/printing/privateprintserver.h"
#include "tests/tools/mmse/mmse_test_support.h"
#include "tests/tools/mmse/sheetmarks.h"
#include "tools/mmse/frmmmse.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace mmse_test;
using namespace std::chrono_literals;

namespace {

constexpr int Dpi = 60;

// The part of the page that carries ink.
QRect inkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage inked(const QImage &page)
{
    return page.copy(inkBox(page));
}

int redPixels(const QImage &page)
{
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 110 && c.blue() < 110)
                ++count;
        }
    }
    return count;
}

// Share of the pixels where two drawings of the same page differ plainly.
double difference(const QImage &a, const QImage &b)
{
    const QImage scaled = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qAbs(qGray(a.pixel(x, y)) - qGray(scaled.pixel(x, y))) > 128)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

QSet<QString> pdfFiles(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.cbegin(), names.cend());
}

class MmsePrintQueueTest : public testing_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        const QString reason = PrivatePrintServer::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        const QString error = server.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Before anything in the program asks for a printer.
        qputenv("CUPS_SERVER", QFile::encodeName(server.socketPath()));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        // The print library keeps the first server it was told of; the tests of one run each
        // start their own.
        cupsSetServer(nullptr);
        output = server.outputFolder();
        MainWindowFixture::SetUp();
    }

    FrmMMSE *openTest() { return qobject_cast<FrmMMSE *>(openFromMenu("mnuMMS", "frmMMSE")); }

    PrivatePrintServer server;
    // The server's own: only this test's pages come out there.
    QString output;
    QString printed;
    MessageAnswerer messages;
    // The patient's surname carries the number of this process, so that its page is known by its
    // name.
    const QString surname = QStringLiteral("Durand%1").arg(QCoreApplication::applicationPid());
};

TEST_F(MmsePrintQueueTest, TheSheetComesOutOfTheDefaultQueueAsOnePageLikeItsOwnPdf)
{
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "pdf");

    FrmMMSE *window = openTest();
    ASSERT_NE(window, nullptr);
    // The page is followed until the queue has printed it, which takes long on a busy machine.
    PrintChannel patient = PrintChannel::system();
    patient.answerTime = 60s;
    patient.jobTime = 120s;
    window->setPrintChannel(patient);
    const QString marks = marksWithScore(24);
    mark(window, marks);
    enterIdentity(window, {surname, "Marie", "Option4", {}});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_FALSE(window->findChild<QGroupBox *>("Frame1")->isVisible()) << "printed";
    EXPECT_TRUE(messages.messages.isEmpty()) << "a page printed needs no word";

    // The same sheet written by the program itself, to compare with what the queue made.
    QTemporaryDir own;
    const QString ownPdf = own.filePath("own.pdf");
    window->setPrintChannel(
        {[] { return false; }, [&](QWidget *, const QString &) { return ownPdf; }});
    enterIdentity(window, {surname, "Marie", "Option4", {}});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_EQ(messages.names(), QStringList{"pdfSaved"});
    ASSERT_EQ(pdfpage::pageCount(ownPdf), 1);
    ASSERT_TRUE(pdfpage::text(ownPdf).contains("Madame Marie " + surname));

    const bool arrived = QTest::qWaitFor(
        [&] {
            for (const QString &name : pdfFiles(output)) {
                if (name.contains(surname))
                    printed = QDir(output).filePath(name);
            }
            // Written whole once pdfinfo can read it.
            return !printed.isEmpty() && pdfpage::pageCount(printed) > 0;
        },
        120000);
    ASSERT_TRUE(arrived) << "waited 120 s for a PDF of one page named for " << surname.toStdString()
                         << " in " << output.toStdString() << "; saw:\n"
                         << server.describe().toStdString();

    EXPECT_EQ(pdfpage::pageCount(printed), 1);
    const QImage queuePage = pdfpage::image(printed, Dpi);
    const QImage ownPage = pdfpage::image(ownPdf, Dpi);
    ASSERT_FALSE(queuePage.isNull());
    const QImage queueInk = inked(queuePage);
    const QImage ownInk = inked(ownPage);
    // At its own size: about 6.3 by 5.7 inches of ink, as the program's own page.
    EXPECT_NEAR(queueInk.width(), ownInk.width(), 3);
    EXPECT_NEAR(queueInk.height(), ownInk.height(), 3);
    EXPECT_NEAR(queueInk.width(), 6.3 * Dpi, 0.1 * Dpi);
    EXPECT_GT(redPixels(queueInk), 20) << "the figure of item 30";
    EXPECT_LT(difference(ownInk, queueInk), 0.03) << "the queue's page looks like the sheet";

    // The marks, read where the program's own page has its buttons, moved as the ink moved.
    const QImage queueFine = pdfpage::image(printed, sheetmarks::Dpi);
    const QPoint moved = inkBox(queueFine).topLeft()
                         - inkBox(pdfpage::image(ownPdf, sheetmarks::Dpi)).topLeft();
    EXPECT_EQ(sheetmarks::read(ownPdf, queueFine, QPointF(moved) * 72.0 / sheetmarks::Dpi), marks);
}

// The temporary folder that the environment names is gone (a session's folder removed, a
// setting copied from another machine), or is no folder: the page still comes out of the queue,
// or the message says why it does not, instead of blaming the printer.
struct TemporaryFolder
{
    const char *name;
    bool aFileInItsPlace; // otherwise nothing is there
};

class MmseTemporaryFolder : public MmsePrintQueueTest,
                            public ::testing::WithParamInterface<TemporaryFolder>
{};

TEST_P(MmseTemporaryFolder, ThatCannotBeUsedKeepsNoPageFromThePrinter)
{
    FrmMMSE *window = openTest();
    ASSERT_NE(window, nullptr);
    PrintChannel patient = PrintChannel::system();
    patient.answerTime = 60s;
    patient.jobTime = 120s;
    window->setPrintChannel(patient);
    mark(window, marksWithScore(24));
    enterIdentity(window, {surname, "Marie", "Option4", {}});
    QTemporaryDir gone;
    ASSERT_TRUE(gone.isValid());
    const QString nowhere = gone.filePath("temporaire");
    if (GetParam().aFileInItsPlace) {
        QFile file(nowhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(nowhere));
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    const QString afterwards = qEnvironmentVariable("TMPDIR");
    if (wasSet)
        qputenv("TMPDIR", saved);
    else
        qunsetenv("TMPDIR");

    if (!messages.messages.isEmpty()) {
        const QString text = messages.messages.first().text;
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(nowhere))) << text.toStdString();
        EXPECT_FALSE(text.contains("Vérifiez l'imprimante")) << text.toStdString();
        return;
    }
    EXPECT_FALSE(window->findChild<QGroupBox *>("Frame1")->isVisible()) << "printed";
    EXPECT_EQ(QFileInfo(nowhere).isDir(), false) << "nothing made where nobody asked";
    EXPECT_TRUE(QFileInfo(afterwards).isDir()) << afterwards.toStdString();
    const bool arrived = QTest::qWaitFor(
        [&] {
            for (const QString &name : pdfFiles(output)) {
                if (name.contains(surname))
                    printed = QDir(output).filePath(name);
            }
            return !printed.isEmpty() && pdfpage::pageCount(printed) > 0;
        },
        120000);
    ASSERT_TRUE(arrived) << server.describe().toStdString();
    EXPECT_EQ(pdfpage::pageCount(printed), 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, MmseTemporaryFolder,
                         ::testing::Values(TemporaryFolder{"Gone", false},
                                           TemporaryFolder{"AFileInItsPlace", true}),
                         testing_support::rowName<TemporaryFolder>);

// A queue that does not take the page, and what the print system is made to do for it.
struct Refusal
{
    const char *name;
    QStringList command; // run on the server before the print
    // The question before the hand-over is answered "it takes jobs", as when the queue changes
    // between the question and the page: only the hand-over can tell.
    bool pastTheQuestion;
    QStringList said;   // in the message
    QStringList unsaid; // not in it
};

class MmseRefusedQueue : public MmsePrintQueueTest, public ::testing::WithParamInterface<Refusal>
{};

TEST_P(MmseRefusedQueue, IsToldKeepsWhatWasTypedAndOffersThePdf)
{
    const Refusal &c = GetParam();
    const QString done = server.run(c.command.first(), c.command.mid(1));
    ASSERT_TRUE(done.isEmpty()) << done.toStdString();
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "pdf");

    FrmMMSE *window = openTest();
    ASSERT_NE(window, nullptr);
    QTemporaryDir own;
    const QString pdf = own.filePath("à la place.pdf");
    QStringList asked;
    PrintChannel channel = PrintChannel::system();
    channel.answerTime = 60s; // a busy machine is no print server that does not answer
    channel.askPdfPath = [&](QWidget *, const QString &proposed) {
        asked.append(proposed);
        return pdf;
    };
    if (c.pastTheQuestion)
        channel.queueRefusal = [](const QString &) { return QString(); };
    window->setPrintChannel(channel);
    const QString marks = marksWithScore(21);
    mark(window, marks);
    enterIdentity(window, {surname, "Marie", "Option4", "le 3 juin"});

    // The physician first keeps the identity to see to the printer: Escape.
    messages.answerNext({&MessageAnswerer::pressEscape});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    ASSERT_EQ(messages.names(), QStringList{"printRefused"});
    const MessageAnswerer::Message refused = messages.messages.first();
    EXPECT_EQ(refused.icon, QMessageBox::Warning);
    EXPECT_EQ(refused.title, "Impression du test");
    EXPECT_TRUE(refused.text.contains("n'a pas été imprimé")) << refused.text.toStdString();
    EXPECT_TRUE(refused.text.contains("«\u00a0pdf\u00a0»")) << refused.text.toStdString();
    EXPECT_EQ(testing_support::frenchTypographyFaults(refused.text), QStringList());
    for (const QString &words : c.said)
        EXPECT_TRUE(refused.text.contains(words)) << refused.text.toStdString();
    for (const QString &words : c.unsaid)
        EXPECT_FALSE(refused.text.contains(words)) << refused.text.toStdString();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(window->findChild<QGroupBox *>("Frame1")->isVisible());
    EXPECT_EQ(field(window, "txtNom")->text(), surname);
    EXPECT_EQ(field(window, "txtPrénom")->text(), "Marie");
    EXPECT_EQ(field(window, "txtDate")->text(), "le 3 juin");
    EXPECT_EQ(field(window, "txtResultat")->text(), " 21");
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(vrai(window, i)->isChecked(), marks[i] == 'V') << i;
    EXPECT_EQ(server.unfinishedJobs(), QStringList()) << "no page left to come out later";

    // Then takes the PDF instead, with a click on its button.
    messages.answerNext({MessageAnswerer::click("savePdf")});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_EQ(messages.names(), QStringList({"printRefused", "printRefused", "pdfSaved"}));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(pdfpage::pageCount(pdf), 1);
    EXPECT_TRUE(pdfpage::text(pdf).contains("Madame Marie " + surname));
    EXPECT_FALSE(window->findChild<QGroupBox *>("Frame1")->isVisible());
    EXPECT_EQ(server.unfinishedJobs(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Queues, MmseRefusedQueue,
    ::testing::Values(
        Refusal{"RejectingWithAReason",
                {"cupsreject", "-r", "Bourrage papier", "pdf"},
                false,
                {"n'accepte pas de travaux", "«\u00a0Bourrage papier\u00a0»"},
                {}},
        Refusal{"RejectingWithoutAWord",
                {"cupsreject", "pdf"},
                false,
                {"n'accepte pas de travaux"},
                {"Rejecting", "arrêtée"}},
        Refusal{"Stopped", {"cupsdisable", "pdf"}, false, {"est arrêtée"}, {"Paused", "accepte"}},
        Refusal{"RefusedAtTheHandOver",
                {"cupsreject", "-r", "Bourrage papier", "pdf"},
                true,
                {"n'accepte pas de travaux", "«\u00a0Bourrage papier\u00a0»"},
                {}},
        Refusal{"StoppedAtTheHandOver",
                {"cupsdisable", "-r", "Plus de toner", "pdf"},
                true,
                {"est arrêtée", "«\u00a0Plus de toner\u00a0»"},
                {}}),
    [](const auto &info) { return std::string(info.param.name); });

// What the window shows while the print system is asked, seen as a person sees it: the box that
// says it waits, its words, and that the window kept answering meanwhile.
class WaitWatcher : public QObject
{
public:
    WaitWatcher()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            ++ticks;
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "printWaiting" || !modal->isVisible())
                return;
            if (auto *text = modal->findChild<QLabel *>("waitingText"))
                texts.insert(text->text());
            if (onWait && QApplication::activeWindow() == modal)
                onWait(modal);
        });
        m_timer.start();
    }

    int ticks = 0;
    QSet<QString> texts;
    // Called while the box is shown and active; the box is its argument.
    std::function<void(QWidget *)> onWait;

private:
    QTimer m_timer;
};

bool anyContains(const QSet<QString> &texts, const QString &words)
{
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString &t) { return t.contains(words); });
}

class MmseSilentPrintServer : public MmsePrintQueueTest
{
protected:
    void SetUp() override
    {
        MmsePrintQueueTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        window = openTest();
        ASSERT_NE(window, nullptr);
        channel = PrintChannel::system();
        channel.askPdfPath = [this](QWidget *, const QString &) { return pdf; };
        channel.answerTime = 1500ms;
        window->setPrintChannel(channel);
        mark(window, marks);
        enterIdentity(window, {surname, "Marie", "Option4", "le 3 juin"});
        ASSERT_TRUE(server.pause());
    }

    void expectKept()
    {
        EXPECT_TRUE(window->findChild<QGroupBox *>("Frame1")->isVisible());
        EXPECT_EQ(field(window, "txtNom")->text(), surname);
        EXPECT_EQ(field(window, "txtPrénom")->text(), "Marie");
        EXPECT_EQ(field(window, "txtDate")->text(), "le 3 juin");
        EXPECT_EQ(field(window, "txtResultat")->text(), " 19");
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(vrai(window, i)->isChecked(), marks[i] == 'V') << i;
    }

    // Once the server answers again, the page given up on is not printed later.
    void expectNoPageLater()
    {
        server.resume();
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.unfinishedJobs().isEmpty(); }, 20000))
            << server.describe().toStdString();
        QTest::qWait(500);
        EXPECT_TRUE(QDir(output).entryList({"*.pdf"}, QDir::Files).isEmpty())
            << server.describe().toStdString();
    }

    FrmMMSE *window = nullptr;
    PrintChannel channel;
    QTemporaryDir own;
    const QString pdf = own.filePath("à la place.pdf");
    const QString marks = marksWithScore(19);
};

TEST_F(MmseSilentPrintServer, IsToldWithinItsTimeWhileTheWindowShowsItWaitsAndThePdfIsOffered)
{
    WaitWatcher watcher;
    messages.answerNext({&MessageAnswerer::pressEscape});
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    const qint64 took = clock.elapsed();
    EXPECT_GE(took, 1400);
    EXPECT_LT(took, 6000) << "bounded by the channel's 1.5 s";
    EXPECT_GT(watcher.ticks, 30) << "the window went on answering";
    EXPECT_TRUE(anyContains(watcher.texts, "en attente de la réponse du système d'impression"))
        << QStringList(watcher.texts.values()).join('\n').toStdString();
    ASSERT_EQ(messages.names(), QStringList{"printNoAnswer"});
    const MessageAnswerer::Message told = messages.messages.first();
    EXPECT_EQ(told.icon, QMessageBox::Warning);
    EXPECT_EQ(told.title, "Impression du test");
    EXPECT_TRUE(told.text.startsWith("Le test n'a pas été imprimé\u00a0: le système d'impression "
                                     "ne répond pas (aucune réponse en 2 secondes)."))
        << told.text.toStdString();
    EXPECT_EQ(testing_support::frenchTypographyFaults(told.text), QStringList());
    for (const QString &waiting : std::as_const(watcher.texts))
        EXPECT_EQ(testing_support::frenchTypographyFaults(waiting), QStringList());
    EXPECT_TRUE(told.text.contains("les réponses sont conservées")) << told.text.toStdString();
    expectKept();

    // Asked again while it still does not answer: told at once, and the PDF taken.
    messages.answerNext({MessageAnswerer::click("savePdf")});
    clock.restart();
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(messages.names(), QStringList({"printNoAnswer", "printNoAnswer", "pdfSaved"}));
    EXPECT_EQ(pdfpage::pageCount(pdf), 1);
    EXPECT_TRUE(pdfpage::text(pdf).contains("Madame Marie " + surname));
    expectNoPageLater();
}

TEST_F(MmseSilentPrintServer, ThePersonGivesUpWaitingAndFindsEverythingAsTyped)
{
    channel.answerTime = 60s;
    window->setPrintChannel(channel);
    WaitWatcher watcher;
    bool clicked = false;
    watcher.onWait = [&](QWidget *box) {
        if (clicked)
            return;
        clicked = true;
        auto *giveUp = box->findChild<QPushButton *>("giveUp");
        ASSERT_NE(giveUp, nullptr);
        EXPECT_EQ(giveUp->text(), "Abandonner l'impression");
        testing_support::clickThroughWindow(giveUp);
    };
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_TRUE(clicked);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.names().join(' ').toStdString();
    expectKept();
    expectNoPageLater();
}

// The queue's own question, the last before the page goes, answered only after the window told
// that the print system does not answer: the page told as not printed does not go.
TEST_F(MmsePrintQueueTest, AnAnswerThatComesTooLateSendsNoPage)
{
    FrmMMSE *window = openTest();
    ASSERT_NE(window, nullptr);
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    PrintChannel channel = PrintChannel::system();
    channel.answerTime = 1500ms;
    channel.queueRefusal = [answered](const QString &) {
        std::this_thread::sleep_for(3s);
        *answered = true;
        return QString(); // it takes jobs
    };
    window->setPrintChannel(channel);
    mark(window, marksWithScore(19));
    enterIdentity(window, {surname, "Marie", "Option4", {}});
    messages.answerNext({&MessageAnswerer::pressEscape});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    ASSERT_EQ(messages.names(), QStringList{"printNoAnswer"});
    const QString told = messages.messages.first().text;
    EXPECT_TRUE(told.startsWith("Le test n'a pas été imprimé\u00a0: le système d'impression ne "
                                "répond pas"))
        << told.toStdString();

    ASSERT_TRUE(QTest::qWaitFor([&] { return answered->load(); }, 10000));
    // Time for a page let through to reach the queue.
    QTest::qWait(2000);
    QString jobs;
    EXPECT_EQ(server.run("lpstat", {"-W", "all", "-o"}, &jobs), QString());
    EXPECT_TRUE(jobs.trimmed().isEmpty()) << "no job made, not even one withdrawn:\n"
                                          << jobs.toStdString();
    EXPECT_TRUE(window->findChild<QGroupBox *>("Frame1")->isVisible());
}

// A page sent to the queue, and what becomes of it after the hand-over.
enum class Meanwhile {
    Command,     // the row's command is run on the server
    KillServer,  // the server crashes
    PauseServer, // the server stops answering, and answers again after the message
    // The same, from the moment the queue has said it takes the page, while the page goes.
    PauseWhileSent,
};

struct AfterHandOver
{
    const char *name;
    QList<QStringList> before; // run on the server before the print
    Meanwhile meanwhile;       // what happens once the queue has taken the job
    QStringList command;       // Meanwhile::Command: run then, if any
    const char *box;           // the message box that tells it
    QStringList said;          // in the message
    QStringList unsaid;        // not in it
    // The print system's time for each answer: short where it is to stop answering.
    std::chrono::milliseconds answerTime = 60s;
};

using testing_support::PrintTo;

class MmseJobAfterHandOver : public MmsePrintQueueTest,
                             public ::testing::WithParamInterface<AfterHandOver>
{};

TEST_P(MmseJobAfterHandOver, IsToldAsFarAsItIsKnownAndThePdfOfferedWithTheIdentity)
{
    const AfterHandOver &c = GetParam();
    for (const QStringList &command : c.before) {
        const QString done = server.run(command.first(), command.mid(1));
        ASSERT_TRUE(done.isEmpty()) << done.toStdString();
    }
    FrmMMSE *window = openTest();
    ASSERT_NE(window, nullptr);
    QTemporaryDir own;
    const QString pdf = own.filePath("à la place.pdf");
    PrintChannel channel = PrintChannel::system();
    channel.askPdfPath = [&](QWidget *, const QString &) { return pdf; };
    channel.answerTime = c.answerTime;
    channel.jobTime = 4s;
    // Asked away from the window, just before the page goes.
    const auto pausedWhileSent = std::make_shared<std::atomic<bool>>(false);
    if (c.meanwhile == Meanwhile::PauseWhileSent) {
        channel.queueRefusal = [refusal = channel.queueRefusal, pausedWhileSent,
                                server = &server](const QString &printer) {
            const QString why = refusal(printer);
            *pausedWhileSent = why.isEmpty() && server->pause();
            return why;
        };
    }
    window->setPrintChannel(channel);
    mark(window, marksWithScore(21));
    enterIdentity(window, {surname, "Marie", "Option4", {}});

    WaitWatcher watcher;
    bool done = c.meanwhile == Meanwhile::Command && c.command.isEmpty();
    watcher.onWait = [&](QWidget *box) {
        if (done || !box->findChild<QLabel *>("waitingText")->text().contains("a reçu le test"))
            return;
        done = true;
        switch (c.meanwhile) {
        case Meanwhile::Command: {
            const QString error = server.run(c.command.first(), c.command.mid(1));
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            break;
        }
        case Meanwhile::KillServer:
            EXPECT_TRUE(server.kill());
            break;
        case Meanwhile::PauseServer:
            EXPECT_TRUE(server.pause());
            break;
        case Meanwhile::PauseWhileSent:
            ADD_FAILURE() << "the queue took the page while its server was stopped";
            break;
        }
    };
    messages.answerNext({MessageAnswerer::click("savePdf")});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_TRUE(c.meanwhile == Meanwhile::PauseWhileSent ? pausedWhileSent->load() : done);
    const bool killed = c.meanwhile == Meanwhile::KillServer;
    ASSERT_EQ(messages.names(), QStringList({c.box, "pdfSaved"}))
        << server.describe().toStdString();
    const QString told = messages.messages.first().text;
    EXPECT_EQ(testing_support::frenchTypographyFaults(told), QStringList());
    for (const QString &words : c.said)
        EXPECT_TRUE(told.contains(words)) << told.toStdString();
    for (const QString &words : c.unsaid)
        EXPECT_FALSE(told.contains(words)) << told.toStdString();
    EXPECT_TRUE(told.contains("en PDF")) << told.toStdString();
    EXPECT_TRUE(told.contains("les réponses sont conservées")) << told.toStdString();
    EXPECT_TRUE(pdfpage::text(pdf).contains("Madame Marie " + surname));
    // A server that answers again is heard: the page given up on is taken out of its queue.
    if (killed)
        ASSERT_EQ(server.restart(), QString());
    if (c.meanwhile == Meanwhile::PauseServer || c.meanwhile == Meanwhile::PauseWhileSent)
        server.resume();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.unfinishedJobs().isEmpty(); }, 20000))
        << "no page left to come out later\n"
        << server.describe().toStdString();
}

// The queue holds every job until told otherwise, so that something can happen to it first.
const QStringList Hold = {"lpadmin", "-p", "pdf", "-o", "job-hold-until-default=indefinite"};
const QString NotPrinted = QStringLiteral(
    "Le test n'a pas été imprimé\u00a0: l'imprimante «\u00a0");
const QString Unconfirmed = QStringLiteral("L'impression du test n'est pas confirmée\u00a0: ");
const QString MayComeOut = QStringLiteral(
    "Le test peut encore sortir de l'imprimante, ou ne jamais en sortir.");

INSTANTIATE_TEST_SUITE_P(
    Jobs, MmseJobAfterHandOver,
    ::testing::Values(
        AfterHandOver{"CancelledAfterTheHandOver",
                      {Hold},
                      Meanwhile::Command,
                      {"cancel", "-a", "pdf"},
                      "printNotPrinted",
                      {NotPrinted + "pdf\u00a0» l'a reçu, mais le travail a été annulé"},
                      {}},
        AfterHandOver{"QueueStoppedAfterTheHandOver",
                      {Hold},
                      Meanwhile::Command,
                      {"cupsdisable", "-r", "Plus de toner", "pdf"},
                      "printNotPrinted",
                      {NotPrinted + "pdf\u00a0» l'a reçu, mais elle est arrêtée",
                       "«\u00a0Plus de toner\u00a0»", "il a été retiré de sa file d'attente"},
                      {}},
        AfterHandOver{"NeverPrintedInItsTime",
                      {Hold},
                      Meanwhile::Command,
                      {},
                      "printNotPrinted",
                      {NotPrinted
                       + "pdf\u00a0» l'a reçu, mais ne l'a pas imprimé dans les 4 secondes "
                         "prévues\u00a0; il a été retiré de sa file d'attente"},
                      {}},
        AfterHandOver{"DefaultPrinterWhoseAddressDoesNotAnswer",
                      {{"lpadmin", "-p", "loin", "-E", "-v", "ipp://127.0.0.1:9/ipp/print", "-P",
                        PrivatePrintServer::ppd()},
                       {"lpadmin", "-d", "loin"}},
                      Meanwhile::Command,
                      {},
                      "printNotPrinted",
                      {NotPrinted + "loin\u00a0» l'a reçu, mais"},
                      {}},
        // Gone with its queue: nothing says it printed, nor that it did not.
        AfterHandOver{"QueueDeletedWhileTheJobWaits",
                      {Hold},
                      Meanwhile::Command,
                      {"lpadmin", "-x", "pdf"},
                      "printUnconfirmed",
                      {Unconfirmed
                           + "l'imprimante «\u00a0pdf\u00a0» l'a reçu, mais elle n'existe "
                             "plus sur le serveur d'impression",
                       "n'a pas dit que le test était imprimé", "Vérifiez l'imprimante"},
                      {"n'a pas été imprimé", "retiré"}},
        AfterHandOver{"ServerKilledAfterTheHandOver",
                      {Hold},
                      Meanwhile::KillServer,
                      {},
                      "printUnconfirmed",
                      {Unconfirmed
                           + "l'imprimante «\u00a0pdf\u00a0» l'a reçu, puis le système "
                             "d'impression a cessé de répondre (aucune réponse en 5 "
                             "secondes)",
                       MayComeOut, "Vérifiez l'imprimante"},
                      {"n'a pas été imprimé", "retiré"},
                      5s},
        AfterHandOver{"ServerPausedAfterTheHandOver",
                      {Hold},
                      Meanwhile::PauseServer,
                      {},
                      "printUnconfirmed",
                      {Unconfirmed
                           + "l'imprimante «\u00a0pdf\u00a0» l'a reçu, puis le système "
                             "d'impression a cessé de répondre (aucune réponse en 5 "
                             "secondes)",
                       MayComeOut, "Vérifiez l'imprimante"},
                      {"n'a pas été imprimé", "retiré"},
                      5s},
        AfterHandOver{"ServerPausedWhileThePageGoes",
                      {Hold},
                      Meanwhile::PauseWhileSent,
                      {},
                      "printUnconfirmed",
                      {Unconfirmed
                           + "le système d'impression a cessé de répondre pendant l'envoi "
                             "du test à l'imprimante «\u00a0pdf\u00a0» (aucune réponse "
                             "en 5 secondes)",
                       MayComeOut, "Vérifiez l'imprimante"},
                      {"n'a pas été imprimé", "retiré"},
                      5s}),
    testing_support::rowName<AfterHandOver>);

// The Windows spooler lets a job go as soon as it has printed, and says nothing of it unless it
// kept the job or told its states: the page most likely came out, which is not known. It is
// told as not confirmed, without calling it lost, with the PDF offered.
TEST_F(MmsePrintQueueTest, AJobLetGoWithoutAWordIsToldAsNotConfirmed)
{
    using JobState = PrintQueueModule::JobState;
    FrmMMSE *window = openTest();
    ASSERT_NE(window, nullptr);
    QTemporaryDir own;
    const QString pdf = own.filePath("test.pdf");
    PrintChannel channel = PrintChannel::system();
    channel.answerTime = 60s;
    channel.askPdfPath = [&](QWidget *, const QString &) { return pdf; };
    channel.watchJob = [](const QString &, const QString &) {
        return PrintQueueModule::JobWatch{.handedOver = [] { return JobState{}; },
                                          .end =
                                              [] {
                                                  return JobState{JobState::Untold, {}, false};
                                              },
                                          .withdraw =
                                              [] {
                                                  return PrintQueueModule::Withdrawal::NotWithdrawn;
                                              }};
    };
    window->setPrintChannel(channel);
    mark(window, marksWithScore(24));
    enterIdentity(window, {surname, "Marie", "Option4", {}});
    messages.answerNext({MessageAnswerer::click("savePdf")});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    ASSERT_EQ(messages.names(), QStringList({"printUnconfirmed", "pdfSaved"}));
    const QString told = messages.messages.first().text;
    EXPECT_EQ(told, Unconfirmed
                        + "l'imprimante «\u00a0pdf\u00a0» l'a reçu, mais Windows n'a pas dit si "
                          "le test est sorti.\nVérifiez l'imprimante avant de cliquer de nouveau "
                          "sur Imprime, ou enregistrez le test en PDF\u00a0: les réponses sont "
                          "conservées.");
    EXPECT_EQ(testing_support::frenchTypographyFaults(told), QStringList());
    EXPECT_TRUE(pdfpage::text(pdf).contains("Madame Marie " + surname));
}

} // namespace
