#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/printers.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>

#include <gtest/gtest.h>

using Window = ExplanationWindows::Window;

namespace {

const QString Initial = QStringLiteral(
    "(Cliquez sur les boutons '?' pour obtenir des informations sur chaque indice ...)");

class ExplanationWindowsTest : public ::testing::Test
{
protected:
    ExplanationWindowsTest()
        : explanations(&area)
    {
        area.resize(1000, 700);
        area.show();
    }

    QLabel *label(Window w, const char *name)
    {
        return explanations.window(w)->findChild<QLabel *>(name);
    }

    QMdiArea area;
    ExplanationWindows explanations;
};

struct InitialLook
{
    const char *name;
    Window window;
    const char *title;
    QColor background;
    QRect geometry;
    const char *label;
    QRect labelGeometry;
    QString text;
};

class InitialWindows : public ExplanationWindowsTest,
                       public ::testing::WithParamInterface<InitialLook>
{};

TEST_P(InitialWindows, CreatedOnFirstShowWithTheirLook)
{
    const InitialLook &l = GetParam();
    EXPECT_FALSE(explanations.isOpen(l.window));
    explanations.show(l.window);
    ChildWindow *w = explanations.window(l.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), l.name);
    EXPECT_EQ(w->windowTitle(), l.title);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), twipsPoint(l.geometry.x(), l.geometry.y()));
    EXPECT_EQ(w->size(), twipsSize(l.geometry.width(), l.geometry.height()));
    EXPECT_EQ(w->client()->palette().color(QPalette::Window), l.background);
    QLabel *text = label(l.window, l.label);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), l.text);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_TRUE(text->wordWrap());
    EXPECT_FALSE(text->autoFillBackground());
    EXPECT_EQ(text->pos(), twipsPoint(l.labelGeometry.x(), l.labelGeometry.y()));
    EXPECT_EQ(text->width(), twips(l.labelGeometry.width()));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
}

INSTANTIATE_TEST_SUITE_P(
    ThreeWindows, InitialWindows,
    ::testing::Values(InitialLook{"frmInfo", Window::Info, "?", QColor(255, 255, 192),
                                  QRect(7140, 1125, 4000, 5000), "lblInfo",
                                  QRect(120, 120, 3735, 390), Initial},
                      InitialLook{"frmInfo2", Window::Info2, "? 2", QColor(255, 255, 192),
                                  QRect(9000, 825, 2775, 5595), "lblInfo",
                                  QRect(120, 240, 2415, 990), Initial},
                      InitialLook{"InfoJ",
                                  Window::InfoJ,
                                  "Justification thérapeutique",
                                  QColor(192, 255, 255),
                                  QRect(240, 3765, 6530, 3435),
                                  "lblInfoJ",
                                  QRect(120, 120, 6435, 3255),
                                  {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExplanationWindowsTest, WriteSetsTitleAndJoinedLinesAtOnce)
{
    explanations.write(Window::Info, {"     POIDS ET OBESITES", {" une ", "", "trois"}});
    EXPECT_EQ(explanations.window(Window::Info)->windowTitle(), "     POIDS ET OBESITES");
    EXPECT_EQ(label(Window::Info, "lblInfo")->text(), " une \n\ntrois");
}

TEST_F(ExplanationWindowsTest, FirstEmptyLineGivesALeadingBlankLine)
{
    explanations.write(Window::Info, {"t", {"", "texte"}});
    EXPECT_EQ(label(Window::Info, "lblInfo")->text(), "\ntexte");
}

TEST_F(ExplanationWindowsTest, InfoLabelGrowsDownwardsAndInfoJKeepsItsSize)
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many.append(QStringLiteral("ligne %1").arg(i));
    explanations.write(Window::Info, {"t", many});
    QLabel *info = label(Window::Info, "lblInfo");
    EXPECT_EQ(info->width(), twips(3735));
    EXPECT_GT(info->height(), twips(390) * 5);
    explanations.write(Window::InfoJ, {"t", many});
    EXPECT_EQ(label(Window::InfoJ, "lblInfoJ")->size(), twipsSize(6435, 3255));
    EXPECT_EQ(explanations.window(Window::Info)->size(), twipsSize(4000, 5000))
        << "the text is cut, the window does not grow";
}

TEST_F(ExplanationWindowsTest, ClosedWindowComesBackAtItsInitialPlaceAndText)
{
    explanations.write(Window::Info, {"titre", {"texte"}});
    QPointer<ChildWindow> first = explanations.window(Window::Info);
    first->move(10, 10);
    first->close();
    EXPECT_FALSE(explanations.isOpen(Window::Info));
    explanations.show(Window::Info);
    ChildWindow *again = explanations.window(Window::Info);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first.data());
    EXPECT_EQ(again->pos(), twipsPoint(7140, 1125));
    EXPECT_EQ(again->windowTitle(), "?");
    EXPECT_EQ(label(Window::Info, "lblInfo")->text(), Initial);
}

TEST_F(ExplanationWindowsTest, SetTitleAloneCreatesTheWindowWithItsInitialText)
{
    explanations.setTitle(Window::Info2, "     MMSE");
    EXPECT_EQ(explanations.window(Window::Info2)->windowTitle(), "     MMSE");
    EXPECT_EQ(label(Window::Info2, "lblInfo")->text(), Initial);
}

TEST_F(ExplanationWindowsTest, WritingAgainKeepsOneWindow)
{
    explanations.write(Window::InfoJ, {"J", {"a"}});
    explanations.write(Window::InfoJ, {"J", {"a"}});
    EXPECT_EQ(area.findChildren<ChildWindow *>("InfoJ").size(), 1);
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(ExplanationWindowsTest, CloseOfAWindowThatIsNotOpenDoesNothing)
{
    explanations.close(Window::Info2);
    EXPECT_FALSE(explanations.isOpen(Window::Info2));
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(ExplanationWindowsTest, TextFromOutsideIsNeverMarkup)
{
    explanations.write(Window::InfoJ, {"J", {"<b>gras</b>"}});
    QLabel *text = label(Window::InfoJ, "lblInfoJ");
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), "<b>gras</b>");
}

} // namespace
