#include "tools/questionnaires/outline.h"

#include "forms/forms.h"
#include "forms/messageline.h"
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

ScoreBox addScoreBox(QWidget *parent, const QString &captionName, int left, int top,
                     const QFont &font)
{
    ScoreBox score;
    score.caption = forms::label(parent, captionName, QStringLiteral("Résultat du test :"), left,
                                 top, 735, 495, Qt::AlignHCenter | Qt::AlignTop);
    score.box = forms::resultBox(parent, QStringLiteral("txtResultat"), left + 120, top + 480, 495,
                                 420, QStringLiteral("Résultat du test"));
    score.box->setFont(font);
    score.caption->setBuddy(score.box);
    score.spoken = forms::announcer(parent);
    return score;
}

void writeScore(const ScoreBox &score, const QString &text)
{
    score.box->setText(text);
    score.spoken->setText(score.caption->text() + QLatin1Char(' ') + text.trimmed());
}

} // namespace outline
