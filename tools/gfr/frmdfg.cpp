#include "tools/gfr/frmdfg.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/gfr/dfglayout.h"
#include "tools/gfr/dfgtexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString RateUnit = QStringLiteral(" ml/min/1,73 m²");

QRadioButton *designedOption(QWidget *parent, const DesignedControl &design)
{
    QRadioButton *option = forms::option(parent, design);
    forms::showWholeCaption(option);
    return option;
}

} // namespace

FrmDFG::FrmDFG(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmDFG"), QStringLiteral("Débit de filtration glomérulaire"),
                  parent)
    , m_explanations(explanations)
{
    setClientSizeTwips(dfglayout::ClientSize);
    QWidget *c = client();
    auto *shapes = new Shapes(c);
    shapes->addResultPanel(dfglayout::ResultPanel, forms::NavyBlue, QColor(192, 255, 255));

    static_assert(std::size(dfglayout::Fields) == std::tuple_size_v<decltype(m_fields)>);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const DesignedControl &caption = dfglayout::FieldCaptions[i];
        QLabel *label = forms::label(c, caption, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, dfglayout::Fields[i],
                                        forms::withoutColon(caption.caption));
        label->setBuddy(m_fields[i]);
    }

    const auto recompute = [this] { recalculate(); };
    QGroupBox *unitFrame = forms::frame(c, dfglayout::UnitFrame);
    m_micromolesOption = designedOption(unitFrame, dfglayout::UnitOptions[0]);
    QRadioButton *milligrams = designedOption(unitFrame, dfglayout::UnitOptions[1]);
    // French laboratories report the creatinine in µmol/l.
    m_micromolesOption->setChecked(true);
    for (QRadioButton *option : {m_micromolesOption, milligrams})
        option->setAccessibleName(QStringLiteral("Créatininémie en ") + option->text());
    forms::optionGroup(c, {m_micromolesOption, milligrams}, recompute);

    const forms::SexOptions sex = forms::sexGroup(c, dfglayout::SexFrame, false, recompute);
    m_manOption = sex.man;

    QPushButton *help = forms::helpButton(c, dfglayout::HelpButton,
                                          QStringLiteral("débit de filtration glomérulaire"));
    connect(help, &QPushButton::clicked, this,
            [this] { m_explanations.write(ExplanationWindows::Window::Info, DfgExplanation); });

    for (int r = 0; r < int(m_rateBoxes.size()); ++r) {
        const DesignedControl &caption = dfglayout::ResultCaptions[r];
        QLabel *label = forms::resultCaption(c, caption);
        const QString equation = forms::withoutColon(caption.caption);
        m_rateBoxes[r] = forms::resultBox(c, dfglayout::RateBoxes[r], equation);
        m_stageBoxes[r] = forms::resultBox(c, dfglayout::StageBoxes[r],
                                           QStringLiteral("Stade selon ") + equation);
        label->setBuddy(m_rateBoxes[r]);
    }

    m_message = forms::messageLine(c, dfglayout::Message);

    forms::setTabOrder({m_fields[0], m_fields[1], m_micromolesOption, milligrams, m_manOption,
                        sex.woman, m_rateBoxes[0], m_stageBoxes[0], m_rateBoxes[1], m_stageBoxes[1],
                        help});
    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmDFG::recalculate);
    m_fields[0]->setFocus();

    m_explanations.write(ExplanationWindows::Window::Info, DfgInstructions);
    moveTwips(dfglayout::Place);
}

gfr::CreatinineUnit FrmDFG::unit() const
{
    return m_micromolesOption->isChecked() ? gfr::CreatinineUnit::MicromolesPerLitre
                                           : gfr::CreatinineUnit::MilligramsPerLitre;
}

void FrmDFG::recalculate()
{
    const gfr::Sex sex = m_manOption->isChecked() ? gfr::Sex::Man : gfr::Sex::Woman;
    const auto result = gfr::estimate(m_fields[0]->text(), m_fields[1]->text(), unit(), sex);
    if (const auto *why = std::get_if<gfr::NoEstimate>(&result)) {
        // Unlike the older tools', these results are never left from values no longer typed.
        m_estimates.reset();
        for (QLineEdit *box : m_rateBoxes)
            forms::writeIfChanged(box, QString());
        for (QLineEdit *box : m_stageBoxes)
            forms::writeIfChanged(box, QString());
        m_message->setText(gfr::noEstimateText(*why, unit()));
        emit summaryChanged();
        return;
    }
    m_estimates = std::get<gfr::Estimates>(result);
    const gfr::Estimate shown[] = {m_estimates->ckdEpi2009, m_estimates->ckdEpi2021};
    for (int r = 0; r < 2; ++r) {
        forms::writeIfChanged(m_rateBoxes[r],
                              plainText(Decimal::fromInt(shown[r].rate).value()) + RateUnit);
        forms::writeIfChanged(m_stageBoxes[r], gfr::stageName(shown[r].stage));
    }
    m_message->clear();
    emit summaryChanged();
}

std::optional<Summary> FrmDFG::summary() const
{
    if (!m_estimates)
        return std::nullopt;
    // The values as the equations took them: the age in completed years.
    const std::optional<Decimal> completed = Decimal::fromInt(m_estimates->age);
    const std::optional<Decimal> typedAge = Decimal::fromDouble(m_estimates->typedAge);
    const std::optional<Decimal> creatinine = Decimal::fromDouble(m_estimates->typedCreatinine);
    if (!completed || !typedAge || !creatinine)
        return std::nullopt;
    const bool micromoles = unit() == gfr::CreatinineUnit::MicromolesPerLitre;
    const QString patient = summary::sexe(m_manOption->isChecked()) + QStringLiteral(", âge ")
                            + summary::quantity(summary::number(*completed), QStringLiteral("ans"))
                            + summary::readAs(*completed, *typedAge,
                                              QStringLiteral("en années révolues"))
                            + QStringLiteral(", créatininémie ")
                            + summary::quantity(summary::number(*creatinine),
                                                micromoles ? QStringLiteral("µmol/l")
                                                           : QStringLiteral("mg/l"));
    const auto rate = [this](const char *equation, int r, const gfr::Estimate &estimate) {
        return summary::line(QString::fromUtf8(equation), m_rateBoxes[r]->text())
               + QStringLiteral(", stade ") + gfr::stageName(estimate.stage);
    };
    return Summary{QStringLiteral("Débit de filtration glomérulaire (CKD-EPI)"),
                   {patient, rate("CKD-EPI 2009", 0, m_estimates->ckdEpi2009),
                    rate("CKD-EPI 2021", 1, m_estimates->ckdEpi2021)}};
}
