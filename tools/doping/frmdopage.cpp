#include "tools/doping/frmdopage.h"

#include "datafiles/recordmodel.h"
#include "engine/programdir.h"
#include "explain/explanationwindows.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "tools/doping/dopagelayout.h"
#include "tools/doping/dopingtexts.h"
#include "tools/doping/engine/shippedlist.h"
#include "tools/doping/substancesbox.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

const QColor SubstanceBlue(0, 0, 192);

} // namespace

FrmDopage::FrmDopage(ExplanationWindows &explanations, const QString &dataDirectory)
    : ChildWindow(QStringLiteral("frmDopage"),
                  QStringLiteral("Médicaments contenant des substances dopantes"))
    , m_explanations(&explanations)
    , m_list(std::make_shared<const DopingList>(
          DopingList::read(dataDirectory.isEmpty() ? programDirectory() : dataDirectory)))
{
    setClientSizeTwips(dopagelayout::ClientSize);
    QWidget *c = client();

    // Each list has a model of its own entries only: a screen reader reads out every column of
    // a list's model, hidden or not.
    auto *medicines = new RecordModel(
        m_list->count(), [list = m_list](int row) { return list->medicine(row); }, this);
    auto *substances = new RecordModel(
        m_list->count(), [list = m_list](int row) { return list->substances(row); }, this);
    m_medicines = recordList(c, dopagelayout::Medicines, medicines, QStringLiteral("Médicaments"));
    QListView *store = recordList(c, dopagelayout::Store, substances, QStringLiteral("Substances"));
    store->hide();

    QLabel *contains = forms::label(c, dopagelayout::SubstancesCaption,
                                    Qt::AlignHCenter | Qt::AlignTop);
    contains->setFont(fonts::msSansSerif(9.75, true));
    forms::setColour(contains, QPalette::WindowText, forms::DarkRed);

    m_substances = new SubstancesBox(c);
    forms::place(m_substances, dopagelayout::Substances);
    m_substances->setAccessibleName(contains->text());
    m_substances->setReadOnly(true);
    // A caret that the arrow keys move: a screen reader reads the substances one by one.
    m_substances->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_substances->setTabChangesFocus(true);
    m_substances->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont substanceFont = fonts::msSansSerif(9.75, true);
    substanceFont.setItalic(true);
    m_substances->setFont(substanceFont);
    forms::setColour(m_substances, QPalette::Text, SubstanceBlue);

    QPushButton *help = forms::helpButton(c, dopagelayout::HelpButton,
                                          QStringLiteral("substances dopantes"));

    m_update = forms::label(c, dopagelayout::Update, Qt::AlignHCenter | Qt::AlignTop);
    m_update->setFont(fonts::msSansSerif(9.75));
    forms::setColour(m_update, QPalette::WindowText, forms::NavyBlue);
    m_update->setText(shownText(m_list->update().value_or(m_update->text())));

    QPushButton *justification = forms::button(c, dopagelayout::JustificationButton);
    justification->setFont(fonts::msSansSerif(9.75, true));
    justification->setAccessibleName(QStringLiteral("Explication : justification thérapeutique"));

    // The hidden store list sits between "?" and "J" in the tab order but never takes focus.
    store->setFocusPolicy(Qt::NoFocus);
    forms::setTabOrder({m_medicines, m_substances, help, justification});
    m_medicines->setFocus();

    connect(m_medicines->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FrmDopage::showSubstances);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_explanations)
            m_explanations->write(ExplanationWindows::Window::Info, DopageNotes);
    });
    connect(justification, &QPushButton::clicked, this, [this] {
        if (!m_explanations)
            return;
        using enum ExplanationWindows::Window;
        // A window that opens takes the focus, and a screen reader reads its text as it does:
        // the text is not also announced, which would say it twice (some fifty seconds each).
        // Asked for again while the window is open, it is announced where the focus stays.
        if (m_explanations->isOpen(InfoJ)) {
            m_explanations->write(InfoJ, DopageJustification);
        } else {
            m_explanations->setTitle(InfoJ, DopageJustification.title);
            m_explanations->setText(InfoJ, DopageJustification.lines);
        }
        m_explanations->show(InfoJ);
    });

    // An update that kept the user's edited list left the one that came with the program beside
    // it: said under the list, and how to take it in the instructions.
    const std::optional<shippedlist::Beside> beside
        = shippedlist::besideDopingList(dataDirectory.isEmpty() ? programDirectory() : dataDirectory,
                                        m_list->update());
    if (beside) {
        setClientSizeTwips(dopagelayout::ClientSizeWithBesideList);
        MessageLine *besideLine = forms::messageLine(c, dopagelayout::BesideList);
        besideLine->setText(shownText(shippedlist::besideMessage(*beside)));
    }

    moveTwips(dopagelayout::Place);
    Explanation instructions = DopageModeEmploi;
    if (beside)
        instructions.lines.prepend(shippedlist::besideInstructions(DopingList::FileName));
    if (m_list->entriesLeftOut()) {
        instructions.lines.prepend(
            entriesLeftOutNote(DopingList::FileName, QStringLiteral("médicaments")));
    }
    explanations.write(ExplanationWindows::Window::Info, instructions);
}

void FrmDopage::showSubstances()
{
    const QModelIndexList selected = m_medicines->selectionModel()->selectedIndexes();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    const QString shown = row < 0 ? QString() : shownText(m_list->substancesShown(row));
    // The note of a missing line counts no substance.
    if (row >= 0 && m_list->substancesMissing(row))
        m_substances->setNote(shown);
    else
        m_substances->setSubstances(shown);
    emit summaryChanged();
}

std::optional<Summary> FrmDopage::summary() const
{
    const QModelIndexList selected = m_medicines->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    const int row = selected.first().row();
    // A medicine whose substances line is missing from the file has nothing to report.
    if (m_list->substancesMissing(row))
        return std::nullopt;
    const QString medicine = shownText(m_list->medicine(row));
    QStringList lines{summary::line(QStringLiteral("Médicament"), medicine)};
    lines.append(QStringLiteral("Substance(s) en cause") + summary::Space + QLatin1Char(':'));
    const QStringList substances = shownText(substancesText(m_list->substances(row)))
                                       .split(QLatin1Char('\n'));
    for (const QString &substance : substances) {
        if (!substance.trimmed().isEmpty())
            lines.append(substance.trimmed());
    }
    if (lines.size() == 2)
        return std::nullopt;
    if (medicine.contains(QLatin1String("(J)")))
        lines.append(QStringLiteral("(J)") + summary::Space
                     + QStringLiteral(": interdit, mais peut faire l'objet d'une justification "
                                      "thérapeutique"));
    // The date the list was brought up to date, as the window's bottom line gives it.
    const QString update = shippedlist::datePart(m_update->text());
    if (!update.isEmpty())
        lines.append(summary::line(QStringLiteral("Liste mise à jour"), update));
    return Summary{QStringLiteral("Médicaments contenant des substances dopantes"), lines};
}

void FrmDopage::closing()
{
    if (m_explanations)
        m_explanations->close(ExplanationWindows::Window::InfoJ);
}
