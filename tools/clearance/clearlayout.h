#pragma once

#include "forms/forms.h"

#include <QPoint>
#include <QSize>

// Where frmClear puts its controls, in twips inside their parent; the sex options inside the
// frame are forms::ManOption and forms::WomanOption. TxtValeur(i) is captioned by row i of
// FieldCaptions.
namespace clearlayout {

// Weight, age, creatinine: each caption right-aligned against its field.
inline constexpr DesignedControl FieldCaptions[] = {
    {"LblPoids", "Poids en kg :", {600, 360, 975, 255}},
    {"lblAnnées", "Age en années :", {360, 840, 1215, 255}},
    {"LblCreat", "Créatinine en mg/l :", {120, 1320, 1455, 255}},
};
inline constexpr DesignedControl Fields[] = {
    {"TxtValeur(0)", "", {1680, 330, 855, 285}},  // Poids
    {"TxtValeur(1)", "", {1680, 840, 855, 285}},  // Age
    {"TxtValeur(2)", "", {1680, 1290, 855, 285}}, // Creatinine
};

// The creatinine's caption when it is typed in µmol/l: as wide as its text, against its field.
inline constexpr const char *MicromolesCaption = "Créatinine en µmol/l\u00a0:";

inline constexpr DesignedControl SexFrame{"Frame1", "Sexe", {120, 1800, 2415, 855}};

// The creatinine's unit, mg/l as the window always took it or µmol/l, in a frame laid out as the
// sex's, in the free corner above the result's title.
inline constexpr DesignedControl UnitFrame{"Frame2", "Unité", {2640, 45, 1830, 855}};
inline constexpr DesignedControl UnitOptions[] = {
    {"Option2(0)", "mg/l", {120, 360, 735, 255}},
    {"Option2(1)", "µmol/l", {945, 360, 825, 255}},
};

// The two lines of the result's title, above its box.
inline constexpr DesignedControl ResultTitle{"LblResultClear", "Clearance", {3120, 960, 1935, 375}};
inline constexpr DesignedControl ResultUnits{"unites", "en ml / min :", {3120, 1320, 2055, 375}};
inline constexpr DesignedControl ResultBox{"TxtClear", "", {3240, 1920, 1455, 750}};

inline constexpr DesignedControl HelpButton{"cmdHelp(0)", "?", {4560, 240, 375, 375}};

// Why there is no clearance, in dark red: one line along the foot of the window, below the sex
// and the result.
inline constexpr DesignedControl Message{"lblMessage", "", {120, 2700, 5010, 300}};

// The window's place in the main window and its client area.
inline constexpr QPoint Place{795, 1980};
inline constexpr QSize ClientSize{5190, 3015};

} // namespace clearlayout
