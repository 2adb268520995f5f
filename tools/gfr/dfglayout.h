#pragma once

#include "forms/forms.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where frmDFG puts its controls, in twips inside their parent; the sex options inside Frame1
// are forms::ManOption and forms::WomanOption. txtValeur(i) is captioned by Label1(i); result
// row r has Label2(r), its rate box and its stage box.
namespace dfglayout {

// Age, creatinine: each caption right-aligned against its field.
inline constexpr DesignedControl FieldCaptions[] = {
    {"Label1(0)", "Age\u00a0:", {120, 285, 1455, 255}},
    {"Label1(1)", "Créatininémie\u00a0:", {120, 765, 1455, 255}},
};
inline constexpr DesignedControl Fields[] = {
    {"txtValeur(0)", "", {1680, 240, 735, 285}}, // age in years
    {"txtValeur(1)", "", {1680, 720, 735, 285}}, // creatinine
};

// The creatinine's unit, beside its field, in a frame of its own laid out as the sex's.
inline constexpr DesignedControl UnitFrame{"Frame2", "Unité", {2640, 360, 2295, 855}};
inline constexpr DesignedControl UnitOptions[] = {
    {"Option2(0)", "µmol/l", {240, 360, 855, 255}},
    {"Option2(1)", "mg/l", {1320, 360, 855, 255}},
};

inline constexpr DesignedControl SexFrame{"Frame1", "Sexe", {120, 1320, 2295, 855}};

inline constexpr DesignedControl HelpButton{"cmdHelp(0)", "?", {5040, 120, 375, 375}};

// CKD-EPI 2009, CKD-EPI 2021.
inline constexpr DesignedControl ResultCaptions[] = {
    {"Label2(0)", "CKD-EPI 2009\u00a0:", {240, 2625, 1575, 255}},
    {"Label2(1)", "CKD-EPI 2021\u00a0:", {240, 3165, 1575, 255}},
};
inline constexpr DesignedControl RateBoxes[] = {
    {"txtCKD2009", "", {1920, 2580, 2055, 360}},
    {"txtCKD2021", "", {1920, 3120, 2055, 360}},
};
inline constexpr DesignedControl StageBoxes[] = {
    {"txtStade2009", "", {4080, 2580, 855, 360}},
    {"txtStade2021", "", {4080, 3120, 855, 360}},
};

// The outline around the results; its light twin lies 15 twips right of and below it.
inline constexpr QRect ResultPanel{120, 2400, 5175, 1335};

// Why nothing is estimated, in dark red below the results.
inline constexpr DesignedControl Message{"lblMessage", "", {120, 3870, 5175, 495}};

// The window's place in the main window, left of the explanation window, and its client area.
inline constexpr QPoint Place{795, 1500};
inline constexpr QSize ClientSize{5535, 4485};

} // namespace dfglayout
