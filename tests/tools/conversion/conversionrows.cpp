/*
 * Describes the window that converts between mass and molar values as tables of rows, for suites
 * that are shared between tools. Each table is a namespace-scope Rows object built from Conversion
 * and either a list of rows or a DoesNotApply reason. Rows that need a prepared window name a
 * function that picks a measurement and types a value; the summary rows pair that state with the
 * exact French lines expected. These objects are initialised from top to bottom, so Conversion,
 * the quoted help sentences and ConvFile must stay above the tables that read them.
 */
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/conversion/frmconv.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

// The rows of the conversion window in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

// The identity every table below passes first. The same command name opens the menu row's text, so
// a renamed action has to change in both places.
const toolrows::Tool Conversion{.window = "frmConv", .command = "mnuConversions"};

// Help section holding the sentences quoted by the key rows.
constexpr const char *Section = "Conversions";

// The first measurement chosen, 1 typed in the field.
void measurementChosen(QWidget *window, const char *field)
{
    // The list is found by its object name, parentheses included. A failed ASSERT leaves only this
    // helper, not the code that called it.
    auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("List1(0)"));
    ASSERT_NE(list, nullptr);
    // On an empty model index(0, 0) is invalid, and making it current would clear the choice
    // instead of making one.
    ASSERT_GT(list->model()->rowCount(), 0) << "no measurement beside the program";
    list->setCurrentIndex(list->model()->index(0, 0));
    // No Enter here: the value stays unconverted, so the key under test is the one that has to
    // fill the other box.
    QTest::keyClicks(window->findChild<QWidget *>(QString::fromUtf8(field)), QStringLiteral("1"));
}

// Shared by the two list rows. The text is one sentence split over adjacent literals, so the space
// before the break is part of it.
const Said ChoosingAMeasurement{Section, "les flèches ou la première lettre du nom y choisissent "
                                         "le dosage"};
// Quoted by the rows for Enter, Down and Up, which all expect the result in the other box and the
// cursor there.
const Said Converting{Section, "appuyez sur Entrée, flèche bas ou flèche haut : le résultat "
                               "s'inscrit dans l'autre case, qui reçoit le curseur"};

// The list rows need no preparation, while the others start with a measurement and a 1 typed in
// the box the key goes to. The last row types a 5 after that 1 and expects Text2 to stay as it
// was, which is what separates a converting key from an ordinary one.
const Rows<KeyRow> Keys(
    Conversion,
    {
        {.name = "DownInTheListChoosesAMeasurement",
         .from = "List1(0)",
         .key = Qt::Key_Down,
         .to = "List1(0)",
         .does = Selects{},
         .help = ChoosingAMeasurement},
        {.name = "LetterInTheListChoosesAMeasurement",
         .from = "List1(0)",
         .key = Qt::Key_G,
         .to = "List1(0)",
         .does = Selects{},
         .help = ChoosingAMeasurement},
        {.name = "EnterInTheMassConverts",
         .before = measurementChosen,
         .from = "Text1",
         .key = Qt::Key_Return,
         .to = "Text2",
         .does = Writes{"Text2"},
         .help = Converting},
        {.name = "DownInTheMassConverts",
         .before = measurementChosen,
         .from = "Text1",
         .key = Qt::Key_Down,
         .to = "Text2",
         .does = Writes{"Text2"},
         .help = Converting},
        {.name = "UpInTheMassConverts",
         .before = measurementChosen,
         .from = "Text1",
         .key = Qt::Key_Up,
         .to = "Text2",
         .does = Writes{"Text2"},
         .help = Converting},
        {.name = "EnterInTheMolarConvertsBack",
         .before = measurementChosen,
         .from = "Text2",
         .key = Qt::Key_Return,
         .to = "Text1",
         .does = Writes{"Text1"},
         .help = Converting},
        {.name = "TypingDoesNotConvert",
         .before = measurementChosen,
         .from = "Text1",
         .key = Qt::Key_5,
         .to = "Text1",
         .does = WritesNothing{"Text2"},
         .help = {Section, "La conversion ne se fait qu'à ces touches, pas à chaque frappe."}},
    });

// DoesNotApply stands in place of the rows and carries the reason, so a suite without cases here
// says why.
const Rows<helprows::StartRow> Start(Conversion, DoesNotApply{"it has no option"});

const Rows<menurows::MenuRow> Menu(Conversion, {{.command = "mnuConversions=&Conversions",
                                                 .menuPosition = 1,
                                                 .closingPosition = 2}});

const Rows<WindowRow> Windows(Conversion, {{.name = "Conversions"}});

// Conversion is started by keys in the two boxes, as the key rows show.
const Rows<ButtonsRow> Buttons(Conversion, DoesNotApply{"it has no button"});

const Rows<GroupRow> Groups(Conversion, DoesNotApply{"it has no option"});

const Rows<parityrows::ParityRow> Parity(Conversion, DoesNotApply{"it has no option"});

// --- Its summary copied from the menu ---

// Names that HTML would take for markup.
const QByteArray ConvFile = "Glucose <sang>\r\ng/l\r\nmmol/l\r\n5.55\r\n"
                            "Acide urique\r\nmg/l\r\n\xc2\xb5mol/l\r\n5.948\r\n";

// Mass to molar: 1,8 g/l × 5,55 = 9,99 mmol/l, exact to the hundredth. Enter comes last because
// typing alone converts nothing.
void fillConversion(ChildWindow *w)
{
    // Row 0 is the first record of ConvFile, whose records take four lines: name, mass unit, molar
    // unit, factor. The factor has a point in the file and a comma in the summary.
    pickRow(w, "List1(0)", 0);
    type(w, "Text1", "1,8");
    enterIn(w, "Text1");
}

// Molar to mass, so the factor divides. 300 ÷ 5,948 = 50,437… is cut to 50,43 where rounding would
// give 50,44, so this case tells the two apart.
void fillConversionBackwards(ChildWindow *w)
{
    pickRow(w, "List1(0)", 1);
    type(w, "Text2", "300");
    enterIn(w, "Text2");
}

// A converted value retyped as the same number, and Enter there gives back the value typed
// first: both boxes hold a conversion again, though the first box's text did not change.
void fillConversionRetypedAndBack(ChildWindow *w)
{
    // 2 g/l × 5,55 puts 11,1 in Text2, the very number retyped below.
    pickRow(w, "List1(0)", 0);
    type(w, "Text1", "2");
    enterIn(w, "Text1");
    QLineEdit *molar = field(w, "Text2");
    ASSERT_NE(molar, nullptr);
    // Selecting everything first makes the typed text replace the converted value instead of
    // adding to it.
    QTest::keyClick(molar, Qt::Key_A, Qt::ControlModifier);
    typeText(molar, "11,1");
    // 11,1 ÷ 5,55 writes 2 over a 2. QLineEdit emits textChanged only when the text differs, so
    // that write is silent, yet the summary must now give 11,1 mmol/l as the value typed and 2 g/l
    // as the result.
    enterIn(w, "Text2");
}

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    Conversion,
    {
        {.name = "conversion",
         .fill = fillConversion,
         .text
         = {"Conversion moles <-> grammes - 23/12/2026", "Dosage\u00a0: Glucose <sang>",
            "Valeur saisie\u00a0: 1,8 g/l",
            "Valeur convertie\u00a0: 9,99 mmol/l, 1,8 g/l × 5,55 (facteur de Conv.txt)",
            "Sources\u00a0: Conversion\u00a0: valeur molaire = valeur en masse × 5,55, facteur du "
            "dosage «\u00a0Glucose <sang>\u00a0» dans le fichier Conv.txt.",
            "Limites\u00a0: Conversion\u00a0: résultat coupé au centième, sans arrondi\u00a0; "
            "facteur du fichier de ce poste, qui a pu être modifié."}},
        // 300 µmol/l ÷ 5.948 = 50.437…
        {.name = "conversion_backwards",
         .fill = fillConversionBackwards,
         .text
         = {"Conversion moles <-> grammes - 23/12/2026", "Dosage\u00a0: Acide urique",
            "Valeur saisie\u00a0: 300 µmol/l",
            "Valeur convertie\u00a0: 50,43 mg/l, 300 µmol/l ÷ 5,948 (facteur de Conv.txt)",
            "Sources\u00a0: Conversion\u00a0: valeur molaire = valeur en masse × 5,948, facteur "
            "du dosage «\u00a0Acide urique\u00a0» dans le fichier Conv.txt.",
            "Limites\u00a0: Conversion\u00a0: résultat coupé au centième, sans arrondi\u00a0; "
            "facteur du fichier de ce poste, qui a pu être modifié."}},
        // 11,1 mmol/l ÷ 5,55 = 2: the first box shows it already.
        {.name = "conversion_retyped_and_back",
         .fill = fillConversionRetypedAndBack,
         .text
         = {"Conversion moles <-> grammes - 23/12/2026", "Dosage\u00a0: Glucose <sang>",
            "Valeur saisie\u00a0: 11,1 mmol/l",
            "Valeur convertie\u00a0: 2 g/l, 11,1 mmol/l ÷ 5,55 (facteur de Conv.txt)",
            "Sources\u00a0: Conversion\u00a0: valeur molaire = valeur en masse × 5,55, facteur du "
            "dosage «\u00a0Glucose <sang>\u00a0» dans le fichier Conv.txt.",
            "Limites\u00a0: Conversion\u00a0: résultat coupé au centième, sans arrondi\u00a0; "
            "facteur du fichier de ce poste, qui a pu être modifié."}},
    });

// Both rows start from a finished conversion, then break the link between the boxes: one by typing
// in Text2 without Enter, the other by entering text that is no number.
const Rows<StaleRow> Stale(Conversion,
                           {
                               {.name = "conversion_value_retyped",
                                .fill = fillConversion,
                                .change = [](ChildWindow *w) { type(w, "Text2", "1"); }},
                               // Once converted as 0, and reported as « 0 g/l » typed.
                               {.name = "conversion_unreadable_value_entered",
                                .fill = fillConversion,
                                .change =
                                    [](ChildWindow *w) {
                                        QLineEdit *mass = field(w, "Text1");
                                        // ASSERT_NE needs a function returning void, which this
                                        // lambda is as long as it returns no value.
                                        ASSERT_NE(mass, nullptr);
                                        // Without the selection, abc would mix with the 1,8
                                        // already there instead of replacing it.
                                        QTest::keyClick(mass, Qt::Key_A, Qt::ControlModifier);
                                        typeText(mass, "abc");
                                        // Enter asks for a conversion of abc, which goes further
                                        // than leaving it typed.
                                        enterIn(w, "Text1");
                                    }},
                           });

// Ties the file name, its bytes and the window that reads them from the given folder. The
// summaries' names, units and factors come from these bytes, so a change to ConvFile must be
// carried into their expected lines.
const Rows<DataFileRow> Data(Conversion, {{.file = "Conv.txt",
                                           .bytes = ConvFile,
                                           .open = [](ExplanationWindows &explanations,
                                                      const QString &folder) -> ChildWindow * {
                                               // The stated return type gives the caller a
                                               // ChildWindow pointer rather than a FrmConv one.
                                               // Nothing here deletes the window.
                                               return new FrmConv(explanations, folder);
                                           }}});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Conversion, {{.says = "puis le calcul qui l'a donnée avec le facteur du fichier Conv.txt"}});

// --- Keys that repaint only what they changed ---

// A measurement chosen and a value in the box other than the one typed in.
void fillConversionOther(ChildWindow *w, const char *typedIn)
{
    // One function serves both paint rows, with typedIn naming the box whose keys are under test.
    pickRow(w, "List1(0)", 0);
    // qstrcmp compares the characters, where == would compare two addresses. For "Text1" the 1,8
    // goes into Text2, which then has a value to keep while 5,2 and a backspace are typed in
    // Text1.
    type(w, qstrcmp(typedIn, "Text1") == 0 ? "Text2" : "Text1", "1,8");
}

// Typing converts nothing: the other box keeps its value.
const Rows<paintrows::PaintRow> Paints(Conversion, {
                                                       {.name = "ConvMasse",
                                                        .fill = fillConversionOther,
                                                        .field = "Text1",
                                                        .keys = "5,2\b",
                                                        .unchanged = "Text2"},
                                                       {.name = "ConvMolaire",
                                                        .fill = fillConversionOther,
                                                        .field = "Text2",
                                                        .keys = "3,5\b",
                                                        .unchanged = "Text1"},
                                                   });

} // namespace
