#include "shell/mdiform1.h"

#include "explain/explanationwindows.h"
#include "shell/application.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/frmaide.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>

namespace {

struct MenuTool
{
    const char *window;
    const char *action;
    const char *caption;
};

// Menu order.
const MenuTool MenuTools[] = {
    {"frmPoids", "mnuPoids", "&Poids"},
    {"frmConv", "mnuConversions", "&Conversions"},
    {"frmClear", "MnuClearance", "C&learance de créatinine"},
    {"frmDepend", "mnuDépendance", "&Dépendance à la nicotine"},
    {"frmDopage", "mnuDopage", "&Médicaments et dopage"},
    {"frmMMSE", "mnuMMS", "Mini Mental &Status Evaluation"},
    {"frmRuffier", "mnuRuffier", "Epreuve de &Ruffier"},
};

// The order in which the tools are closed when another one is opened.
const char *const ClosingOrder[] = {"frmDepend", "frmClear", "frmConv",   "frmDopage",
                                    "frmMMSE",   "frmPoids", "frmRuffier"};

bool isOpen(const QPointer<ChildWindow> &window)
{
    return window && !window->isClosing();
}

} // namespace

MDIForm1::MDIForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
    , m_explanations(new ExplanationWindows(m_area))
    , m_terminate([] { QCoreApplication::exit(0); })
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

    for (const char *name : ClosingOrder)
        m_tools.push_back(Tool{QString::fromUtf8(name), nullptr, {}, {}});
    buildMenus();

    // Restored, the frame holds the largest tool whole (the memory test, with its frame and
    // place) below the menu bar, with a few pixels to spare for a taller menu bar.
    setGeometry(QRect(twipsPoint(1470, 2175), twipsSize(8940, 7710)));
    setWindowState(Qt::WindowMaximized);
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::buildMenus()
{
    QMenu *choose = menuBar()->addMenu(QStringLiteral("&Choisir"));
    choose->setObjectName(QStringLiteral("mnuChoisir"));
    for (const MenuTool &entry : MenuTools) {
        QAction *action = choose->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromUtf8(entry.action));
        action->setEnabled(false);
        const QString window = QString::fromUtf8(entry.window);
        tool(window)->action = action;
        connect(action, &QAction::triggered, this, [this, window] { openTool(window); });
    }
    QAction *separator = choose->addSeparator();
    separator->setObjectName(QStringLiteral("mnukiki"));
    QAction *quit = choose->addAction(QStringLiteral("&Quitter"));
    quit->setObjectName(QStringLiteral("mnuQuiter"));
    connect(quit, &QAction::triggered, this, &MDIForm1::quitWithConfirmation);

    QMenu *what = menuBar()->addMenu(QStringLiteral("&?"));
    what->setObjectName(QStringLiteral("mnuQuoi"));
    QAction *help = what->addAction(QStringLiteral("&Aide"));
    help->setObjectName(QStringLiteral("mnuAide"));
    connect(help, &QAction::triggered, this, &MDIForm1::showHelp);
    QAction *about = what->addAction(QStringLiteral("A &propos de ..."));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &MDIForm1::showAbout);
}

MDIForm1::Tool *MDIForm1::tool(const QString &windowName)
{
    for (Tool &t : m_tools) {
        if (t.window == windowName)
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
    t->factory = std::move(factory);
    t->action->setEnabled(true);
}

ChildWindow *MDIForm1::openToolWindow(const QString &windowName) const
{
    for (const Tool &t : m_tools) {
        if (t.window == windowName && isOpen(t.open))
            return t.open;
    }
    return nullptr;
}

ChildWindow *MDIForm1::openTool(const QString &windowName)
{
    FermerOutils();
    Tool *t = tool(windowName);
    if (!t || !t->factory)
        return nullptr;
    ChildWindow *window = t->factory(*m_explanations);
    t->open = window;
    addChild(window);
    m_area->setActiveSubWindow(window);
    return window;
}

void MDIForm1::addChild(ChildWindow *window)
{
    // The area would put a new window wherever it sees room; every window has its own place.
    const QPoint place = window->pos();
    m_area->addSubWindow(window);
    window->move(place);
    window->show();
}

void MDIForm1::FermerOutils()
{
    for (Tool &t : m_tools) {
        if (!isOpen(t.open))
            continue;
        try {
            // A window may refuse to close, or its closing may already have closed another
            // tool: neither stops the rest.
            t.open->close();
        } catch (...) {
        }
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
        m_help = new FrmAide;
        addChild(m_help);
    }
    m_help->raise();
    m_area->setActiveSubWindow(m_help);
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
