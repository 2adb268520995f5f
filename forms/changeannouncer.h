#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class ChildWindow;
class MessageLine;
class QLineEdit;
class QWidget;

// What a screen reader is told of a window once the typing pauses: the message still shown and
// every result that changed, named by its caption, in one announcement, « BMI : 23,67 ; Lorentz :
// 62,5 ». Each key, option or Enter that changes something puts it off again, so that it comes
// once, half a second after the last one; a focus that moves in the meantime is named first.
//
// A tool declares nothing: every result box (forms::resultBox) and message line of a child
// window is followed by that window's announcer. What the window shows as it opens is not
// announced, except a message, which comes after the focused control is named.
class ChangeAnnouncer : public QObject
{
    Q_OBJECT
public:
    // How long the typing pauses before the changes are said.
    static constexpr int PauseMs = 500;

    explicit ChangeAnnouncer(ChildWindow *window);

    // The control's window is told that it changed, or that the user typed into it.
    static void resultChanged(QLineEdit *box);
    static void messageChanged(MessageLine *line);
    static void typedInto(QWidget *field);

    // The window opens: what it shows now is where the changes are counted from.
    void start();
    // The changes not said yet, said now (the pause, a test).
    void sayNow();
    bool isWaiting() const { return m_timer.isActive(); }
    // How long, in milliseconds, until the changes waiting are said.
    int waitLeftMs() const { return m_timer.remainingTime(); }

    // What is said of a changed result: « caption : value », the value as the box shows it with
    // the decimal comma a French listener expects.
    static QString resultSaid(const QLineEdit *box);
    // About how long a screen reader takes to say so many words, at the rate of a listener used
    // to it (170 words a minute).
    static int speechMs(int words) { return words * 60000 / 170; }
    // About how long a screen reader takes to name a control that gets the focus.
    static int focusSpeechMs(const QWidget *focused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static ChangeAnnouncer *of(QWidget *control);
    void changed();
    void focusMoved(QWidget *now);
    void waitAtLeast(int ms);
    QString changes();

    ChildWindow *m_window;
    QTimer m_timer;
    bool m_started = false;
    // Since when, and for about how long, the screen reader names the control that got the focus.
    QElapsedTimer m_focusSpeech;
    int m_focusSpeechMs = 0;
    // What was said last (or shown at the start) of each result and message line.
    QHash<const QWidget *, QString> m_said;
};
