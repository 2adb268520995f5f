#pragma once

#include <QList>
#include <QRadioButton>

// An option button as the users know it: a click anywhere on it chooses it, not only on its
// round button and caption, and the arrow keys go round the options of its group in every
// direction, wherever the options lie.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    OptionButton(const QString &caption, QWidget *parent);

    // The options chosen among together with this one: its button group, or else the
    // exclusive options beside it in the same parent. Empty for anything that is no option.
    static QList<QAbstractButton *> groupOf(QWidget *widget);

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
};
