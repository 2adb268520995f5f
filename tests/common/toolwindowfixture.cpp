#include "tests/common/toolwindowfixture.h"

#include "forms/childwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace testing_support {

std::string controlName(const ::testing::TestParamInfo<ControlRow> &info)
{
    QString name = QString::fromUtf8(info.param.name);
    name.replace('(', '_').remove(')').replace(QStringLiteral("é"), QStringLiteral("e"));
    return name.toStdString();
}

ToolWindowFixture::ToolWindowFixture(QString actionName, QString windowName, Opening opening)
    : m_actionName(std::move(actionName))
    , m_windowName(std::move(windowName))
    , m_opening(opening)
{}

void ToolWindowFixture::SetUp()
{
    MainWindowFixture::SetUp();
    if (m_opening == Opening::InSetUp)
        ASSERT_NO_FATAL_FAILURE(open());
}

void ToolWindowFixture::open()
{
    window = openFromMenu(m_actionName, m_windowName);
    ASSERT_NE(window, nullptr) << m_windowName.toStdString();
}

QLineEdit *ToolWindowFixture::lineEdit(const QString &name) const
{
    return window->findChild<QLineEdit *>(name);
}

void ToolWindowFixture::erase(QLineEdit *field)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
}

void ToolWindowFixture::expectFocusOnActivation(QWidget *control) const
{
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_TRUE(waitForFocus(control))
        << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
}

void ToolWindowFixture::expectOnlyNumbersShown(const std::vector<QLineEdit *> &fields,
                                               const std::vector<QLineEdit *> &results,
                                               std::initializer_list<const char *> texts)
{
    const QRegularExpression number(QStringLiteral("^([ -](0|[1-9][0-9]*)(\\.[0-9]{1,2})?)?$"));
    for (const char *text : texts) {
        for (int i = 0; i < int(fields.size()); ++i) {
            erase(fields[i]);
            QTest::keyClicks(fields[i], QString::fromUtf8(text));
            for (const QLineEdit *result : results) {
                EXPECT_TRUE(number.match(result->text()).hasMatch())
                    << "field " << i << " typed " << text << " shows "
                    << result->text().toStdString();
            }
        }
    }
}

ChildWindow *ToolWindowFixture::explanationWindow(Window which) const
{
    return main->explanations().window(which);
}

QString ToolWindowFixture::explanationText(Window which) const
{
    ChildWindow *shown = explanationWindow(which);
    const char *name = which == Window::InfoJ ? "lblInfoJ" : "lblInfo";
    auto *label = shown ? shown->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : QString();
}

void ToolWindowFixture::expectExplanation(const Explanation &shown, Window which) const
{
    ChildWindow *explanation = explanationWindow(which);
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->windowTitle(), shown.title);
    EXPECT_EQ(explanationText(which), shown.text());
}

} // namespace testing_support
