#include "forms/twips.h"
#include "shell/aboutlayout.h"
#include "shell/aboutmotion.h"
#include "shell/frmabout.h"
#include "tests/common/listedlayout.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/printers.h"
#include "tests/common/windowinput.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

// Takes the files the program asks the desktop to open.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    Q_INVOKABLE void open(const QUrl &url) { urls.append(url); }

    QList<QUrl> urls;
};

namespace {

AboutMotion run(int steps, QSize screen)
{
    AboutMotion m;
    for (int i = 0; i < steps; ++i)
        m.step(screen);
    return m;
}

TEST(AboutMotion, StartsRightAndDownWithoutReversing)
{
    const AboutMotion m = run(1, QSize(15360, 11520));
    EXPECT_EQ(m.left, 310);
    EXPECT_EQ(m.top, 310);
    EXPECT_EQ(m.horizontal, 1);
    EXPECT_EQ(m.vertical, 1);
}

TEST(AboutMotion, BouncesOffTheRightAndBottomMargins)
{
    // 1024 × 768 pixels: the box turns once Left passes 15360 - 5500 and Top 11520 - 4500.
    const QSize screen(15360, 11520);
    AboutMotion m;
    int steps = 0;
    while (m.vertical == 1) {
        m.step(screen);
        ++steps;
    }
    EXPECT_EQ(m.top, 7030);
    EXPECT_EQ(steps, 673);
    while (m.horizontal == 1)
        m.step(screen);
    EXPECT_EQ(m.left, 9870);
    EXPECT_EQ(m.vertical, -1);
    // Both directions come back to the start corner and turn at the low limits.
    AboutMotion back = m;
    while (back.horizontal == -1)
        back.step(screen);
    EXPECT_EQ(back.left, 190);
}

TEST(AboutMotion, TremblesOnAScreenTooSmallForTheMargins)
{
    // 5600 - 5500 = 100 < 200: every step past both limits reverses again.
    const QSize tiny(5600, 4600);
    AboutMotion m;
    m.step(tiny);
    EXPECT_EQ(m.left, 310);
    EXPECT_EQ(m.horizontal, -1);
    EXPECT_EQ(m.vertical, -1);
    m.step(tiny);
    EXPECT_EQ(m.left, 300);
    EXPECT_EQ(m.horizontal, 1);
    for (int i = 0; i < 100; ++i) {
        m.step(tiny);
        EXPECT_GE(m.left, 300);
        EXPECT_LE(m.left, 310);
        EXPECT_GE(m.top, 300);
        EXPECT_LE(m.top, 310);
    }
}

TEST(FrmAbout, LayoutAndTexts)
{
    QMdiArea area;
    auto *about = new FrmAbout(QIcon(QStringLiteral(":/norvane/icon.png")));
    area.addSubWindow(about);
    EXPECT_EQ(about->windowTitle(), "A propos de ...");
    EXPECT_EQ(about->client()->size(), twipsSize(4995, 2640));
    EXPECT_EQ(about->pos(), twipsPoint(300, 300));
    auto *name = about->findChild<QLabel *>("Label1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Kelmora");
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(about->findChild<QLabel *>("Label2")->text(), "(Norvane pour Windows 95)");
    EXPECT_EQ(about->findChild<QLabel *>("Label3")->text(), "");
    EXPECT_FALSE(about->findChild<QLabel *>("Image1")->pixmap().isNull());
    auto *button = about->findChild<QPushButton *>("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "C'est génial");
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(button->geometry(), twipsRect(1560, 1920, 1815, 495));
}

std::vector<DesignedControl> aboutControls()
{
    namespace layout = aboutlayout;
    return testing_support::joined({std::span(&layout::IconBox, 1), std::span(&layout::Icon, 1),
                                    std::span(&layout::NameBox, 1), std::span(&layout::Name, 1),
                                    std::span(&layout::Version, 1), std::span(&layout::Notice, 1),
                                    std::span(&layout::OkButton, 1)});
}

TEST(AboutLayoutTable, HoldsTheListedControlsAndPlaces)
{
    using testing_support::ControlRow;
    testing_support::expectListedLayout(
        aboutControls(), {ControlRow{"Picture1", "", {480, 240, 735, 735}},
                          ControlRow{"Image1", "", {120, 120, 480, 480}},
                          ControlRow{"Picture2", "", {1440, 240, 3015, 735}},
                          ControlRow{"Label1", "Kelmora", {120, 120, 2655, 255}},
                          ControlRow{"Label2", "(Norvane pour Windows 95)", {120, 360, 2775, 255}},
                          ControlRow{"Label3", "", {480, 1080, 3975, 615}},
                          ControlRow{"Command1", "C'est génial", {1560, 1920, 1815, 495}}});
}

TEST(FrmAbout, EveryControlStandsWhereTheLayoutTablePutsIt)
{
    QMdiArea area;
    auto *about = new FrmAbout(QIcon(QStringLiteral(":/norvane/icon.png")));
    area.addSubWindow(about);
    // The icon is a picture, not a text: its place alone.
    for (const DesignedControl &row : aboutControls()) {
        if (QLatin1String(row.name) != QLatin1String(aboutlayout::Icon.name))
            testing_support::expectDesignedControl(about, row);
    }
    EXPECT_EQ(about->findChild<QLabel *>("Image1")->geometry(), twipsRect(aboutlayout::Icon.twips));
}

// The licences of what the program ships, from the About box: the Windows folder's notice, or
// the Debian package's copyright file two folders above /usr/lib/norvane.
TEST(FrmAbout, LicencesButtonOpensTheNoticeBesideTheProgram)
{
    struct Layout
    {
        const char *notice;
        const char *program;
    };
    for (const Layout layout : {Layout{"licences/LISEZMOI.txt", "."},
                                Layout{"usr/share/doc/norvane/copyright", "usr/lib/norvane"}}) {
        QTemporaryDir root;
        const QDir top(root.path());
        ASSERT_TRUE(top.mkpath(QFileInfo(top.filePath(layout.notice)).path()));
        ASSERT_TRUE(top.mkpath(layout.program));
        QFile notice(top.filePath(layout.notice));
        ASSERT_TRUE(notice.open(QIODevice::WriteOnly));
        notice.close();

        OpenedFiles opened;
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        auto *about = new FrmAbout(QIcon(), nullptr, top.filePath(layout.program));
        area.addSubWindow(about);
        about->show();
        auto *licences = about->findChild<QPushButton *>("cmdLicences");
        ASSERT_NE(licences, nullptr) << layout.notice;
        EXPECT_EQ(licences->text(), "Licences");
        EXPECT_EQ(licences->geometry(), twipsRect(aboutlayout::LicencesButton.twips));
        EXPECT_TRUE(testing_support::takesPointerAtCentre(licences));
        testing_support::clickThroughWindow(licences);
        ASSERT_EQ(opened.urls.size(), 1) << layout.notice;
        EXPECT_EQ(opened.urls.first(),
                  QUrl::fromLocalFile(QFileInfo(top.filePath(layout.notice)).absoluteFilePath()));
        // The box itself stays: the notice opens beside it.
        EXPECT_FALSE(about->isClosing());
    }
}

TEST(FrmAbout, WithoutANoticeThereIsNoLicencesButton)
{
    QTemporaryDir empty;
    QMdiArea area;
    auto *about = new FrmAbout(QIcon(), nullptr, empty.path());
    area.addSubWindow(about);
    EXPECT_EQ(about->findChild<QPushButton *>("cmdLicences"), nullptr);
}

TEST(FrmAbout, DriftsOnItsTimerAndClosesOnItsButton)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QPointer<FrmAbout> about = new FrmAbout(QIcon());
    about->setScreenSize([] { return QSize(15360, 11520); });
    area.addSubWindow(about);
    about->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return about->motion().left >= 400; }, 3000));
    EXPECT_EQ(about->pos(), twipsPoint(about->motion().left, about->motion().top));
    QTest::mouseClick(about->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(!about || about->isClosing());
}

} // namespace

#include "test_about.moc"
