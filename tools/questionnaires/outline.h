#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class MessageLine;
class QLineEdit;
class QWidget;
class Shapes;

namespace outline {

// A rectangle outline (twips) drawn with a pen two pixels wide, as the result panels have.
void add(Shapes *shapes, const QRect &twipsGeometry, const QColor &colour, const QString &name);

// The score of a questionnaire: "Résultat du test :" with its read-only box below it, the
// caption's top-left corner at (left, top) in twips.
// The score is written with writeScore, which also has a screen reader say it.
struct ScoreBox
{
    QLabel *caption = nullptr;
    QLineEdit *box = nullptr;
    MessageLine *spoken = nullptr;
};
ScoreBox addScoreBox(QWidget *parent, const QString &captionName, int left, int top,
                     const QFont &font);
void writeScore(const ScoreBox &score, const QString &text);

} // namespace outline
