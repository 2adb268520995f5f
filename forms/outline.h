#pragma once

#include "forms/forms.h"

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

// The panel around a questionnaire's score: a white outline (Shape1(0)) and its grey twin
// (Shape1(1)) 15 twips to the right of it and 15 twips taller, which etch it into the window.
void addScorePanel(Shapes *shapes, const QRect &twipsGeometry);

// The score of a questionnaire: its caption as the layout table gives it ("Résultat du
// test :") with the read-only box below it, placed from the caption's corner.
// A result box: its window tells a screen reader, with its caption, once the answers pause.
struct ScoreBox
{
    QLabel *caption = nullptr;
    QLineEdit *box = nullptr;
};
// The box's place counted from the caption's top-left corner.
inline constexpr DesignedControl ScoreBoxUnderCaption{"txtResultat", "", {120, 480, 495, 420}};
ScoreBox addScoreBox(QWidget *parent, const DesignedControl &caption, const QFont &font);

} // namespace outline
