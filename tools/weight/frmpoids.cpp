#include "tools/weight/frmpoids.h"

#include "explain/explanationwindows.h"
#include "shell/fieldnavigation.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/resulttext.h"
#include "shell/shapes.h"
#include "shell/twips.h"
#include "tools/weight/weighttexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct FieldRow
{
    const char *caption;
    int labelLeft;
    int labelWidth;
    int top;
};

// Height, weight, waist, hips, age: each caption right-aligned against its field.
constexpr FieldRow FieldRows[] = {
    {"Taille en cm :", 840, 1095, 240},
    {"Poids en kg :", 840, 1095, 600},
    {"tour de taille en cm :", 360, 1575, 960},
    {"Tour de hanches en cm :", 120, 1815, 1320},
    {"Age :", 840, 1095, 1680},
};

struct ResultRow
{
    const char *caption;
    const char *box;
    const char *explains;
    int top;
    const Explanation *explanation;
};

const ResultRow ResultRows[] = {
    {"Lorentz :", "txtLorentz", "Lorentz", 480, &LorentzExplanation},
    {"Creff :", "txtCreff", "Creff", 1080, &CreffExplanation},
    {"BMI :", "txtBMI", "indice de masse corporelle", 1680, &BmiExplanation},
    {"RTH :", "txtRTH", "rapport taille / hanches", 2280, &RthExplanation},
};

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QString withoutColon(const char *caption)
{
    QString text = QString::fromUtf8(caption);
    if (text.endsWith(QLatin1String(" :")))
        text.chop(2);
    return text;
}

// A box whose text does not change is left alone: rewriting it would cost a text layout at
// every keystroke and drop a selection the user may have made in it to copy the value.
void writeIfComputed(QLineEdit *box, std::optional<Decimal> value)
{
    const std::optional<QString> text = Arrondi(value);
    if (text && box->text() != *text)
        box->setText(*text);
}

} // namespace

FrmPoids::FrmPoids(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmPoids"), QStringLiteral("Poids et Obésité"), parent)
    , m_explanations(explanations)
{
    QWidget *c = client();
    auto *shapes = new Shapes(c);
    shapes->addResultPanel(QRect(2880, 240, 3495, 2655), forms::NavyBlue, QColor(192, 255, 255));

    for (int i = 0; i < int(m_fields.size()); ++i) {
        const FieldRow &row = FieldRows[i];
        const QString caption = QString::fromUtf8(row.caption);
        QLabel *label = forms::label(c, indexed("Label1", i), caption, row.labelLeft, row.top + 45,
                                     row.labelWidth, 255, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, indexed("txtValeur", i), 2040, row.top, 495, 285,
                                        withoutColon(row.caption));
        label->setBuddy(m_fields[i]);
    }

    const forms::SexOptions sex = forms::sexGroup(c, 240, 2040, 2295, 855, false, [this] {
        m_inputs.Sexe = m_manOption->isChecked();
        recalculate();
    });
    m_manOption = sex.man;
    QRadioButton *woman = sex.woman;

    std::array<QLineEdit *, 4> boxes{};
    std::array<QPushButton *, 4> helps{};
    for (int r = 0; r < int(boxes.size()); ++r) {
        const ResultRow &row = ResultRows[r];
        QLabel *label = forms::label(c, indexed("Label2", r), QString::fromUtf8(row.caption), 3120,
                                     row.top, 855, 255, Qt::AlignRight | Qt::AlignTop);
        label->setFont(fonts::msSansSerif(9.75));
        QPalette navy = label->palette();
        navy.setColor(QPalette::WindowText, forms::NavyBlue);
        label->setPalette(navy);
        boxes[r] = forms::resultBox(c, QString::fromUtf8(row.box), 4200, row.top, 975, 360,
                                    withoutColon(row.caption));
        label->setBuddy(boxes[r]);
        helps[r] = forms::helpButton(c, indexed("cmdHelp", r), 5640, row.top,
                                     QString::fromUtf8(row.explains));
        const Explanation *explanation = row.explanation;
        connect(helps[r], &QPushButton::clicked, this, [this, explanation] {
            m_explanations.write(ExplanationWindows::Window::Info, *explanation);
        });
    }
    m_lorentzBox = boxes[0];
    m_creffBox = boxes[1];
    m_bmiBox = boxes[2];
    m_waistHipBox = boxes[3];

    forms::setTabOrder({m_fields[0], m_fields[1], m_fields[2], m_fields[3], m_fields[4],
                        m_manOption, woman, helps[0], helps[1], helps[2], helps[3], m_lorentzBox,
                        m_creffBox, m_bmiBox, m_waistHipBox});
    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmPoids::recalculate);
    m_fields[0]->setFocus();

    // Opens on a woman, as the selected option says.
    m_inputs.Sexe = false;
    m_explanations.write(ExplanationWindows::Window::Info, PoidsInstructions);
    // A thicker frame than the original's must not eat into the controls.
    setOuterSizeTwips(6735, 3480, 6555, 3060);
    moveTwips(180, 1815);
}

void FrmPoids::recalculate()
{
    readWeightFields(m_inputs, {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(),
                                m_fields[3]->text(), m_fields[4]->text()});
    const WeightResults results = computeWeightIndices(m_inputs);
    writeIfComputed(m_lorentzBox, results.lorentz);
    writeIfComputed(m_creffBox, results.creff);
    writeIfComputed(m_bmiBox, results.bmi);
    writeIfComputed(m_waistHipBox, results.rth);
}
