#include "forms/accessibility.h"

#include "forms/messageline.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>

#include <cmath>

namespace {

const char ReadableProperty[] = "norvaneReadableLine";
const char ResultProperty[] = "norvaneResult";
const char AnnouncementsProperty[] = "norvaneAnnouncements";

// The screen's own pixels per pixel of the program, where a screen reader's bridge leaves that
// conversion to the program.
qreal screenScale(const QWidget *widget)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(widget);
    return 1;
#else
    const QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen->devicePixelRatio() : 1;
#endif
}

// A caption's text as it is read: its mnemonic's ampersand gone, a doubled one kept single.
QString withoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1);
    }
    return text;
}

// The child of a widget at a point of the screen, as the pointer finds it there: a widget that
// lets the pointer through (the painted lines and panels, the captions) is never what a point
// of the screen finds, however it lies over the controls.
QAccessibleInterface *pointedChild(const QWidget *parent, const QPoint &onScreen)
{
    QWidget *found = parent->childAt(
        parent->mapFromGlobal(accessibility::fromScreen(onScreen, parent)));
    while (found && found->parentWidget() != parent)
        found = found->parentWidget();
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

// A widget's interface with its extents where the screen has them.
class ScreenWidget : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override
    {
        return accessibility::onScreen(QAccessibleWidget::rect(), widget());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return pointedChild(widget(), QPoint(x, y));
    }
};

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
class FieldInterface : public ScreenWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit FieldInterface(QLineEdit *field)
        : ScreenWidget(field, QAccessible::EditableText)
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
        return accessibility::onScreen(QRect(field()->mapToGlobal(r.topLeft()), r.size()), field());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(
            field()->mapFromGlobal(accessibility::fromScreen(point, field())));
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

// An announcer is a notification: a screen reader speaks its text when it is shown. A message
// line is a plain text, said when the typing pauses (ChangeAnnouncer), never as it shows.
class LineInterface : public ScreenWidget
{
public:
    explicit LineInterface(MessageLine *line)
        : ScreenWidget(line, line->kind() == MessageLine::Kind::Announcer
                                 ? QAccessible::Notification
                                 : QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A label that holds lines of text (an explanation), read as a paragraph whose caret sits at the
// start of one line: Up, Down, Home, End and the page keys move it from line to line. A screen
// reader names a paragraph by its name alone, with no role after it ("étiquette" after a whole
// explanation), and reads the line at the caret: the text is read from where the reader is, as
// far as the reader wants, never whole at once.
class ReadableInterface : public ScreenWidget, public QAccessibleTextInterface
{
public:
    explicit ReadableInterface(QLabel *label)
        : ScreenWidget(label, QAccessible::Paragraph)
    {}

    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    QString all() const { return label()->text(); }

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

// An option group names its options, which a screen reader says once as the focus enters the
// group; as a panel of its own it would be named a second time before them, "Sexe tableau de
// bord. Sexe.". A filler is not named on the way in.
class GroupInterface : public ScreenWidget
{
public:
    explicit GroupInterface(QGroupBox *box)
        : ScreenWidget(box, QAccessible::Client)
    {}

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<QGroupBox *>(widget());
        if (t == QAccessible::Name && box->accessibleName().isEmpty())
            return withoutMnemonic(box->title());
        return ScreenWidget::text(t);
    }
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
        if (event->type() == QEvent::FocusOut)
            return leave(static_cast<QLineEdit *>(watched), static_cast<QFocusEvent *>(event));
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)
            return false;
        auto *field = static_cast<QLineEdit *>(watched);
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        // A result is read, not typed over: nothing to select, and nothing to say of a selection
        // taken away when Tab leaves it.
        if (accessibility::isResult(field))
            return true;
        QMetaObject::invokeMethod(
            field,
            [field] {
                if (field->hasFocus())
                    field->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    // Left, a field gives up the selection Tab gave it; a screen reader told of that would say
    // « Texte désélectionné » over the control the focus goes to. It is given up unheard: the
    // reader reads the field as it then is when the focus comes back.
    bool leave(QLineEdit *field, QFocusEvent *event)
    {
        const Qt::FocusReason reason = event->reason();
        if (m_leaving == field || !field->hasSelectedText() || reason == Qt::ActiveWindowFocusReason
            || reason == Qt::PopupFocusReason)
            return false;
        m_leaving = field;
        {
            const accessibility::Unheard quiet(field);
            QFocusEvent left(QEvent::FocusOut, reason);
            QCoreApplication::sendEvent(field, &left);
        }
        m_leaving = nullptr;
        return true;
    }

    QLineEdit *m_leaving = nullptr;
};

// Ctrl+C in a result box with nothing selected copies its whole value, as a selected one would.
class ResultKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return false;
        auto *box = static_cast<QLineEdit *>(watched);
        if (box->hasSelectedText() || box->text().trimmed().isEmpty())
            return false;
        QGuiApplication::clipboard()->setText(box->text().trimmed());
        return true;
    }
};

// Qt's own interface of a widget, its extents put where the screen has them. Under a scale
// factor Qt's bridge to the screen reader hands on the program's own pixels, so that a
// magnifier or the reader's pointer review would point beside every control. The parts of a
// control that are no widgets of their own (the rows of a list, a menu's commands) keep Qt's
// extents.
class ScaledInterface : public QAccessibleInterface
{
public:
    explicit ScaledInterface(QAccessibleInterface *qts)
        : m_qts(qts)
        , m_qtsId(QAccessible::uniqueId(qts))
    {}
    // Qt's interface goes with this one, which stands in for it.
    ~ScaledInterface() override { QAccessible::deleteAccessibleInterface(m_qtsId); }

    bool isValid() const override { return m_qts->isValid(); }
    QObject *object() const override { return m_qts->object(); }
    QWindow *window() const override { return m_qts->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        return m_qts->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qts->focusChild(); }
    // A list, a table or a menu finds its row or command under the point itself, in the
    // program's pixels; any other widget by its children's extents, the screen's.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        switch (m_qts->role()) {
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::PopupMenu:
        case QAccessible::MenuBar: {
            const QPoint p = accessibility::fromScreen(QPoint(x, y), widget());
            return m_qts->childAt(p.x(), p.y());
        }
        default:
            if (const QWidget *w = widget(); w && m_qts->childCount() > 0)
                return pointedChild(w, QPoint(x, y));
            return m_qts->childAt(x, y);
        }
    }
    QAccessibleInterface *parent() const override { return m_qts->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qts->child(index); }
    int childCount() const override { return m_qts->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_qts->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return m_qts->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_qts->setText(t, text); }
    QRect rect() const override { return accessibility::onScreen(m_qts->rect(), widget()); }
    QAccessible::Role role() const override { return m_qts->role(); }
    QAccessible::State state() const override { return m_qts->state(); }
    QColor foregroundColor() const override { return m_qts->foregroundColor(); }
    QColor backgroundColor() const override { return m_qts->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return m_qts->interface_cast(type);
    }
    void virtual_hook(int id, void *data) override { m_qts->virtual_hook(id, data); }

private:
    QWidget *widget() const { return qobject_cast<QWidget *>(m_qts->object()); }

    QAccessibleInterface *m_qts;
    QAccessible::Id m_qtsId;
};

// The widgets the program gives interfaces of its own, under one of the classes they derive from.
bool ownInterface(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QGroupBox *>(object)
           || QLatin1String(object->metaObject()->className()) == QLatin1String("QWidget")
           || (qobject_cast<const QLabel *>(object) && object->property(ReadableProperty).isValid())
           || object->property(AnnouncementsProperty).isValid();
}

// Set while Qt's own interface of a widget is being made, for a ScaledInterface to stand in for.
bool makingQtsInterface = false;

QAccessibleInterface *scaledQtsInterface(QObject *object)
{
    makingQtsInterface = true;
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(object);
    makingQtsInterface = false;
    return qts ? new ScaledInterface(qts) : nullptr;
}

QAccessibleInterface *programInterfaces(const QString &className, QObject *object)
{
    if (makingQtsInterface)
        return nullptr;
    if (className == QLatin1String("QLineEdit")) {
        return new FieldInterface(static_cast<QLineEdit *>(object));
    }
    if (className == QLatin1String("MessageLine"))
        return new LineInterface(static_cast<MessageLine *>(object));
    if (className == QLatin1String("QLabel") && object->property(ReadableProperty).isValid())
        return new ReadableInterface(static_cast<QLabel *>(object));
    if (className == QLatin1String("QGroupBox"))
        return new GroupInterface(static_cast<QGroupBox *>(object));
    if (className == QLatin1String("QWidget") && object->property(AnnouncementsProperty).isValid())
        return new ScreenWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    // A plain container (a window's client area): Qt's own would find at a point the first
    // child there, the painted lines that cover the whole window.
    if (className == QLatin1String("QWidget")
        && QLatin1String(object->metaObject()->className()) == QLatin1String("QWidget"))
        return new ScreenWidget(static_cast<QWidget *>(object), QAccessible::Client);
    // Any other widget, the first time it is asked for under its own class, keeps Qt's
    // interface, in the screen's pixels where those are not the program's.
    if (object->isWidgetType() && className == QLatin1String(object->metaObject()->className())
        && !ownInterface(object) && screenScale(static_cast<QWidget *>(object)) != 1)
        return scaledQtsInterface(object);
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

void markResult(QLineEdit *box)
{
    box->setProperty(ResultProperty, true);
    static ResultKeys keys;
    box->installEventFilter(&keys);
}

bool isResult(const QWidget *widget)
{
    return widget && widget->property(ResultProperty).toBool();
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

void setReadableText(QLabel *label, const QString &text)
{
    label->setText(text);
    // The caret of the text before would fall anywhere in this one.
    label->setProperty(ReadableProperty, 0);
}

void markAnnouncements(QWidget *container)
{
    install();
    container->setProperty(AnnouncementsProperty, true);
}

QRect onScreen(const QRect &global, const QWidget *widget)
{
    const qreal scale = screenScale(widget);
    if (scale == 1 || global.isNull())
        return global;
    // The screen keeps its corner where it is; everything on it stretches from there.
    const QPoint origin = widget->screen()->geometry().topLeft();
    const QPointF corner = QPointF(global.topLeft() - origin) * scale + QPointF(origin);
    const QPointF far = QPointF(global.topLeft() + QPoint(global.width(), global.height()) - origin)
                            * scale
                        + QPointF(origin);
    const QPoint topLeft(int(std::lround(corner.x())), int(std::lround(corner.y())));
    const QPoint end(int(std::lround(far.x())), int(std::lround(far.y())));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QPoint fromScreen(const QPoint &point, const QWidget *widget)
{
    const qreal scale = screenScale(widget);
    if (scale == 1)
        return point;
    const QPoint origin = widget->screen()->geometry().topLeft();
    const QPointF p = QPointF(point - origin) / scale + QPointF(origin);
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

namespace {

QObject *unheardObject = nullptr;
QAccessible::UpdateHandler handlerBeforeUnheard = nullptr;

void reportUnlessUnheard(QAccessibleEvent *event)
{
    if (event->object() && event->object() == unheardObject)
        return;
    // Everything else goes its usual way: the handler that was there, else the platform's.
    QAccessible::installUpdateHandler(handlerBeforeUnheard);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(reportUnlessUnheard);
}

} // namespace

Unheard::Unheard(QWidget *widget)
{
    Q_ASSERT_X(!unheardObject, "Unheard", "one widget at a time");
    unheardObject = widget;
    handlerBeforeUnheard = QAccessible::installUpdateHandler(reportUnlessUnheard);
}

Unheard::~Unheard()
{
    QAccessible::installUpdateHandler(handlerBeforeUnheard);
    handlerBeforeUnheard = nullptr;
    unheardObject = nullptr;
}

AnnouncementLog &AnnouncementLog::instance()
{
    static AnnouncementLog log;
    return log;
}

void announced(QWidget *line, const QString &text)
{
    emit AnnouncementLog::instance().announced(line, text);
}

} // namespace accessibility
