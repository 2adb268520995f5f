#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;
class Shapes;

namespace outline {

// A rectangle outline (twips) drawn with a pen two pixels wide, as the result panels have.
void add(Shapes *shapes, const QRect &twipsGeometry, const QColor &colour, const QString &name);

// The score of a questionnaire: "Résultat du test :" with its read-only box below it, the
// caption's top-left corner at (left, top) in twips.
struct ScoreBox
{
    QLabel *caption = nullptr;
    QLineEdit *box = nullptr;
};
ScoreBox addScoreBox(QWidget *parent, const QString &captionName, int left, int top,
                     const QFont &font);

} // namespace outline
