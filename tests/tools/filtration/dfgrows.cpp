/*
 * Describes the glomerular filtration window to test suites shared by several tools. There is no
 * test body here: each table pairs the tool with rows that say what to type or choose and what
 * must then be seen, and the suites run them. The fill functions bring the window to a known state
 * before a row's own keys, change or summary are tried. Objects at this level are initialized from
 * top to bottom, so the tool, the help texts and the window row must stay above the tables that
 * use them.
 */
#include "engine/summary.h"
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/filtration/engine/filtrationsources.h"

#include <QTest>

// The rows of the filtration rate in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

// Every table below takes this object first, which ties its rows to the window frmDFG and the menu
// command mnuDFG.
const toolrows::Tool Filtration{.window = "frmDFG", .command = "mnuDFG"};

constexpr const char *Section = "Débit de filtration glomérulaire";
// Shared by the two rows that step from the creatinine to the albuminuria and from there to the
// height, as one sentence covers the whole order.
const Said FieldOrder{Section, "de l'âge à la créatininémie, à l'albuminurie, à la taille puis au "
                               "poids"};
// Enter and Down share this sentence because both leave the last field for the first.
const Said FromTheWeight{Section, "depuis le poids, Entrée et flèche bas reviennent à l'âge"};

// The age begun with 5 and the creatinine 80 typed.
void ageBegun(QWidget *window, const char *)
{
    // The age stops at 5 because the row EachKeyRecomputes supplies the missing 0 itself. That
    // single key makes it 50, and txtEKFC must change at once, without leaving the field.
    QTest::keyClicks(window->findChild<QWidget *>("txtValeur(0)"), QStringLiteral("5"));
    QTest::keyClicks(window->findChild<QWidget *>("txtValeur(1)"), QStringLiteral("80"));
}

// The fields are numbered in the order they are walked: 0 age, 1 creatinine, 2 albuminuria, 3
// height, 4 weight. Enter and Down go one up and wrap from 4 to 0; Up goes one down and wraps from
// 0 to 4. Tab leaves this ring for the option group that belongs to the field, landing on the
// option that Start gives as chosen at opening. A row that only moves the focus also names a
// result box that must not be written, since moving is no reason to recompute.
const Rows<KeyRow> Keys(
    Filtration,
    {
        {.name = "EnterGoesForward",
         .from = "txtValeur(0)",
         .key = Qt::Key_Return,
         .to = "txtValeur(1)",
         .does = WritesNothing{"txtCKD2009"},
         .help = {Section, said::Forward}},
        {.name = "DownGoesForward",
         .from = "txtValeur(0)",
         .key = Qt::Key_Down,
         .to = "txtValeur(1)",
         .does = WritesNothing{"txtCKD2009"},
         .help = {Section, said::Forward}},
        {.name = "UpGoesBack",
         .from = "txtValeur(1)",
         .key = Qt::Key_Up,
         .to = "txtValeur(0)",
         .does = WritesNothing{"txtCKD2009"},
         .help = {Section, said::Back}},
        {.name = "EnterInTheCreatinineGoesToTheAlbuminuria",
         .from = "txtValeur(1)",
         .key = Qt::Key_Return,
         .to = "txtValeur(2)",
         .does = WritesNothing{"txtCKD2009"},
         .help = FieldOrder},
        {.name = "DownInTheAlbuminuriaGoesToTheHeight",
         .from = "txtValeur(2)",
         .key = Qt::Key_Down,
         .to = "txtValeur(3)",
         .does = WritesNothing{"txtCategorie"},
         .help = FieldOrder},
        {.name = "EnterInTheWeightWrapsToTheAge",
         .from = "txtValeur(4)",
         .key = Qt::Key_Return,
         .to = "txtValeur(0)",
         .does = WritesNothing{"txtSurface"},
         .help = FromTheWeight},
        {.name = "DownInTheWeightWrapsToTheAge",
         .from = "txtValeur(4)",
         .key = Qt::Key_Down,
         .to = "txtValeur(0)",
         .does = WritesNothing{"txtSurface"},
         .help = FromTheWeight},
        {.name = "UpInTheAgeWrapsToTheWeight",
         .from = "txtValeur(0)",
         .key = Qt::Key_Up,
         .to = "txtValeur(4)",
         .does = WritesNothing{"txtCKD2009"},
         .help = {Section, "depuis l'âge, flèche haut va au poids"}},
        {.name = "TabFromTheAgeEntersTheSexAtWoman",
         .from = "txtValeur(0)",
         .key = Qt::Key_Tab,
         .to = "Option1(1)",
         .does = Chooses{},
         .help = {Section, "de l'âge au groupe Sexe"}},
        {.name = "TabFromTheCreatinineEntersTheUnitAtMicromoles",
         .from = "txtValeur(1)",
         .key = Qt::Key_Tab,
         .to = "Option2(0)",
         .does = Chooses{},
         .help = {Section, "de la créatininémie au groupe Unité"}},
        {.name = "TabFromTheAlbuminuriaEntersItsUnitAtMilligramsPerMillimole",
         .from = "txtValeur(2)",
         .key = Qt::Key_Tab,
         .to = "Option3(0)",
         .does = Chooses{},
         .help = {Section, "de l'albuminurie au groupe Unité de l'albuminurie"}},
        {.name = "EachKeyRecomputes",
         .before = ageBegun,
         .from = "txtValeur(0)",
         .key = Qt::Key_0,
         .to = "txtValeur(0)",
         .does = Writes{"txtEKFC"},
         .help = {Section, "Tout est recalculé à chaque frappe et à chaque changement d'option"}},
    });

// These choices are what the fill functions rely on when they set no option: woman, µmol/l and
// mg/mmol. Changing one at opening changes the expected rates and summaries below, not only these
// rows.
const Rows<helprows::StartRow> Start(Filtration,
                                     {
                                         {.name = "Sex_frmDFG",
                                          .section = Section,
                                          .chosen = "Option1(1)",
                                          .says = "le sexe est « Femme » à l'ouverture"},
                                         {.name = "Unit_frmDFG",
                                          .section = Section,
                                          .chosen = "Option2(0)",
                                          .says = "dont l'unité est « µmol/l » à l'ouverture"},
                                         {.name = "AlbuminUnit_frmDFG",
                                          .section = Section,
                                          .chosen = "Option3(0)",
                                          .says = "en « mg/mmol » à l'ouverture"},
                                     });

// The name before the equals sign is the command's, the rest its caption. The ampersand makes the
// f its keyboard mnemonic, as usual in Qt, so it belongs to the expected text.
const Rows<menurows::MenuRow> Menu(Filtration,
                                   {{.command = "mnuDFG=Débit de &filtration glomérulaire",
                                     .menuPosition = 7,
                                     .closingPosition = 7}});

// Kept as one object because the window, button and group tables all refer to the same window.
const WindowRow DFG{.name = "DFG"};

const Rows<WindowRow> Windows(Filtration, {DFG});

const Rows<ButtonsRow> Buttons(Filtration, {{.window = DFG}});

// Each of the three groups has a row for both of its options, the one chosen at opening and the
// other. The number is the option's index in its group, and the sex runs against the usual reading
// order: 0 is the man, 1 the woman.
const Rows<GroupRow> Groups(
    Filtration,
    {
        {.name = "DFGUniteMicromoles", .window = DFG, .group = "Frame2", .chosen = 0},
        {.name = "DFGUniteMilligrammes", .window = DFG, .group = "Frame2", .chosen = 1},
        {.name = "DFGSexeFemme", .window = DFG, .group = "Frame1", .chosen = 1},
        {.name = "DFGSexeHomme", .window = DFG, .group = "Frame1", .chosen = 0},
        {.name = "DFGAlbuminurieParMillimole", .window = DFG, .group = "Frame3", .chosen = 0},
        {.name = "DFGAlbuminurieParGramme", .window = DFG, .group = "Frame3", .chosen = 1},
    });

// Each option changes what the boxes show: the sex and the creatinine's unit the rates, the
// ratio's unit its category and the risk.
const Rows<parityrows::ParityRow> Parity(
    Filtration,
    {
        {.name = "FiltrationRate",
         .typed = {{"txtValeur(0)", "50"}, {"txtValeur(1)", "80"}, {"txtValeur(2)", "12"}},
         .options = {"Option1(0)", "Option2(1)", "Option3(1)", "Option1(1)", "Option2(0)"},
         .shown = {"txtCKD2009", "txtStade2009", "txtCKD2021", "txtEKFC", "txtCategorie",
                   "txtRisque2021"},
         .atEnd = {"74 ml/min/1,73 m²", "G2", "77 ml/min/1,73 m²", "73 ml/min/1,73 m²", "A1",
                   "risque faible"}},
    });

// --- Its summary copied from the menu ---

void fillFiltration(ChildWindow *w)
{
    // No option is touched, so this is a woman with a creatinine in µmol/l. Her three rates, 74,
    // 77 and 73, all fall in G2 (60 to 89), which brings the summary's line on a single shared
    // stage. With no albuminuria typed, the risk is left unevaluated.
    type(w, "txtValeur(0)", "50");
    type(w, "txtValeur(1)", "80");
}

// Everything a laboratory gives: the age in completed years, the creatinine in mg/l for a man,
// the ratio, the height and the weight.
void fillLaboratory(ChildWindow *w)
{
    // Completed years are counted, so 70,9 is computed as 70. The summary shows both numbers, to
    // let the reader see why they differ.
    type(w, "txtValeur(0)", "70,9");
    // 12 mg/l is 1.2 mg/dl. For this man it gives 61 and 65, both G2, but 57 by EKFC, which is
    // G3a, so the summary has to list differing stages and give two risks instead of one.
    type(w, "txtValeur(1)", "12");
    // Exactly the lower limit of A2 in mg/mmol, so this row also holds that the limit itself
    // belongs to A2 and not to A1.
    type(w, "txtValeur(2)", "3");
    type(w, "txtValeur(3)", "175");
    // With 175 cm this gives 1.956 m². The rates for dosing start from the rounded ones: 61 ×
    // 1.956 / 1.73 is 68.97, shown as 69; 65 gives 73.49, shown as 73; 57 gives 64.4, shown as 64.
    // Starting from 65.06 would give 73.56, hence 74, and the expected text would no longer match.
    type(w, "txtValeur(4)", "80");
    // Chosen after the number is typed: the unit changes how the 12 is read, not the digits in the
    // box. The summary must therefore say 12 mg/l, not a converted value.
    choose(w, "Option2(1)");
    choose(w, "Option1(0)");
}

void fillBeyondEkfc(ChildWindow *w)
{
    // One year past the limit of the EKFC equation. The summary must give that limit in place of a
    // rate and compare the stages of the two remaining equations only, here 52 and 56, both G3a.
    type(w, "txtValeur(0)", "101");
    type(w, "txtValeur(1)", "80");
}

// Every summary ends with where its formulas come from and where they do not hold.
QStringList endingWithTheSources(QStringList lines)
{
    // The sources are asked of the engine and not written out here. The summary rows thus check
    // that these lines are there and come last, while a change in their wording passes unnoticed.
    return lines + summary::sourceLines(gfr::filtrationSources());
}

// The lines as a French record writes them, whatever the regional settings. The rates as
// computed apart from the program: 74.08, 77.39 and 72.72 for the woman of 50 with 80 µmol/l
// (80 µmol/l being 0.9048 mg/dl); for the man of 70 with 12 mg/l, 60.90, 65.06 and 57.31, and
// for his 1.956 m², 69, 73 and 64 ml/min; for the woman of 101, 51.77 and 56.36.
const Rows<SummaryRow> Summaries(
    Filtration,
    {
        {.name = "filtration",
         .fill = fillFiltration,
         .text = endingWithTheSources(
             {"Débit de filtration glomérulaire - 23/12/2026",
              "Femme, âge 50 ans, créatininémie 80 µmol/l",
              "CKD-EPI 2009\u00a0: 74 ml/min/1,73 m², G2\u00a0: légèrement diminué (KDIGO 2024)",
              "CKD-EPI 2021\u00a0: 77 ml/min/1,73 m², G2\u00a0: légèrement diminué (KDIGO 2024)",
              "EKFC\u00a0: 73 ml/min/1,73 m², G2\u00a0: légèrement diminué (KDIGO 2024)",
              "Même stade selon les trois équations\u00a0: G2.",
              "Albuminurie\u00a0: non saisie, risque KDIGO non évalué",
              "G1 et G2 ne sont une maladie rénale chronique qu'avec un marqueur d'atteinte "
              "rénale (albuminurie, anomalie du sédiment urinaire ou de l'imagerie) présent "
              "depuis plus de 3 mois."})},
        {.name = "filtration_laboratory",
         .fill = fillLaboratory,
         .text = endingWithTheSources(
             {"Débit de filtration glomérulaire - 23/12/2026",
              "Homme, âge 70 ans (70,9 saisi, en années révolues), créatininémie 12 mg/l, "
              "albuminurie 3 mg/mmol, taille 175 cm, poids 80 kg",
              "CKD-EPI 2009\u00a0: 61 ml/min/1,73 m², G2\u00a0: légèrement diminué (KDIGO 2024)",
              "CKD-EPI 2021\u00a0: 65 ml/min/1,73 m², G2\u00a0: légèrement diminué (KDIGO 2024)",
              "EKFC\u00a0: 57 ml/min/1,73 m², G3a\u00a0: légèrement à modérément diminué (KDIGO "
              "2024)",
              "Stades différents\u00a0: G2 (CKD-EPI 2009, CKD-EPI 2021), G3a (EKFC).",
              "Albuminurie\u00a0: 3 mg/mmol, A2\u00a0: modérément augmentée (KDIGO 2024)",
              "Risque selon CKD-EPI 2009 et CKD-EPI 2021, G2 A2\u00a0: risque modérément augmenté "
              "(KDIGO 2024)",
              "Risque selon EKFC, G3a A2\u00a0: risque élevé (KDIGO 2024)",
              "Surface corporelle (Du Bois)\u00a0: 1,96 m²",
              "DFG désindexé, pour l'adaptation des doses\u00a0: CKD-EPI 2009 69 ml/min, CKD-EPI "
              "2021 73 ml/min, EKFC 64 ml/min",
              "L'albuminurie A2 est un marqueur d'atteinte rénale\u00a0: maladie rénale chronique "
              "si elle persiste plus de 3 mois.",
              "Maladie rénale chronique si le débit reste sous 60 ml/min/1,73 m² plus de 3 mois.",
              "Un seul dosage ne suffit pas\u00a0: la catégorie compte quand l'albuminurie "
              "persiste plus de 3 mois."})},
        {.name = "filtration_beyond_ekfc",
         .fill = fillBeyondEkfc,
         .text = endingWithTheSources(
             {"Débit de filtration glomérulaire - 23/12/2026",
              "Femme, âge 101 ans, créatininémie 80 µmol/l",
              "CKD-EPI 2009\u00a0: 52 ml/min/1,73 m², G3a\u00a0: légèrement à modérément diminué "
              "(KDIGO 2024)",
              "CKD-EPI 2021\u00a0: 56 ml/min/1,73 m², G3a\u00a0: légèrement à modérément diminué "
              "(KDIGO 2024)",
              "EKFC\u00a0: équation établie jusqu'à 100 ans.",
              "Même stade selon les deux équations\u00a0: G3a.",
              "Albuminurie\u00a0: non saisie, risque KDIGO non évalué",
              "Maladie rénale chronique si le débit reste sous 60 ml/min/1,73 m² plus de 3 "
              "mois."})},
    });

// Nothing goes to the record from a window that tells a value it cannot use.
const Rows<StaleRow> Stale(Filtration,
                           {
                               {.name = "filtration_age_out_of_range",
                                .fill = fillFiltration,
                                .change = [](ChildWindow *w) { type(w, "txtValeur(0)", "0"); }},
                               {.name = "filtration_albuminuria_unreadable",
                                .fill = fillLaboratory,
                                .change = [](ChildWindow *w) { type(w, "txtValeur(2)", "x"); }},
                               {.name = "filtration_height_out_of_range",
                                .fill = fillLaboratory,
                                .change = [](ChildWindow *w) { type(w, "txtValeur(3)", "0"); }},
                           });

// The reason stands where the rows would be, so the absence of cases is stated and not left to
// look forgotten.
const Rows<DataFileRow> Data(Filtration, DoesNotApply{"it reads no data file"});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Filtration, {{.says = "donne ses deux estimations, chacune avec son stade"}});

// --- Keys that repaint only what they changed ---

void fillFiltrationBut(ChildWindow *w, const char *typedIn)
{
    // qstrcmp compares the text of the names, not the pointers, and gives 0 when they are equal.
    // The field the row types in is skipped so that it starts empty: in DFGCreatinine the keys
    // then make 8, 80, 8 and nothing again.
    if (qstrcmp(typedIn, "txtValeur(0)") != 0)
        type(w, "txtValeur(0)", "50");
    // DFGStadeGarde needs the creatinine already at 80 before it adds decimals, which is why it
    // calls fillFiltration and not this function.
    if (qstrcmp(typedIn, "txtValeur(1)") != 0)
        type(w, "txtValeur(1)", "80");
}

// Every field but the one typed in, so that each key redraws the grid and the rates for dosing.
void fillLaboratoryBut(ChildWindow *w, const char *typedIn)
{
    // The options stay as at opening, so the ratio is in mg/mmol. While 12 is typed and erased in
    // DFGAlbuminurie it passes from 1, which is A1, to 12, which is A2, and back, moving the
    // grid's mark. The rates and the body surface do not depend on it and must stay untouched.
    const std::pair<const char *, const char *> values[] = {{"txtValeur(0)", "50"},
                                                            {"txtValeur(1)", "80"},
                                                            {"txtValeur(2)", "12"},
                                                            {"txtValeur(3)", "165"},
                                                            {"txtValeur(4)", "70"}};
    for (const auto &[name, value] : values) {
        // Leaves out just the field under test. Its own keys bring the value, so filling it here
        // would put digits in front of them.
        if (qstrcmp(typedIn, name) != 0)
            type(w, name, value);
    }
}

// A creatinine too low to be an estimate's: its message shows in place of the results.
void fillFiltrationTooLow(ChildWindow *w, const char *)
{
    // The name of the typed field is ignored on purpose: the row types in the age, yet needs it
    // filled. Its keys turn 50 into 5, back into 50, into 5 again and then into nothing.
    type(w, "txtValeur(0)", "50");
    // Stays at 8 during the whole row, so no age typed can bring results back; one message can
    // only give way to another.
    type(w, "txtValeur(1)", "8");
}

// Values typed digit by digit: a message comes while a value is out of range, goes once it can
// be estimated, and gives way to another; the grid's marks move from a row to a cell and back.
const Rows<paintrows::PaintRow> Paints(
    Filtration,
    {
        {.name = "DFGCreatinine",
         .fill = fillFiltrationBut,
         .field = "txtValeur(1)",
         .keys = "80\b\b"},
        {.name = "DFGAge", .fill = fillFiltrationBut, .field = "txtValeur(0)", .keys = "150\b\b"},
        {.name = "DFGMessageRemplace",
         .fill = fillFiltrationTooLow,
         .field = "txtValeur(0)",
         .keys = "\b0\b\b"},
        // Decimals change the rate but not the stage.
        {.name = "DFGStadeGarde",
         .fill = [](ChildWindow *w, const char *) { fillFiltration(w); },
         .field = "txtValeur(1)",
         .keys = ".5\b\b",
         .unchanged = "txtStade2009 txtStade2021 txtStadeEKFC txtLecture2009"},
        {.name = "DFGAgeAvecLaGrille",
         .fill = fillLaboratoryBut,
         .field = "txtValeur(0)",
         .keys = "50\b\b",
         .unchanged = "txtSurface txtCategorie"},
        {.name = "DFGAlbuminurie",
         .fill = fillLaboratoryBut,
         .field = "txtValeur(2)",
         .keys = "12\b\b",
         .unchanged = "txtCKD2009 txtEKFC txtDose2021 txtSurface txtAccord"},
        {.name = "DFGTaille",
         .fill = fillLaboratoryBut,
         .field = "txtValeur(3)",
         .keys = "165\b\b",
         .unchanged = "txtCKD2021 txtRisque2009 txtCategorie"},
        {.name = "DFGPoids",
         .fill = fillLaboratoryBut,
         .field = "txtValeur(4)",
         .keys = "70,5\b\b\b\b",
         .unchanged = "txtStadeEKFC txtRisqueEKFC"},
    });

} // namespace
