#include "tools/renal/frmclear.h"

#include "explain/explanationwindows.h"
#include "shell/fieldnavigation.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/resulttext.h"
#include "shell/twips.h"
#include "tools/renal/renaltexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct FieldRow
{
    const char *label;
    const char *caption;
    int labelLeft;
    int labelTop;
    int labelWidth;
    int top;
    const char *accessibleName;
};

// Weight, age, creatinine: each caption right-aligned against its field.
constexpr FieldRow FieldRows[] = {
    {"LblPoids", "Poids en kg :", 600, 360, 975, 330, "Poids en kg"},
    {"lblAnnées", "Age en années :", 360, 840, 1215, 840, "Age en années"},
    {"LblCreat", "Créatinine en mg/l :", 120, 1320, 1455, 1290, "Créatinine en mg/l"},
};

const QColor Grey(192, 192, 192);
const QColor ResultBlue(0, 0, 192);

QLabel *titleLabel(QWidget *parent, const QString &name, const QString &text, int top, int width,
                   bool bold)
{
    QLabel *label = forms::label(parent, name, text, 3120, top, width, 375);
    label->setFont(fonts::timesNewRoman(18, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, forms::DarkRed);
    label->setPalette(palette);
    return label;
}

} // namespace

FrmClear::FrmClear(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmClear"), QStringLiteral("Clearance de créatinine"), parent)
    , m_explanations(explanations)
{
    QWidget *c = client();
    setClientSizeTwips(5190, 3015);
    setBackground(Grey);

    for (int i = 0; i < int(m_fields.size()); ++i) {
        const FieldRow &row = FieldRows[i];
        QLabel *label = forms::label(c, QString::fromUtf8(row.label),
                                     QString::fromUtf8(row.caption), row.labelLeft, row.labelTop,
                                     row.labelWidth, 255, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, QStringLiteral("TxtValeur(%1)").arg(i), 1680, row.top,
                                        855, 285, QString::fromUtf8(row.accessibleName));
        label->setBuddy(m_fields[i]);
    }

    const forms::SexOptions sex = forms::sexGroup(c, 120, 1800, 2415, 855, true, [this] {
        m_inputs.Sexe = m_manOption->isChecked();
        recalculate();
    });
    m_manOption = sex.man;
    QRadioButton *woman = sex.woman;

    titleLabel(c, QStringLiteral("LblResultClear"), QStringLiteral("Clearance"), 960, 1935, true);
    titleLabel(c, QStringLiteral("unites"), QStringLiteral("en ml / min :"), 1320, 2055, false);

    m_clearanceBox = forms::resultBox(c, QStringLiteral("TxtClear"), 3240, 1920, 1455, 750,
                                      QStringLiteral("Clearance en ml / min"), ResultBlue);
    m_clearanceBox->setFont(fonts::garamond(24));
    m_clearanceBox->setAlignment(Qt::AlignCenter);
    QPalette white = m_clearanceBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_clearanceBox->setPalette(white);

    QPushButton *help = forms::helpButton(c, QStringLiteral("cmdHelp(0)"), 4560, 240,
                                          QStringLiteral("clearance de créatinine"));
    connect(help, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, ClearanceExplanation);
    });

    forms::setTabOrder(
        {m_fields[0], m_fields[1], m_fields[2], m_manOption, woman, m_clearanceBox, help});
    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmClear::recalculate);
    m_fields[0]->setFocus();

    // Opens on a man, as the selected option says.
    m_inputs.Sexe = true;
    m_explanations.write(ExplanationWindows::Window::Info, ClearanceInstructions);
    moveTwips(795, 1980);
}

void FrmClear::recalculate()
{
    readClearanceFields(m_inputs, m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text());
    if (const std::optional<QString> text = Arrondi(computeClearance(m_inputs)))
        m_clearanceBox->setText(*text);
}
