#include "forms/outline.h"

#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace outline {

void add(Shapes *shapes, const QRect &g, const QColor &colour, const QString &name)
{
    shapes->addRectangle(g, colour, name);
    shapes->addRectangle(g.adjusted(TwipsPerPixel, TwipsPerPixel, -TwipsPerPixel, -TwipsPerPixel),
                         colour);
}

void addScorePanel(Shapes *shapes, const QRect &g)
{
    add(shapes, g, Qt::white, QStringLiteral("Shape1(0)"));
    add(shapes, g.translated(TwipsPerPixel, 0).adjusted(0, 0, 0, TwipsPerPixel),
        QColor(128, 128, 128), QStringLiteral("Shape1(1)"));
}

ScoreBox addScoreBox(QWidget *parent, const DesignedControl &caption, const QFont &font)
{
    ScoreBox score;
    score.caption = forms::label(parent, caption, Qt::AlignHCenter | Qt::AlignTop);
    const DesignedControl box{ScoreBoxUnderCaption.name, ScoreBoxUnderCaption.caption,
                              ScoreBoxUnderCaption.twips.translated(caption.twips.topLeft())};
    score.box = forms::resultBox(parent, box, forms::withoutColon(caption.caption));
    score.box->setFont(font);
    score.caption->setBuddy(score.box);
    return score;
}

} // namespace outline
