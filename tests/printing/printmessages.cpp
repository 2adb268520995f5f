/*
 * Answers message boxes while the tested code is blocked in them. A repeating timer keeps firing
 * in the box's own event loop, records the active box, then runs the next queued answer on it, or
 * presses Enter when none is queued. Answers must therefore be queued before the call that opens
 * the box.
 */
#include "tests/printing/printmessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keys go where a person's keys go: to the focused control of the box.
QWidget *keyTarget(QMessageBox *box)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && box->isAncestorOf(focus) ? focus : box;
}

} // namespace

void MessageAnswerer::pressEnter(QMessageBox *box)
{
    QTest::keyClick(keyTarget(box), Qt::Key_Return);
}

void MessageAnswerer::pressEscape(QMessageBox *box)
{
    QTest::keyClick(keyTarget(box), Qt::Key_Escape);
}

MessageAnswerer::Answer MessageAnswerer::click(const QString &buttonName)
{
    return [buttonName](QMessageBox *box) {
        auto *button = box->findChild<QAbstractButton *>(buttonName);
        if (!button) {
            ADD_FAILURE() << "no button " << buttonName.toStdString() << " in the box";
            // Closes the box even so; left open, it would keep the test waiting.
            box->reject();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

MessageAnswerer::MessageAnswerer()
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A person's keys reach the box once it is the active window, not before.
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        // Recorded before answering, while the box is sure to exist.
        messages.append({box->objectName(), box->windowTitle(), box->text(), box->icon()});
        const Answer answer = m_answers.isEmpty() ? Answer(&pressEnter) : m_answers.takeFirst();
        answer(box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the answer did not close the box " << box->objectName().toStdString();
            box->reject();
        }
    });
    m_timer.start();
}

void MessageAnswerer::answerNext(QList<Answer> answers)
{
    // Replaces the answers still waiting rather than adding to them.
    m_answers = std::move(answers);
}

QStringList MessageAnswerer::names() const
{
    QStringList result;
    for (const Message &m : messages)
        result.append(m.name);
    return result;
}
