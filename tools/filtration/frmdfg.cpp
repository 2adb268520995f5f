/*
 * Runs the filtration rate window: it lays out the fields, options, result boxes and risk grid,
 * then recomputes the results whenever a text or an option changes. The constructor wires those
 * changes to recalculate, which reads the controls, asks the gfr functions for estimates and an
 * assessment, passes them to showResults for display and chooses one message. It then updates
 * m_estimates and m_assessment and emits summaryChanged; summary turns that stored pair into a
 * record on request. One equation index, r, links captions, boxes, estimates and grid marks.
 */
#include "tools/filtration/frmdfg.h"

#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/filtration/dfglayout.h"
#include "tools/filtration/dfgreport.h"
#include "tools/filtration/dfgtexts.h"
#include "tools/filtration/engine/bodysurface.h"
#include "tools/filtration/engine/gfrfields.h"
#include "tools/filtration/engine/kdigo.h"
#include "tools/filtration/riskgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <span>

namespace {

// An option group beside its field, one option chosen, each showing its whole caption. The
// options sit in a holder without a frame, which would not leave room for the whole report; the
// group and each option are named for the screen reader after what they choose.
QList<QRadioButton *> optionsIn(QWidget *parent, const DesignedControl &holder,
                                std::span<const DesignedControl> options, int chosen,
                                const QString &group, const QString &named,
                                std::function<void()> onClick)
{
    // A box for each group keeps the sex and the two unit choices from being siblings, which Qt
    // would treat as one exclusive choice unless they were grouped otherwise.
    auto *box = new QWidget(parent);
    forms::place(box, holder);
    box->setAccessibleName(group);
    QList<QRadioButton *> made;
    for (const DesignedControl &design : options) {
        QRadioButton *option = forms::option(box, design);
        forms::showWholeCaption(option);
        if (!named.isEmpty())
            option->setAccessibleName(named + option->text());
        made.append(option);
    }
    // chosen must be an index within options. The default is checked before the callback is
    // attached, so building a group does not start a recalculation while the result boxes do not
    // exist yet.
    made[chosen]->setChecked(true);
    forms::optionGroup(parent, made, std::move(onClick));
    return made;
}

} // namespace

// explanations is kept by reference and used later by the help buttons, so it must outlive the
// window.
FrmDFG::FrmDFG(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmDFG"), QStringLiteral("Débit de filtration glomérulaire"),
                  parent)
    , m_explanations(explanations)
{
    namespace layout = dfglayout;
    setClientSizeTwips(layout::ClientSize);
    QWidget *c = client();
    auto *shapes = new Shapes(c);
    shapes->addResultPanel(layout::ResultPanel, forms::NavyBlue, QColor(192, 255, 255));

    // The index is the field's identity: recalculate reads 0 as the age, 1 as the creatinine, 2 as
    // the albuminuria, 3 and 4 as the height and weight. A field moved in the layout must be moved
    // there too.
    static_assert(std::size(layout::Fields) == std::tuple_size_v<decltype(m_fields)>);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const DesignedControl &caption = layout::FieldCaptions[i];
        QLabel *label = forms::label(c, caption, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, layout::Fields[i], forms::withoutColon(caption.caption));
        label->setBuddy(m_fields[i]);
    }
    m_fields[2]->setAccessibleName(QStringLiteral("Albuminurie (rapport albumine/créatinine "
                                                  "urinaire)"));

    const auto recompute = [this] { recalculate(); };
    // The window opens with a woman, as it always has. French laboratories report the creatinine
    // in µmol/l and the ratio in mg/mmol.
    const QList<QRadioButton *> sex = optionsIn(c, layout::SexFrame, layout::SexOptions, 1,
                                                QStringLiteral("Sexe"), {}, recompute);
    // Keeping one option per group is enough, since the other is chosen whenever this one is not.
    // This depends on the man coming first in SexOptions, as µmol/l and mg/mmol do in theirs.
    m_manOption = sex[0];
    const QList<QRadioButton *> units = optionsIn(c, layout::UnitFrame, layout::UnitOptions, 0,
                                                  QStringLiteral("Unité de la créatininémie"),
                                                  QStringLiteral("Créatininémie en "), recompute);
    m_micromolesOption = units[0];
    const QList<QRadioButton *> albuminUnits = optionsIn(c, layout::AlbuminUnitFrame,
                                                         layout::AlbuminUnitOptions, 0,
                                                         QStringLiteral("Unité de l'albuminurie"),
                                                         QStringLiteral("Albuminurie en "),
                                                         recompute);
    m_perMillimoleOption = albuminUnits[0];

    m_categoryBox = forms::resultBox(c, layout::CategoryBox,
                                     QStringLiteral("Catégorie d'albuminurie"));
    // The short captions of the surface and of the words beside the grid are no buddies: a
    // screen reader would say them in place of the boxes' fuller names.
    forms::label(c, layout::SurfaceCaption, Qt::AlignRight | Qt::AlignTop);
    m_surfaceBox = forms::resultBox(c, layout::SurfaceBox,
                                    QStringLiteral("Surface corporelle (Du Bois)"));

    m_message = forms::messageLine(c, layout::Message);

    for (const DesignedControl &caption : layout::ColumnCaptions)
        forms::setColour(forms::label(c, caption), QPalette::WindowText, forms::NavyBlue);
    // Each pass builds one equation's rate, stage and dosing boxes. The caption is buddy to the
    // rate box alone, so the other two carry the equation in their own names.
    for (int r = 0; r < Equations; ++r) {
        const DesignedControl &caption = layout::ResultCaptions[r];
        QLabel *label = forms::resultCaption(c, caption);
        const QString equation = forms::withoutColon(caption.caption);
        m_rateBoxes[r] = forms::resultBox(c, layout::RateBoxes[r], equation);
        m_stageBoxes[r] = forms::resultBox(c, layout::StageBoxes[r],
                                           QStringLiteral("Stade selon ") + equation);
        m_dosingBoxes[r] = forms::resultBox(c, layout::DosingBoxes[r],
                                            equation
                                                + QStringLiteral(" désindexé, pour l'adaptation "
                                                                 "des doses"));
        label->setBuddy(m_rateBoxes[r]);
    }
    m_agreementBox = forms::resultBox(c, layout::AgreementBox,
                                      QStringLiteral("Stades selon les équations"));

    // The short labels must stay in the order of dfgreport::Equations and of the marks showResults
    // sends, or a label would sit on another equation's result.
    m_grid = new RiskGrid({QStringLiteral("2009"), QStringLiteral("2021"), QStringLiteral("EKFC")},
                          {dfgreport::Equations.begin(), dfgreport::Equations.end()}, c);
    forms::place(m_grid, layout::RiskGrid);
    // The words in the window's own size: the longest stage's words fill the box beside the grid.
    QFont words = fonts::msSansSerif(8.25);
    words.setStyleStrategy(QFont::PreferNoShaping);
    for (int r = 0; r < Equations; ++r) {
        forms::resultCaption(c, layout::WordsCaptions[r])->setFont(fonts::msSansSerif(8.25, true));
        const QString &equation = dfgreport::Equations[std::size_t(r)];
        m_wordsBoxes[r] = forms::resultBox(c, layout::WordsBoxes[r],
                                           QStringLiteral("Stade en mots selon ") + equation);
        m_riskBoxes[r] = forms::resultBox(c, layout::RiskBoxes[r],
                                          QStringLiteral("Risque KDIGO selon ") + equation);
        for (QLineEdit *box : {m_wordsBoxes[r], m_riskBoxes[r]})
            box->setFont(words);
    }
    forms::label(c, layout::Legend);

    // Follows the order of use, not of creation: each unit comes after its field, the category
    // after the albuminuria, the surface after height and weight.
    QList<QWidget *> tabOrder{m_fields[0],     sex[0],        sex[1],      m_fields[1],
                              units[0],        units[1],      m_fields[2], albuminUnits[0],
                              albuminUnits[1], m_categoryBox, m_fields[3], m_fields[4],
                              m_surfaceBox};
    for (int r = 0; r < Equations; ++r)
        tabOrder << m_rateBoxes[r] << m_stageBoxes[r] << m_dosingBoxes[r];
    tabOrder << m_agreementBox;
    for (int r = 0; r < Equations; ++r)
        tabOrder << m_wordsBoxes[r] << m_riskBoxes[r];
    const std::pair<const char *, const Explanation *> explained[] = {
        {"débit de filtration glomérulaire", &DfgExplanation},
        {"surface corporelle et doses", &DfgSurfaceExplanation},
        {"EKFC", &DfgEkfcExplanation},
        {"grille de risque KDIGO", &DfgKdigoExplanation},
    };
    static_assert(std::size(explained) == std::size(layout::HelpButtons));
    for (int h = 0; h < int(std::size(explained)); ++h) {
        // The lambda copies this pointer because the explained array ends with the constructor;
        // the explanation it points to must live as long as the window.
        const Explanation *explanation = explained[h].second;
        QPushButton *help = forms::helpButton(c, layout::HelpButtons[h],
                                              QString::fromUtf8(explained[h].first));
        connect(help, &QPushButton::clicked, this, [this, explanation] {
            m_explanations.write(ExplanationWindows::Window::Info, *explanation);
        });
        tabOrder << help;
    }
    forms::setTabOrder(tabOrder);

    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    // Connected once everything is built, because recalculate reads all the fields and writes to
    // the boxes, the message line and the grid.
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmDFG::recalculate);
    m_fields[0]->setFocus();

    m_explanations.write(ExplanationWindows::Window::Info, DfgInstructions);
    moveTwips(layout::Place);
}

// Changing the unit does not convert the field: recalculate reads the same text again, so a typed
// 80 stays 80 and is taken in the new unit.
gfr::CreatinineUnit FrmDFG::unit() const
{
    return m_micromolesOption->isChecked() ? gfr::CreatinineUnit::MicromolesPerLitre
                                           : gfr::CreatinineUnit::MilligramsPerLitre;
}

gfr::AlbuminUnit FrmDFG::albuminUnit() const
{
    return m_perMillimoleOption->isChecked() ? gfr::AlbuminUnit::MilligramsPerMillimole
                                             : gfr::AlbuminUnit::MilligramsPerGram;
}

gfr::Sex FrmDFG::sex() const
{
    return m_manOption->isChecked() ? gfr::Sex::Man : gfr::Sex::Woman;
}

void FrmDFG::recalculate()
{
    const auto text = [this](int i) { return m_fields[i]->text(); };
    const auto result = gfr::estimate(text(0), text(1), unit(), sex());
    const auto *estimates = std::get_if<gfr::Estimates>(&result);
    // Without estimates the remaining fields are still assessed, so an albuminuria category or a
    // body surface can show on its own. estimates points into result and is valid only within this
    // call.
    const gfr::Assessment assessment = estimates ? gfr::assess(*estimates, unit(), sex(), text(2),
                                                               albuminUnit(), text(3), text(4))
                                                 : gfr::assessFields(text(2), albuminUnit(),
                                                                     text(3), text(4));
    // Results are shown before faults are weighed: when a weight is told as out of range, the
    // rates stay in their boxes.
    showResults(estimates, assessment);

    // The fields are told in their order: the age and the creatinine first.
    QString message;
    if (const auto *why = std::get_if<gfr::NoEstimate>(&result))
        message = gfr::noEstimateText(*why, unit());
    // An empty text from noEstimateText leaves room for a fault in the other fields; otherwise the
    // first message wins, so one is told at a time.
    if (message.isEmpty() && assessment.fault)
        message = gfr::fieldProblemText(assessment.fault->field, assessment.fault->problem,
                                        albuminUnit());
    // Settled before the EKFC notice is added: that notice is no fault, so the other two estimates
    // still go to the record.
    const bool faulty = !message.isEmpty();
    if (!faulty && estimates && !assessment.ekfc)
        message = gfr::noEkfcText();
    m_message->setText(message);

    // Nothing goes to the record while a value typed is told as unusable.
    if (estimates && !faulty)
        m_estimates = *estimates;
    else
        m_estimates.reset();
    // Stored even when m_estimates was just cleared, as summary looks at m_estimates first. The
    // signal comes after both are set, so a listener that calls summary gets the new state.
    m_assessment = assessment;
    emit summaryChanged();
}

// A null estimates empties the rate, stage, dosing, words, risk and agreement boxes and the marks,
// while category and surface still follow the assessment.
void FrmDFG::showResults(const gfr::Estimates *estimates, const gfr::Assessment &assessment)
{
    const std::optional<gfr::Albuminuria> category = assessment.category;
    forms::writeIfChanged(m_categoryBox, category ? gfr::albuminuriaName(*category) : QString());
    forms::showReading(m_categoryBox,
                       category ? std::optional(gfr::albuminuriaReading(*category)) : std::nullopt);
    forms::writeIfChanged(m_surfaceBox, assessment.bodySurface
                                            ? gfr::bodySurfaceText(*assessment.bodySurface)
                                            : QString());

    // Entries start empty, and an empty entry writes an empty string below, so figures from an
    // earlier input do not linger.
    std::array<std::optional<gfr::Estimate>, Equations> shown{};
    std::array<std::optional<int>, Equations> dosing{};
    if (estimates) {
        shown = dfgreport::estimatesOf(*estimates, assessment);
        dosing = dfgreport::dosingOf(assessment);
    }
    std::vector<std::optional<RiskGrid::Mark>> marks(Equations);
    for (int r = 0; r < Equations; ++r) {
        const std::optional<gfr::Estimate> &e = shown[r];
        forms::writeIfChanged(m_rateBoxes[r], e ? dfgreport::rateText(e->rate) : QString());
        forms::writeIfChanged(m_stageBoxes[r], e ? gfr::stageName(e->stage) : QString());
        forms::writeIfChanged(m_wordsBoxes[r], e ? gfr::stageWords(e->stage) : QString());
        forms::writeIfChanged(m_dosingBoxes[r],
                              dosing[r] ? dfgreport::dosingText(*dosing[r]) : QString());
        // The risk needs both a stage and a category: G3a without a ratio leaves this box empty,
        // G3a with A2 gives "risque élevé".
        const bool risk = e && category;
        forms::writeIfChanged(m_riskBoxes[r],
                              risk ? gfr::riskWords(gfr::riskOf(e->stage, *category)) : QString());
        const std::optional<Reading> stage = e ? std::optional(gfr::stageReading(e->stage, category))
                                               : std::nullopt;
        forms::showReading(m_rateBoxes[r], stage);
        forms::showReading(m_stageBoxes[r], stage);
        forms::showReading(m_wordsBoxes[r], stage);
        // dosing[r] guards the access to assessment.dosing, so dosingOf must give a number only
        // when assessment.dosing is set.
        forms::showReading(m_dosingBoxes[r], dosing[r] ? std::optional(dfgreport::dosingReading(
                                                 assessment.dosing->bodySurface))
                                                       : std::nullopt);
        forms::showReading(m_riskBoxes[r],
                           risk ? std::optional(gfr::riskReading(e->stage, *category))
                                : std::nullopt);
        // A stage without a category still makes a mark, with its column left open.
        if (e)
            marks[r] = RiskGrid::Mark{e->stage, category};
    }
    forms::writeIfChanged(m_agreementBox,
                          estimates ? gfr::stagesText(*estimates, assessment.ekfc) : QString());
    m_grid->setUnit(albuminUnit());
    m_grid->setMarks(marks);
}

std::optional<Summary> FrmDFG::summary() const
{
    if (!m_estimates)
        return std::nullopt;
    // Units and sex are read from the options now, not stored; they match m_estimates because a
    // click on an option recalculates.
    return dfgreport::summary(*m_estimates, m_assessment, unit(), albuminUnit(), sex());
}
