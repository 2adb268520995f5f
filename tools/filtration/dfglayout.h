#pragma once

#include "forms/forms.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where frmDFG puts its controls, in twips inside their parent. txtValeur(i) is captioned by
// Label1(i); the options of a field stand right of it, in a holder of their own. Result row r
// (CKD-EPI 2009, CKD-EPI 2021, EKFC) has Label2(r), its rate, its stage and its rate de-indexed
// for dosing; beside the risk grid, Label4(r) names the equation of its stage's words and its
// risk. The window shows a whole laboratory report and still fits in the main window restored
// to its first size. The boxes lie on even pixels, so that at one and a half times the size no
// box edge falls between two of the screen's pixels.
namespace dfglayout {

// Age, creatinine, albuminuria, height, weight: each caption right-aligned against its field.
inline constexpr DesignedControl FieldCaptions[] = {
    {"Label1(0)", "Age\u00a0:", {120, 135, 1455, 255}},
    {"Label1(1)", "Créatininémie\u00a0:", {120, 525, 1455, 255}},
    {"Label1(2)", "Albuminurie\u00a0:", {120, 915, 1455, 255}},
    {"Label1(3)", "Taille (cm)\u00a0:", {120, 1305, 1455, 255}},
    {"Label1(4)", "Poids (kg)\u00a0:", {2400, 1305, 1020, 255}},
};
inline constexpr DesignedControl Fields[] = {
    {"txtValeur(0)", "", {1680, 90, 750, 300}},   // age in years
    {"txtValeur(1)", "", {1680, 480, 750, 300}},  // creatinine
    {"txtValeur(2)", "", {1680, 870, 750, 300}},  // urinary albumin/creatinine ratio
    {"txtValeur(3)", "", {1680, 1260, 750, 300}}, // height in cm
    {"txtValeur(4)", "", {3540, 1260, 750, 300}}, // weight in kg
};

// The sex beside the age, the creatinine's unit beside it, the ratio's unit beside the ratio.
inline constexpr DesignedControl SexFrame{"Frame1", "", {2580, 90, 2460, 300}};
inline constexpr DesignedControl SexOptions[] = {
    {"Option1(0)", "&Homme", {0, 15, 870, 270}},
    {"Option1(1)", "&Femme", {1080, 15, 870, 270}},
};
inline constexpr DesignedControl UnitFrame{"Frame2", "", {2580, 480, 2460, 300}};
inline constexpr DesignedControl UnitOptions[] = {
    {"Option2(0)", "µmol/l", {0, 15, 870, 270}},
    {"Option2(1)", "mg/l", {1080, 15, 870, 270}},
};
inline constexpr DesignedControl AlbuminUnitFrame{"Frame3", "", {2580, 870, 2460, 300}};
inline constexpr DesignedControl AlbuminUnitOptions[] = {
    {"Option3(0)", "mg/mmol", {0, 15, 1020, 270}},
    {"Option3(1)", "mg/g", {1200, 15, 870, 270}},
};

// The albuminuria's category after its unit; the body surface after the weight.
inline constexpr DesignedControl CategoryBox{"txtCategorie", "", {5160, 840, 630, 360}};
inline constexpr DesignedControl SurfaceCaption{"Label5", "Surface\u00a0:", {4320, 1305, 675, 255}};
inline constexpr DesignedControl SurfaceBox{"txtSurface", "", {5100, 1230, 840, 360}};

// Each "?" beside what it explains: the equations and their stages, the body surface and the
// doses, EKFC, the risk grid.
inline constexpr DesignedControl HelpButtons[] = {
    {"cmdHelp(0)", "?", {6330, 60, 375, 375}},
    {"cmdHelp(1)", "?", {6330, 1230, 375, 375}},
    {"cmdHelp(2)", "?", {5790, 3135, 375, 375}},
    {"cmdHelp(3)", "?", {6330, 6540, 375, 375}},
};

// Why a value cannot be used, in dark red below the fields it speaks of.
inline constexpr DesignedControl Message{"lblMessage", "", {120, 1650, 6600, 390}};

// The results: a caption over each column, then one row per equation.
inline constexpr DesignedControl ColumnCaptions[] = {
    {"Label3(0)", "DFG estimé", {1800, 2130, 1800, 240}},
    {"Label3(1)", "Stade", {3720, 2130, 660, 240}},
    {"Label3(2)", "Désindexé, pour les doses", {4470, 2130, 2130, 240}},
};
inline constexpr DesignedControl ResultCaptions[] = {
    {"Label2(0)", "CKD-EPI 2009\u00a0:", {240, 2400, 1455, 255}},
    {"Label2(1)", "CKD-EPI 2021\u00a0:", {240, 2790, 1455, 255}},
    {"Label2(2)", "EKFC\u00a0:", {240, 3180, 1455, 255}},
};
inline constexpr DesignedControl RateBoxes[] = {
    {"txtCKD2009", "", {1800, 2370, 1800, 330}},
    {"txtCKD2021", "", {1800, 2760, 1800, 330}},
    {"txtEKFC", "", {1800, 3150, 1800, 330}},
};
inline constexpr DesignedControl StageBoxes[] = {
    {"txtStade2009", "", {3720, 2370, 660, 330}},
    {"txtStade2021", "", {3720, 2760, 660, 330}},
    {"txtStadeEKFC", "", {3720, 3150, 660, 330}},
};
inline constexpr DesignedControl DosingBoxes[] = {
    {"txtDose2009", "", {4470, 2370, 1200, 330}},
    {"txtDose2021", "", {4470, 2760, 1200, 330}},
    {"txtDoseEKFC", "", {4470, 3150, 1200, 330}},
};
// Whether the equations give one stage, or which stage each gives.
inline constexpr DesignedControl AgreementBox{"txtAccord", "", {240, 3540, 6360, 330}};

// The outline around the results; its light twin lies 15 twips right of and below it.
inline constexpr QRect ResultPanel{120, 2100, 6600, 1890};

// KDIGO's risk grid, and beside it each equation's stage in words and its risk.
inline constexpr DesignedControl RiskGrid{"picKDIGO", "", {120, 4080, 3000, 2400}};
inline constexpr DesignedControl WordsCaptions[] = {
    {"Label4(0)", "2009", {3210, 4125, 450, 255}},
    {"Label4(1)", "2021", {3210, 4935, 450, 255}},
    {"Label4(2)", "EKFC", {3210, 5745, 450, 255}},
};
inline constexpr DesignedControl WordsBoxes[] = {
    {"txtLecture2009", "", {3690, 4080, 3030, 330}},
    {"txtLecture2021", "", {3690, 4890, 3030, 330}},
    {"txtLectureEKFC", "", {3690, 5700, 3030, 330}},
};
inline constexpr DesignedControl RiskBoxes[] = {
    {"txtRisque2009", "", {3690, 4440, 3030, 330}},
    {"txtRisque2021", "", {3690, 5250, 3030, 330}},
    {"txtRisqueEKFC", "", {3690, 6060, 3030, 330}},
};

// What a G1 or a G2 is and is not, under the grid.
inline constexpr DesignedControl
    Legend{"lblLegende",
           "G1 et G2 ne sont une maladie rénale chronique qu'avec un marqueur d'atteinte rénale "
           "(albuminurie A2 ou A3, sédiment, imagerie) présent depuis plus de 3 mois.",
           {120, 6540, 6120, 420}};

// The window's place in the main window, left of the explanation window, and its client area.
inline constexpr QPoint Place{60, 60};
inline constexpr QSize ClientSize{6840, 7020};

} // namespace dfglayout
