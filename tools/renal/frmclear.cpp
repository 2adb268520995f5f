#include "tools/renal/frmclear.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/twips.h"
#include "tools/renal/clearlayout.h"
#include "tools/renal/renaltexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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

    static_assert(std::size(clearlayout::Fields) == std::tuple_size_v<decltype(m_fields)>);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const DesignedControl &caption = clearlayout::FieldCaptions[i];
        QLabel *label = forms::label(c, caption, Qt::AlignRight | Qt::AlignTop);
        m_fields[i] = forms::entryField(c, clearlayout::Fields[i],
                                        forms::withoutColon(caption.caption));
        label->setBuddy(m_fields[i]);
    }

    const forms::SexOptions sex = forms::sexGroup(c, clearlayout::SexFrame, true, [this] {
        m_inputs.Sexe = m_manOption->isChecked();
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

    forms::setTabOrder(
        {m_fields[0], m_fields[1], m_fields[2], m_manOption, woman, m_clearanceBox, help});
    FieldNavigation::wrapping({m_fields.begin(), m_fields.end()}, this);
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, &FrmClear::recalculate);
    m_fields[0]->setFocus();

    // Opens on a man, as the selected option says.
    m_inputs.Sexe = true;
    m_explanations.write(ExplanationWindows::Window::Info, ClearanceInstructions);
    moveTwips(clearlayout::Place);
}

void FrmClear::recalculate()
{
    m_typed = readClearanceFields(m_inputs, m_fields[0]->text(), m_fields[1]->text(),
                                  m_fields[2]->text());
    m_clearance = computeClearance(m_inputs);
    forms::writeIfChanged(m_clearanceBox, Arrondi(m_clearance));
    emit summaryChanged();
}

std::optional<Summary> FrmClear::summary() const
{
    // Only a clearance of the values now in the window is reported: the box keeps an older one
    // while a field is empty, and that one belongs to values no longer shown.
    const std::optional<QString> clearance = Arrondi(m_clearance);
    if (!clearance)
        return std::nullopt;
    // Weight and creatinine as the formula took them, whole; what was typed beside them when
    // it differs. A field whose text gave no value (empty, unreadable, or a number beyond the
    // whole numbers the formula takes) left the last value read, and the summary says so.
    const auto note = [this](bool read, int field) {
        return read ? QString() : summary::lastValueRead(m_fields[field]->text());
    };
    const auto whole = [&note](std::int16_t used, const std::optional<Decimal> &typed, bool read,
                               int field, const char *unit) {
        const Decimal value = Decimal::fromRaw(used * Decimal::Scale);
        return summary::quantity(summary::number(value), QString::fromUtf8(unit))
               + (read && typed
                      ? summary::readAs(value, *typed, QStringLiteral("arrondi à l'entier"))
                      : note(read, field));
    };
    const QString patient = summary::sexe(m_inputs.Sexe) + QStringLiteral(", âge ")
                            + summary::quantity(summary::number(m_inputs.Age),
                                                QStringLiteral("ans"))
                            + note(m_typed.ageRead, 1) + QStringLiteral(", poids ")
                            + whole(m_inputs.Poids, m_typed.poids, m_typed.poidsRead, 0, "kg")
                            + QStringLiteral(", créatininémie ")
                            + whole(m_inputs.Creatinine, m_typed.creatinine, m_typed.creatinineRead,
                                    2, "mg/l");
    return Summary{QStringLiteral("Clearance de la créatinine (Cockcroft et Gault)"),
                   {patient, summary::line(QStringLiteral("Clearance"), summary::number(*clearance),
                                           QStringLiteral("ml/min"))}};
}
