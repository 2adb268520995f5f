#include "tools/weight/frmpoids.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/weight/engine/weightreadings.h"
#include "tools/weight/frontofvalue.h"
#include "tools/weight/poidslayout.h"
#include "tools/weight/weighttexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// What each result's "?" button explains, in the order of the result rows.
struct ResultHelp
{
    const char *explains;
    const Explanation *explanation;
};

const ResultHelp ResultHelps[] = {
    {"Lorentz", &LorentzExplanation},
    {"Creff", &CreffExplanation},
    {"indice de masse corporelle", &BmiExplanation},
    {"rapport taille / hanches", &RthExplanation},
};

// The closing lines of a summary that gives the results of the rows set in shown (bit r for
// result row r), each set written once: the main window asks for the summary at every key, to
// know whether there is one.
const QStringList &sourceLinesOf(unsigned shown)
{
    static const std::array<QStringList, 16> lines = [] {
        const QList<Source> formulas = weightSources();
        std::array<QStringList, 16> all;
        for (unsigned set = 0; set < all.size(); ++set) {
            QList<Source> sources;
            for (int row = 0; row < 4; ++row) {
                if (set & (1u << row))
                    sources.append(formulas.value(row));
            }
            all[set] = summary::sourceLines(sources);
        }
        return all;
    }();
    return lines[shown & 15u];
}

} // namespace

FrmPoids::FrmPoids(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmPoids"), QStringLiteral("Poids et Obésité"), parent)
    , m_explanations(explanations)
{
    QWidget *c = client();
    auto *shapes = new Shapes(c);
    shapes->addResultPanel(poidslayout::ResultPanel, forms::NavyBlue, QColor(192, 255, 255));

    static_assert(std::size(poidslayout::Fields) == std::tuple_size_v<decltype(m_fields)>);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const DesignedControl &caption = poidslayout::FieldCaptions[i];
        QLabel *label = forms::label(c, caption, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, poidslayout::Fields[i],
                                        forms::withoutColon(caption.caption));
        label->setBuddy(m_fields[i]);
        new FrontOfValue(m_fields[i]);
    }

    const forms::SexOptions sex = forms::sexGroup(c, poidslayout::SexFrame, false, [this] {
        m_homme = m_manOption->isChecked();
        recalculate();
    });
    m_manOption = sex.man;
    QRadioButton *woman = sex.woman;

    std::array<QLineEdit *, 4> boxes{};
    std::array<QPushButton *, 4> helps{};
    static_assert(std::size(poidslayout::ResultBoxes) == std::size(ResultHelps));
    for (int r = 0; r < int(boxes.size()); ++r) {
        const DesignedControl &caption = poidslayout::ResultCaptions[r];
        QLabel *label = forms::resultCaption(c, caption);
        boxes[r] = forms::resultBox(c, poidslayout::ResultBoxes[r],
                                    forms::withoutColon(caption.caption));
        label->setBuddy(boxes[r]);
        const ResultHelp &help = ResultHelps[r];
        helps[r] = forms::helpButton(c, poidslayout::HelpButtons[r],
                                     QString::fromUtf8(help.explains));
        const Explanation *explanation = help.explanation;
        connect(helps[r], &QPushButton::clicked, this, [this, explanation] {
            m_explanations.write(ExplanationWindows::Window::Info, *explanation);
        });
    }
    m_lorentzBox = boxes[0];
    m_creffBox = boxes[1];
    m_bmiBox = boxes[2];
    m_waistHipBox = boxes[3];

    m_message = forms::messageLine(c, poidslayout::Message);

    forms::setTabOrder({m_fields[0], m_fields[1], m_fields[2], m_fields[3], m_fields[4],
                        m_manOption, woman, helps[0], helps[1], helps[2], helps[3], m_lorentzBox,
                        m_creffBox, m_bmiBox, m_waistHipBox});
    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmPoids::recalculate);
    m_fields[0]->setFocus();

    // Opens on a woman, as the selected option says.
    m_homme = false;
    m_explanations.write(ExplanationWindows::Window::Info, PoidsInstructions);
    // A thicker frame than the original's must not eat into the controls.
    setOuterSizeTwips(poidslayout::OuterSize.width(), poidslayout::OuterSize.height(),
                      poidslayout::ClientSize.width(), poidslayout::ClientSize.height());
    moveTwips(poidslayout::Place);
}

void FrmPoids::recalculate()
{
    m_entry = readWeightEntry({m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(),
                               m_fields[3]->text(), m_fields[4]->text()},
                              m_homme);
    m_results = weightIndices(m_entry);
    m_bmiReading = m_results.bmi ? bmiReading(*m_results.bmi, m_entry.inputs.Age) : std::nullopt;
    m_waistHipReading = m_results.rth ? waistHipReading(*m_results.rth, m_homme) : std::nullopt;
    // A box whose values are no longer all there and usable is emptied: the number it held
    // would read as that of the values now typed.
    const auto show = [](QLineEdit *box, const std::optional<Decimal> &value,
                         const std::optional<Reading> &reading) {
        forms::writeIfChanged(box, Arrondi(value).value_or(QString()));
        forms::showReading(box, reading);
    };
    show(m_lorentzBox, m_results.lorentz, std::nullopt);
    show(m_creffBox, m_results.creff, std::nullopt);
    show(m_bmiBox, m_results.bmi, m_bmiReading);
    show(m_waistHipBox, m_results.rth, m_waistHipReading);
    m_message->setText(m_entry.fault ? weightFaultText(*m_entry.fault) : QString());
    emit summaryChanged();
}

std::optional<Summary> FrmPoids::summary() const
{
    // The results shown, each with its reading, then the sources of their formulas alone.
    const WeightResults &results = m_results;
    QStringList lines;
    unsigned shown = 0;
    const auto add = [&](int row, const char *name, std::optional<Decimal> value, const char *unit,
                         const std::optional<Reading> &reading) {
        const std::optional<QString> text = Arrondi(value);
        if (!text)
            return;
        lines.append(
            summary::withReading(summary::line(QString::fromUtf8(name), summary::number(*text),
                                               QString::fromUtf8(unit)),
                                 reading));
        shown |= 1u << row;
    };
    add(0, "Poids idéal (Lorentz)", results.lorentz, "kg", std::nullopt);
    add(1, "Poids idéal (Creff)", results.creff, "kg", std::nullopt);
    add(2, "Indice de masse corporelle", results.bmi, "kg/m²", m_bmiReading);
    add(3, "Rapport taille / hanches", results.rth, "", m_waistHipReading);
    if (lines.isEmpty())
        return std::nullopt;

    // The values each field gave, as the indices took them, with what was typed when that
    // differs: a decimal the whole numbers ignore. A field that gave none is not listed: no
    // result comes from it.
    const WeightInputs &inputs = m_entry.inputs;
    const WeightReadings &read = m_entry.read;
    QStringList values{summary::sexe(m_homme)};
    const auto value = [&values](const char *name, Decimal used,
                                 const std::optional<Decimal> &typed, const QString &how,
                                 const char *unit) {
        QString text = QString::fromUtf8(name)
                       + summary::quantity(summary::number(used), QString::fromUtf8(unit));
        if (typed)
            text += summary::readAs(used, *typed, how);
        values.append(text);
    };
    const QString ignored = QStringLiteral("décimale ignorée");
    const auto whole = [&value, &ignored](const char *name, std::int16_t used,
                                          const std::optional<Decimal> &typed, const char *unit) {
        if (used != 0)
            value(name, Decimal::fromRaw(used * Decimal::Scale), typed, ignored, unit);
    };
    whole("âge ", inputs.Age, read.age, "ans");
    whole("taille ", inputs.Taille, read.taille, "cm");
    if (!inputs.Poids.isZero())
        value("poids ", inputs.Poids, read.poids, QStringLiteral("arrondi au dix-millième"), "kg");
    whole("tour de taille ", inputs.TourTaille, read.tourTaille, "cm");
    whole("tour de hanches ", inputs.TourHanches, read.tourHanches, "cm");
    lines.prepend(values.join(QStringLiteral(", ")));
    lines.append(sourceLinesOf(shown));
    return Summary{QStringLiteral("Poids et obésité"), lines};
}
