#include "shell/mdiform1.h"

#include "explain/explanationwindows.h"
#include "forms/accessibility.h"
#include "forms/childwindow.h"
#include "forms/programstyle.h"
#include "forms/twips.h"
#include "shell/frmabout.h"
#include "shell/frmaide.h"
#include "shell/frmverifier.h"
#include "shell/mainlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QWindow>

#include <algorithm>

namespace {

bool isOpen(const QPointer<ChildWindow> &window)
{
    return window && !window->isClosing();
}

} // namespace

MDIForm1::MDIForm1(std::vector<ToolDescriptor> tools, QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
    , m_explanations(new ExplanationWindows(m_area))
    , m_terminate([] { QCoreApplication::exit(0); })
    , m_today([] { return QDate::currentDate(); })
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Norvane pour Windows 3.1"));
    setWindowIcon(applicationIcon());
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(QColor(255, 192, 128));
    // A frame smaller than a tool still lets every part of it be reached.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);

    for (ToolDescriptor &descriptor : tools)
        m_tools.push_back(Tool{std::move(descriptor), nullptr, {}});
    std::stable_sort(m_tools.begin(), m_tools.end(), [](const Tool &a, const Tool &b) {
        return a.descriptor.closingRank < b.descriptor.closingRank;
    });
    buildMenus();
    buildKeys();

    setGeometry(QRect(twipsPoint(mainlayout::RestoredPlace), twipsSize(mainlayout::RestoredSize)));
    setWindowState(Qt::WindowMaximized);
}

MDIForm1::~MDIForm1()
{
    // The child windows go after this window's own members, and the area reports each going:
    // nothing of it may reach a window that is half destroyed.
    m_area->disconnect(this);
    for (const Tool &t : m_tools) {
        if (t.open)
            t.open->disconnect(this);
    }
}

std::vector<MDIForm1::Tool *> MDIForm1::toolsInMenuOrder()
{
    std::vector<Tool *> byPlace;
    for (Tool &t : m_tools)
        byPlace.push_back(&t);
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const Tool *a, const Tool *b) {
        return a->descriptor.menuPlace < b->descriptor.menuPlace;
    });
    return byPlace;
}

void MDIForm1::buildMenus()
{
    QMenu *choose = menuBar()->addMenu(QStringLiteral("&Choisir"));
    choose->setObjectName(QStringLiteral("mnuChoisir"));
    for (Tool *t : toolsInMenuOrder()) {
        t->action = choose->addAction(t->descriptor.caption);
        t->action->setObjectName(t->descriptor.actionName);
        t->action->setEnabled(bool(t->descriptor.factory));
        const QString window = t->descriptor.windowName;
        connect(t->action, &QAction::triggered, this, [this, window] { openTool(window); });
        m_toolHelp.append({t->descriptor.help, t->descriptor.summaryHelp, t->descriptor.dataFile,
                           t->descriptor.dataFileHelp});
    }
    QAction *separator = choose->addSeparator();
    separator->setObjectName(QStringLiteral("mnukiki"));
    QAction *quit = choose->addAction(QStringLiteral("&Quitter"));
    quit->setObjectName(QStringLiteral("mnuQuiter"));
    connect(quit, &QAction::triggered, this, &MDIForm1::quitWithConfirmation);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edition"));
    edit->setObjectName(QStringLiteral("mnuEdition"));
    m_copyAction = edit->addAction(QStringLiteral("&Copier le compte rendu"));
    m_copyAction->setObjectName(QStringLiteral("mnuCopier"));
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyAction->setEnabled(false);
    connect(m_copyAction, &QAction::triggered, this, &MDIForm1::copySummary);
    // The command follows whichever window is active and what that window can report.
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::updateCopyAction);

    QMenu *what = menuBar()->addMenu(QStringLiteral("&?"));
    what->setObjectName(QStringLiteral("mnuQuoi"));
    QAction *help = what->addAction(QStringLiteral("&Aide"));
    help->setObjectName(QStringLiteral("mnuAide"));
    connect(help, &QAction::triggered, this, &MDIForm1::showHelp);
    QAction *check = what->addAction(QStringLiteral("&Vérifier les calculs"));
    check->setObjectName(QStringLiteral("mnuVerifier"));
    connect(check, &QAction::triggered, this, &MDIForm1::showSelfTest);
    QAction *about = what->addAction(QStringLiteral("A &propos de ..."));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &MDIForm1::showAbout);
}

void MDIForm1::buildKeys()
{
    // F10 opens the first menu, as on the desktops the users know.
    auto *menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("keyMenu"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] {
        const QList<QAction *> menus = menuBar()->actions();
        if (!menus.isEmpty())
            menuBar()->setActiveAction(menus.first());
    });
    addAction(menuKey);

    // Ctrl+F4 closes the active child window. Where the platform's own closing key of a child
    // window is Ctrl+F4 already, a second one would make both ambiguous and neither would work.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey)) {
        auto *closeChild = new QAction(this);
        closeChild->setObjectName(QStringLiteral("keyCloseChild"));
        closeChild->setShortcut(closeKey);
        connect(closeChild, &QAction::triggered, this, [this] {
            if (QMdiSubWindow *active = m_area->activeSubWindow())
                active->close();
        });
        addAction(closeChild);
    }

    connect(m_explanations, &ExplanationWindows::windowClosed, this, &MDIForm1::activateWindowBelow,
            Qt::QueuedConnection);

    // The frame is reported active again only once a menu has closed, after the window its
    // command opened has reported its focus: a screen reader then takes the frame for the focus
    // and no longer follows the keys in the field. The focus is reported again after it.
    // Not while another menu is open: going from one menu to the next passes by the frame too.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (!focused || focused != windowHandle())
            return;
        QMetaObject::invokeMethod(
            this,
            [] {
                if (!QApplication::activePopupWidget())
                    accessibility::reportFocus();
            },
            Qt::QueuedConnection);
    });
}

void MDIForm1::activateWindowBelow()
{
    // When a child window closes, the focus goes to the tool window below it (or to the top
    // window left), never nowhere. Run once the area has settled: a tool opened in place of
    // another is active by then.
    if (!isActiveWindow())
        return;
    QMdiSubWindow *below = nullptr;
    for (const Tool &t : m_tools) {
        if (isOpen(t.open) && t.open->isVisible())
            below = t.open;
    }
    if (!below && m_area->activeSubWindow())
        return;
    if (!below) {
        const QList<QMdiSubWindow *> stack = m_area->subWindowList(QMdiArea::StackingOrder);
        for (QMdiSubWindow *w : stack) {
            auto *child = qobject_cast<ChildWindow *>(w);
            if (w->isVisible() && !(child && child->isClosing()))
                below = w;
        }
    }
    if (below && below != m_area->activeSubWindow())
        m_area->setActiveSubWindow(below);
}

MDIForm1::Tool *MDIForm1::tool(const QString &windowName)
{
    for (Tool &t : m_tools) {
        if (t.descriptor.windowName == windowName)
            return &t;
    }
    return nullptr;
}

void MDIForm1::registerTool(const QString &windowName, ToolFactory factory)
{
    Tool *t = tool(windowName);
    Q_ASSERT_X(t, "registerTool", "unknown tool window");
    if (!t)
        return;
    t->action->setEnabled(bool(factory));
    t->descriptor.factory = std::move(factory);
}

ChildWindow *MDIForm1::openToolWindow(const QString &windowName) const
{
    for (const Tool &t : m_tools) {
        if (t.descriptor.windowName == windowName && isOpen(t.open))
            return t.open;
    }
    return nullptr;
}

ChildWindow *MDIForm1::openTool(const QString &windowName)
{
    FermerOutils();
    Tool *t = tool(windowName);
    if (!t || !t->descriptor.factory)
        return nullptr;
    ChildWindow *window = t->descriptor.factory(*m_explanations);
    t->open = window;
    connect(window, &ChildWindow::summaryChanged, this, &MDIForm1::updateCopyAction);
    connect(window, &ChildWindow::closed, this, &MDIForm1::updateCopyAction);
    addChild(window);
    m_area->setActiveSubWindow(window);
    updateCopyAction();
    return window;
}

std::optional<Summary> MDIForm1::activeSummary() const
{
    // The current window stays current while another program has the focus, so that the
    // command does not grey out in the moment the user comes back to copy.
    // A window in the middle of its destruction is no longer a ChildWindow here, and has nothing
    // left to ask.
    auto *current = qobject_cast<ChildWindow *>(m_area->currentSubWindow());
    if (!current || !isOpen(current))
        return std::nullopt;
    for (const Tool &t : m_tools) {
        if (t.open == current)
            return current->summary();
    }
    return std::nullopt;
}

void MDIForm1::updateCopyAction()
{
    m_copyAction->setEnabled(activeSummary().has_value());
}

void MDIForm1::copySummary()
{
    const std::optional<Summary> summary = activeSummary();
    if (!summary)
        return;
    const QDate today = m_today();
    auto *data = new QMimeData;
    data->setText(summaryText(*summary, today));
    data->setHtml(summaryHtml(*summary, today));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MDIForm1::addChild(ChildWindow *window)
{
    // The area would put a new window wherever it sees room; every window has its own place.
    const QPoint place = window->pos();
    m_area->addSubWindow(window);
    connect(window, &ChildWindow::closed, this, &MDIForm1::activateWindowBelow,
            Qt::QueuedConnection);
    window->move(place);
    window->show();
}

void MDIForm1::FermerOutils()
{
    // The failures that must not stop the rest are a window that refuses to close (close()
    // returns false, and the next one is closed all the same) and a window that another tool's
    // closing has already closed (no longer open, so skipped). Nothing here throws on purpose,
    // and an exception out of a close event would have crossed Qt's event delivery, which
    // leaves Qt in no state to carry on: there is nothing to catch.
    for (Tool &t : m_tools) {
        if (isOpen(t.open))
            t.open->close();
    }
}

void MDIForm1::showAbout()
{
    if (isOpen(m_about)) {
        m_about->raise();
        m_area->setActiveSubWindow(m_about);
        return;
    }
    m_about = new FrmAbout(windowIcon());
    addChild(m_about);
}

void MDIForm1::showHelp()
{
    if (!isOpen(m_help)) {
        auto *help = new FrmAide(m_toolHelp);
        m_help = help;
        addChild(help);
        // The tool in use and the explanations beside it, which the help should not hide.
        QRect tool;
        QList<QRect> beside;
        for (QMdiSubWindow *window : m_area->subWindowList()) {
            if (window == help || window == m_about || !window->isVisible())
                continue;
            const bool isTool = std::any_of(m_tools.begin(), m_tools.end(),
                                            [window](const Tool &t) { return t.open == window; });
            if (isTool)
                tool = window->geometry();
            else
                beside.append(window->geometry());
        }
        help->placeBeside(tool, beside, m_area->viewport()->size());
    }
    m_help->raise();
    m_area->setActiveSubWindow(m_help);
}

void MDIForm1::showSelfTest()
{
    if (!isOpen(m_selfTest)) {
        // Computed now, in the program as it runs: the tools in the order of their menu.
        std::vector<WorkedExample> rows;
        for (const Tool *t : toolsInMenuOrder()) {
            if (!t->descriptor.workedExamples)
                continue;
            const std::vector<WorkedExample> own = t->descriptor.workedExamples();
            rows.insert(rows.end(), own.begin(), own.end());
        }
        auto *selfTest = new FrmVerifier(rows);
        m_selfTest = selfTest;
        addChild(selfTest);
        selfTest->fitTo(m_area->viewport()->size());
    }
    m_selfTest->raise();
    m_area->setActiveSubWindow(m_selfTest);
}

void MDIForm1::quitWithConfirmation()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Confirmation"),
                    QStringLiteral("Voulez-vous vraiment quitter ?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("quitConfirmation"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Ok)
        m_terminate();
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Every child closes with its own closing behaviour. A closing tool may open a window again
    // on its way out (the test of memory brings back the explanation window): those go in a
    // later round, and whatever is still there after a few rounds is simply destroyed.
    const auto stillOpen = [this] {
        QList<QMdiSubWindow *> open;
        for (QMdiSubWindow *window : m_area->subWindowList()) {
            auto *child = qobject_cast<ChildWindow *>(window);
            if (!child || !child->isClosing())
                open.append(window);
        }
        return open;
    };
    for (int round = 0; round < 4; ++round) {
        const QList<QMdiSubWindow *> open = stillOpen();
        if (open.isEmpty())
            break;
        for (QMdiSubWindow *window : open)
            window->close();
    }
    const QList<QMdiSubWindow *> left = m_area->subWindowList();
    for (QMdiSubWindow *window : left)
        delete window;
    event->accept();
}
