#pragma once

#include "engine/summary.h"
#include "forms/tooldescriptor.h"
#include "shell/frmaide.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ChildWindow;
class ExplanationWindows;
class MessageLine;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QShortcut;

// The program's only top-level window: the frame for every tool, explanation window and the
// About box, and the menu that opens them.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    using ToolFactory = ToolDescriptor::Factory;

    // "&Choisir" lists the tools given, by their menu places; a tool without a factory has its
    // command greyed.
    explicit MDIForm1(std::vector<ToolDescriptor> tools = {}, QWidget *parent = nullptr);
    ~MDIForm1() override;

    // From now on the tool's window is made by this factory (tests give their own windows).
    void registerTool(const QString &windowName, ToolFactory factory);

    // What a tool's menu command does: close every tool, then create the chosen one afresh.
    ChildWindow *openTool(const QString &windowName);
    // Closes the open tool windows in their fixed order, each with its own closing behaviour.
    // A window that fails to close does not keep the others open.
    void FermerOutils();

    QMdiArea *mdiArea() const { return m_area; }
    ExplanationWindows &explanations() const { return *m_explanations; }
    // The open tool window of that name, if any.
    ChildWindow *openToolWindow(const QString &windowName) const;

    // How a confirmed "Quitter" ends the program. Tests replace it.
    void setTerminate(std::function<void()> terminate) { m_terminate = std::move(terminate); }
    // The date written on a copied summary; today's unless a test gives its own.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    void showAbout();
    void showHelp();
    // « Vérifier les calculs »: every tool's worked examples computed afresh and shown.
    void showSelfTest();
    // "Quitter": asks, and on OK ends the program at once.
    void quitWithConfirmation();
    // "Copier le compte rendu": the active tool's summary on the clipboard, as plain text and
    // as HTML, and « Compte rendu copié » said. Nothing is copied while the active window has no
    // result to report.
    void copySummary();
    // What is said when there is nothing to copy: what is missing for a summary.
    QString nothingToCopy() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Tool
    {
        ToolDescriptor descriptor;
        QAction *action = nullptr;
        QPointer<ChildWindow> open;
    };

    // The tools by increasing menu place.
    std::vector<Tool *> toolsInMenuOrder();
    void buildMenus();
    // F10, Ctrl+F4, and the focus that moves on when a child window closes.
    void buildKeys();
    void activateWindowBelow();
    // Ctrl+Tab's round of the windows, and one step of it.
    QList<QMdiSubWindow *> windowsInTurn() const;
    void goRoundWindows(int step);
    void addChild(ChildWindow *window);
    Tool *tool(const QString &windowName);
    // The summary of the active window, when it is a tool window with a result to report.
    std::optional<Summary> activeSummary() const;
    // The active window when it is one of the tools'.
    ChildWindow *currentTool() const;
    void updateCopyAction();
    // Said to a screen reader now; after a menu, once the focus it goes back to is named again.
    void say(const QString &text);
    MessageLine *announcer();

    QMdiArea *m_area;
    ExplanationWindows *m_explanations;
    std::vector<Tool> m_tools; // in closing order
    QPointer<ChildWindow> m_about;
    QPointer<ChildWindow> m_help;
    QPointer<ChildWindow> m_selfTest;
    // What the tools give the help, in menu order.
    QList<FrmAide::ToolHelp> m_toolHelp;
    std::function<void()> m_terminate;
    std::function<QDate()> m_today;
    QAction *m_copyAction = nullptr;
    // The copy command's keys while it is greyed: they say what is missing.
    QShortcut *m_nothingToCopyKey = nullptr;
    MessageLine *m_announcer = nullptr;
    // The command being carried out came from a menu, which the screen reader leaves for the
    // focus before anything can be said.
    bool m_fromMenu = false;
};
