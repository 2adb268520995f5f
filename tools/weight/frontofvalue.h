#pragma once

#include <QObject>

class QLineEdit;

// A field too narrow for some values shows the front of its value once the focus has left it:
// a line edit keeps its text scrolled to the caret, and "102,55" typed into the weight field
// would read "02,55" from then on. The caret goes back where it was when the focus returns by
// Enter or an arrow, so that typing goes on where it stopped; a click places it itself, and Tab
// selects the whole value as always. Another program or a context menu taking the focus leaves
// the field as it is.
class FrontOfValue : public QObject
{
    Q_OBJECT
public:
    explicit FrontOfValue(QLineEdit *field);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_field;
    int m_caret = -1; // where the caret was when the focus left; -1 while it has the focus
};
