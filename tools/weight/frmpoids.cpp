#include "tools/weight/frmpoids.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"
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
    }

    const forms::SexOptions sex = forms::sexGroup(c, poidslayout::SexFrame, false, [this] {
        m_inputs.Sexe = m_manOption->isChecked();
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
    setOuterSizeTwips(poidslayout::OuterSize.width(), poidslayout::OuterSize.height(),
                      poidslayout::ClientSize.width(), poidslayout::ClientSize.height());
    moveTwips(poidslayout::Place);
}

void FrmPoids::recalculate()
{
    m_read = readWeightFields(m_inputs,
                              {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(),
                               m_fields[3]->text(), m_fields[4]->text()});
    m_results = computeWeightIndices(m_inputs);
    forms::writeIfChanged(m_lorentzBox, Arrondi(m_results.lorentz));
    forms::writeIfChanged(m_creffBox, Arrondi(m_results.creff));
    forms::writeIfChanged(m_bmiBox, Arrondi(m_results.bmi));
    forms::writeIfChanged(m_waistHipBox, Arrondi(m_results.rth));
    emit summaryChanged();
}

std::optional<Summary> FrmPoids::summary() const
{
    // The indices of the values the window computes with; a field that cannot be read keeps its
    // value there, as it keeps its result in the box.
    const WeightResults &results = m_results;
    QStringList lines;
    const auto add = [&lines](const char *name, std::optional<Decimal> value, const char *unit) {
        if (const std::optional<QString> text = Arrondi(value))
            lines.append(summary::line(QString::fromUtf8(name), summary::number(*text),
                                       QString::fromUtf8(unit)));
    };
    add("Poids idéal (Lorentz)", results.lorentz, "kg");
    add("Poids idéal (Creff)", results.creff, "kg");
    add("Indice de masse corporelle", results.bmi, "kg/m²");
    add("Rapport taille / hanches", results.rth, "");
    if (lines.isEmpty())
        return std::nullopt;

    QStringList values{summary::sexe(m_inputs.Sexe)};
    // Each value as the indices took it, with what the field holds when that differs: a
    // decimal the whole numbers ignored, or a text that left the last value read.
    const auto value = [&values](const char *name, Decimal used, const QLineEdit *field,
                                 const std::optional<Decimal> &read, const QString &how,
                                 const char *unit) {
        QString text = QString::fromUtf8(name)
                       + summary::quantity(summary::number(used), QString::fromUtf8(unit));
        if (read)
            text += summary::readAs(used, *read, how);
        else
            text += summary::lastValueRead(field->text());
        values.append(text);
    };
    const QString ignored = QStringLiteral("décimale ignorée");
    const auto whole = [this, &value, &ignored](const char *name, std::int16_t used, int field,
                                                const std::optional<Decimal> &read,
                                                const char *unit) {
        if (used != 0)
            value(name, Decimal::fromRaw(used * Decimal::Scale), m_fields[field], read, ignored,
                  unit);
    };
    whole("âge ", m_inputs.Age, 4, m_read.age, "ans");
    whole("taille ", m_inputs.Taille, 0, m_read.taille, "cm");
    if (!m_inputs.Poids.isZero())
        value("poids ", m_inputs.Poids, m_fields[1], m_read.poids,
              QStringLiteral("arrondi au dix-millième"), "kg");
    whole("tour de taille ", m_inputs.TourTaille, 2, m_read.tourTaille, "cm");
    whole("tour de hanches ", m_inputs.TourHanches, 3, m_read.tourHanches, "cm");
    lines.prepend(values.join(QStringLiteral(", ")));
    return Summary{QStringLiteral("Poids et obésité"), lines};
}
