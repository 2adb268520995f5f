/*
 * Describes the doping lookup to the shared suites as tables of rows: which keys, windows,
 * summaries and data files to try on it, or the reason why a suite does not apply. The tables name
 * the tool through Doping, which therefore stands first, since objects of one source file are
 * built in the order they are written. Nothing here reads the tables afterwards, so whatever they
 * bring about starts in their constructors. Functions such as fillDoping are handed over as
 * pointers, for a suite to call on a window it has opened.
 */
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/doping/frmdopage.h"

#include <QPushButton>

// The rows of the doping lookup in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

// dopingtyping.cpp holds a second copy of these two names; a renamed window or menu command has to
// be changed in both.
const toolrows::Tool Doping{.window = "frmDopage", .command = "mnuDopage"};

const Said ChoosingAMedicine{"Médicaments et dopage", "Les flèches ou la première lettre du nom "
                                                      "choisissent un médicament"};

// In both rows .from and .to are the list itself: the key moves the choice while the focus stays
// where it was.
const Rows<KeyRow> Keys(Doping, {
                                    {.name = "DownInTheListShowsTheSubstances",
                                     .from = "List1(0)",
                                     .key = Qt::Key_Down,
                                     .to = "List1(0)",
                                     .does = Writes{"txtSubst"},
                                     .help = ChoosingAMedicine},
                                    {.name = "LetterInTheListChoosesAMedicine",
                                     .from = "List1(0)",
                                     .key = Qt::Key_P,
                                     .to = "List1(0)",
                                     .does = Selects{},
                                     .help = ChoosingAMedicine},
                                });

const Rows<helprows::StartRow> Start(Doping, DoesNotApply{"it has no option"});

const Rows<menurows::MenuRow> Menu(Doping, {{.command = "mnuDopage=&Médicaments et dopage",
                                             .menuPosition = 4,
                                             .closingPosition = 3}});

// The justification's window, opened by the « J » button beside the list.
void justificationOpened(ChildWindow *window)
{
    // The button is found by its object name at run time, so renaming it still compiles and hands
    // a null pointer on from here.
    clickThroughWindow(window->findChild<QPushButton *>("CmdHlpJ"));
}

const WindowRow Window{.name = "Dopage"};

// The second row is about InfoJ, a window other than the tool's own, hence its .otherWindow and
// the function that reaches it.
const Rows<WindowRow> Windows(Doping, {
                                          Window,
                                          {.name = "JustificationTherapeutique",
                                           .otherWindow = "InfoJ",
                                           .reach = justificationOpened},
                                      });

const Rows<ButtonsRow> Buttons(Doping, {{.window = Window}});

const Rows<GroupRow> Groups(Doping, DoesNotApply{"it has no option"});

const Rows<parityrows::ParityRow> Parity(Doping, DoesNotApply{"it has no option"});

// --- Its summary copied from the menu ---

// Names that HTML would take for markup.
const QByteArray DopageFile = "# Fichier d'essai\r\n"
                              "Mise \xc3\xa0 Jour :  D\xc3\xa9"
                              "cembre 2026\r\n\r\n"
                              "Amiloride + HCTZ (J)\r\n"
                              "amiloride (diur\xc3\xa9tique); hydrochlorothiazide <diur.>\r\n"
                              "Heptaminol & co\r\nheptaminol (stimulant)\r\n";

// Row 0 is "Amiloride + HCTZ (J)": the empty line after the update line goes with that line and
// makes no entry. The mark (J) brings the extra line about justification into the summary, and the
// space after the semicolon is expected to be gone there, though the window's box keeps it.
void fillDoping(ChildWindow *w)
{
    pickRow(w, "List1(0)", 0);
}

// Row 1, "Heptaminol & co", has no (J) and a single substance, so the summary must come out
// without the justification line.
void fillDopingSecond(ChildWindow *w)
{
    pickRow(w, "List1(0)", 1);
}

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    Doping,
    {
        {.name = "doping",
         .fill = fillDoping,
         .text = {"Médicaments contenant des substances dopantes - 23/12/2026",
                  "Médicament\u00a0: Amiloride + HCTZ (J)", "Substance(s) en cause\u00a0:",
                  "amiloride (diurétique)", "hydrochlorothiazide <diur.>",
                  "(J)\u00a0: interdit, mais peut faire l'objet d'une justification thérapeutique",
                  "Liste mise à jour\u00a0: Décembre 2026"}},
        // No (J): no word of it.
        {.name = "doping_without_justification",
         .fill = fillDopingSecond,
         .text = {"Médicaments contenant des substances dopantes - 23/12/2026",
                  "Médicament\u00a0: Heptaminol & co", "Substance(s) en cause\u00a0:",
                  "heptaminol (stimulant)", "Liste mise à jour\u00a0: Décembre 2026"}},
    });

const Rows<StaleRow> Stale(Doping, DoesNotApply{"its summary is of the medicine its list shows "
                                                "chosen, whatever is done after"});

// The bytes are UTF-8 without a byte-order mark. The literal is broken after \xa9 in "Décembre"
// because a hex escape takes in all the hex digits that follow, and the "ce" of "cembre" would be
// read as part of it.
const Rows<DataFileRow> Data(Doping, {{.file = "DOPAGE.TXT",
                                       .bytes = DopageFile,
                                       .open = [](ExplanationWindows &explanations,
                                                  const QString &folder) -> ChildWindow * {
                                           // Built directly on the given folder and not through
                                           // the menu, so the window reads the DOPAGE.TXT made for
                                           // this row.
                                           return new FrmDopage(explanations, folder);
                                       }}});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Doping, {{.says = "le médicament choisi et ses substances, une par ligne"}});

const Rows<paintrows::PaintRow> Paints(Doping, DoesNotApply{"it has no entry field"});

} // namespace
