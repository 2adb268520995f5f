#include "shell/messageline.h"

#include "shell/accessibility.h"
#include "shell/forms.h"

MessageLine::MessageLine(QWidget *parent)
    : QLabel(parent)
{
    accessibility::install();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QPalette darkRed = palette();
    darkRed.setColor(QPalette::WindowText, forms::DarkRed);
    setPalette(darkRed);
    // An empty line is hidden: a screen reader announces every notification that shows, and
    // would say "notification" for an empty one as its window opens.
    hide();
}

void MessageLine::setText(const QString &text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    if (text.isEmpty()) {
        hide();
    } else if (isHidden()) {
        // Showing it is what a screen reader hears, now or when its window appears.
        show();
    } else {
        accessibility::announce(this);
    }
}

void MessageLine::clear()
{
    setText(QString());
}
