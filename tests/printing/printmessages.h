#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Answers every message box the printing brings up, as a person would: it reads the box, then
// presses a key or clicks one of its buttons. What each box said is kept for the test.
class MessageAnswerer : public QObject
{
public:
    struct Message
    {
        QString name; // objectName of the box
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // How a box is answered; by default Enter, which presses its default button.
    using Answer = std::function<void(QMessageBox *box)>;
    static void pressEnter(QMessageBox *box);
    static void pressEscape(QMessageBox *box);
    // Clicks the box's button of that objectName.
    static Answer click(const QString &buttonName);

    MessageAnswerer();

    // The next boxes are answered so, in order; once these are used, by Enter.
    void answerNext(QList<Answer> answers);

    QList<Message> messages;
    QStringList names() const;

private:
    QTimer m_timer;
    QList<Answer> m_answers;
};
