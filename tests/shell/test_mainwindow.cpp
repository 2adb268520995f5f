#include "app/application.h"
#include "app/tools.h"
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "shell/frmabout.h"
#include "shell/mdiform1.h"
#include "tests/common/guihelpers.h"
#include "tests/common/sharedrows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using testing_support::showActive;
using Window = ExplanationWindows::Window;

namespace {

// The program's tools as the main window is given them, in menu order.
std::vector<ToolDescriptor> toolsInMenuOrder()
{
    std::vector<ToolDescriptor> tools = programTools();
    std::stable_sort(tools.begin(), tools.end(),
                     [](const auto &a, const auto &b) { return a.menuPlace < b.menuPlace; });
    return tools;
}

const std::vector<ToolDescriptor> MenuTools = toolsInMenuOrder();

QStringList windowNames(const std::vector<ToolDescriptor> &tools)
{
    QStringList names;
    for (const ToolDescriptor &tool : tools)
        names.append(tool.windowName);
    return names;
}

const QStringList ToolWindows = windowNames(MenuTools);

QStringList closingOrder()
{
    std::vector<ToolDescriptor> tools = MenuTools;
    std::stable_sort(tools.begin(), tools.end(),
                     [](const auto &a, const auto &b) { return a.closingRank < b.closingRank; });
    return windowNames(tools);
}

const QString &firstTool = MenuTools.front().windowName;
const QString &firstCommand = MenuTools.front().actionName;
const QString &secondCommand = MenuTools.at(1).actionName;

// A stand-in tool that records its closing, and may refuse to close or re-open the
// explanation window on its way out, as the test of memory does.
class FakeTool : public ChildWindow
{
public:
    FakeTool(const QString &name, QStringList &log, ExplanationWindows &explanations)
        : ChildWindow(name, name)
        , m_log(log)
        , m_explanations(explanations)
    {
        setClientSizeTwips(3000, 2000);
        moveTwips(1500, 480);
        explanations.write(Window::Info, {name, {QStringLiteral("consignes de ") + name}});
    }
    bool refuse = false;
    bool reopensInfo = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuse) {
            m_log.append(objectName() + QStringLiteral(" refuse"));
            event->ignore();
            return;
        }
        ChildWindow::closeEvent(event);
    }
    void closing() override
    {
        m_log.append(objectName());
        if (reopensInfo)
            m_explanations.show(Window::Info);
    }

private:
    QStringList &m_log;
    ExplanationWindows &m_explanations;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tools come in the reverse of their menu order, so that neither the menu nor the
        // closing order can come from the order they are given in.
        std::vector<ToolDescriptor> fakes(MenuTools.rbegin(), MenuTools.rend());
        for (ToolDescriptor &fake : fakes) {
            fake.factory = [this, name = fake.windowName](ExplanationWindows &explanations) {
                auto *tool = new FakeTool(name, log, explanations);
                tools[name] = tool;
                return tool;
            };
        }
        main = std::make_unique<MDIForm1>(std::move(fakes));
        main->setTerminate([this] { ++terminated; });
    }

    QAction *action(const QString &name) { return main->findChild<QAction *>(name); }

    void openAllTools();

    // Answers the next modal message box by clicking the button with the given role.
    void answerMessageBox(QMessageBox::StandardButton answer, QMessageBox **seen = nullptr)
    {
        QTimer::singleShot(0, main.get(), [answer, seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (seen)
                *seen = box;
            boxText = box->text();
            boxTitle = box->windowTitle();
            boxIcon = box->icon();
            boxButtons.clear();
            for (QAbstractButton *b : box->buttons())
                boxButtons.append(b->text());
            boxDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            box->button(answer)->click();
        });
    }

    std::unique_ptr<MDIForm1> main;
    QStringList log;
    QMap<QString, QPointer<FakeTool>> tools;
    int terminated = 0;

    static inline QString boxText, boxTitle, boxDefault;
    static inline QStringList boxButtons;
    static inline QMessageBox::Icon boxIcon = QMessageBox::Information;
};

TEST_F(MainWindowTest, TitleBackgroundAndMaximisedStart)
{
    EXPECT_EQ(main->windowTitle(), "Norvane pour Windows 3.1");
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main->mdiArea()->background().color(), QColor(255, 192, 128));
    EXPECT_FALSE(main->windowIcon().isNull());
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsInOrderWithoutShortcuts)
{
    // "&Edition" between the two has the one command with a shortcut; its own test checks it.
    const QList<QAction *> menus = main->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Choisir");
    EXPECT_EQ(menus[0]->menu()->objectName(), "mnuChoisir");
    EXPECT_EQ(menus[1]->menu()->objectName(), "mnuEdition");
    EXPECT_EQ(menus[2]->text(), "&?");
    EXPECT_EQ(menus[2]->menu()->objectName(), "mnuQuoi");

    QStringList choose, names;
    for (QAction *a : menus[0]->menu()->actions()) {
        choose.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        names.append(a->objectName());
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
    QStringList tools, toolNames;
    for (const ToolDescriptor &tool : MenuTools) {
        tools.append(tool.caption);
        toolNames.append(tool.actionName);
    }
    EXPECT_EQ(choose, tools + QStringList({"-", "&Quitter"}));
    EXPECT_EQ(names, toolNames + QStringList({"mnukiki", "mnuQuiter"}));
    QStringList what;
    for (QAction *a : menus[2]->menu()->actions()) {
        what.append(a->objectName() + QLatin1Char('=') + a->text());
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
    EXPECT_EQ(what, QStringList({"mnuAide=&Aide", "mnuVerifier=&Vérifier les calculs",
                                 "mnuAbout=A &propos de ..."}));
}

TEST_F(MainWindowTest, SeparatorCannotBeChosen)
{
    QAction *separator = action("mnukiki");
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    QMenu *menu = main->findChild<QMenu *>("mnuChoisir");
    ASSERT_TRUE(showActive(main.get()));
    menu->popup(QPoint(0, 0));
    menu->setActiveAction(separator);
    EXPECT_NE(menu->activeAction(), separator);
    menu->close();
}

// The classic style draws the child windows' title bars; each paint of one draws its buttons.
// Those must be the same icons every time: a new icon at each paint puts new pixmaps in the
// application's pixmap cache under keys never asked again, and the program grows with use.
TEST(ProgramStyle, IsTheClassicOneWithTitleBarButtonsMadeOnce)
{
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), "windows");
    for (const QStyle::StandardPixmap button :
         {QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton}) {
        const QIcon first = style->standardIcon(button);
        EXPECT_FALSE(first.isNull()) << button;
        EXPECT_EQ(style->standardIcon(button).cacheKey(), first.cacheKey()) << button;
    }
}

TEST(MainWindowRegistry, ToolCommandIsGreyedUntilItsToolHasAWindow)
{
    ToolDescriptor tool = MenuTools.front();
    tool.factory = nullptr;
    MDIForm1 main({tool});
    QAction *command = main.findChild<QAction *>(tool.actionName);
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
    main.registerTool(tool.windowName, [name = tool.windowName](ExplanationWindows &) {
        return new ChildWindow(name, name);
    });
    EXPECT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_NE(main.openToolWindow(tool.windowName), nullptr);
}

// The program's own tools, as the users find them in "&Choisir" and as FermerOutils closes
// them, each where its own row puts it.
class ProgramToolPlaces : public ::testing::TestWithParam<menurows::MenuRow>
{};

QStringList menuCommands(const MDIForm1 &window)
{
    QStringList menu;
    for (QAction *a : window.findChild<QMenu *>("mnuChoisir")->actions()) {
        if (!a->isSeparator() && a->objectName() != QLatin1String("mnuQuiter"))
            menu.append(a->objectName() + QLatin1Char('=') + a->text());
    }
    return menu;
}

TEST_P(ProgramToolPlaces, MenuAndClosingOrderAreThoseTheUsersKnow)
{
    const menurows::MenuRow &row = GetParam();
    const auto window = createMainWindow();
    const QStringList menu = menuCommands(*window);
    ASSERT_LT(row.menuPosition, menu.size());
    EXPECT_EQ(menu.at(row.menuPosition), QString::fromUtf8(row.command));
    EXPECT_EQ(ToolWindows.at(row.menuPosition), QString::fromUtf8(row.tool.window));
    ASSERT_LT(row.closingPosition, closingOrder().size());
    EXPECT_EQ(closingOrder().at(row.closingPosition), QString::fromUtf8(row.tool.window));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ProgramToolPlaces,
                         ::testing::ValuesIn(toolrows::Table<menurows::MenuRow>::rows()),
                         [](const auto &info) { return std::string(info.param.tool.window); });

// No command in the menu that no tool's row places.
TEST(ProgramTools, EveryCommandIsPlacedByItsToolsRow)
{
    const auto window = createMainWindow();
    EXPECT_EQ(size_t(menuCommands(*window).size()),
              toolrows::Table<menurows::MenuRow>::rows().size());
    EXPECT_EQ(size_t(ToolWindows.size()), toolrows::Table<menurows::MenuRow>::rows().size());
}

// Every tool gives its rows to every table of the shared suites, or says why the table's suite
// does not apply to it; and no rows come from a tool the program does not have.
TEST(ProgramTools, EveryToolHasRowsInEverySharedTable)
{
    for (const QString &tool : ToolWindows) {
        const QStringList owed = toolrows::owedBy(tool);
        EXPECT_TRUE(owed.isEmpty()) << tool.toStdString() << " owes the shared suites:\n  "
                                    << owed.join("\n  ").toStdString();
    }
    for (const toolrows::Answers &table : toolrows::answersByTable()) {
        QStringList answering = table.giving;
        for (const auto &[tool, reason] : table.notApplying)
            answering.append(tool);
        for (const QString &tool : std::as_const(answering))
            EXPECT_TRUE(ToolWindows.contains(tool))
                << table.table << " has rows from " << tool.toStdString() << ", no tool";
    }
}

// Each command opens the window its tool makes, under the name the registry gives it.
TEST(ProgramTools, EachCommandOpensItsOwnWindow)
{
    const auto window = createMainWindow();
    for (const ToolDescriptor &tool : MenuTools) {
        window->findChild<QAction *>(tool.actionName)->trigger();
        ChildWindow *open = window->openToolWindow(tool.windowName);
        ASSERT_NE(open, nullptr) << tool.windowName.toStdString();
        EXPECT_EQ(open->objectName(), tool.windowName);
    }
}

TEST_F(MainWindowTest, ToolCommandReopensTheToolFresh)
{
    action(firstCommand)->trigger();
    QPointer<FakeTool> first = tools[firstTool];
    ASSERT_TRUE(first);
    main->explanations().write(Window::Info, {"autre", {"texte"}});
    action(firstCommand)->trigger();
    EXPECT_TRUE(!first || first->isClosing());
    FakeTool *second = tools[firstTool];
    EXPECT_NE(second, first.data());
    EXPECT_EQ(main->openToolWindow(firstTool), second);
    EXPECT_EQ(main->findChild<ChildWindow *>(firstTool), second);
    EXPECT_EQ(main->explanations().window(Window::Info)->windowTitle(), firstTool);
    EXPECT_EQ(log, QStringList({firstTool}));
}

TEST_F(MainWindowTest, ToolsKeepTheirOwnPlaceWhetherTheFrameIsShownOrNot)
{
    action(firstCommand)->trigger();
    ASSERT_TRUE(showActive(main.get()));
    EXPECT_EQ(tools[firstTool]->pos(), twipsPoint(1500, 480));
    action(secondCommand)->trigger();
    EXPECT_EQ(tools[MenuTools.at(1).windowName]->pos(), twipsPoint(1500, 480));
}

TEST_F(MainWindowTest, AtMostOneToolAfterMenuCommands)
{
    for (const ToolDescriptor &tool : MenuTools) {
        action(tool.actionName)->trigger();
        int open = 0;
        for (const QString &name : ToolWindows)
            open += main->openToolWindow(name) != nullptr;
        EXPECT_EQ(open, 1) << tool.actionName.toStdString();
        EXPECT_NE(main->openToolWindow(tool.windowName), nullptr) << tool.actionName.toStdString();
    }
}

// Tools that refuse to close while they are being opened let all seven be open at once.
void MainWindowTest::openAllTools()
{
    for (const QString &name : ToolWindows) {
        main->openTool(name);
        ASSERT_TRUE(tools[name]);
        tools[name]->refuse = true;
    }
    for (const QString &name : ToolWindows)
        tools[name]->refuse = false;
    log.clear();
}

TEST_F(MainWindowTest, FermerOutilsClosesInItsOrderAndLeavesTheRest)
{
    openAllTools();
    main->showAbout();
    main->explanations().write(Window::InfoJ, {"J", {"j"}});
    main->FermerOutils();
    EXPECT_EQ(log, closingOrder());
    for (const QString &name : ToolWindows)
        EXPECT_EQ(main->openToolWindow(name), nullptr) << name.toStdString();
    EXPECT_TRUE(main->explanations().isOpen(Window::Info));
    EXPECT_TRUE(main->explanations().isOpen(Window::InfoJ));
    EXPECT_NE(main->findChild<FrmAbout *>("frmAbout"), nullptr);
}

TEST_F(MainWindowTest, FermerOutilsGoesOnPastAWindowThatFailsToClose)
{
    openAllTools();
    const QStringList order = closingOrder();
    tools[order[1]]->refuse = true;
    // A closing that takes another tool with it: that one is skipped, not closed twice.
    QObject::connect(tools[order[0]].data(), &ChildWindow::closed, tools[order[2]].data(),
                     &QWidget::close);
    main->FermerOutils();
    QStringList expected = order;
    expected.swapItemsAt(1, 2);
    expected[2] += QStringLiteral(" refuse");
    EXPECT_EQ(log, expected);
    EXPECT_NE(main->openToolWindow(order[1]), nullptr);
    EXPECT_EQ(main->openToolWindow(order[2]), nullptr);
}

TEST_F(MainWindowTest, QuitCancelLeavesEverythingAsItWas)
{
    action(firstCommand)->trigger();
    main->explanations().write(Window::Info, {"titre", {"texte"}});
    answerMessageBox(QMessageBox::Cancel);
    action("mnuQuiter")->trigger();
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(boxText, "Voulez-vous vraiment quitter ?");
    EXPECT_EQ(boxTitle, "Confirmation");
    EXPECT_EQ(boxIcon, QMessageBox::NoIcon);
    EXPECT_THAT(boxButtons, ::testing::UnorderedElementsAre("OK", "Annuler"));
    EXPECT_EQ(boxDefault, "OK");
    EXPECT_NE(main->openToolWindow(firstTool), nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(main->explanations().window(Window::Info)->windowTitle(), "titre");
}

TEST_F(MainWindowTest, QuitOkEndsAtOnceWithoutClosingBehaviour)
{
    action(firstCommand)->trigger();
    answerMessageBox(QMessageBox::Ok);
    action("mnuQuiter")->trigger();
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesEveryChildWithItsBehaviour)
{
    ASSERT_TRUE(showActive(main.get()));
    // The tool re-opens the explanation window on its way out, as the test of memory does.
    action(firstCommand)->trigger();
    tools[firstTool]->reopensInfo = true;
    main->showAbout();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(log, QStringList({firstTool}));
    EXPECT_FALSE(main->explanations().isOpen(Window::Info));
    EXPECT_EQ(main->findChild<FrmAbout *>("frmAbout"), nullptr);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsEvenWhenAToolRefuses)
{
    action(firstCommand)->trigger();
    tools[firstTool]->refuse = true;
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, AboutBoxSurvivesToolsAndIsBroughtBackNotRestarted)
{
    ASSERT_TRUE(showActive(main.get()));
    main->showHelp();
    main->showAbout();
    auto *about = main->findChild<FrmAbout *>("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->pos(), twipsPoint(300, 300));
    about->step();
    about->step();
    const AboutMotion moved = about->motion();
    action(firstCommand)->trigger();
    action("mnuAbout")->trigger();
    EXPECT_EQ(main->findChildren<FrmAbout *>("frmAbout").size(), 1);
    EXPECT_EQ(main->findChild<FrmAbout *>("frmAbout"), about);
    EXPECT_EQ(about->motion().left, moved.left);
    EXPECT_FALSE(about->isClosing());
}

TEST_F(MainWindowTest, HelpWindowSurvivesToolChanges)
{
    action("mnuAide")->trigger();
    ChildWindow *help = main->findChild<ChildWindow *>("frmAide");
    ASSERT_NE(help, nullptr);
    action(firstCommand)->trigger();
    action(secondCommand)->trigger();
    EXPECT_FALSE(help->isClosing());
    EXPECT_FALSE(help->isHidden());
}

} // namespace
