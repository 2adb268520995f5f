#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/reference/frmconv.h"

#include <QLineEdit>
#include <QTest>

// The rows of the conversion window in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmConv",
    {
        {"DownInTheListChoosesAMeasurement", "frmConv", Nothing, "List1(0)", Qt::Key_Down, Plain,
         "List1(0)", Selects, nullptr, "Conversions",
         "les flèches ou la première lettre du nom y choisissent le dosage"},
        {"LetterInTheListChoosesAMeasurement", "frmConv", Nothing, "List1(0)", Qt::Key_G, Plain,
         "List1(0)", Selects, nullptr, "Conversions",
         "les flèches ou la première lettre du nom y choisissent le dosage"},
        {"EnterInTheMassConverts", "frmConv", Measurement, "Text1", Qt::Key_Return, Plain, "Text2",
         Writes, "Text2", "Conversions",
         "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
         "qui reçoit le curseur"},
        {"DownInTheMassConverts", "frmConv", Measurement, "Text1", Qt::Key_Down, Plain, "Text2",
         Writes, "Text2", "Conversions",
         "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
         "qui reçoit le curseur"},
        {"UpInTheMassConverts", "frmConv", Measurement, "Text1", Qt::Key_Up, Plain, "Text2", Writes,
         "Text2", "Conversions",
         "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
         "qui reçoit le curseur"},
        {"EnterInTheMolarConvertsBack", "frmConv", Measurement, "Text2", Qt::Key_Return, Plain,
         "Text1", Writes, "Text1", "Conversions",
         "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
         "qui reçoit le curseur"},
        {"TypingDoesNotConvert", "frmConv", Measurement, "Text1", Qt::Key_5, Plain, "Text1",
         WritesNothing, "Text2", "Conversions",
         "La conversion ne se fait qu'à ces touches, pas à chaque frappe."},
    });

const Rows<helprows::StartRow> Start("frmConv", {});

const Rows<menurows::MenuRow> Menu("frmConv", {{"frmConv", "mnuConversions=&Conversions", 1, 2}});

const Rows<WindowRow> Windows("frmConv",
                              {
                                  {"Conversions", "mnuConversions", "frmConv", Reach::Menu},
                              });

const Rows<ButtonsRow> Buttons("frmConv", {});

const Rows<GroupRow> Groups("frmConv", {});

const Rows<parityrows::ParityRow> Parity("frmConv", {});

// --- Its summary copied from the menu ---

// Names that HTML would take for markup.
const QByteArray ConvFile = "Glucose <sang>\r\ng/l\r\nmmol/l\r\n5.55\r\n"
                            "Acide urique\r\nmg/l\r\n\xc2\xb5mol/l\r\n5.948\r\n";

void fillConversion(ChildWindow *w)
{
    pickRow(w, "List1(0)", 0);
    type(w, "Text1", "1,8");
    enterIn(w, "Text1");
}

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
    pickRow(w, "List1(0)", 0);
    type(w, "Text1", "2");
    enterIn(w, "Text1");
    QLineEdit *molar = field(w, "Text2");
    ASSERT_NE(molar, nullptr);
    QTest::keyClick(molar, Qt::Key_A, Qt::ControlModifier);
    typeText(molar, "11,1");
    enterIn(w, "Text2");
}

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    "frmConv",
    {
        {"conversion",
         "mnuConversions",
         "frmConv",
         fillConversion,
         {"Conversion moles <-> grammes - 23/12/2026", "Dosage\u00a0: Glucose <sang>",
          "Valeur saisie\u00a0: 1,8 g/l",
          "Valeur convertie\u00a0: 9,99 mmol/l, 1,8 g/l × 5,55 (facteur de Conv.txt)",
          "Sources\u00a0: Conversion\u00a0: valeur molaire = valeur en masse × 5,55, facteur du "
          "dosage «\u00a0Glucose <sang>\u00a0» dans le fichier Conv.txt.",
          "Limites\u00a0: Conversion\u00a0: résultat coupé au centième, sans arrondi\u00a0; "
          "facteur du fichier de ce poste, qui a pu être modifié."}},
        // 300 µmol/l ÷ 5.948 = 50.437…
        {"conversion_backwards",
         "mnuConversions",
         "frmConv",
         fillConversionBackwards,
         {"Conversion moles <-> grammes - 23/12/2026", "Dosage\u00a0: Acide urique",
          "Valeur saisie\u00a0: 300 µmol/l",
          "Valeur convertie\u00a0: 50,43 mg/l, 300 µmol/l ÷ 5,948 (facteur de Conv.txt)",
          "Sources\u00a0: Conversion\u00a0: valeur molaire = valeur en masse × 5,948, facteur "
          "du dosage «\u00a0Acide urique\u00a0» dans le fichier Conv.txt.",
          "Limites\u00a0: Conversion\u00a0: résultat coupé au centième, sans arrondi\u00a0; "
          "facteur du fichier de ce poste, qui a pu être modifié."}},
        // 11,1 mmol/l ÷ 5,55 = 2: the first box shows it already.
        {"conversion_retyped_and_back",
         "mnuConversions",
         "frmConv",
         fillConversionRetypedAndBack,
         {"Conversion moles <-> grammes - 23/12/2026", "Dosage\u00a0: Glucose <sang>",
          "Valeur saisie\u00a0: 11,1 mmol/l",
          "Valeur convertie\u00a0: 2 g/l, 11,1 mmol/l ÷ 5,55 (facteur de Conv.txt)",
          "Sources\u00a0: Conversion\u00a0: valeur molaire = valeur en masse × 5,55, facteur du "
          "dosage «\u00a0Glucose <sang>\u00a0» dans le fichier Conv.txt.",
          "Limites\u00a0: Conversion\u00a0: résultat coupé au centième, sans arrondi\u00a0; "
          "facteur du fichier de ce poste, qui a pu être modifié."}},
    });

const Rows<StaleRow> Stale("frmConv",
                           {
                               {"conversion_value_retyped", "mnuConversions", "frmConv",
                                fillConversion, [](ChildWindow *w) { type(w, "Text2", "1"); }},
                               // Once converted as 0, and reported as « 0 g/l » typed.
                               {"conversion_unreadable_value_entered", "mnuConversions", "frmConv",
                                fillConversion,
                                [](ChildWindow *w) {
                                    QLineEdit *mass = field(w, "Text1");
                                    ASSERT_NE(mass, nullptr);
                                    QTest::keyClick(mass, Qt::Key_A, Qt::ControlModifier);
                                    typeText(mass, "abc");
                                    enterIn(w, "Text1");
                                }},
                           });

const Rows<DataFileRow> Data("frmConv", {{"frmConv", "Conv.txt", ConvFile,
                                          [](ExplanationWindows &explanations,
                                             const QString &folder) -> ChildWindow * {
                                              return new FrmConv(explanations, folder);
                                          }}});

// --- Keys that repaint only what they changed ---

// A measurement chosen and a value in the box other than the one typed in.
void fillConversionOther(ChildWindow *w, const char *typedIn)
{
    pickRow(w, "List1(0)", 0);
    type(w, qstrcmp(typedIn, "Text1") == 0 ? "Text2" : "Text1", "1,8");
}

// Typing converts nothing: the other box keeps its value.
const Rows<paintrows::PaintRow> Paints("frmConv",
                                       {
                                           {"ConvMasse", "mnuConversions", "frmConv",
                                            fillConversionOther, "Text1", "5,2\b", "Text2"},
                                           {"ConvMolaire", "mnuConversions", "frmConv",
                                            fillConversionOther, "Text2", "3,5\b", "Text1"},
                                       });

} // namespace
