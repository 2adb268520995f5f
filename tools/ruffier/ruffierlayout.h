#pragma once

#include "forms/forms.h"

#include <QLine>
#include <QPoint>
#include <QSize>

// Where frmRuffier puts its controls, in twips inside their parent. Text1(i) is captioned by
// Label1(i); index r has Label2(r), its box Text2(r) and its "?" button.
namespace ruffierlayout {

inline constexpr DesignedControl OutputCaption{"Label3", "Sortie Sonore :", {960, 240, 1215, 255}};
inline constexpr DesignedControl SpeakerOption{"Option2", "Haut Parleur PC", {2160, 120, 1575, 195}};
inline constexpr DesignedControl SoundCardOption{"Option1", "Carte Son ", {2160, 360, 1455, 255}};

// The etched lines under the sound output and above the indices: grey, white one pixel below.
inline constexpr QLine UpperEtchShade{960, 720, 3600, 720};    // Line1(3)
inline constexpr QLine UpperEtchLight{960, 735, 3600, 735};    // Line1(2)
inline constexpr QLine LowerEtchShade{3120, 3360, 4320, 3360}; // Line1(0)
inline constexpr QLine LowerEtchLight{3120, 3375, 4320, 3375}; // Line1(1)

// At rest, after the effort, after a minute of recovery: each caption right-aligned against
// its field.
inline constexpr DesignedControl PulseCaptions[] = {
    {"Label1(0)", "Pouls radial sur 15 secondes au repos :", {360, 960, 2895, 255}},
    {"Label1(1)", "Pouls radial sur 15 secondes après effort :", {120, 2160, 3135, 255}},
    {"Label1(2)",
     "Pouls radial sur 15 secondes après une minute de récupération en position assise :",
     {120, 2640, 3135, 495}},
};
inline constexpr DesignedControl PulseFields[] = {
    {"Text1(0)", "", {3360, 960, 735, 285}},
    {"Text1(1)", "", {3360, 2160, 735, 285}},
    {"Text1(2)", "", {3360, 2760, 735, 285}},
};

inline constexpr DesignedControl StartStopButton{"Command1", "Démarrer", {1080, 1440, 975, 495}};

// Ruffier, Ruffier-Dickson.
inline constexpr DesignedControl IndexCaptions[] = {
    {"Label2(0)", "Indice de Ruffier :", {1920, 3600, 1335, 255}},
    {"Label2(1)", "Indice de Ruffier Dickson :", {1200, 4080, 2055, 255}},
};
inline constexpr DesignedControl IndexBoxes[] = {
    {"Text2(0)", "", {3360, 3600, 735, 285}},
    {"Text2(1)", "", {3360, 4080, 735, 285}},
};
inline constexpr DesignedControl HelpButtons[] = {
    {"cmdHelpR", "?", {4440, 3600, 255, 255}},
    {"cmdHelpRD", "?", {4440, 4080, 255, 255}},
};

// Why the indices were not computed: from under the last count's caption down to the window's
// foot, left of the index captions, so that the longest message (five lines) is read whole; its
// short last line stays clear of the Ruffier-Dickson caption.
inline constexpr DesignedControl Message{"lblMessage", "", {120, 3165, 1700, 1215}};

// The beats counted, right of the button, shown only where the metronome cannot be heard: the
// test is then paced by the eye.
inline constexpr DesignedControl BeatCount{"lblCompteur", "", {2160, 1560, 2535, 255}};

// The guided test's command, left of the metronome's button in the window's free space, of
// its height; and the countdown of its steps, where the beats counted show during the squats.
inline constexpr DesignedControl GuideButton{"cmdGuide", "&Guider", {120, 1440, 855, 495}};
inline constexpr DesignedControl Countdown{"lblDecompte", "", {2160, 1560, 2535, 255}};

// The window's place in the main window and its client area.
inline constexpr QPoint Place{1470, 1590};
inline constexpr QSize ClientSize{4935, 4605};

} // namespace ruffierlayout
