#pragma once

#include "forms/designedcontrol.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QGroupBox;
class MessageLine;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Building blocks shared by the tool windows. Geometry is always in twips, in the coordinates
// of the parent widget.
namespace forms {

inline const QColor NavyBlue(0, 0, 128);
inline const QColor DarkRed(128, 0, 0);

// A label whose text is always shown as plain text, never interpreted as markup.
QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top,
              int width, int height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// An entry field; its accessible name is the caption of the label in front of it.
QLineEdit *entryField(QWidget *parent, const QString &name, int left, int top, int width,
                      int height, const QString &accessibleName);

// A window's message line, dark red, plain text: a screen reader speaks each new message.
MessageLine *messageLine(QWidget *parent, const QString &name, int left, int top, int width,
                         int height);

// A line a screen reader speaks and the eye does not see: a result that appears away from the
// focus (a test's score when its last answer is given) is announced through it.
MessageLine *announcer(QWidget *parent);

// A read-only result box, dark blue text (or the given colour), MS Sans Serif 9.75 pt.
QLineEdit *resultBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                     const QString &accessibleName, const QColor &colour = NavyBlue);

// A "?" button, 375 × 375 twips by default, MS Sans Serif 9.75 pt bold. Its accessible name
// says what it explains ("Explication : Lorentz").
QPushButton *helpButton(QWidget *parent, const QString &name, int left, int top,
                        const QString &explains, int size = 375);

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height);

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height);

// Option click: every change of the selected option runs the handler once, after the new one
// is selected, however it was chosen (mouse, keyboard, mnemonic, screen reader, setChecked).
QButtonGroup *optionGroup(QWidget *parent, const QList<QRadioButton *> &options,
                          std::function<void()> onClick);

// The "Sexe" group of the weight and clearance windows: the frame as the window designs it
// (Frame1 "Sexe"), holding Option1(0) "&Homme" and Option1(1) "&Femme" at their places in it,
// one of them selected, the option click wired.
inline constexpr DesignedControl ManOption{"Option1(0)", "&Homme", {240, 360, 855, 255}};
inline constexpr DesignedControl WomanOption{"Option1(1)", "&Femme", {1320, 360, 855, 255}};
struct SexOptions
{
    QGroupBox *frame = nullptr;
    QRadioButton *man = nullptr;
    QRadioButton *woman = nullptr;
};
SexOptions sexGroup(QWidget *parent, const DesignedControl &frame, bool manSelected,
                    std::function<void()> onClick);

// Tab order follows the order of the list.
void setTabOrder(const QList<QWidget *> &widgets);

// The same building blocks for a control as a window's layout table gives it: its name, its
// caption (a label's text) and its place. A "?" button is as wide as it is high.
QLabel *label(QWidget *parent, const DesignedControl &design,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QLineEdit *entryField(QWidget *parent, const DesignedControl &design, const QString &accessibleName);
MessageLine *messageLine(QWidget *parent, const DesignedControl &design);
QLineEdit *resultBox(QWidget *parent, const DesignedControl &design, const QString &accessibleName,
                     const QColor &colour = NavyBlue);
QPushButton *helpButton(QWidget *parent, const DesignedControl &design, const QString &explains);

} // namespace forms
