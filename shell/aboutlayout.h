#pragma once

#include "forms/forms.h"

#include <QSize>

// Where frmAbout puts its controls, in twips inside their parent: the program's icon in the
// first picture box, its name and version in the second. The box's place is its motion's.
namespace aboutlayout {

inline constexpr DesignedControl IconBox{"Picture1", "", {480, 240, 735, 735}};
inline constexpr DesignedControl Icon{"Image1", "", {120, 120, 480, 480}};

inline constexpr DesignedControl NameBox{"Picture2", "", {1440, 240, 3015, 735}};
inline constexpr DesignedControl Name{"Label1", "Kelmora", {120, 120, 2655, 255}};
inline constexpr DesignedControl Version{"Label2",
                                         "(Norvane pour Windows 95)",
                                         {120, 360, 2775, 255}};

inline constexpr DesignedControl Notice{"Label3", "", {480, 1080, 3975, 615}};
inline constexpr DesignedControl OkButton{"Command1", "C'est génial", {1560, 1920, 1815, 495}};
// Opens the notice of the licences of what the program ships, where there is one.
inline constexpr DesignedControl LicencesButton{"cmdLicences", "Licences", {1980, 1440, 1035, 375}};

inline constexpr QSize ClientSize{4995, 2640};

} // namespace aboutlayout
