#pragma once

#include <QPlainTextEdit>

// The substances of the chosen medicine, one a line, read-only. A substance longer than the box
// wraps for the eye, but it stays one line for the keys and for a screen reader: Up and Down go
// from one substance to the next, and the line a screen reader reads at the caret is the whole
// substance, never the part of it that a wrap left on a row. How many substances there are is
// the box's accessible description (« 2 substances »), said as the box gets the focus.
class SubstancesBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit SubstancesBox(QWidget *parent = nullptr);

    // One substance a line, as the window shows them.
    void setSubstances(const QString &lines);
    // A text in place of the substances, which counts none.
    void setNote(const QString &text);

    // « 1 substance », « 2 substances »; empty for a text without any.
    static QString countText(const QString &lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void write(const QString &text, const QString &count);
};
