#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QGroupBox;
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

// The "Sexe" group of the weight and clearance windows: Frame1 holding Option1(0) "&Homme" and
// Option1(1) "&Femme" at their design places, one of them selected, the option click wired.
struct SexOptions
{
    QGroupBox *frame = nullptr;
    QRadioButton *man = nullptr;
    QRadioButton *woman = nullptr;
};
SexOptions sexGroup(QWidget *parent, int left, int top, int width, int height, bool manSelected,
                    std::function<void()> onClick);

// Tab order follows the order of the list.
void setTabOrder(const QList<QWidget *> &widgets);

} // namespace forms
