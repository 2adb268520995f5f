#include "forms/programstyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyleFactory>
#include <QStyleOptionFrame>

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_TitleBarMenuButton:
    case SP_TitleBarMinButton:
    case SP_TitleBarMaxButton:
    case SP_TitleBarCloseButton:
    case SP_TitleBarNormalButton:
    case SP_TitleBarShadeButton:
    case SP_TitleBarUnshadeButton:
    case SP_TitleBarContextHelpButton: {
        // The same pictures whatever the window: they come from the style's own files.
        auto known = m_titleBarIcons.constFind(standardIcon);
        if (known == m_titleBarIcons.cend())
            known = m_titleBarIcons.insert(standardIcon,
                                           QProxyStyle::standardIcon(standardIcon, option, widget));
        return *known;
    }
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

namespace {

// The device pixels of a rectangle, from the nearest whole pixel at each of its edges: those the
// window paints when the rectangle is a widget's place, and those a fill of it covers. Only for a
// painter that scales and moves, as a widget's painter does.
QRect devicePixels(const QPainter *painter, const QRect &rect)
{
    const QTransform toDevice = painter->deviceTransform();
    const QPoint topLeft = toDevice.map(QPointF(rect.topLeft())).toPoint();
    const QPoint bottomRight
        = toDevice.map(QPointF(rect.x() + rect.width(), rect.y() + rect.height())).toPoint();
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// An entry field's sunken panel, as the classic style draws it (two lines each side, dark above
// and to the left, light below and to the right, the base inside), with every line on the
// device pixels of the field's edges and the base over every pixel between.
//
// The classic style draws the lines one device pixel wide from where the painter starts, which
// on a fractional scale is the middle of a pixel, and fills the base only inside two logical
// pixels: at 150 % the pixel row under the frame was painted by nobody, and the frame's last
// line fell outside the field and was clipped. A field paints its whole place for itself
// (forms::entryField), so such a pixel kept whatever the screen held before: the window beneath
// (an orange rim inside every field), a digit since erased, a field's missing lower edge.
void drawSunkenPanel(QPainter *painter, const QStyleOptionFrame &panel, bool withBase)
{
    painter->save();
    const QRect d = devicePixels(painter, panel.rect);
    // From here on, one unit is one device pixel.
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    if (withBase)
        painter->fillRect(d, panel.palette.brush(QPalette::Base));
    if (panel.lineWidth > 0 && d.width() > 4 && d.height() > 4) {
        const QPalette &p = panel.palette;
        const int x = d.x();
        const int y = d.y();
        const int w = d.width();
        const int h = d.height();
        painter->fillRect(QRect(x, y, 1, h - 1), p.dark());
        painter->fillRect(QRect(x, y, w - 1, 1), p.dark());
        painter->fillRect(QRect(x, y + h - 1, w, 1), p.light());
        painter->fillRect(QRect(x + w - 1, y, 1, h), p.light());
        painter->fillRect(QRect(x + 1, y + 1, 1, h - 3), p.shadow());
        painter->fillRect(QRect(x + 1, y + 1, w - 3, 1), p.shadow());
        // The classic style's sunken field has the window's colour for its inner light line.
        painter->fillRect(QRect(x + 1, y + h - 2, w - 2, 1), p.window());
        painter->fillRect(QRect(x + w - 2, y + 1, 1, h - 2), p.window());
    }
    painter->restore();
}

// The classic round button: an outer ring dark above and to the left, light below and to the
// right, an inner ring black above and light below, the base inside, the dot when chosen.
// Qt's classic style draws the rings thinner than a logical pixel around a centre half a pixel
// off, so that at every scale each ring straddles two rows of pixels and fades, and cuts the two
// halves with regions of whole logical pixels, stepped at a fractional scale: the circles looked
// broken. Here the circle fills its square, each ring is one logical pixel wide, and the upper
// half is laid over a whole lower one, so that no pixel is left between the halves.
void drawRoundButton(QPainter *painter, const QStyleOption &option)
{
    const QRectF square(option.rect);
    const QPointF centre = square.center();
    const qreal outer = qMin(square.width(), square.height()) / 2;
    const auto disc = [&](qreal radius) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        return path;
    };
    QPainterPath upperLeft;
    upperLeft.addPolygon(
        QPolygonF({square.topLeft(), square.bottomLeft(), square.topRight(), square.topLeft()}));
    const QPalette &p = option.palette;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(disc(outer), p.light());
    painter->fillPath(disc(outer - 1), p.midlight());
    // The upper half drawn over the whole lower one, cut in whole pixels: no pixel on the
    // diagonal is left to neither half.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setClipPath(upperLeft);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(disc(outer), p.dark());
    painter->fillPath(disc(outer - 1), p.shadow());
    painter->setClipping(false);
    const bool sunken = (option.state & QStyle::State_Sunken)
                        || !(option.state & QStyle::State_Enabled);
    painter->fillPath(disc(outer - 2), sunken ? p.button() : p.base());
    if (option.state & QStyle::State_On)
        painter->fillPath(disc(outer / 3), p.text());
    painter->restore();
}

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const bool scalesAndMoves = painter->deviceTransform().type() <= QTransform::TxScale;
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == PE_PanelLineEdit && frame && scalesAndMoves) {
        drawSunkenPanel(painter, *frame, true);
        return;
    }
    if (element == PE_FrameLineEdit && frame && scalesAndMoves && (frame->state & State_Sunken)) {
        drawSunkenPanel(painter, *frame, false);
        return;
    }
    if (element == PE_IndicatorRadioButton && option) {
        drawRoundButton(painter, *option);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/norvane/icon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/norvane/icon16.png"), QSize(16, 16));
    return icon;
}
