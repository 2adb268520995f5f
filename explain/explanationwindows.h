#pragma once

#include "explain/explanation.h"

#include <QObject>
#include <QPointer>

#include <array>

class ChildWindow;
class QLabel;
class QMdiArea;

// The three windows into which the tools write their instructions and the meaning of their
// indices. A window is created on first use, at its initial place and with its initial text,
// and lives until it is closed; the next use creates it afresh.
class ExplanationWindows : public QObject
{
    Q_OBJECT
public:
    enum class Window { Info, Info2, InfoJ };

    explicit ExplanationWindows(QMdiArea *area);

    // Title first, then the text in one step, so the window never shows a new title over an
    // old text. Creates and shows the window if needed. The explanation is said to a screen
    // reader, where the focus stays, unless the windows are quiet.
    void write(Window window, const Explanation &explanation);
    void setTitle(Window window, const QString &title);
    void setText(Window window, const QStringList &lines);
    void show(Window window);
    void close(Window window);

    // While a tool opens, what it writes is not said: its window and the focused control are
    // named first, and its instructions wait in their window, one Ctrl+Tab away.
    class Quiet
    {
    public:
        explicit Quiet(ExplanationWindows &windows)
            : m_windows(windows)
            , m_was(windows.m_quiet)
        {
            m_windows.m_quiet = true;
        }
        ~Quiet() { m_windows.m_quiet = m_was; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        ExplanationWindows &m_windows;
        bool m_was;
    };

    bool isOpen(Window window) const;
    // The window if it is open, without creating it.
    ChildWindow *window(Window window) const;

signals:
    // One of the windows has closed.
    void windowClosed();

private:
    ChildWindow *ensure(Window window);
    QLabel *label(Window window);

    QMdiArea *m_area;
    std::array<QPointer<ChildWindow>, 3> m_windows;
    bool m_quiet = false;
};
