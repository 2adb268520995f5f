#include "tests/tools/mmse/mmse_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace mmse_test {

QRadioButton *vrai(QWidget *window, int item)
{
    return window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(item));
}

QRadioButton *faux(QWidget *window, int item)
{
    return window->findChild<QRadioButton *>(QStringLiteral("Option2(%1)").arg(item));
}

QLineEdit *field(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromUtf8(name));
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromUtf8(name));
}

void click(QRadioButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void mark(QWidget *window, const QString &answers)
{
    for (int i = 0; i < answers.size(); ++i) {
        QRadioButton *option = nullptr;
        if (answers[i] == QLatin1Char('V'))
            option = vrai(window, i);
        else if (answers[i] == QLatin1Char('F'))
            option = faux(window, i);
        if (option)
            click(option);
    }
}

QString marksWithScore(int score)
{
    QString marks(30, QLatin1Char('F'));
    // Every third item first, then the others, so that a score marks both columns.
    int placed = 0;
    for (int pass = 0; pass < 3 && placed < score; ++pass) {
        for (int i = pass; i < 30 && placed < score; i += 3) {
            marks[i] = QLatin1Char('V');
            ++placed;
        }
    }
    return marks;
}

void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    testing_support::typeText(field, text);
}

void enterIdentity(QWidget *window, const Patient &patient)
{
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    retype(field(window, "txtNom"), patient.nom);
    retype(field(window, "txtPrénom"), patient.prenom);
    click(window->findChild<QRadioButton *>(QString::fromUtf8(patient.title)));
    if (!patient.date.isEmpty())
        retype(field(window, "txtDate"), patient.date);
}

} // namespace mmse_test
