#pragma once

#include "engine/reading.h"

#include <QColor>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class MessageLine;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// A control as a window's design gives it: its given name (its objectName), its caption (label
// text, button text or frame title; empty for a field or a box) and its place in twips inside
// its parent. A window's layout header lists its controls so; the window builds from the list
// and its tests compare what it shows with the same list.
struct DesignedControl
{
    const char *name;
    const char *caption;
    QRect twips;
};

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

// A line a screen reader speaks and the eye does not see, for what happens away from the focus
// (a button that now does something else), in a container of the owner's that a screen reader
// takes for a status bar: it then says what is announced without calling it a notification each
// time. A window makes one, its announcer.
MessageLine *announcementLine(QWidget *owner, const QString &containerName);

// A read-only result box, dark blue text (or the given colour), MS Sans Serif 9.75 pt. Its
// window tells a screen reader its new value, with its caption, once the typing pauses.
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
// A result's caption, right-aligned against its box, dark blue, MS Sans Serif 9.75 pt.
QLabel *resultCaption(QWidget *parent, const DesignedControl &design);
QPushButton *helpButton(QWidget *parent, const DesignedControl &design, const QString &explains);
QPushButton *button(QWidget *parent, const DesignedControl &design);
QRadioButton *option(QWidget *parent, const DesignedControl &design);
// The substituted fonts and today's option indicator are wider than the originals: an option
// whose caption would be cut grows to the right to show it whole.
void showWholeCaption(QRadioButton *option);
// A frame around a group of options, titled with its caption.
QGroupBox *frame(QWidget *parent, const DesignedControl &design);
// Any other control (a list, a picture, a text): its name and its place.
void place(QWidget *widget, const DesignedControl &design);

// The name a screen reader gives the control a caption stands in front of: the caption
// without its closing colon.
QString withoutColon(const char *caption);

// A box whose text does not change is left alone: rewriting it would cost a text layout at
// every keystroke and drop a selection the user may have made in it to copy the value.
void writeIfChanged(QLineEdit *box, const QString &text);
// No text leaves the box as it is.
void writeIfChanged(QLineEdit *box, const std::optional<QString> &text);

// What a result box's value means, for whoever cannot read it off the window's explanations: its
// accessible description, which a screen reader speaks after the value on Tab, and its tooltip.
// No reading leaves neither. Set only when it changes, as the box's text.
void showReading(QWidget *box, const std::optional<Reading> &reading);

// One colour of a widget's own palette; the others stay as the style gives them.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

} // namespace forms
