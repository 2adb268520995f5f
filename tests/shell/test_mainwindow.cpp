#include "explain/explanationwindows.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/mdiform1.h"
#include "shell/twips.h"
#include "tests/common/gui_test.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using testing_support::showActive;
using Window = ExplanationWindows::Window;

namespace {

const QStringList ToolWindows = {"frmPoids",  "frmConv", "frmClear",  "frmDepend",
                                 "frmDopage", "frmMMSE", "frmRuffier"};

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
        main = std::make_unique<MDIForm1>();
        main->setTerminate([this] { ++terminated; });
        for (const QString &name : ToolWindows) {
            main->registerTool(name, [this, name](ExplanationWindows &explanations) {
                auto *tool = new FakeTool(name, log, explanations);
                tools[name] = tool;
                return tool;
            });
        }
    }

    QAction *action(const QString &name) { return main->findChild<QAction *>(name); }

    void openAllTools();

    // Answers the next modal message box by clicking the button with the given role.
    void answerMessageBox(QMessageBox::StandardButton answer, QMessageBox **seen = nullptr)
    {
        QTimer::singleShot(0, [answer, seen] {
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
    const QList<QAction *> menus = main->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Choisir");
    EXPECT_EQ(menus[0]->menu()->objectName(), "mnuChoisir");
    EXPECT_EQ(menus[1]->text(), "&?");
    EXPECT_EQ(menus[1]->menu()->objectName(), "mnuQuoi");

    QStringList choose, names;
    for (QAction *a : menus[0]->menu()->actions()) {
        choose.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        names.append(a->objectName());
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
    EXPECT_EQ(choose, QStringList({"&Poids", "&Conversions", "C&learance de créatinine",
                                   "&Dépendance à la nicotine", "&Médicaments et dopage",
                                   "Mini Mental &Status Evaluation", "Epreuve de &Ruffier", "-",
                                   "&Quitter"}));
    EXPECT_EQ(names, QStringList({"mnuPoids", "mnuConversions", "MnuClearance", "mnuDépendance",
                                  "mnuDopage", "mnuMMS", "mnuRuffier", "mnukiki", "mnuQuiter"}));
    QStringList what;
    for (QAction *a : menus[1]->menu()->actions())
        what.append(a->objectName() + QLatin1Char('=') + a->text());
    EXPECT_EQ(what, QStringList({"mnuAide=&Aide", "mnuAbout=A &propos de ..."}));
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

TEST(MainWindowRegistry, ToolCommandIsDisabledUntilItsToolIsRegistered)
{
    MDIForm1 main;
    QAction *poids = main.findChild<QAction *>("mnuPoids");
    EXPECT_FALSE(poids->isEnabled());
    main.registerTool("frmPoids",
                      [](ExplanationWindows &) { return new ChildWindow("frmPoids", "Poids"); });
    EXPECT_TRUE(poids->isEnabled());
    poids->trigger();
    EXPECT_NE(main.openToolWindow("frmPoids"), nullptr);
}

TEST_F(MainWindowTest, ToolCommandReopensTheToolFresh)
{
    action("mnuPoids")->trigger();
    QPointer<FakeTool> first = tools["frmPoids"];
    ASSERT_TRUE(first);
    main->explanations().write(Window::Info, {"autre", {"texte"}});
    action("mnuPoids")->trigger();
    EXPECT_TRUE(!first || first->isClosing());
    FakeTool *second = tools["frmPoids"];
    EXPECT_NE(second, first.data());
    EXPECT_EQ(main->openToolWindow("frmPoids"), second);
    EXPECT_EQ(main->findChild<ChildWindow *>("frmPoids"), second);
    EXPECT_EQ(main->explanations().window(Window::Info)->windowTitle(), "frmPoids");
    EXPECT_EQ(log, QStringList({"frmPoids"}));
}

TEST_F(MainWindowTest, ToolsKeepTheirOwnPlaceWhetherTheFrameIsShownOrNot)
{
    action("mnuPoids")->trigger();
    ASSERT_TRUE(showActive(main.get()));
    EXPECT_EQ(tools["frmPoids"]->pos(), twipsPoint(1500, 480));
    action("mnuConversions")->trigger();
    EXPECT_EQ(tools["frmConv"]->pos(), twipsPoint(1500, 480));
}

TEST_F(MainWindowTest, AtMostOneToolAfterMenuCommands)
{
    for (const char *menu : {"mnuPoids", "mnuConversions", "MnuClearance", "mnuDépendance",
                             "mnuDopage", "mnuMMS", "mnuRuffier"}) {
        action(QString::fromUtf8(menu))->trigger();
        int open = 0;
        for (const QString &name : ToolWindows)
            open += main->openToolWindow(name) != nullptr;
        EXPECT_EQ(open, 1) << menu;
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
    EXPECT_EQ(log, QStringList({"frmDepend", "frmClear", "frmConv", "frmDopage", "frmMMSE",
                                "frmPoids", "frmRuffier"}));
    for (const QString &name : ToolWindows)
        EXPECT_EQ(main->openToolWindow(name), nullptr) << name.toStdString();
    EXPECT_TRUE(main->explanations().isOpen(Window::Info));
    EXPECT_TRUE(main->explanations().isOpen(Window::InfoJ));
    EXPECT_NE(main->findChild<FrmAbout *>("frmAbout"), nullptr);
}

TEST_F(MainWindowTest, FermerOutilsGoesOnPastAWindowThatFailsToClose)
{
    openAllTools();
    tools["frmClear"]->refuse = true;
    // A closing that takes another tool with it: that one is skipped, not closed twice.
    QObject::connect(tools["frmDepend"].data(), &ChildWindow::closed, tools["frmConv"].data(),
                     &QWidget::close);
    main->FermerOutils();
    EXPECT_EQ(log, QStringList({"frmDepend", "frmConv", "frmClear refuse", "frmDopage", "frmMMSE",
                                "frmPoids", "frmRuffier"}));
    EXPECT_NE(main->openToolWindow("frmClear"), nullptr);
    EXPECT_EQ(main->openToolWindow("frmConv"), nullptr);
}

TEST_F(MainWindowTest, QuitCancelLeavesEverythingAsItWas)
{
    action("mnuPoids")->trigger();
    main->explanations().write(Window::Info, {"titre", {"texte"}});
    answerMessageBox(QMessageBox::Cancel);
    action("mnuQuiter")->trigger();
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(boxText, "Voulez-vous vraiment quitter ?");
    EXPECT_EQ(boxTitle, "Confirmation");
    EXPECT_EQ(boxIcon, QMessageBox::NoIcon);
    EXPECT_THAT(boxButtons, ::testing::UnorderedElementsAre("OK", "Annuler"));
    EXPECT_EQ(boxDefault, "OK");
    EXPECT_NE(main->openToolWindow("frmPoids"), nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(main->explanations().window(Window::Info)->windowTitle(), "titre");
}

TEST_F(MainWindowTest, QuitOkEndsAtOnceWithoutClosingBehaviour)
{
    action("mnuPoids")->trigger();
    answerMessageBox(QMessageBox::Ok);
    action("mnuQuiter")->trigger();
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesEveryChildWithItsBehaviour)
{
    ASSERT_TRUE(showActive(main.get()));
    action("mnuMMS")->trigger();
    tools["frmMMSE"]->reopensInfo = true;
    main->showAbout();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(log, QStringList({"frmMMSE"}));
    EXPECT_FALSE(main->explanations().isOpen(Window::Info));
    EXPECT_EQ(main->findChild<FrmAbout *>("frmAbout"), nullptr);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsEvenWhenAToolRefuses)
{
    action("mnuPoids")->trigger();
    tools["frmPoids"]->refuse = true;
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
    action("mnuPoids")->trigger();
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
    action("mnuPoids")->trigger();
    action("MnuClearance")->trigger();
    EXPECT_FALSE(help->isClosing());
    EXPECT_FALSE(help->isHidden());
}

} // namespace
