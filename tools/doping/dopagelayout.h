#pragma once

#include "forms/forms.h"

#include <QPoint>
#include <QSize>

// Where frmDopage puts its controls, in twips inside their parent. The list shows the
// medicines; their substances sit in a hidden list to its right.
namespace dopagelayout {

inline constexpr DesignedControl Medicines{"List1(0)", "", {120, 240, 2535, 2205}};
inline constexpr DesignedControl Store{"List1(1)", "", {6240, 240, 1095, 2205}};

// The substances of the chosen medicine, under their caption.
inline constexpr DesignedControl SubstancesCaption{"LblContient",
                                                   "substance(s) en cause :",
                                                   {3000, 840, 2655, 255}};
inline constexpr DesignedControl Substances{"txtSubst", "", {2880, 1200, 2775, 855}};

inline constexpr DesignedControl HelpButton{"CmdHelp", "?", {5280, 240, 375, 375}};
inline constexpr DesignedControl JustificationButton{"CmdHlpJ", "J", {4680, 240, 375, 375}};

// When the list was brought up to date; the caption is shown when the file does not say.
inline constexpr DesignedControl Update{"lblMAJ",
                                        "Mise à Jour :  Décembre 96",
                                        {2880, 2280, 2655, 255}};

// Under the list, only when an update kept the user's list and left the one that came with the
// program beside it: the window grows by this line, whose text is the file beside.
inline constexpr DesignedControl BesideList{"lblNouvelleListe", "", {120, 2580, 5565, 615}};

// The window's place in the main window and its client area, without and with that line.
inline constexpr QPoint Place{630, 720};
inline constexpr QSize ClientSize{5805, 2670};
inline constexpr QSize ClientSizeWithBesideList{5805, 3270};

} // namespace dopagelayout
