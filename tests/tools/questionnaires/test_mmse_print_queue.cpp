#include "shell/childwindow.h"
#include "tests/common/gui_test.h"
#include "tests/tools/questionnaires/mmse_test_support.h"
#include "tests/tools/questionnaires/pdfpage.h"
#include "tests/tools/questionnaires/privateprintserver.h"
#include "tests/tools/questionnaires/sheetmarks.h"
#include "tools/questionnaires/frmmmse.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace mmse_test;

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
        output = PrivatePrintServer::outputFolder();
        ASSERT_FALSE(output.isEmpty());
        outputExisted = QFileInfo::exists(output);
        before = pdfFiles(output);
        MainWindowFixture::SetUp();
    }

    void TearDown() override
    {
        MainWindowFixture::TearDown();
        for (const QString &name : pdfFiles(output) - before)
            QFile::remove(QDir(output).filePath(name));
        if (!outputExisted)
            QDir().rmdir(output);
    }

    PrivatePrintServer server;
    QString output;
    bool outputExisted = false;
    QSet<QString> before;
};

TEST_F(MmsePrintQueueTest, TheSheetComesOutOfTheDefaultQueueAsOnePageLikeItsOwnPdf)
{
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "pdf");

    auto *window = qobject_cast<FrmMMSE *>(openFromMenu("mnuMMS", "frmMMSE"));
    ASSERT_NE(window, nullptr);
    const QString marks = marksWithScore(24);
    mark(window, marks);
    enterIdentity(window, {"Durand", "Marie", "Option4", {}});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    EXPECT_FALSE(window->findChild<QGroupBox *>("Frame1")->isVisible()) << "printed, no message";

    // The same sheet written by the program itself, to compare with what the queue made.
    QTemporaryDir own;
    const QString ownPdf = own.filePath("own.pdf");
    window->setPrintChannel(
        {[] { return false; }, [&](QWidget *, const QString &) { return ownPdf; }});
    enterIdentity(window, {"Durand", "Marie", "Option4", {}});
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
    ASSERT_EQ(pdfpage::pageCount(ownPdf), 1);
    ASSERT_TRUE(pdfpage::text(ownPdf).contains("Madame Marie Durand"));

    QString printed;
    const bool arrived = QTest::qWaitFor(
        [&] {
            const QSet<QString> added = pdfFiles(output) - before;
            if (added.isEmpty())
                return false;
            printed = QDir(output).filePath(*added.cbegin());
            // Written whole once pdfinfo can read it.
            return pdfpage::pageCount(printed) > 0;
        },
        120000);
    ASSERT_TRUE(arrived) << "nothing in " << output.toStdString() << "\n"
                         << server.errorLog().toStdString();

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

} // namespace
