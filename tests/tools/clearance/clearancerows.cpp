/*
 * Gives the suites shared by the tools what they need to drive the creatinine clearance window:
 * keys, opening state, menu, groups, worked results, copied summaries, stale results and repaints.
 * Each table is a constant built from the Clearance descriptor and either rows of data or a reason
 * why none apply. Where a case needs values in the window, its row carries a function that types
 * them. TxtValeur(0) to TxtValeur(2) are the weight, the age and the creatinine throughout.
 * Objects here are initialised from top to bottom, so Clearance, Window and Dosing have to stay
 * above the tables built from them.
 */
#include "engine/summary.h"
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/clearance/engine/clearancereadings.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The rows of the clearance in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

const toolrows::Tool Clearance{.window = "frmClear", .command = "MnuClearance"};

constexpr const char *Section = "Clearance de créatinine";
// One sentence of the help covers two moves, from the creatinine to the unit and from the unit to
// the sex, so both Tab rows share it.
const Said TabToTheGroups{Section, "Tab mène de la créatinine au groupe Unité, puis au groupe "
                                   "Sexe, chacun sur l'option choisie"};

// The three fields form a ring: forward from TxtValeur(2) is TxtValeur(0), and back from
// TxtValeur(0) is TxtValeur(2). Tab leaves the ring for the option groups. The Tab rows land on
// index 0 because that option is the chosen one when the window opens, so a change to the opening
// choice in Start has to be followed here.
const Rows<KeyRow> Keys(
    Clearance,
    {
        {.name = "EnterGoesForward",
         .from = "TxtValeur(0)",
         .key = Qt::Key_Return,
         .to = "TxtValeur(1)",
         .help = {Section, said::Forward}},
        {.name = "DownGoesForward",
         .from = "TxtValeur(1)",
         .key = Qt::Key_Down,
         .to = "TxtValeur(2)",
         .help = {Section, said::Forward}},
        {.name = "UpGoesBack",
         .from = "TxtValeur(2)",
         .key = Qt::Key_Up,
         .to = "TxtValeur(1)",
         .help = {Section, said::Back}},
        {.name = "EnterInTheCreatinineWrapsToTheWeight",
         .from = "TxtValeur(2)",
         .key = Qt::Key_Return,
         .to = "TxtValeur(0)",
         .help = {Section, "depuis la créatinine, Entrée et flèche bas reviennent au poids"}},
        {.name = "UpInTheWeightWrapsToTheCreatinine",
         .from = "TxtValeur(0)",
         .key = Qt::Key_Up,
         .to = "TxtValeur(2)",
         .help = {Section, "depuis le poids, flèche haut va à la créatinine"}},
        {.name = "TabFromTheCreatinineEntersTheUnitAtMilligrams",
         .from = "TxtValeur(2)",
         .key = Qt::Key_Tab,
         .to = "Option2(0)",
         .does = Chooses{},
         .help = TabToTheGroups},
        {.name = "TabFromTheUnitEntersTheSexAtMan",
         .from = "Option2(0)",
         .key = Qt::Key_Tab,
         .to = "Option1(0)",
         .does = Chooses{},
         .help = TabToTheGroups},
    });

// The fill functions below that choose no sex or no unit rely on these two choices.
const Rows<helprows::StartRow> Start(Clearance, {
                                                    {.name = "Sex_frmClear",
                                                     .section = Section,
                                                     .chosen = "Option1(0)",
                                                     .says = "Le sexe est « Homme » à l'ouverture"},
                                                    {.name = "Unit_frmClear",
                                                     .section = Section,
                                                     .chosen = "Option2(0)",
                                                     .says = "l'unité est « mg/l » à l'ouverture"},
                                                });

const Rows<menurows::MenuRow> Menu(Clearance, {{.command = "MnuClearance=C&learance de créatinine",
                                                .menuPosition = 2,
                                                .closingPosition = 1}});

const WindowRow Window{.name = "Clearance"};

const Rows<WindowRow> Windows(Clearance, {Window});

const Rows<ButtonsRow> Buttons(Clearance, {{.window = Window}});

// The chosen number is the option's index in its frame: 1 in Frame1 is Option1(1), the woman, and
// 1 in Frame2 is Option2(1), µmol/l.
const Rows<GroupRow> Groups(
    Clearance,
    {
        {.name = "ClearanceSexeFemme", .window = Window, .group = "Frame1", .chosen = 1},
        {.name = "ClearanceUniteMilligrammes", .window = Window, .group = "Frame2", .chosen = 0},
        {.name = "ClearanceUniteMicromoles", .window = Window, .group = "Frame2", .chosen = 1},
    });

// The last option of each group decides the text at the end. The first row ends on the woman: (140
// - 60) × 70 / (8.8 × 10) = 63.63, where the man would give 77.77. The second ends on the woman
// and µmol/l: 88 / 8.842 is 9.95 mg/l, which gives 63.94.
const Rows<parityrows::ParityRow> Parity(
    Clearance,
    {
        {.name = "Clearance",
         .typed = {{"TxtValeur(0)", "70"}, {"TxtValeur(1)", "60"}, {"TxtValeur(2)", "10"}},
         .options = {"Option1(1)", "Option1(0)", "Option1(1)"},
         .shown = {"TxtClear"},
         .atEnd = {" 63.63"}},
        // 88 is asked about in mg/l, computed in µmol/l.
        {.name = "ClearanceUnit",
         .typed = {{"TxtValeur(0)", "70"}, {"TxtValeur(1)", "60"}, {"TxtValeur(2)", "88"}},
         .options = {"Option2(1)", "Option1(1)", "Option2(0)", "Option2(1)"},
         .shown = {"TxtClear"},
         .atEnd = {" 63.94"}},
    });

// --- Its summary copied from the menu ---

void fillClearance(ChildWindow *w)
{
    // These values give (140 - 75) × 60 / (8.8 × 12) = 36.93 ml/min. The woman has to be chosen,
    // since the man the window opens with would give 45.13.
    type(w, "TxtValeur(0)", "60");
    type(w, "TxtValeur(1)", "75");
    type(w, "TxtValeur(2)", "12");
    auto *woman = w->findChild<QRadioButton *>("Option1(1)");
    // Leaves this function before the click when the option is not found. An ASSERT needs a
    // function that returns void.
    ASSERT_NE(woman, nullptr);
    clickOption(woman);
}

// Keeps the sex and the unit the window opens with. The weight's decimal is there to be rounded
// off, the age's to be kept.
void fillClearanceWithCommas(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "82,4");
    type(w, "TxtValeur(1)", "47,5");
    type(w, "TxtValeur(2)", "9");
}

void fillClearanceMicromoles(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "70");
    type(w, "TxtValeur(1)", "60");
    type(w, "TxtValeur(2)", "88");
    // Chosen after the value, so 88 is first a question in mg/l and becomes a clearance of 78.14
    // only with the change of unit.
    choose(w, "Option2(1)");
}

// The lines as a French record writes them, whatever the regional settings: the values, the
// clearance with its reading, then where the formula and the reading come from and their
// limits.
QStringList clearanceLines(const QStringList &lines)
{
    // Called while Summaries is initialised, so it runs outside any test body and before any
    // window is open. The date is fixed text: a summary matches only if it is dated the same.
    return QStringList{"Clearance de la créatinine (Cockcroft et Gault) - 23/12/2026"} + lines
           + summary::sourceLines(clearanceSources());
}

const QString Dosing = QStringLiteral("estimation pour l'adaptation des doses\u00a0: ");

// Numbers are expected here with a comma and no leading space, 36,93 where the box shows " 36.93".
// The weight as typed is added only in the row where rounding changed it, 82,4 to 82.
const Rows<SummaryRow> Summaries(
    Clearance,
    {
        {.name = "clearance",
         .fill = fillClearance,
         .text = clearanceLines({"Femme, âge 75 ans, poids 60 kg, créatininémie 12 mg/l",
                                 "Clearance\u00a0: 36,93 ml/min, " + Dosing
                                     + "diminution modérée (30 à 59 ml/min) (FDA 2024)"})},
        // 82.4 kg is taken as 82, the age keeps its half year: (140 - 47.5) × 82 / (7.2 × 9).
        {.name = "clearance_commas",
         .fill = fillClearanceWithCommas,
         .text = clearanceLines(
             {"Homme, âge 47,5 ans, poids 82 kg (82,4 saisi, arrondi à l'entier), "
              "créatininémie 9 mg/l",
              "Clearance\u00a0: 117,05 ml/min, " + Dosing
                  + "fonction rénale normale (90 ml/min ou plus) (FDA 2024)"})},
        // The unit named, the value as typed: 88 µmol/l is 9.95 mg/l, not rounded.
        {.name = "clearance_micromoles",
         .fill = fillClearanceMicromoles,
         .text = clearanceLines({"Homme, âge 60 ans, poids 70 kg, créatininémie 88 µmol/l",
                                 "Clearance\u00a0: 78,14 ml/min, " + Dosing
                                     + "diminution légère (60 à 89 ml/min) (FDA 2024)"})},
    });

// Each row starts from the 36.93 of fillClearance and makes one change that leaves no clearance to
// copy.
const Rows<StaleRow> Stale(
    Clearance,
    {
        {.name = "clearance_weight_erased",
         .fill = fillClearance,
         .change =
             [](ChildWindow *w) {
                 QLineEdit *weight = field(w, "TxtValeur(0)");
                 // With the whole text selected, one Backspace empties the field, without passing
                 // through a weight of 6.
                 weight->selectAll();
                 QTest::keyClick(weight, Qt::Key_Backspace);
             }},
        // A weight typed on past an adult's: 60000 kg gives none, nor does the 60 kg before it.
        {.name = "clearance_weight_beyond_range",
         .fill = fillClearance,
         .change = [](ChildWindow *w) { type(w, "TxtValeur(0)", "000"); }},
        // 12 mg/l is a clearance; 12 µmol/l is asked about.
        {.name = "clearance_unit_changed",
         .fill = fillClearance,
         .change = [](ChildWindow *w) { choose(w, "Option2(1)"); }},
    });

// A table that has no rows for this tool still states the reason.
const Rows<DataFileRow> Data(Clearance, DoesNotApply{"it reads no data file"});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Clearance,
    DoesNotApply{
        "its summary gives its values and results alone, as the help says of every summary"});

// --- Keys that repaint only what they changed ---

void fillClearanceBut(ChildWindow *w, const char *typedIn)
{
    // In the order of the TxtValeur indices, since the loop uses one counter for both.
    const char *const values[] = {"60", "75", "12"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = QStringLiteral("TxtValeur(%1)").arg(i).toUtf8();
        // The comparison is on the characters of the name, not on the pointer. The field left out
        // stays empty, so the row's own keys complete the case: with 75 and 12 in place, typing 60
        // gives 6, too low a weight, then 45.13 for a man.
        if (name != typedIn)
            type(w, name.constData(), QString::fromUtf8(values[i]));
    }
}

// Takes the same arguments as fillClearanceBut so that a row can name either. It ignores the
// second one, because its rows type decimals after a value already in the field.
void fillClearanceAll(ChildWindow *w, const char *)
{
    fillClearanceBut(w, "");
}

// The weight and the creatinine count whole: decimals typed after them leave the clearance as
// it is.
const Rows<paintrows::PaintRow> Paints(
    Clearance,
    {
        {.name = "ClearPoids", .fill = fillClearanceBut, .field = "TxtValeur(0)", .keys = "60\b5"},
        {.name = "ClearPoidsDecimales",
         .fill = fillClearanceAll,
         .field = "TxtValeur(0)",
         .keys = ",4\b\b",
         .unchanged = "TxtClear"},
        {.name = "ClearAge", .fill = fillClearanceBut, .field = "TxtValeur(1)", .keys = "75,5\b"},
        {.name = "ClearCreatinine",
         .fill = fillClearanceBut,
         .field = "TxtValeur(2)",
         .keys = "12\b"},
        {.name = "ClearCreatinineDecimales",
         .fill = fillClearanceAll,
         .field = "TxtValeur(2)",
         .keys = ",3\b\b",
         .unchanged = "TxtClear"},
        // 8 mg/l is computed, 88 asked about, and the question goes with its second digit.
        {.name = "ClearUniteQuestion",
         .fill = fillClearanceBut,
         .field = "TxtValeur(2)",
         .keys = "88\b\b"},
    });

} // namespace
