#pragma once

#include "forms/forms.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

class QLabel;
class QRadioButton;
class QWidget;
class Shapes;

// The parts of the test laid out alike on the screen and on the printed sheet.
namespace mmseitem {

// One item: its caption `Label1(i)`, right-aligned so that it ends next to its box
// `Picture1(i)`, which holds "Vrai" `Option1(i)` and "Faux" `Option2(i)`. The two buttons of a
// box exclude each other and nothing else.
struct Item
{
    QLabel *caption = nullptr;
    QWidget *box = nullptr;
    QRadioButton *vrai = nullptr;
    QRadioButton *faux = nullptr;
};

struct Place
{
    QRect caption; // twips
    QPoint box;    // twips
};

// An item's box and, inside it, its two buttons; each is named after the item's index.
inline constexpr QSize BoxSize{1455, 255};
inline constexpr DesignedControl Vrai{"Option1", "Vrai", {0, 0, 615, 255}};
inline constexpr DesignedControl Faux{"Option2", "Faux", {720, 0, 735, 255}};

Item build(QWidget *parent, int index, const Place &place);

// The test was laid out for a narrower font than the families that stand in for it today. A
// text that would lose words at the edge of its label is set a little narrower instead (down to
// 85 % of its width), and a label one pixel short of its last line gets that pixel.
void fitText(QLabel *label);

// The figure of item 30 on the screen, `Line1` to `Line10` (twips); the sheet draws it moved.
inline constexpr std::array<QLine, 10> Figure{{
    {4680, 4920, 4440, 5160},
    {4920, 5160, 4680, 4920},
    {4440, 5160, 4440, 5640},
    {4920, 5160, 4920, 5640},
    {4440, 5640, 4920, 5640},
    {4680, 5400, 5160, 5400},
    {4680, 5880, 4680, 5400},
    {5160, 5880, 4680, 5880},
    {5160, 5400, 5400, 5640},
    {5160, 5880, 5400, 5640},
}};

void addFigure(Shapes *shapes, const QPoint &offset);

} // namespace mmseitem
