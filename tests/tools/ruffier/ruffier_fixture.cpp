#include "tests/tools/ruffier/ruffier_fixture.h"

#include "forms/childwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ruffier_test {

RuffierFixture::RuffierFixture()
    : ToolWindowFixture("mnuRuffier", "frmRuffier", Opening::ByTheTest)
{}

void RuffierFixture::openWindow(std::chrono::milliseconds period, RuffierGuide::Times guide)
{
    main->registerTool(QStringLiteral("frmRuffier"), [this, period, guide](ExplanationWindows &e) {
        MetronomeSetup setup;
        setup.soundCard = std::make_unique<FakeOutput>(log, QStringLiteral("card"));
        setup.speaker = std::make_unique<FakeOutput>(log, QStringLiteral("speaker"));
        setup.period = period;
        setup.guide = guide;
        return new FrmRuffier(e, std::move(setup));
    });
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(qobject_cast<FrmRuffier *>(window), nullptr);
    ASSERT_TRUE(testing_support::waitForFocus(text1(0)));
}

QLineEdit *RuffierFixture::text1(int i) const
{
    return window->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i));
}

QLineEdit *RuffierFixture::text2(int i) const
{
    return window->findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(i));
}

QPushButton *RuffierFixture::command1() const
{
    return window->findChild<QPushButton *>(QStringLiteral("Command1"));
}

QRadioButton *RuffierFixture::option(int i) const
{
    return window->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(i));
}

const Metronome &RuffierFixture::metronome() const
{
    return qobject_cast<FrmRuffier *>(window)->metronome();
}

const RuffierGuide &RuffierFixture::guide() const
{
    return qobject_cast<FrmRuffier *>(window)->guide();
}

QPushButton *RuffierFixture::guideButton() const
{
    return window->findChild<QPushButton *>(QStringLiteral("cmdGuide"));
}

QString RuffierFixture::caption() const
{
    return command1()->text();
}

void RuffierFixture::computeWith(const QString &p0, const QString &p1, const QString &p2)
{
    const QString counts[3] = {p0, p1, p2};
    for (int i = 0; i < 3; ++i) {
        text1(i)->clear();
        testing_support::typeText(text1(i), counts[i]);
    }
    text1(2)->setFocus();
    ASSERT_TRUE(testing_support::waitForFocus(text1(2)));
    QTest::keyClick(text1(2), Qt::Key_Return);
}

bool RuffierFixture::waitForIdle(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return !metronome().isRunning(); }, timeoutMs);
}

} // namespace ruffier_test
