#include "tools/questionnaires/frmmmse.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/questionnaires/frmimprime.h"
#include "tools/questionnaires/mmselayout.h"
#include "tools/questionnaires/mmsetexts.h"
#include "tools/questionnaires/outline.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using Window = ExplanationWindows::Window;

namespace {

const QString Title = QStringLiteral("Mini Mental Status Evaluation");

// The window's own light grey, which the item boxes share: once their buttons are hidden the
// boxes do not show.
const QColor LightGrey(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor FirstVrai(128, 64, 0);

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

FrmMMSE::FrmMMSE(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmMMSE"), Title, parent)
    , m_explanations(explanations)
    , m_printChannel(PrintChannel::system())
{
    setClientSizeTwips(8655, 6915);
    setBackground(LightGrey);
    buildTest(client());
    buildIdentity(client());

    // Start-up: place, then the second explanation window in place of the standard one.
    moveTwips(75, 90);
    m_explanations.close(Window::Info);
    m_explanations.show(Window::Info2);
    m_explanations.write(Window::Info2, mmsetexts::Startup);
}

void FrmMMSE::setPrintChannel(PrintChannel channel)
{
    m_printChannel = std::move(channel);
}

void FrmMMSE::buildTest(QWidget *form)
{
    m_shapes = new Shapes(form);
    outline::add(m_shapes, {5760, 5160, 1695, 1575}, Qt::white, QStringLiteral("Shape1(0)"));
    outline::add(m_shapes, {5775, 5160, 1695, 1590}, Grey, QStringLiteral("Shape1(1)"));
    mmseitem::addFigure(m_shapes, {});

    QList<QWidget *> tabOrder;
    for (int i = 0; i < mmse::ItemCount; ++i) {
        mmseitem::Item &item = m_items[i];
        item = mmseitem::build(form, i, mmselayout::ItemPlaces[i]);
        item.box->setAutoFillBackground(true);
        QPalette box = item.box->palette();
        box.setColor(QPalette::Window, LightGrey);
        item.box->setPalette(box);
        setTextColour(item.vrai, i == 0 ? FirstVrai : forms::DarkRed);
        setTextColour(item.faux, forms::DarkRed);
        for (QRadioButton *option : {item.vrai, item.faux}) {
            // Counted when an option becomes the chosen one, however chosen: a screen reader's
            // "Toggle" selects it without a click. The option left behind, unchecked first,
            // changes no count.
            connect(option, &QRadioButton::toggled, this, [this](bool checked) {
                if (checked && CompterReponses() == mmse::ItemCount) {
                    CalculerScore();
                    emit summaryChanged();
                }
            });
            tabOrder.append(option);
        }
    }
    for (const mmselayout::InstructionPlace &p : mmselayout::InstructionPlaces) {
        const QRect g = p.geometry;
        QLabel *label = forms::label(form, QStringLiteral("Label2(%1)").arg(p.index),
                                     mmsetexts::Instructions[p.index], g.x(), g.y(), g.width(),
                                     g.height());
        setTextColour(label, forms::NavyBlue);
        mmseitem::fitText(label);
        m_instructions.append(label);
    }

    m_score = outline::addScoreBox(form, QStringLiteral("Label1(30)"), 6240, 5400,
                                   fonts::msSansSerif(12));
    m_resultCaption = m_score.caption;
    m_scoreBox = m_score.box;

    m_explanationButton = forms::helpButton(form, QStringLiteral("cmdHelp"), 8160, 5880,
                                            QStringLiteral("test de Folstein"));
    connect(m_explanationButton, &QPushButton::clicked, this,
            [this] { m_explanations.write(Window::Info2, mmsetexts::Interpretation); });

    // The writing hand: on to the patient's identity and the printing.
    m_identityButton = forms::button(form, QStringLiteral("Command1"), QString(QChar(0x270D)), 8160,
                                     6480, 375, 390);
    m_identityButton->setFont(fonts::symbols(18));
    m_identityButton->setAccessibleName(QStringLiteral("Etat civil du patient et impression"));
    m_identityButton->setToolTip(m_identityButton->accessibleName());
    m_identityButton->setEnabled(false);
    connect(m_identityButton, &QPushButton::clicked, this, &FrmMMSE::showIdentity);

    tabOrder << m_scoreBox << m_explanationButton << m_identityButton;
    forms::setTabOrder(tabOrder);
    m_items[0].vrai->setFocus(Qt::OtherFocusReason);
}

void FrmMMSE::buildIdentity(QWidget *form)
{
    m_identityGroup = new QGroupBox(QStringLiteral("Etat Civil du Patient"), form);
    m_identityGroup->setObjectName(QStringLiteral("Frame1"));
    m_identityGroup->setGeometry(twipsRect(1920, 2160, 4575, 2775));

    auto *separator = new Shapes(m_identityGroup);
    separator->addLine({480, 2160, 3960, 2160}, Qt::white, QStringLiteral("Line11(0)"));
    separator->addLine({480, 2175, 3960, 2175}, Grey, QStringLiteral("Line11(1)"));

    const auto rightAligned = Qt::AlignRight | Qt::AlignVCenter;
    QLabel *nom = forms::label(m_identityGroup, QStringLiteral("Label3"), QStringLiteral("Nom :"),
                               360, 360, 495, 255, rightAligned);
    m_surnameField = forms::entryField(m_identityGroup, QStringLiteral("txtNom"), 960, 360, 3375,
                                       285, QStringLiteral("Nom"));
    nom->setBuddy(m_surnameField);
    QLabel *prenom = forms::label(m_identityGroup, QStringLiteral("Label4"),
                                  QStringLiteral("Prénom :"), 120, 720, 735, 255, rightAligned);
    m_firstNameField = forms::entryField(m_identityGroup, QStringLiteral("txtPrénom"), 960, 720,
                                         3375, 285, QStringLiteral("Prénom"));
    prenom->setBuddy(m_firstNameField);

    m_monsieurOption = forms::option(m_identityGroup, QStringLiteral("Option3"),
                                     QStringLiteral("&Monsieur"), 960, 1200, 975, 255);
    m_madameOption = forms::option(m_identityGroup, QStringLiteral("Option4"),
                                   QStringLiteral("M&adame"), 960, 1440, 1215, 255);
    m_mademoiselleOption = forms::option(m_identityGroup, QStringLiteral("Option5"),
                                         QStringLiteral("Mad&emoiselle"), 960, 1680, 1335, 255);
    m_monsieurOption->setChecked(true);

    m_backButton = forms::button(m_identityGroup, QStringLiteral("Command2"),
                                 QStringLiteral("Cancel"), 3480, 1440, 735, 255);
    m_backButton->setAccessibleName(QStringLiteral("Retour au test"));
    connect(m_backButton, &QPushButton::clicked, this, [this] { AfficherTest(true); });
    m_printButton = forms::button(m_identityGroup, QStringLiteral("cmdPrint"),
                                  QStringLiteral("&Imprime"), 3480, 1800, 735, 255);
    m_printButton->setAccessibleName(QStringLiteral("Imprimer le test"));
    connect(m_printButton, &QPushButton::clicked, this, &FrmMMSE::print);

    QLabel *date = forms::label(m_identityGroup, QStringLiteral("Label5"),
                                QStringLiteral("Date du Jour :"), 720, 2280, 1335, 255,
                                rightAligned);
    m_dateField = forms::entryField(m_identityGroup, QStringLiteral("txtDate"), 2160, 2280, 975,
                                    285, QStringLiteral("Date du Jour"));
    date->setBuddy(m_dateField);

    FieldNavigation::wrapping({m_surnameField, m_firstNameField, m_dateField}, this);
    for (QLineEdit *name : {m_surnameField, m_firstNameField})
        connect(name, &QLineEdit::textChanged, this, &FrmMMSE::summaryChanged);
    for (QRadioButton *title : {m_monsieurOption, m_madameOption, m_mademoiselleOption})
        connect(title, &QRadioButton::toggled, this, &FrmMMSE::summaryChanged);
    forms::setTabOrder({m_surnameField, m_firstNameField, m_monsieurOption, m_madameOption,
                        m_mademoiselleOption, m_dateField, m_printButton, m_backButton});

    // "Cancel" is the window's cancel button: Escape anywhere in the window presses it while
    // the identity frame is shown.
    new QShortcut(
        QKeySequence(Qt::Key_Escape), this, this,
        [this] {
            if (m_identityGroup->isVisible())
                m_backButton->click();
        },
        Qt::WidgetWithChildrenShortcut);

    m_identityGroup->hide();
    m_identityGroup->raise();
}

mmse::Reponses FrmMMSE::reponses() const
{
    mmse::Reponses result{};
    for (int i = 0; i < mmse::ItemCount; ++i) {
        if (m_items[i].vrai->isChecked())
            result[i] = mmse::Reponse::Vrai;
        else if (m_items[i].faux->isChecked())
            result[i] = mmse::Reponse::Faux;
    }
    return result;
}

int FrmMMSE::CompterReponses() const
{
    return mmse::CompterReponses(reponses());
}

void FrmMMSE::CalculerScore()
{
    if (const std::optional<int> score = mmse::CalculerScore(reponses())) {
        outline::writeScore(m_score, texteSigne(std::int64_t(*score)));
        m_identityButton->setEnabled(true);
    }
}

std::optional<Summary> FrmMMSE::summary() const
{
    const std::optional<int> score = mmse::CalculerScore(reponses());
    if (!score)
        return std::nullopt;
    QStringList lines;
    // The patient is named once the identity step holds a name; the title alone names nobody.
    const QString name = (m_firstNameField->text().trimmed() + QLatin1Char(' ')
                          + m_surnameField->text().trimmed())
                             .trimmed();
    if (!name.isEmpty()) {
        QString title;
        for (const QRadioButton *option : {m_monsieurOption, m_madameOption, m_mademoiselleOption}) {
            if (option->isChecked())
                title = option->text().remove(QLatin1Char('&')) + QLatin1Char(' ');
        }
        lines.append(summary::line(QStringLiteral("Patient"), title + name));
    }
    lines.append(summary::line(QStringLiteral("Score"), texteSigne(std::int64_t(*score)),
                               QStringLiteral("/ 30")));
    const mmse::Reponses marked = reponses();
    QStringList failed;
    for (int i = 0; i < mmse::ItemCount; ++i) {
        if (marked[i] == mmse::Reponse::Faux)
            failed.append(summary::typography(mmsetexts::Items[i] + mmsetexts::ItemContext(i)));
    }
    lines.append(
        failed.isEmpty()
            ? summary::line(QStringLiteral("Items échoués"), QStringLiteral("aucun"))
            : summary::line(QStringLiteral("Items échoués"), QString::number(failed.size())));
    lines += failed;
    return Summary{QStringLiteral("Mini Mental Status Evaluation (test de Folstein)"), lines};
}

void FrmMMSE::AfficherTest(bool visible)
{
    for (const mmseitem::Item &item : m_items) {
        item.vrai->setVisible(visible);
        item.faux->setVisible(visible);
        item.caption->setVisible(visible);
    }
    m_resultCaption->setVisible(visible);
    for (QLabel *label : std::as_const(m_instructions))
        label->setVisible(visible);
    m_shapes->setVisible(visible);
    m_explanationButton->setVisible(visible);
    m_identityButton->setVisible(visible);
    m_scoreBox->setVisible(visible);
    m_identityGroup->setVisible(!visible);
    if (visible)
        m_identityButton->setFocus(Qt::OtherFocusReason);
}

void FrmMMSE::showIdentity()
{
    AfficherTest(false);
    m_dateField->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    m_surnameField->setFocus(Qt::OtherFocusReason);
}

void FrmMMSE::print()
{
    if (m_monsieurOption->isChecked())
        Civilite = QStringLiteral("Monsieur ");
    if (m_madameOption->isChecked())
        Civilite = QStringLiteral("Madame ");
    if (m_mademoiselleOption->isChecked())
        Civilite = QStringLiteral("Mademoiselle ");

    mmse::Report report;
    report.reponses = reponses();
    report.score = m_scoreBox->text();
    report.civilite = Civilite;
    report.prenom = m_firstNameField->text();
    report.nom = m_surnameField->text();
    report.date = m_dateField->text();

    if (!m_imprime)
        m_imprime = new FrmImprime(this);
    m_imprime->fill(report);

    const PrintJob job{QStringLiteral("MMSE ") + report.nameLine().simplified(),
                       mmse::proposedPdfName(report.nom, report.prenom, report.date)};
    const PrintOutcome outcome = printPage(m_imprime->page(), m_imprime->pageSize(), job,
                                           m_printChannel, this);
    // Where nothing was printed, the identity stays on screen as typed, ready for another try.
    if (outcome == PrintOutcome::Printed || outcome == PrintOutcome::SavedAsPdf)
        AfficherTest(true);
}

void FrmMMSE::closing()
{
    m_explanations.close(Window::Info2);
    m_explanations.show(Window::Info);
}
