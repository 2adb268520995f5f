// The conversions's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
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

} // namespace
