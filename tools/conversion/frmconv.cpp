#include "tools/conversion/frmconv.h"

#include "datafiles/recordmodel.h"
#include "engine/programdir.h"
#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/accessibility.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/twips.h"
#include "tools/conversion/conversiontexts.h"
#include "tools/conversion/convlayout.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QTimer>

namespace {

QString valueName(const QString &unit)
{
    return QStringLiteral("Valeur en ") + unit;
}

} // namespace

FrmConv::FrmConv(ExplanationWindows &explanations, const QString &dataDirectory)
    : ChildWindow(QStringLiteral("frmConv"), QStringLiteral("Conversion moles <-> grammes"))
    , m_list(std::make_shared<const ConversionList>(
          ConversionList::read(dataDirectory.isEmpty() ? programDirectory() : dataDirectory)))
    , m_timer(new QTimer(this))
{
    // The outer size of the design; the client area keeps room for the whole list whatever
    // the frame of the window's style takes.
    setOuterSizeTwips(convlayout::OuterSize.width(), convlayout::OuterSize.height(), 0,
                      convlayout::ClientHeight);
    QWidget *c = client();

    // Each list has a model of its own field only: a screen reader reads out every column of a
    // list's model, hidden or not.
    const auto fieldModel = [this](ConversionList::Field field) {
        return new RecordModel(
            m_list->count(), [list = m_list, field](int row) { return list->field(row, field); },
            this);
    };
    m_measurements = recordList(c, convlayout::Measurements, fieldModel(ConversionList::Name),
                                QStringLiteral("Dosages"));
    const char *const storeName[] = {"Unités de masse", "Unités molaires", "Facteurs"};
    static_assert(std::size(convlayout::Stores) == ConversionList::FieldCount - 1);
    for (int i = 1; i < ConversionList::FieldCount; ++i) {
        QListView *store = recordList(c, convlayout::Stores[i - 1],
                                      fieldModel(ConversionList::Field(i)),
                                      QString::fromUtf8(storeName[i - 1]));
        store->setFocusPolicy(Qt::NoFocus);
        store->hide();
    }

    const QFont boxFont = fonts::msSansSerif(9.75, true);
    const auto valueBox = [&](const DesignedControl &design, const DesignedControl &unit) {
        QLineEdit *box = forms::entryField(c, design, valueName(QString::fromUtf8(unit.caption)));
        box->setFont(boxFont);
        forms::setColour(box, QPalette::Text, forms::NavyBlue);
        box->setEnabled(false);
        return box;
    };
    const auto unitLabel = [&](const DesignedControl &design) {
        QLabel *label = forms::label(c, design);
        label->setFont(boxFont);
        return label;
    };
    m_massField = valueBox(convlayout::MassField, convlayout::MassUnit);
    m_massUnit = unitLabel(convlayout::MassUnit);
    m_molarField = valueBox(convlayout::MolarField, convlayout::MolarUnit);
    m_molarUnit = unitLabel(convlayout::MolarUnit);
    m_message = forms::messageLine(c, convlayout::Message);

    for (int i = 0; i < FrameCount; ++i) {
        auto *image = new QLabel(c);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        image->setPixmap(QPixmap(QStringLiteral(":/norvane/arrows/fleche%1.png").arg(i)));
        image->setGeometry(twipsRect(convlayout::ArrowFrame));
        image->hide();
        m_frames[size_t(i)] = image;
    }

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(250);
    connect(m_timer, &QTimer::timeout, this, &FrmConv::step);

    forms::setTabOrder({m_massField, m_molarField, m_measurements});
    m_measurements->setFocus();

    connect(m_measurements->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FrmConv::chooseMeasurement);
    for (QLineEdit *box : {m_massField, m_molarField}) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            showReadings();
            emit summaryChanged();
        });
        // A reason given for the value typed before goes as soon as the value changes.
        connect(box, &QLineEdit::textEdited, this, [this] { m_message->clear(); });
    }
    new FieldNavigation(
        {m_massField, m_molarField},
        [this](int index, FieldNavigation::Direction) {
            convert(index == 0 ? conversion::Direction::MassToMolar
                               : conversion::Direction::MolarToMass);
        },
        this);

    moveTwips(convlayout::Place);
    Explanation instructions = ConvModeEmploi;
    if (m_list->entriesLeftOut()) {
        instructions.lines.prepend(QString());
        instructions.lines.prepend(
            entriesLeftOutNote(ConversionList::FileName, QStringLiteral("dosages")));
    }
    explanations.write(ExplanationWindows::Window::Info, instructions);
}

void FrmConv::chooseMeasurement()
{
    const QModelIndexList selected = m_measurements->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int k = selected.first().row();
    const QString massUnit = shownText(m_list->field(k, ConversionList::MassUnit));
    const QString molarUnit = shownText(m_list->field(k, ConversionList::MolarUnit));
    m_massUnit->setText(massUnit);
    m_molarUnit->setText(molarUnit);
    m_massField->setAccessibleName(valueName(massUnit));
    m_molarField->setAccessibleName(valueName(molarUnit));
    Facteur = m_list->factor(k);
    m_massField->setEnabled(true);
    m_molarField->setEnabled(true);
    m_converted.reset();
    m_message->clear();
    m_massField->clear();
    m_molarField->clear();
}

void FrmConv::convert(conversion::Direction direction)
{
    const bool toMolar = direction == conversion::Direction::MassToMolar;
    QLineEdit *from = toMolar ? m_massField : m_molarField;
    QLineEdit *to = toMolar ? m_molarField : m_massField;
    const auto outcome = conversion::convertir(from->text(), Facteur, direction);
    if (const auto *problem = std::get_if<conversion::Problem>(&outcome)) {
        // No number can be given: the other box must not keep a value that an earlier
        // conversion wrote there. A value the user typed into it stays. The focus stays here
        // so that the entry can be corrected.
        const bool toHoldsResult = m_converted && m_converted->direction == direction
                                   && to->text() == m_converted->result;
        m_converted.reset();
        if (toHoldsResult)
            to->clear();
        m_message->setText(conversion::problemText(*problem));
        showReadings();
        emit summaryChanged();
        return;
    }
    const conversion::Converted &converted = std::get<conversion::Converted>(outcome);
    const QModelIndexList selected = m_measurements->selectionModel()->selectedIndexes();
    m_converted = Converted{selected.isEmpty() ? QString()
                                               : shownText(m_list->field(selected.first().row(),
                                                                         ConversionList::Name)),
                            direction, from->text(), converted.shown, converted.typed};
    m_message->clear();
    {
        // Written unheard, then focused: a screen reader names the box with its value and how
        // it was computed, once. Told of the value arriving in the box it names (after Enter,
        // as text the program typed in), it would say it a second time; told of its caret
        // moving before its focus, it would take the box for one it knew and never name it.
        const accessibility::Unheard quiet(to);
        to->setText(converted.shown);
        // The box may already have shown this value (Enter again after a retyped value that
        // reads the same): the summary holds again all the same.
        showReadings();
    }
    to->setFocus(Qt::OtherFocusReason);
    emit summaryChanged();

    // A new conversion starts the arrow afresh, even in the middle of a turn.
    for (QLabel *image : m_frames)
        image->hide();
    Etape = toMolar ? 0 : FrameCount - 1;
    Sens = toMolar ? 1 : -1;
    AfficherFleche();
    m_timer->start();
}

void FrmConv::showReadings()
{
    const bool holds = summary().has_value();
    const bool toMolar = m_converted
                         && m_converted->direction == conversion::Direction::MassToMolar;
    QLineEdit *to = toMolar ? m_molarField : m_massField;
    QLineEdit *from = toMolar ? m_massField : m_molarField;
    std::optional<Reading> reading;
    if (holds) {
        const QString fromUnit = (toMolar ? m_massUnit : m_molarUnit)->text();
        reading = conversion::reading(*m_converted->typedValue, fromUnit, Facteur,
                                      m_converted->direction);
    }
    forms::showReading(to, reading);
    forms::showReading(from, std::nullopt);
}

std::optional<Summary> FrmConv::summary() const
{
    // Reported while both boxes hold what the conversion wrote: a value typed since then has
    // not been converted.
    if (!m_converted)
        return std::nullopt;
    const bool toMolar = m_converted->direction == conversion::Direction::MassToMolar;
    const QLineEdit *from = toMolar ? m_massField : m_molarField;
    const QLineEdit *to = toMolar ? m_molarField : m_massField;
    if (from->text() != m_converted->typed || to->text() != m_converted->result)
        return std::nullopt;
    const std::optional<Decimal> &typed = m_converted->typedValue;
    if (!typed)
        return std::nullopt;
    const QString fromUnit = (toMolar ? m_massUnit : m_molarUnit)->text();
    const QString toUnit = (toMolar ? m_molarUnit : m_massUnit)->text();
    QStringList lines{summary::line(QStringLiteral("Dosage"), m_converted->measurement),
                      summary::line(QStringLiteral("Valeur saisie"), summary::number(*typed),
                                    fromUnit),
                      summary::withReading(summary::line(QStringLiteral("Valeur convertie"),
                                                         summary::number(m_converted->result),
                                                         toUnit),
                                           conversion::reading(*typed, fromUnit, Facteur,
                                                               m_converted->direction))};
    lines += summary::sourceLines(conversion::sources(m_converted->measurement, Facteur));
    return Summary{QStringLiteral("Conversion moles <-> grammes"), lines};
}

QLabel *FrmConv::frame(int index) const
{
    return index >= 0 && index < FrameCount ? m_frames[size_t(index)] : nullptr;
}

void FrmConv::AfficherFleche()
{
    if (QLabel *shown = frame(Etape))
        shown->show();
    if (QLabel *before = frame(Etape - Sens))
        before->hide();
}

void FrmConv::step()
{
    Etape = std::int16_t(Etape + Sens);
    if (Etape >= 0 && Etape < FrameCount) {
        AfficherFleche();
        return;
    }
    m_timer->stop();
    m_frames[FrameCount - 1]->hide();
    m_frames[0]->hide();
}
