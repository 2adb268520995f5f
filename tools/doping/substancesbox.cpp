/*
 * A text box that treats each line of its text, not each wrapped row, as one item, for the arrow
 * keys and for screen readers alike. The first box constructed installs the factory through which
 * Qt obtains a SubstancesInterface; that interface keeps no copy of the text and asks the box each
 * time. setSubstances and setNote both end in write, which replaces the text and makes the
 * accessible description the number of substances, or nothing for a note. keyPressEvent moves the
 * caret by text blocks, one for each line.
 */
#include "tools/doping/substancesbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStringList>
#include <QTextCursor>

namespace {

// The box as a screen reader reads it: Qt's own description of a text box gives it the rows the
// wrap makes as its lines, and a screen reader then reads « bisoprolol (bêta- » and, one key
// later, « bloquant) ». This one gives the text's own lines, and the whole text as one run of
// attributes, which it has.
class SubstancesInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // The role stays EditableText even when the box is read-only; state() is what tells the two
    // apart.
    explicit SubstancesInterface(SubstancesBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    QPlainTextEdit *box() const { return static_cast<QPlainTextEdit *>(widget()); }
    QString all() const { return box()->toPlainText(); }
    // The upper bound is the length itself, not the last index, because a caret may stand after
    // the last character.
    int bounded(int offset) const { return qBound(0, offset, characterCount()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return all();
        // Name and description come from the base class, which asks the widget: this is how the
        // count set by write reaches a screen reader.
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !box()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The base class does not offer the text interface, so without this answer a screen reader
        // would find no text methods here.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Lines, words and characters are found in the text by QAccessibleTextInterface's own
    // answers, which end a line at a line feed only.

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // With 20 characters, offset 5 gives the run 0 to 20, and offset 20, past the last
        // character, the empty run 20 to 20.
        const int length = characterCount();
        *startOffset = offset < length ? 0 : offset;
        *endOffset = offset < length ? length : offset;
        return QString();
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = box()->textCursor();
        // The box has one selection at most, so only index 0 can name it; otherwise both offsets
        // stay 0.
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // With room for a single selection, adding one replaces the one already there.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        // The anchor joins the caret, which stays where it was.
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        // The anchor goes to the start and the caret to the end, so a start greater than the end
        // selects backwards.
        cursor.setPosition(bounded(startOffset));
        cursor.setPosition(bounded(endOffset), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(bounded(position));
        box()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        // mid() takes a length of -1 as "to the end", so offsets 5 and 4 would otherwise return
        // the rest of the text.
        if (startOffset > endOffset)
            return QString();
        return all().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = all();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // A separate cursor measures the place without moving the user's caret. cursorRect gives
        // the thin caret rectangle in viewport coordinates, hence the width taken from the font
        // and the corner mapped to the screen.
        QTextCursor at(box()->document());
        at.setPosition(offset);
        const QRect caret = box()->cursorRect(at);
        const QRect r(caret.topLeft(),
                      QSize(QFontMetrics(box()->font()).horizontalAdvance(shown.at(offset)),
                            caret.height()));
        return QRect(box()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The start comes last, so it is the end left in view when the stretch is too long for the
        // box. The caret moves with it, and a selection is lost.
        setCursorPosition(endIndex);
        box()->ensureCursorVisible();
        setCursorPosition(startIndex);
        box()->ensureCursorVisible();
    }
};

QAccessibleInterface *substancesInterface(const QString &className, QObject *object)
{
    // The cast relies on this name, so it must change with the class. nullptr leaves other classes
    // to Qt's other factories.
    if (className == QLatin1String("SubstancesBox"))
        return new SubstancesInterface(static_cast<SubstancesBox *>(object));
    return nullptr;
}

} // namespace

SubstancesBox::SubstancesBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // The initialiser of a static runs once, so later boxes do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(substancesInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void SubstancesBox::setSubstances(const QString &lines)
{
    write(lines, countText(lines));
}

void SubstancesBox::setNote(const QString &text)
{
    // The empty count clears the description left by the medicine shown before.
    write(text, QString());
}

void SubstancesBox::write(const QString &text, const QString &count)
{
    setPlainText(text);
    // Going from one medicine to another with the same count leaves the description untouched, so
    // no change is signalled for it.
    if (accessibleDescription() != count)
        setAccessibleDescription(count);
}

QString SubstancesBox::countText(const QString &lines)
{
    qsizetype count = 0;
    for (const QString &line : lines.split(QLatin1Char('\n'))) {
        // Blank lines are left out: "A", an empty line and "B" give "2 substances". With no
        // substance at all the result is empty, not "0 substances".
        if (!line.trimmed().isEmpty())
            ++count;
    }
    if (count == 0)
        return QString();
    return QString::number(count)
           + (count == 1 ? QStringLiteral(" substance") : QStringLiteral(" substances"));
}

void SubstancesBox::keyPressEvent(QKeyEvent *event)
{
    const bool up = event->key() == Qt::Key_Up;
    const bool down = event->key() == Qt::Key_Down;
    // Arrows on the keypad carry KeypadModifier, so it is ignored like Shift; with Ctrl or Alt the
    // key keeps its usual effect.
    const Qt::KeyboardModifiers others = event->modifiers()
                                         & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!(up || down) || others) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // From one substance to the next, whatever rows a wrap gave it; past the first or the last,
    // to its start or its end.
    const QTextCursor::MoveMode mode = event->modifiers() & Qt::ShiftModifier
                                           ? QTextCursor::KeepAnchor
                                           : QTextCursor::MoveAnchor;
    QTextCursor cursor = textCursor();
    if (up && !cursor.movePosition(QTextCursor::PreviousBlock, mode))
        cursor.movePosition(QTextCursor::StartOfBlock, mode);
    if (down && !cursor.movePosition(QTextCursor::NextBlock, mode))
        cursor.movePosition(QTextCursor::EndOfBlock, mode);
    // textCursor() gave a copy, so the box's own caret moves only here.
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}
