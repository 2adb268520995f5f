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
}

void MessageLine::setText(const QString &text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    if (!text.isEmpty())
        accessibility::announce(this);
}

void MessageLine::clear()
{
    setText(QString());
}
