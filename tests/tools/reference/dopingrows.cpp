#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/reference/frmdopage.h"

// The rows of the doping lookup in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmDopage", {
                     {"DownInTheListShowsTheSubstances", "frmDopage", Nothing, "List1(0)",
                      Qt::Key_Down, Plain, "List1(0)", Writes, "txtSubst", "Médicaments et dopage",
                      "Les flèches ou la première lettre du nom choisissent un médicament"},
                     {"LetterInTheListChoosesAMedicine", "frmDopage", Nothing, "List1(0)",
                      Qt::Key_P, Plain, "List1(0)", Selects, nullptr, "Médicaments et dopage",
                      "Les flèches ou la première lettre du nom choisissent un médicament"},
                 });

const Rows<helprows::StartRow> Start("frmDopage", {});

const Rows<menurows::MenuRow> Menu("frmDopage",
                                   {{"frmDopage", "mnuDopage=&Médicaments et dopage", 4, 3}});

const Rows<WindowRow> Windows("frmDopage", {
                                               {"Dopage", "mnuDopage", "frmDopage", Reach::Menu},
                                               {"JustificationTherapeutique", "mnuDopage", "InfoJ",
                                                Reach::Justification},
                                           });

const Rows<ButtonsRow> Buttons("frmDopage", {
                                                {{"Dopage", "mnuDopage", "frmDopage", Reach::Menu}},
                                            });

const Rows<GroupRow> Groups("frmDopage", {});

const Rows<parityrows::ParityRow> Parity("frmDopage", {});

// --- Its summary copied from the menu ---

// Names that HTML would take for markup.
const QByteArray DopageFile = "# Fichier d'essai\r\n"
                              "Mise \xc3\xa0 Jour :  D\xc3\xa9"
                              "cembre 2026\r\n\r\n"
                              "Amiloride + HCTZ (J)\r\n"
                              "amiloride (diur\xc3\xa9tique); hydrochlorothiazide <diur.>\r\n"
                              "Heptaminol & co\r\nheptaminol (stimulant)\r\n";

void fillDoping(ChildWindow *w)
{
    pickRow(w, "List1(0)", 0);
}

void fillDopingSecond(ChildWindow *w)
{
    pickRow(w, "List1(0)", 1);
}

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    "frmDopage",
    {
        {"doping",
         "mnuDopage",
         "frmDopage",
         fillDoping,
         {"Médicaments contenant des substances dopantes - 23/12/2026",
          "Médicament\u00a0: Amiloride + HCTZ (J)",
          "Substance(s) en cause\u00a0:", "amiloride (diurétique)", "hydrochlorothiazide <diur.>",
          "(J)\u00a0: interdit, mais peut faire l'objet d'une justification thérapeutique",
          "Liste mise à jour\u00a0: Décembre 2026"}},
        // No (J): no word of it.
        {"doping_without_justification",
         "mnuDopage",
         "frmDopage",
         fillDopingSecond,
         {"Médicaments contenant des substances dopantes - 23/12/2026",
          "Médicament\u00a0: Heptaminol & co", "Substance(s) en cause\u00a0:",
          "heptaminol (stimulant)", "Liste mise à jour\u00a0: Décembre 2026"}},
    });

const Rows<StaleRow> Stale("frmDopage", {});

const Rows<DataFileRow> Data("frmDopage", {{"frmDopage", "DOPAGE.TXT", DopageFile,
                                            [](ExplanationWindows &explanations,
                                               const QString &folder) -> ChildWindow * {
                                                return new FrmDopage(explanations, folder);
                                            }}});

// No entry field.
const Rows<paintrows::PaintRow> Paints("frmDopage", {});

} // namespace
