#pragma once

#include <QObject>
#include <QRect>

class QLabel;
class QLineEdit;
class QWidget;

// What a screen reader is told beyond what Qt tells it by itself.
namespace accessibility {

// Puts the program's own accessible interfaces in place (once; later calls do nothing):
// every line edit answers with its whole value, announcers are notifications that say their
// text alone, option groups name their options without standing as a panel of their own, and
// labels marked readable offer their text line by line.
void install();

// An entry field or result box reached by Tab is reported focused before its text is selected,
// so that a screen reader announces it with its caption and value.
void prepareField(QLineEdit *field);

// A result box: what a screen reader says when its value changes (ChangeAnnouncer). Reached by
// Tab it selects nothing, so that leaving it says nothing of a selection; Ctrl+C copies its
// whole value all the same.
void markResult(QLineEdit *box);
bool isResult(const QWidget *widget);

// Reports the focus widget as focused again, to a screen reader that may have lost it.
void reportFocus();

// A multi-line text shown in a label (an explanation, the About box) becomes a Tab stop, read
// as a paragraph from the line at its caret: Up, Down, Home, End and the page keys move from
// line to line. Call it before the label's first text, which is when its accessible interface
// is made.
void makeReadable(QLabel *label);
// A readable label's new text, read from its first line again.
void setReadableText(QLabel *label, const QString &text);

// The container of a window's announcers: a screen reader says what they announce without
// calling it a notification.
void markAnnouncements(QWidget *container);

// Where a widget's rectangle (global, in the program's device-independent pixels) lies on the
// screen in the screen's own pixels, which a screen reader and a magnifier point with. Under a
// scale factor (QT_SCALE_FACTOR) the two differ; Windows' bridge converts them itself.
QRect onScreen(const QRect &global, const QWidget *widget);
// The reverse, for a point a screen reader gives.
QPoint fromScreen(const QPoint &point, const QWidget *widget);

// While it lives, what happens to the widget is not reported to a screen reader; it is read as
// it then is when it next gets the focus. A value written into the box the focus moves to is
// said once so, with the box, instead of a second time as text that arrived in it.
class Unheard
{
public:
    explicit Unheard(QWidget *widget);
    ~Unheard();
    Unheard(const Unheard &) = delete;
    Unheard &operator=(const Unheard &) = delete;
};

// Every announcement as the program makes it, for whoever follows what a screen reader is told
// (the tests): the line that says it and its text.
class AnnouncementLog : public QObject
{
    Q_OBJECT
public:
    static AnnouncementLog &instance();

signals:
    void announced(QWidget *line, const QString &text);
};
void announced(QWidget *line, const QString &text);

} // namespace accessibility
