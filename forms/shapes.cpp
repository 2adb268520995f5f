#include "forms/shapes.h"

#include "forms/twips.h"

#include <QEvent>
#include <QPainter>

Shapes::Shapes(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("shapes"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();
}

void Shapes::addRectangle(const QRect &g, const QColor &colour, const QString &name)
{
    m_items.append({name, false, twipsRect(g.x(), g.y(), g.width(), g.height()), {}, colour});
    update();
}

void Shapes::addLine(const QLine &l, const QColor &colour, const QString &name)
{
    m_items.append(
        {name, true, {}, QLine(twipsPoint(l.x1(), l.y1()), twipsPoint(l.x2(), l.y2())), colour});
    update();
}

void Shapes::addResultPanel(const QRect &g, const QColor &first, const QColor &second)
{
    addRectangle(g, first, QStringLiteral("Shape1(0)"));
    addRectangle(g.translated(15, 15), second, QStringLiteral("Shape1(1)"));
}

void Shapes::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Item &item : std::as_const(m_items)) {
        painter.setPen(QPen(item.colour, 1));
        if (item.isLine)
            painter.drawLine(item.line);
        else
            painter.drawRect(item.rect.adjusted(0, 0, -1, -1));
    }
}

bool Shapes::eventFilter(QObject *watched, QEvent *event)
{
    // Always cover the whole window, whatever size it is given after the shapes were added.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}
