#pragma once

#include "engine/summary.h"

#include <QMdiSubWindow>

#include <optional>

class ChangeAnnouncer;
class MessageLine;

// A fixed-size child window of the main window, laid out in twips. Its objectName is the
// window's given name ("frmPoids"); its controls are children of client().
class ChildWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    ChildWindow(const QString &name, const QString &title, QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }

    // Size of the client area (the design size of a window).
    void setClientSizeTwips(int width, int height);
    void setClientSizeTwips(const QSize &inTwips)
    {
        setClientSizeTwips(inTwips.width(), inTwips.height());
    }
    // Outer size, frame and title bar included. The client area never gets smaller than the
    // minimum given, so that a thicker frame than the original never hides a control.
    void setOuterSizeTwips(int width, int height, int minClientWidth = 0, int minClientHeight = 0);
    // Position in the main window's client area.
    void moveTwips(int left, int top);
    void moveTwips(const QPoint &inTwips) { moveTwips(inTwips.x(), inTwips.y()); }
    void setBackground(const QColor &colour);

    // True from the moment the window accepted to close: it no longer counts as open, even
    // before Qt gets round to deleting it.
    bool isClosing() const { return m_closing; }

    // What "Copier le compte rendu" puts on the clipboard: the values the window computed
    // with and its results, while it has a result to report. A window without results has none.
    virtual std::optional<Summary> summary() const { return std::nullopt; }
    // Why there is no summary yet, as the window shows it: its message, else the fields left
    // empty and the questions left unanswered.
    virtual QString missingForSummary() const;

    // Says the text to a screen reader now, wherever the focus is, through the window's one
    // announcer (a line the eye does not see).
    void announce(const QString &text);
    MessageLine *announcer();
    // Escape, pressed anywhere in the window, closes it.
    void closeOnEscape();
    // What the window says once the typing pauses: the results that changed and its message.
    ChangeAnnouncer *changeAnnouncer() const { return m_changes; }

signals:
    void closed();
    // The window's summary may have come, gone or changed: its inputs or results did.
    void summaryChanged();

protected:
    // The window's own closing behaviour: runs whenever the window is closed, by the user, by
    // the menu or by the main window closing, but not when the program is quit at once.
    virtual void closing() {}
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Tab and Backtab treat an option group as one stop, entered at its chosen option; the
    // arrow keys move within it.
    bool focusNextPrevChild(bool next) override;

private:
    QSize frameExtra() const;
    void layLabelsBeneath();
    bool isTabStop(QWidget *widget) const;

    QWidget *m_client;
    ChangeAnnouncer *m_changes;
    MessageLine *m_announcer = nullptr;
    bool m_closing = false;
};
