// The doping lookup's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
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

} // namespace
