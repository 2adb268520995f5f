#pragma once

#include "forms/forms.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where frmConv puts its controls, in twips inside their parent. The list shows the names of
// the measurements; the other fields of the data file sit in hidden lists to its right.
namespace convlayout {

inline constexpr DesignedControl Measurements{"List1(0)", "", {120, 120, 2655, 2985}};
// Mass unit, molar unit, factor.
inline constexpr DesignedControl Stores[] = {
    {"List1(1)", "", {5760, 120, 495, 2985}},
    {"List1(2)", "", {6360, 120, 495, 2985}},
    {"List1(3)", "", {7200, 120, 495, 2985}},
};

// Each value's box and, beside it, its unit, as the first measurement is chosen.
inline constexpr DesignedControl MassField{"Text1", "", {3000, 840, 975, 375}};
inline constexpr DesignedControl MassUnit{"Label1", "mg", {4080, 840, 1695, 375}};
inline constexpr DesignedControl MolarField{"Text2", "", {3000, 1920, 975, 375}};
inline constexpr DesignedControl MolarUnit{"Label2", "mM", {4080, 1920, 1695, 375}};

// Why a typed value was not converted, beneath the boxes; hidden while there is nothing to say.
inline constexpr DesignedControl Message{"lblMessage", "", {3000, 2415, 2250, 795}};

// Every frame of the turning arrow, Image1(i), lies here between the two boxes.
inline constexpr QRect ArrowFrame{3360, 1320, 480, 480};

// The window's place in the main window, its outer size, and the client height the whole list
// needs.
inline constexpr QPoint Place{1155, 1710};
inline constexpr QSize OuterSize{5415, 3840};
inline constexpr int ClientHeight = 3225;

} // namespace convlayout
