#include "engine/summary.h"
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/gfr/engine/filtrationsources.h"

// The rows of the filtration rate in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

constexpr const char *Section = "Débit de filtration glomérulaire";
constexpr const char *FieldOrder = "de l'âge à la créatininémie, à l'albuminurie, à la taille "
                                   "puis au poids";
constexpr const char *FromTheWeight = "depuis le poids, Entrée et flèche bas reviennent à l'âge";

const Rows<KeyRow> Keys(
    "frmDFG",
    {
        {"EnterGoesForward", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Return, Plain,
         "txtValeur(1)", WritesNothing, "txtCKD2009", Section, said::Forward},
        {"DownGoesForward", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Down, Plain, "txtValeur(1)",
         WritesNothing, "txtCKD2009", Section, said::Forward},
        {"UpGoesBack", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Up, Plain, "txtValeur(0)",
         WritesNothing, "txtCKD2009", Section, said::Back},
        {"EnterInTheCreatinineGoesToTheAlbuminuria", "frmDFG", Nothing, "txtValeur(1)",
         Qt::Key_Return, Plain, "txtValeur(2)", WritesNothing, "txtCKD2009", Section, FieldOrder},
        {"DownInTheAlbuminuriaGoesToTheHeight", "frmDFG", Nothing, "txtValeur(2)", Qt::Key_Down,
         Plain, "txtValeur(3)", WritesNothing, "txtCategorie", Section, FieldOrder},
        {"EnterInTheWeightWrapsToTheAge", "frmDFG", Nothing, "txtValeur(4)", Qt::Key_Return, Plain,
         "txtValeur(0)", WritesNothing, "txtSurface", Section, FromTheWeight},
        {"DownInTheWeightWrapsToTheAge", "frmDFG", Nothing, "txtValeur(4)", Qt::Key_Down, Plain,
         "txtValeur(0)", WritesNothing, "txtSurface", Section, FromTheWeight},
        {"UpInTheAgeWrapsToTheWeight", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Up, Plain,
         "txtValeur(4)", WritesNothing, "txtCKD2009", Section,
         "depuis l'âge, flèche haut va au poids"},
        {"TabFromTheAgeEntersTheSexAtWoman", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Tab, Plain,
         "Option1(1)", Chooses, nullptr, Section, "de l'âge au groupe Sexe"},
        {"TabFromTheCreatinineEntersTheUnitAtMicromoles", "frmDFG", Nothing, "txtValeur(1)",
         Qt::Key_Tab, Plain, "Option2(0)", Chooses, nullptr, Section,
         "de la créatininémie au groupe Unité"},
        {"TabFromTheAlbuminuriaEntersItsUnitAtMilligramsPerMillimole", "frmDFG", Nothing,
         "txtValeur(2)", Qt::Key_Tab, Plain, "Option3(0)", Chooses, nullptr, Section,
         "de l'albuminurie au groupe Unité de l'albuminurie"},
        {"EachKeyRecomputes", "frmDFG", AgeDigit, "txtValeur(0)", Qt::Key_0, Plain, "txtValeur(0)",
         Writes, "txtEKFC", Section,
         "Tout est recalculé à chaque frappe et à chaque changement d'option"},
    });

const Rows<helprows::StartRow> Start("frmDFG", {
                                                   {"Sex_frmDFG", "frmDFG", Section, "Option1(1)",
                                                    "le sexe est « Femme » à l'ouverture"},
                                                   {"Unit_frmDFG", "frmDFG", Section, "Option2(0)",
                                                    "dont l'unité est « µmol/l » à l'ouverture"},
                                                   {"AlbuminUnit_frmDFG", "frmDFG", Section,
                                                    "Option3(0)", "en « mg/mmol » à l'ouverture"},
                                               });

const Rows<menurows::MenuRow> Menu("frmDFG",
                                   {{"frmDFG", "mnuDFG=Débit de &filtration glomérulaire", 7, 7}});

const Rows<WindowRow> Windows("frmDFG", {
                                            {"DFG", "mnuDFG", "frmDFG", Reach::Menu},
                                        });

const Rows<ButtonsRow> Buttons("frmDFG", {
                                             {{"DFG", "mnuDFG", "frmDFG", Reach::Menu}},
                                         });
const WindowRow DFG{"DFG", "mnuDFG", "frmDFG", Reach::Menu};
const Rows<GroupRow> Groups("frmDFG", {
                                          {"DFGUniteMicromoles", DFG, "Frame2", 0},
                                          {"DFGUniteMilligrammes", DFG, "Frame2", 1},
                                          {"DFGSexeFemme", DFG, "Frame1", 1},
                                          {"DFGSexeHomme", DFG, "Frame1", 0},
                                          {"DFGAlbuminurieParMillimole", DFG, "Frame3", 0},
                                          {"DFGAlbuminurieParGramme", DFG, "Frame3", 1},
                                      });

// Each option changes what the boxes show: the sex and the creatinine's unit the rates, the
// ratio's unit its category and the risk.
const Rows<parityrows::ParityRow> Parity(
    "frmDFG",
    {
        {"FiltrationRate",
         "mnuDFG",
         "frmDFG",
         {{"txtValeur(0)", "50"}, {"txtValeur(1)", "80"}, {"txtValeur(2)", "12"}},
         {"Option1(0)", "Option2(1)", "Option3(1)", "Option1(1)", "Option2(0)"},
         {"txtCKD2009", "txtStade2009", "txtCKD2021", "txtEKFC", "txtCategorie", "txtRisque2021"},
         {"74 ml/min/1,73 m²", "G2", "77 ml/min/1,73 m²", "73 ml/min/1,73 m²", "A1",
          "risque faible"}},
    });

// --- Its summary copied from the menu ---

void fillFiltration(ChildWindow *w)
{
    type(w, "txtValeur(0)", "50");
    type(w, "txtValeur(1)", "80");
}

// Everything a laboratory gives: the age in completed years, the creatinine in mg/l for a man,
// the ratio, the height and the weight.
void fillLaboratory(ChildWindow *w)
{
    type(w, "txtValeur(0)", "70,9");
    type(w, "txtValeur(1)", "12");
    type(w, "txtValeur(2)", "3");
    type(w, "txtValeur(3)", "175");
    type(w, "txtValeur(4)", "80");
    choose(w, "Option2(1)");
    choose(w, "Option1(0)");
}

void fillBeyondEkfc(ChildWindow *w)
{
    type(w, "txtValeur(0)", "101");
    type(w, "txtValeur(1)", "80");
}

// Every summary ends with where its formulas come from and where they do not hold.
QStringList endingWithTheSources(QStringList lines)
{
    return lines + summary::sourceLines(gfr::filtrationSources());
}

// The lines as a French record writes them, whatever the regional settings. The rates as
// computed apart from the program: 74.08, 77.39 and 72.72 for the woman of 50 with 80 µmol/l
// (80 µmol/l being 0.9048 mg/dl); for the man of 70 with 12 mg/l, 60.90, 65.06 and 57.31, and
// for his 1.956 m², 69, 73 and 64 ml/min; for the woman of 101, 51.77 and 56.36.
const Rows<SummaryRow> Summaries(
    "frmDFG",
    {
        {"filtration", "mnuDFG", "frmDFG", fillFiltration,
         endingWithTheSources(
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
        {"filtration_laboratory", "mnuDFG", "frmDFG", fillLaboratory,
         endingWithTheSources(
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
        {"filtration_beyond_ekfc", "mnuDFG", "frmDFG", fillBeyondEkfc,
         endingWithTheSources(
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
const Rows<StaleRow> Stale(
    "frmDFG", {
                  {"filtration_age_out_of_range", "mnuDFG", "frmDFG", fillFiltration,
                   [](ChildWindow *w) { type(w, "txtValeur(0)", "0"); }},
                  {"filtration_albuminuria_unreadable", "mnuDFG", "frmDFG", fillLaboratory,
                   [](ChildWindow *w) { type(w, "txtValeur(2)", "x"); }},
                  {"filtration_height_out_of_range", "mnuDFG", "frmDFG", fillLaboratory,
                   [](ChildWindow *w) { type(w, "txtValeur(3)", "0"); }},
              });

const Rows<DataFileRow> Data("frmDFG", {});

// --- Keys that repaint only what they changed ---

void fillFiltrationBut(ChildWindow *w, const char *typedIn)
{
    if (qstrcmp(typedIn, "txtValeur(0)") != 0)
        type(w, "txtValeur(0)", "50");
    if (qstrcmp(typedIn, "txtValeur(1)") != 0)
        type(w, "txtValeur(1)", "80");
}

// Every field but the one typed in, so that each key redraws the grid and the rates for dosing.
void fillLaboratoryBut(ChildWindow *w, const char *typedIn)
{
    const std::pair<const char *, const char *> values[] = {{"txtValeur(0)", "50"},
                                                            {"txtValeur(1)", "80"},
                                                            {"txtValeur(2)", "12"},
                                                            {"txtValeur(3)", "165"},
                                                            {"txtValeur(4)", "70"}};
    for (const auto &[name, value] : values) {
        if (qstrcmp(typedIn, name) != 0)
            type(w, name, value);
    }
}

// A creatinine too low to be an estimate's: its message shows in place of the results.
void fillFiltrationTooLow(ChildWindow *w, const char *)
{
    type(w, "txtValeur(0)", "50");
    type(w, "txtValeur(1)", "8");
}

// Values typed digit by digit: a message comes while a value is out of range, goes once it can
// be estimated, and gives way to another; the grid's marks move from a row to a cell and back.
const Rows<paintrows::PaintRow> Paints(
    "frmDFG",
    {
        {"DFGCreatinine", "mnuDFG", "frmDFG", fillFiltrationBut, "txtValeur(1)", "80\b\b", ""},
        {"DFGAge", "mnuDFG", "frmDFG", fillFiltrationBut, "txtValeur(0)", "150\b\b", ""},
        {"DFGMessageRemplace", "mnuDFG", "frmDFG", fillFiltrationTooLow, "txtValeur(0)", "\b0\b\b",
         ""},
        // Decimals change the rate but not the stage.
        {"DFGStadeGarde", "mnuDFG", "frmDFG",
         [](ChildWindow *w, const char *) { fillFiltration(w); }, "txtValeur(1)", ".5\b\b",
         "txtStade2009 txtStade2021 txtStadeEKFC txtLecture2009"},
        {"DFGAgeAvecLaGrille", "mnuDFG", "frmDFG", fillLaboratoryBut, "txtValeur(0)", "50\b\b",
         "txtSurface txtCategorie"},
        {"DFGAlbuminurie", "mnuDFG", "frmDFG", fillLaboratoryBut, "txtValeur(2)", "12\b\b",
         "txtCKD2009 txtEKFC txtDose2021 txtSurface txtAccord"},
        {"DFGTaille", "mnuDFG", "frmDFG", fillLaboratoryBut, "txtValeur(3)", "165\b\b",
         "txtCKD2021 txtRisque2009 txtCategorie"},
        {"DFGPoids", "mnuDFG", "frmDFG", fillLaboratoryBut, "txtValeur(4)", "70,5\b\b\b\b",
         "txtStadeEKFC txtRisqueEKFC"},
    });

} // namespace
