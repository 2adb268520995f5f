#include "shell/fonts.h"

#include <QStringList>

namespace fonts {

void installSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"),
                                QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Garamond"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Wingdings"), {QStringLiteral("DejaVu Sans"),
                                                             QStringLiteral("Noto Sans Symbols")});
}

static QFont make(const QString &family, qreal points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont msSansSerif(qreal points, bool bold)
{
    return make(QStringLiteral("MS Sans Serif"), points, bold);
}

QFont timesNewRoman(qreal points, bool bold)
{
    return make(QStringLiteral("Times New Roman"), points, bold);
}

QFont garamond(qreal points, bool bold)
{
    return make(QStringLiteral("Garamond"), points, bold);
}

QFont symbols(qreal points)
{
    return make(QStringLiteral("Wingdings"), points, false);
}

} // namespace fonts
