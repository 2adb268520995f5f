/*
 * Builds the clearance window and keeps its result in step with what is typed and selected. A
 * change of text, sex or unit ends in recalculate(), which reads the three fields afresh, stores
 * the unit, the entry and the reading, then writes the box and the message line and emits
 * summaryChanged. summary() reads no widget: it words the stored members, so it reports the
 * computation the box shows. The constructor must have created the box and the message line before
 * a recalculation can run.
 */
#include "tools/clearance/frmclear.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/twips.h"
#include "tools/clearance/clearlayout.h"
#include "tools/clearance/engine/clearancereadings.h"
#include "tools/clearance/renaltexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

const QColor Grey(192, 192, 192);
const QColor ResultBlue(0, 0, 192);

QLabel *titleLabel(QWidget *parent, const DesignedControl &design, bool bold)
{
    QLabel *label = forms::label(parent, design);
    label->setFont(fonts::timesNewRoman(18, bold));
    forms::setColour(label, QPalette::WindowText, forms::DarkRed);
    return label;
}

} // namespace

FrmClear::FrmClear(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmClear"), QStringLiteral("Clearance de créatinine"), parent)
    , m_explanations(explanations)
{
    QWidget *c = client();
    setClientSizeTwips(clearlayout::ClientSize);
    setBackground(Grey);

    // The loop below takes its bound from m_fields, so a layout with another number of fields
    // stops the build instead of being read past its end.
    static_assert(std::size(clearlayout::Fields) == std::tuple_size_v<decltype(m_fields)>);
    // The index is the field's meaning throughout the class: 0 weight, 1 age, 2 creatinine.
    // recalculate() passes the texts on in that order, and nameCreatinineUnit() relies on 2.
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const DesignedControl &caption = clearlayout::FieldCaptions[i];
        QLabel *label = forms::label(c, caption, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, clearlayout::Fields[i],
                                        forms::withoutColon(caption.caption));
        label->setBuddy(m_fields[i]);
        if (i == 2)
            m_creatinineCaption = label;
    }

    QGroupBox *unitFrame = forms::frame(c, clearlayout::UnitFrame);
    QRadioButton *milligrams = forms::option(unitFrame, clearlayout::UnitOptions[0]);
    m_micromolesOption = forms::option(unitFrame, clearlayout::UnitOptions[1]);
    // The window always took mg/l: a physician who knew it types what he always typed.
    milligrams->setChecked(true);
    for (QRadioButton *option : {milligrams, m_micromolesOption}) {
        forms::showWholeCaption(option);
        option->setAccessibleName(QStringLiteral("Créatinine en ") + option->text());
    }
    // Changing the unit converts nothing in the field: the same digits are read again in the new
    // unit, so 10 goes from a usual mg/l value to one below the µmol/l range.
    forms::optionGroup(c, {milligrams, m_micromolesOption}, [this] {
        nameCreatinineUnit();
        recalculate();
    });

    // The callback reads m_manOption, which is set only after sexGroup() has returned; it must not
    // run before then.
    const forms::SexOptions sex = forms::sexGroup(c, clearlayout::SexFrame, true, [this] {
        m_homme = m_manOption->isChecked();
        recalculate();
    });
    m_manOption = sex.man;
    QRadioButton *woman = sex.woman;

    titleLabel(c, clearlayout::ResultTitle, true);
    titleLabel(c, clearlayout::ResultUnits, false);

    m_clearanceBox = forms::resultBox(c, clearlayout::ResultBox,
                                      QStringLiteral("Clearance en ml / min"), ResultBlue);
    m_clearanceBox->setFont(fonts::garamond(24));
    m_clearanceBox->setAlignment(Qt::AlignCenter);
    forms::setColour(m_clearanceBox, QPalette::Base, Qt::white);

    QPushButton *help = forms::helpButton(c, clearlayout::HelpButton,
                                          QStringLiteral("clearance de créatinine"));
    connect(help, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, ClearanceExplanation);
    });

    m_message = forms::messageLine(c, clearlayout::Message);

    forms::setTabOrder({m_fields[0], m_fields[1], m_fields[2], milligrams, m_micromolesOption,
                        m_manOption, woman, m_clearanceBox, help});
    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    // textChanged also fires when a text is set by code, not only when it is typed. Connected once
    // the box and the message line exist, since recalculate() writes to both.
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmClear::recalculate);
    m_fields[0]->setFocus();

    // Opens on a man, as the selected option says.
    m_homme = true;
    m_explanations.write(ExplanationWindows::Window::Info, ClearanceInstructions);
    moveTwips(clearlayout::Place);
}

// The unit selected at this moment, whereas m_unit is the one the last computation was made in.
// One option is enough to ask, as the two exclude each other.
CreatinineUnit FrmClear::unit() const
{
    return m_micromolesOption->isChecked() ? CreatinineUnit::MicromolesPerLitre
                                           : CreatinineUnit::MilligramsPerLitre;
}

// Starts from the designed place at each call, not from the label's present geometry, so that a
// caption widened for one unit gets its own width back with the other.
void FrmClear::nameCreatinineUnit()
{
    const DesignedControl &design = clearlayout::FieldCaptions[2];
    const bool micromoles = unit() == CreatinineUnit::MicromolesPerLitre;
    const char *caption = micromoles ? clearlayout::MicromolesCaption : design.caption;
    m_creatinineCaption->setText(QString::fromUtf8(caption));
    // The caption stays right-aligned against its field; one wider than its place grows to the
    // left rather than wrapping onto a line its place has no room for.
    QRect place = twipsRect(design.twips);
    const int needed = m_creatinineCaption->fontMetrics().horizontalAdvance(
                           m_creatinineCaption->text())
                       + 1;
    // setLeft keeps the right edge. A place from 100, 80 wide, has right() 179; a text needing 95
    // moves the left to 179 + 1 - 95 = 85. The left edge stops at 0, the parent's own.
    if (needed > place.width())
        place.setLeft(std::max(0, place.right() + 1 - needed));
    m_creatinineCaption->setGeometry(place);
    m_fields[2]->setAccessibleName(forms::withoutColon(caption));
}

void FrmClear::recalculate()
{
    // Taken once, so that the reading of the fields, the fault's text and the later summary all
    // speak of the same unit.
    m_unit = unit();
    m_entry = readClearanceEntry(m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(),
                                 m_unit, m_homme);
    const std::optional<Decimal> clearance = m_entry.computed
                                                 ? std::optional(m_entry.computed->clearance)
                                                 : std::nullopt;
    m_reading = clearance ? clearanceReading(*clearance) : std::nullopt;
    // No clearance empties the box: the one it held would read as that of the values now typed.
    forms::writeIfChanged(m_clearanceBox, Arrondi(clearance).value_or(QString()));
    forms::showReading(m_clearanceBox, m_reading);
    // Fields still empty are no fault, so the line is blank while the values are being entered,
    // and an earlier message goes once its cause is corrected.
    m_message->setText(m_entry.fault ? clearanceFaultText(*m_entry.fault, m_unit) : QString());
    // Last, because a listener may call summary() at once and must find the new entry and reading.
    emit summaryChanged();
}

std::optional<Summary> FrmClear::summary() const
{
    // Also the state on opening: m_entry holds nothing until a first recalculation.
    if (!m_entry.computed)
        return std::nullopt;
    const ClearanceComputed &computed = *m_entry.computed;
    const std::optional<QString> clearance = Arrondi(computed.clearance);
    if (!clearance)
        return std::nullopt;
    // The weight as the formula took it, whole, with what was typed beside it when that
    // differs; the creatinine in mg/l too, or in µmol/l as typed.
    const QString rounded = QStringLiteral("arrondi à l'entier");
    // Takes the whole number used and the value typed: 70,5 kg goes to 70, the even neighbour, and
    // is reported as 70 with the 70,5 beside it. Multiplying by the scale gives the raw form,
    // 700000 for 70.
    const auto whole = [&rounded](std::int16_t used, Decimal typed, const char *unit) {
        const Decimal value = Decimal::fromRaw(used * Decimal::Scale);
        return summary::quantity(summary::number(value), QString::fromUtf8(unit))
               + summary::readAs(value, typed, rounded);
    };
    // Only mg/l goes through whole(): in µmol/l the formula takes the typed value divided by
    // 8.842, 88 giving about 9.95 mg/l, so there is no rounding to report.
    const QString creatinine = m_unit == CreatinineUnit::MilligramsPerLitre
                                   ? whole(computed.creatinineMgPerLitre, computed.typedCreatinine,
                                           "mg/l")
                                   : summary::quantity(summary::number(computed.typedCreatinine),
                                                       QStringLiteral("µmol/l"));
    const QString patient = summary::sexe(m_homme) + QStringLiteral(", âge ")
                            + summary::quantity(summary::number(computed.age),
                                                QStringLiteral("ans"))
                            + QStringLiteral(", poids ")
                            + whole(computed.poids, computed.typedPoids, "kg")
                            + QStringLiteral(", créatininémie ") + creatinine;
    QStringList lines{patient, summary::withReading(summary::line(QStringLiteral("Clearance"),
                                                                  summary::number(*clearance),
                                                                  QStringLiteral("ml/min")),
                                                    m_reading)};
    // Written once: the main window asks for the summary at every key, to know whether there is
    // one.
    static const QStringList sources = summary::sourceLines(clearanceSources());
    lines.append(sources);
    return Summary{QStringLiteral("Clearance de la créatinine (Cockcroft et Gault)"), lines};
}
