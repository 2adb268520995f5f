#include "shell/childwindow.h"

#include "shell/twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QStyle>

ChildWindow::ChildWindow(const QString &name, const QString &title, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_client(new QWidget)
{
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setOption(QMdiSubWindow::RubberBandResize, false);
    m_client->setObjectName(name + QStringLiteral("_client"));
    setWidget(m_client);
}

QSize ChildWindow::frameExtra() const
{
    const QMargins margins = contentsMargins();
    const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int frameWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    Q_UNUSED(margins);
    return QSize(2 * frameWidth, titleHeight + frameWidth);
}

void ChildWindow::setClientSizeTwips(int width, int height)
{
    const QSize client = twipsSize(width, height);
    m_client->setFixedSize(client);
    setFixedSize(client + frameExtra());
}

void ChildWindow::setOuterSizeTwips(int width, int height, int minClientWidth, int minClientHeight)
{
    const QSize extra = frameExtra();
    const QSize outer = twipsSize(width, height)
                            .expandedTo(twipsSize(minClientWidth, minClientHeight) + extra);
    m_client->setFixedSize(outer - extra);
    setFixedSize(outer);
}

void ChildWindow::moveTwips(int left, int top)
{
    move(twipsPoint(left, top));
}

void ChildWindow::setBackground(const QColor &colour)
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colour);
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closing = true;
    hide();
    closing();
    emit closed();
    // The name goes with the window at once, before Qt gets round to deleting it: a window of
    // the same name opened right after this one must be the only one found under it.
    setObjectName(objectName() + QStringLiteral("~closed"));
}
