#pragma once

#include <QPoint>
#include <QSize>

// Where frmAide opens, in twips: its text fills the client area, which the reader may resize
// down to the smallest size that still reads. Beside a tool it keeps a small gap.
namespace aidelayout {

inline constexpr QPoint Place{360, 240};
inline constexpr QSize ClientSize{6600, 6300};
inline constexpr QSize SmallestClientSize{2400, 1500};
inline constexpr int Gap = 60;

} // namespace aidelayout
