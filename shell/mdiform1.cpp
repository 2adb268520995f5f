#include "shell/mdiform1.h"

#include "explain/explanationwindows.h"
#include "forms/accessibility.h"
#include "forms/changeannouncer.h"
#include "forms/childwindow.h"
#include "forms/forms.h"
#include "forms/messageline.h"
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
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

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
    // Greyed, the command says why when the keys are pressed, and when the menu reaches it.
    m_nothingToCopyKey = new QShortcut(m_copyAction->shortcut(), this);
    m_nothingToCopyKey->setObjectName(QStringLiteral("keyRienACopier"));
    connect(m_nothingToCopyKey, &QShortcut::activated, this, [this] { say(nothingToCopy()); });
    connect(edit, &QMenu::hovered, this, [this, edit](QAction *reached) {
        if (reached != m_copyAction || reached->isEnabled())
            return;
        // After the screen reader has named the command and said that it is greyed.
        const int named = ChangeAnnouncer::speechMs(3 + 5);
        QTimer::singleShot(named, edit, [this, edit] {
            if (edit->isVisible() && edit->activeAction() == m_copyAction
                && !m_copyAction->isEnabled())
                say(nothingToCopy());
        });
    });
    connect(edit, &QMenu::triggered, this, [this] { m_fromMenu = true; });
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
        // As Alt does: the menu bar takes the keyboard, and the focus, until its menus close,
        // then gives the focus back. Opened otherwise, the bar hands the focus back to the tool
        // for a moment each time Right goes to the next menu, and a screen reader names the tool
        // instead of that menu. Alt pressed and released alone is what puts it in that mode.
        QKeyEvent alt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &alt);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(menuBar(), &altUp);
        // Down then opens the first menu on its first command, as Alt+C does.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menuBar(), &down);
        // A style without that mode still opens the first menu.
        const QList<QAction *> menus = menuBar()->actions();
        if (!menus.isEmpty() && !QApplication::activePopupWidget())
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

    // Ctrl+Tab goes round every window in turn, from the tool to its explanations, then the
    // help and the other windows, and back to the tool; Ctrl+Shift+Tab the other way. The area's
    // own Ctrl+Tab, pressed and let go, goes back to the window active before, so that with
    // three windows open it only goes back and forth between the last two.
    auto *nextWindow = new QAction(this);
    nextWindow->setObjectName(QStringLiteral("keyFenetreSuivante"));
    nextWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    connect(nextWindow, &QAction::triggered, this, [this] { goRoundWindows(1); });
    addAction(nextWindow);
    auto *previousWindow = new QAction(this);
    previousWindow->setObjectName(QStringLiteral("keyFenetrePrecedente"));
    previousWindow->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    connect(previousWindow, &QAction::triggered, this, [this] { goRoundWindows(-1); });
    addAction(previousWindow);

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

QList<QMdiSubWindow *> MDIForm1::windowsInTurn() const
{
    // The tool, its explanations, then every other window, each group in the order it opened.
    const auto rank = [this](QMdiSubWindow *window) {
        for (const Tool &t : m_tools) {
            if (t.open == window)
                return 0;
        }
        for (const auto which : {ExplanationWindows::Window::Info, ExplanationWindows::Window::Info2,
                                 ExplanationWindows::Window::InfoJ}) {
            if (m_explanations->window(which) == window)
                return 1;
        }
        return 2;
    };
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : m_area->subWindowList(QMdiArea::CreationOrder)) {
        auto *child = qobject_cast<ChildWindow *>(window);
        if (window->isVisible() && !(child && child->isClosing()))
            windows.append(window);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [&rank](QMdiSubWindow *a, QMdiSubWindow *b) { return rank(a) < rank(b); });
    return windows;
}

void MDIForm1::goRoundWindows(int step)
{
    const QList<QMdiSubWindow *> windows = windowsInTurn();
    if (windows.isEmpty())
        return;
    const qsizetype at = windows.indexOf(m_area->activeSubWindow());
    const qsizetype count = windows.size();
    const qsizetype next = at < 0 ? 0 : ((at + step) % count + count) % count;
    windows[next]->raise();
    m_area->setActiveSubWindow(windows[next]);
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
    ChildWindow *window = nullptr;
    {
        const ExplanationWindows::Quiet opening(*m_explanations);
        window = t->descriptor.factory(*m_explanations);
    }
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
    if (const ChildWindow *tool = currentTool())
        return tool->summary();
    return std::nullopt;
}

ChildWindow *MDIForm1::currentTool() const
{
    auto *current = qobject_cast<ChildWindow *>(m_area->currentSubWindow());
    if (!current || !isOpen(current))
        return nullptr;
    const bool isTool = std::any_of(m_tools.begin(), m_tools.end(),
                                    [current](const Tool &t) { return t.open == current; });
    return isTool ? current : nullptr;
}

void MDIForm1::updateCopyAction()
{
    const bool reportable = activeSummary().has_value();
    m_copyAction->setEnabled(reportable);
    m_nothingToCopyKey->setEnabled(!reportable);
}

QString MDIForm1::nothingToCopy() const
{
    const QString nothing = QStringLiteral("Rien à copier : ");
    if (const ChildWindow *tool = currentTool())
        return nothing + tool->missingForSummary();
    const bool toolOpen = std::any_of(m_tools.begin(), m_tools.end(),
                                      [](const Tool &t) { return isOpen(t.open); });
    if (!toolOpen)
        return nothing + QStringLiteral("aucun outil n'est ouvert.");
    return nothing
           + QStringLiteral("la fenêtre active n'est pas un outil ; Ctrl+Tab passe "
                            "de fenêtre en fenêtre.");
}

MessageLine *MDIForm1::announcer()
{
    if (!m_announcer)
        m_announcer = forms::announcementLine(this, QStringLiteral("MDIForm1_annonces"));
    return m_announcer;
}

void MDIForm1::say(const QString &text)
{
    // A command from a menu: the menu closes and the screen reader names the focus again first.
    // The menu says it has been used only after its command ran.
    QTimer::singleShot(0, this, [this, text] {
        const bool fromMenu = std::exchange(m_fromMenu, false);
        if (!fromMenu) {
            announcer()->announce(text);
            return;
        }
        const QWidget *focus = QApplication::focusWidget();
        const int named = 300 + (focus ? ChangeAnnouncer::focusSpeechMs(focus) : 0);
        QTimer::singleShot(named, this, [this, text] { announcer()->announce(text); });
    });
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
    say(QStringLiteral("Compte rendu copié"));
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
