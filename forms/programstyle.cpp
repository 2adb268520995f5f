#include "forms/programstyle.h"

#include <QStyleFactory>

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

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/norvane/icon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/norvane/icon16.png"), QSize(16, 16));
    return icon;
}
