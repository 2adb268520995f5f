#pragma once

#include "tests/common/guihelpers.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Driving the test window of memory as the examiner does.
namespace mmse_test {

QRadioButton *vrai(QWidget *window, int item);
QRadioButton *faux(QWidget *window, int item);
QLineEdit *field(QWidget *window, const char *name);
QPushButton *button(QWidget *window, const char *name);

// A click on the round button itself, as a person clicks.
void click(QRadioButton *option);

// Marks the items with a mouse click: one letter per item, 'V' for "Vrai", 'F' for "Faux", any
// other letter leaves the item as it is.
void mark(QWidget *window, const QString &answers);

// Thirty marks with that many "Vrai", the others "Faux", spread over the test.
QString marksWithScore(int score);

// The identity step as a person fills it: the writing-hand button, then the names typed, the
// title clicked and, when given, the date typed over the one filled in.
struct Patient
{
    QString nom;
    QString prenom;
    const char *title = "Option3"; // Option3 Monsieur, Option4 Madame, Option5 Mademoiselle
    QString date;                  // empty: keep today's date
};
void enterIdentity(QWidget *window, const Patient &patient);

// Replaces a field's whole text by typing, as a person selecting it all first would.
void retype(QLineEdit *field, const QString &text);

} // namespace mmse_test
