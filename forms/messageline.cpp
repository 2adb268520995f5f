#include "forms/messageline.h"

#include "forms/accessibility.h"
#include "forms/changeannouncer.h"
#include "forms/forms.h"

MessageLine::MessageLine(QWidget *parent, Kind kind)
    : QLabel(parent)
    , m_kind(kind)
{
    accessibility::install();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    forms::setColour(this, QPalette::WindowText, forms::DarkRed);
    setAutoFillBackground(true);
    // An empty line is hidden: a screen reader announces every notification that shows, and
    // would say "notification" for an empty one as its window opens.
    hide();
}

void MessageLine::place(const QRect &geometry)
{
    if (!m_backdrop) {
        m_backdrop = new QWidget(parentWidget());
        m_backdrop->setObjectName(objectName() + QStringLiteral("_backdrop"));
        m_backdrop->setAutoFillBackground(true);
        m_backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_backdrop->stackUnder(this);
        connect(this, &QObject::destroyed, m_backdrop, &QObject::deleteLater);
    }
    m_backdrop->setGeometry(geometry);
    setGeometry(geometry);
}

void MessageLine::setText(const QString &text)
{
    if (text == QLabel::text())
        return;
    if (m_kind == Kind::Announcer) {
        announce(text);
        return;
    }
    QLabel::setText(text);
    setVisible(!text.isEmpty());
    ChangeAnnouncer::messageChanged(this);
}

void MessageLine::clear()
{
    setText(QString());
}

void MessageLine::announce(const QString &text)
{
    QLabel::setText(text);
    // A notification is spoken when it shows: each announcement shows afresh (at once, or with
    // its window when that is not shown yet), within one pass of the event loop.
    hide();
    if (text.isEmpty())
        return;
    show();
    accessibility::announced(this, text);
}
