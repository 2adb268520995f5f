#pragma once

#include "forms/forms.h"

// Where the explanation windows go, in twips: each window's name, title, and outer place and
// size in the main window's client area; then its text, inside it, with the text it opens with.
// Rows follow ExplanationWindows::Window: frmInfo, frmInfo2, InfoJ.
namespace explanationlayout {

inline constexpr DesignedControl Windows[] = {
    {"frmInfo", "?", {7140, 1125, 4000, 5000}},
    {"frmInfo2", "? 2", {9000, 825, 2775, 5595}},
    {"InfoJ", "Justification thérapeutique", {240, 3765, 6530, 3435}},
};

inline constexpr DesignedControl Texts[] = {
    {"lblInfo",
     "(Cliquez sur les boutons '?' pour obtenir des informations sur chaque indice ...)",
     {120, 120, 3735, 390}},
    {"lblInfo",
     "(Cliquez sur les boutons '?' pour obtenir des informations sur chaque indice ...)",
     {120, 240, 2415, 990}},
    {"lblInfoJ", "", {120, 120, 6435, 3255}},
};

} // namespace explanationlayout
