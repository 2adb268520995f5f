#pragma once

#include "forms/forms.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where frmPoids puts its controls, in twips inside their parent; the sex options inside the
// frame are forms::ManOption and forms::WomanOption. Row i of a part goes with row i of the
// others: txtValeur(i) is captioned by Label1(i), result r has Label2(r) and cmdHelp(r).
namespace poidslayout {

// Height, weight, waist, hips, age: each caption right-aligned against its field.
inline constexpr DesignedControl FieldCaptions[] = {
    {"Label1(0)", "Taille en cm :", {840, 285, 1095, 255}},
    {"Label1(1)", "Poids en kg :", {840, 645, 1095, 255}},
    {"Label1(2)", "tour de taille en cm :", {360, 1005, 1575, 255}},
    {"Label1(3)", "Tour de hanches en cm :", {120, 1365, 1815, 255}},
    {"Label1(4)", "Age :", {840, 1725, 1095, 255}},
};
inline constexpr DesignedControl Fields[] = {
    {"txtValeur(0)", "", {2040, 240, 495, 285}},  // Taille
    {"txtValeur(1)", "", {2040, 600, 495, 285}},  // Poids
    {"txtValeur(2)", "", {2040, 960, 495, 285}},  // TourTaille
    {"txtValeur(3)", "", {2040, 1320, 495, 285}}, // TourHanches
    {"txtValeur(4)", "", {2040, 1680, 495, 285}}, // Age
};

inline constexpr DesignedControl SexFrame{"Frame1", "Sexe", {240, 2040, 2295, 855}};

// Lorentz, Creff, body mass index, waist-to-hip ratio.
inline constexpr DesignedControl ResultCaptions[] = {
    {"Label2(0)", "Lorentz :", {3120, 480, 855, 255}},
    {"Label2(1)", "Creff :", {3120, 1080, 855, 255}},
    {"Label2(2)", "BMI :", {3120, 1680, 855, 255}},
    {"Label2(3)", "RTH :", {3120, 2280, 855, 255}},
};
inline constexpr DesignedControl ResultBoxes[] = {
    {"txtLorentz", "", {4200, 480, 975, 360}},
    {"txtCreff", "", {4200, 1080, 975, 360}},
    {"txtBMI", "", {4200, 1680, 975, 360}},
    {"txtRTH", "", {4200, 2280, 975, 360}},
};
inline constexpr DesignedControl HelpButtons[] = {
    {"cmdHelp(0)", "?", {5640, 480, 375, 375}},
    {"cmdHelp(1)", "?", {5640, 1080, 375, 375}},
    {"cmdHelp(2)", "?", {5640, 1680, 375, 375}},
    {"cmdHelp(3)", "?", {5640, 2280, 375, 375}},
};

// The outline around the results column; its light twin lies 15 twips right of and below it.
inline constexpr QRect ResultPanel{2880, 240, 3495, 2655};

// Why a result is missing, in dark red: one line in the strip above the fields and the
// results, the only free space across the window.
inline constexpr DesignedControl Message{"lblMessage", "", {120, 0, 6315, 225}};

// The window's place in the main window, its outer size, and the client area it keeps at least.
inline constexpr QPoint Place{180, 1815};
inline constexpr QSize OuterSize{6735, 3480};
inline constexpr QSize ClientSize{6555, 3060};

} // namespace poidslayout
