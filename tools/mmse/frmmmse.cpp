/*
 * Runs the test window in two steps that share one client area: marking the thirty items, then
 * entering the patient's identity and printing. The radio buttons are the only store of the
 * answers, and reponses() reads them afresh each time. The toggle that completes the thirty
 * answers computes the score, which fills the box, opens the way to the identity step and makes a
 * summary available. AfficherTest switches between the two steps without touching what was marked
 * or typed, and print() gathers both into a report for the hidden FrmImprime sheet.
 */
#include "tools/mmse/frmmmse.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/outline.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/mmse/engine/mmsereadings.h"
#include "tools/mmse/frmimprime.h"
#include "tools/mmse/mmselayout.h"
#include "tools/mmse/mmsetexts.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

} // namespace

// Keeps a reference to the explanation windows, which must outlive this window because closing()
// still uses them. The test is built before the identity frame, which has to lie on top of it.
FrmMMSE::FrmMMSE(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmMMSE"), Title, parent)
    , m_explanations(explanations)
    , m_printChannel(PrintChannel::system())
{
    setClientSizeTwips(mmselayout::ClientSize);
    setBackground(LightGrey);
    buildTest(client());
    buildIdentity(client());

    // Start-up: place, then the second explanation window in place of the standard one.
    moveTwips(mmselayout::Place);
    m_explanations.close(Window::Info);
    m_explanations.show(Window::Info2);
    m_explanations.write(Window::Info2, mmsetexts::Startup);
}

void FrmMMSE::setPrintChannel(PrintChannel channel)
{
    // print() reads the channel at each job, so a new one takes effect from the next print.
    m_printChannel = std::move(channel);
}

// Builds the marking step and wires it to the score. What AfficherTest must later hide is kept in
// members, so a widget added here has to be added there too, or it stays on screen behind the
// identity frame.
void FrmMMSE::buildTest(QWidget *form)
{
    m_shapes = new Shapes(form);
    outline::addScorePanel(m_shapes, mmselayout::ScorePanel);
    mmseitem::addFigure(m_shapes, {});

    QList<QWidget *> tabOrder;
    for (int i = 0; i < mmse::ItemCount; ++i) {
        mmseitem::Item &item = m_items[i];
        item = mmseitem::build(form, i, mmselayout::ItemPlaces[i]);
        // A plain child widget paints its own Window colour only with auto-fill on; without it the
        // colour set next would have no effect.
        item.box->setAutoFillBackground(true);
        forms::setColour(item.box, QPalette::Window, LightGrey);
        forms::setColour(item.vrai, QPalette::WindowText, i == 0 ? FirstVrai : forms::DarkRed);
        forms::setColour(item.faux, QPalette::WindowText, forms::DarkRed);
        // Said after the option's question: what the examiner shows or says for the item.
        const QString instruction = mmsetexts::ItemInstruction(i);
        for (QRadioButton *option : {item.vrai, item.faux}) {
            if (!instruction.isEmpty())
                option->setAccessibleDescription(instruction);
            // Counted when an option becomes the chosen one, however chosen: a screen reader's
            // "Toggle" selects it without a click. The option left behind, unchecked first,
            // changes no count.
            connect(option, &QRadioButton::toggled, this, [this](bool checked) {
                // With 29 items marked nothing happens; the thirtieth brings the count to 30 and
                // the score appears. Changing an answer afterwards leaves the count at 30, so the
                // score is computed again at each change.
                if (checked && CompterReponses() == mmse::ItemCount) {
                    CalculerScore();
                    // Emitted after CalculerScore, so that a listener calling summary() at once
                    // gets the new score.
                    emit summaryChanged();
                }
            });
            tabOrder.append(option);
        }
    }
    // The text and the object name come from p.index, not from the position in the table, so
    // places can be reordered or an instruction left out without shifting the others.
    for (const mmselayout::InstructionPlace &p : mmselayout::InstructionPlaces) {
        const QRect g = p.geometry;
        QLabel *label = forms::label(form, QStringLiteral("Label2(%1)").arg(p.index),
                                     mmsetexts::Instructions[p.index], g.x(), g.y(), g.width(),
                                     g.height());
        forms::setColour(label, QPalette::WindowText, forms::NavyBlue);
        mmseitem::fitText(label);
        m_instructions.append(label);
    }

    // m_resultCaption and m_scoreBox repeat the two pointers held in m_score; replacing m_score
    // alone would leave them pointing at the old widgets.
    m_score = outline::addScoreBox(form, mmselayout::ScoreCaption, fonts::msSansSerif(12));
    m_resultCaption = m_score.caption;
    m_scoreBox = m_score.box;

    m_explanationButton = forms::helpButton(form, mmselayout::HelpButton,
                                            QStringLiteral("test de Folstein"));
    connect(m_explanationButton, &QPushButton::clicked, this,
            [this] { m_explanations.write(Window::Info2, mmsetexts::Interpretation); });

    // The writing hand: on to the patient's identity and the printing.
    m_identityButton = forms::button(form, mmselayout::IdentityButton);
    m_identityButton->setFont(fonts::symbols(18));
    m_identityButton->setAccessibleName(QStringLiteral("Etat civil du patient et impression"));
    m_identityButton->setToolTip(m_identityButton->accessibleName());
    // Stays disabled until CalculerScore has a score, so the identity step, and the printing
    // behind it, cannot be reached with items unmarked.
    m_identityButton->setEnabled(false);
    connect(m_identityButton, &QPushButton::clicked, this, &FrmMMSE::showIdentity);

    tabOrder << m_scoreBox << m_explanationButton << m_identityButton;
    forms::setTabOrder(tabOrder);
    m_items[0].vrai->setFocus(Qt::OtherFocusReason);
}

// Builds the identity frame on the same parent as the test and leaves it hidden; showIdentity
// brings it up through AfficherTest.
void FrmMMSE::buildIdentity(QWidget *form)
{
    m_identityGroup = forms::frame(form, mmselayout::IdentityFrame);

    auto *separator = new Shapes(m_identityGroup);
    separator->addLine(mmselayout::SeparatorLight, Qt::white, QStringLiteral("Line11(0)"));
    separator->addLine(mmselayout::SeparatorShade, Grey, QStringLiteral("Line11(1)"));

    // Each field after the caption in front of it, which also names it for a screen reader.
    const auto field = [this](const DesignedControl &caption, const DesignedControl &design) {
        QLabel *label = forms::label(m_identityGroup, caption, Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit *entry = forms::entryField(m_identityGroup, design,
                                             forms::withoutColon(caption.caption));
        label->setBuddy(entry);
        return entry;
    };
    m_surnameField = field(mmselayout::SurnameCaption, mmselayout::SurnameField);
    m_firstNameField = field(mmselayout::FirstNameCaption, mmselayout::FirstNameField);

    m_monsieurOption = forms::option(m_identityGroup, mmselayout::TitleOptions[0]);
    m_madameOption = forms::option(m_identityGroup, mmselayout::TitleOptions[1]);
    m_mademoiselleOption = forms::option(m_identityGroup, mmselayout::TitleOptions[2]);
    // One title is checked from the start and the options exclude each other, so print() finds one
    // chosen every time. It is checked before toggled is connected below, so this default emits no
    // summaryChanged.
    m_monsieurOption->setChecked(true);

    m_backButton = forms::button(m_identityGroup, mmselayout::BackButton);
    m_backButton->setAccessibleName(QStringLiteral("Retour au test"));
    connect(m_backButton, &QPushButton::clicked, this, [this] { AfficherTest(true); });
    m_printButton = forms::button(m_identityGroup, mmselayout::PrintButton);
    m_printButton->setAccessibleName(QStringLiteral("Imprimer le test"));
    connect(m_printButton, &QPushButton::clicked, this, &FrmMMSE::print);

    m_dateField = field(mmselayout::DateCaption, mmselayout::DateField);

    // The list gives the order of travel: surname, first name, date, then round to the surname
    // again.
    FieldNavigation::wrapping({m_surnameField, m_firstNameField, m_dateField}, this);
    // Only the names and the title are connected, since the summary does not use the date. A
    // change of title emits the signal twice, once for the option left and once for the one
    // chosen.
    for (QLineEdit *name : {m_surnameField, m_firstNameField})
        connect(name, &QLineEdit::textChanged, this, &FrmMMSE::summaryChanged);
    for (QRadioButton *title : {m_monsieurOption, m_madameOption, m_mademoiselleOption})
        connect(title, &QRadioButton::toggled, this, &FrmMMSE::summaryChanged);
    // Set by hand because the order of creation differs: the date field is made last, and the back
    // button before the print button.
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
    // AfficherTest leaves the item boxes visible, so the frame must stand above them in the stack
    // or they could cover it.
    m_identityGroup->raise();
}

mmse::Reponses FrmMMSE::reponses() const
{
    // An item with neither option checked keeps its value-initialised entry.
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

// Called once every item is marked. It updates the stored number and the box together: summary()
// reads the first, print() copies the text of the second onto the sheet.
void FrmMMSE::CalculerScore()
{
    m_computedScore = mmse::CalculerScore(reponses());
    if (m_computedScore) {
        m_scoreBox->setText(texteSigne(std::int64_t(*m_computedScore)));
        forms::showReading(m_scoreBox, mmseReading(*m_computedScore));
        m_identityButton->setEnabled(true);
    }
}

// Gives nothing until there is a score. The lines then run in a fixed order: patient if named,
// score with its reading, number of failed items, the question of each, sources. Two items marked
// Faux give a count of 2 followed by two questions.
std::optional<Summary> FrmMMSE::summary() const
{
    const std::optional<int> &score = m_computedScore;
    if (!score)
        return std::nullopt;
    QStringList lines;
    // The patient is named once the identity step holds a name; the title alone names nobody.
    const QString name = (m_firstNameField->text().trimmed() + QLatin1Char(' ')
                          + m_surnameField->text().trimmed())
                             .trimmed();
    // The outer trim drops the joining space when one name is missing: a first name alone gives
    // just that name, and two blank fields give an empty string, so no patient line.
    if (!name.isEmpty()) {
        QString title;
        for (const QRadioButton *option : {m_monsieurOption, m_madameOption, m_mademoiselleOption}) {
            // The button's text can hold the "&" of a keyboard mnemonic, which must not reach the
            // summary. text() returns a copy, so the button keeps its own.
            if (option->isChecked())
                title = option->text().remove(QLatin1Char('&')) + QLatin1Char(' ');
        }
        lines.append(summary::line(QStringLiteral("Patient"), title + name));
    }
    lines.append(summary::withReading(summary::line(QStringLiteral("Score"),
                                                    texteSigne(std::int64_t(*score)),
                                                    QStringLiteral("/ 30")),
                                      mmseReading(*score)));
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
    // Built on the first summary and reused, as the sources are the same for every test.
    static const QStringList sources = summary::sourceLines(mmseSources());
    lines += sources;
    return Summary{QStringLiteral("Mini Mental Status Evaluation (test de Folstein)"), lines};
}

// Shows either the test or the identity frame, never both. The item boxes themselves stay visible
// and blend into the background. Hiding a button does not change its state, so the answers are
// still there on return.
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
    // The date is reset to today each time the frame opens, replacing one typed earlier, while the
    // names and title stay as they were left.
    m_dateField->setText(dateText(QDate::currentDate()));
    m_surnameField->setFocus(Qt::OtherFocusReason);
}

// Collects answers, score text and identity into a report, fills the sheet, then prints it. The
// sheet has to be filled before page() is called, since page() draws whatever its widgets hold at
// that moment.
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

    // The sheet is a child of this window and is destroyed with it. One sheet serves every print,
    // because fill() overwrites all its values.
    if (!m_imprime)
        m_imprime = new FrmImprime(this);
    m_imprime->fill(report);

    // simplified() turns line breaks and runs of blanks in the name line into single spaces for
    // the job's title.
    const PrintJob job{QStringLiteral("MMSE ") + report.nameLine().simplified(),
                       mmse::proposedPdfName(report.nom, report.prenom, report.date)};
    const PrintOutcome outcome = printPage(m_imprime->page(), m_imprime->pageSize(), job,
                                           m_printChannel, this);
    // Where nothing was printed, the identity stays on screen as typed, ready for another try.
    if (outcome == PrintOutcome::Printed || outcome == PrintOutcome::SavedAsPdf)
        AfficherTest(true);
}

// Undoes the swap made in the constructor, giving the standard explanation window back.
void FrmMMSE::closing()
{
    m_explanations.close(Window::Info2);
    m_explanations.show(Window::Info);
}
