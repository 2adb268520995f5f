#pragma once

#include <QObject>

class QAbstractButton;

// Enter (the main key or the keypad's) presses the command button that has the focus, as Space
// does. Qt leaves Enter to a dialog's default button, and the tools are no dialogs.
class EnterClicksButton : public QObject
{
    Q_OBJECT
public:
    explicit EnterClicksButton(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_button;
};
