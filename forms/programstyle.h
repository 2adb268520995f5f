#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// Qt's classic style, with the buttons of a title bar made once. The classic style makes a new
// icon for each button at every paint of a child window's title bar; each new icon puts its
// pixmaps in the application's pixmap cache under a key of its own that is never asked again,
// so that the cache grows with every paint until it is full (some 10 MB), then only turns over.
//
// On a screen of 125, 150 or 200 %, entry fields and option buttons are drawn in whole device
// pixels (see drawPrimitive).
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> m_titleBarIcons;
};

// The program's icon, for its windows and the desktop.
QIcon applicationIcon();
