#include "forms/accessibility.h"

#include "forms/messageline.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

const char ReadableProperty[] = "norvaneReadableLine";

// The attributes of a text that has one set of them: a run covering it all, from any offset
// inside it; past its end an empty run.
QString wholeRun(int offset, int length, int *startOffset, int *endOffset)
{
    *startOffset = offset < length ? 0 : offset;
    *endOffset = offset < length ? length : offset;
    return QString();
}

// A line edit as Qt describes it, except for one answer. Asked for the attributes at an offset,
// Qt 6.4's own line edit returns an empty run (start = end = offset); Orca then pieces the
// text it speaks together from those runs and leaves out the last character: 22.85 is heard
// "22.8", 175 "17". A run here covers the whole value, which has one set of attributes.
class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit FieldInterface(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
    QString value() const
    {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && !value().isEmpty())
            return value();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        write(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = field()->isReadOnly();
        s.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return wholeRun(offset, characterCount(), startOffset, endOffset);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = value();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // Measured from the caret, which Qt places with the text's scrolling taken into account.
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(field()->font());
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
                      - metrics.horizontalAdvance(shown.left(field()->cursorPosition()));
        const QRect r(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        write(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // A value written by a screen reader passes the field's own check, as one typed does.
    void write(const QString &text)
    {
        if (field()->isReadOnly())
            return;
        QString checked = text;
        int position = 0;
        if (const QValidator *validator = field()->validator();
            validator && validator->validate(checked, position) != QValidator::Acceptable)
            return;
        field()->setText(checked);
    }
};

// A message line is a notification: a screen reader speaks its text when it is shown.
class NotificationInterface : public QAccessibleWidget
{
public:
    explicit NotificationInterface(QLabel *line)
        : QAccessibleWidget(line, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A label that holds lines of text (an explanation), read as a text whose caret sits at the
// start of one line: Up, Down, Home, End and the page keys move it from line to line.
class ReadableInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadableInterface(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    QString all() const { return label()->text(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return all();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = all().contains(QLatin1Char('\n'));
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return wholeRun(offset, characterCount(), startOffset, endOffset);
    }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override
    {
        return qBound(0, label()->property(ReadableProperty).toInt(), characterCount());
    }
    void setCursorPosition(int position) override
    {
        label()->setProperty(ReadableProperty, qBound(0, position, characterCount()));
    }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return all().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};

// Moves a readable label's caret from line to line and tells the screen reader, which then
// reads the line it arrived at.
class LineKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *label = static_cast<QLabel *>(watched);
        const QString text = label->text();
        int line = int(
            text.left(label->property(ReadableProperty).toInt()).count(QLatin1Char('\n')));
        const int last = int(text.count(QLatin1Char('\n')));
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            --line;
            break;
        case Qt::Key_Down:
            ++line;
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            line = 0;
            break;
        case Qt::Key_PageDown:
        case Qt::Key_End:
            line = last;
            break;
        default:
            return false;
        }
        line = qBound(0, line, last);
        int offset = 0;
        for (int i = 0; i < line; ++i)
            offset = int(text.indexOf(QLatin1Char('\n'), offset)) + 1;
        label->setProperty(ReadableProperty, offset);
        QAccessibleTextCursorEvent moved(label, offset);
        QAccessible::updateAccessibility(&moved);
        return true;
    }
};

// Reached by Tab, a line edit selects its text, and Qt reports that caret move before the
// focus: Orca then takes the field for one it already knew and says only the key pressed
// ("tabulation"). The field is given the focus without the selection, which follows once the
// focus has been reported: the same selected text, in the order a screen reader expects.
class SelectAfterFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)
            return false;
        auto *field = static_cast<QLineEdit *>(watched);
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        QMetaObject::invokeMethod(
            field,
            [field] {
                if (field->hasFocus())
                    field->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }
};

QAccessibleInterface *programInterfaces(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit")) {
        return new FieldInterface(static_cast<QLineEdit *>(object));
    }
    if (className == QLatin1String("MessageLine"))
        return new NotificationInterface(static_cast<QLabel *>(object));
    if (className == QLatin1String("QLabel") && object->property(ReadableProperty).isValid())
        return new ReadableInterface(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

namespace accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(programInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

void prepareField(QLineEdit *field)
{
    install();
    static SelectAfterFocus selectAfterFocus;
    field->installEventFilter(&selectAfterFocus);
}

void reportFocus()
{
    if (QWidget *focus = QApplication::focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void makeReadable(QLabel *label)
{
    install();
    label->setProperty(ReadableProperty, 0);
    label->setFocusPolicy(Qt::StrongFocus);
    static LineKeys keys;
    label->installEventFilter(&keys);
}

} // namespace accessibility
