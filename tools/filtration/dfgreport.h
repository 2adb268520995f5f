#pragma once

#include "engine/summary.h"
#include "tools/filtration/engine/assessment.h"
#include "tools/filtration/engine/filtration.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the filtration rate window shows and reports, written once for its boxes and for its
// summary, so that the record says what the window said.
namespace dfgreport {

// The equations in the order of the window's rows, by their names.
inline const std::array<QString, 3> Equations{QStringLiteral("CKD-EPI 2009"),
                                              QStringLiteral("CKD-EPI 2021"),
                                              QStringLiteral("EKFC")};

// Each equation's estimate, in the order of Equations; EKFC's may be missing.
std::array<std::optional<gfr::Estimate>, 3> estimatesOf(const gfr::Estimates &estimates,
                                                        const gfr::Assessment &assessment);
// Each equation's rate de-indexed for dosing, where the body surface is known.
std::array<std::optional<int>, 3> dosingOf(const gfr::Assessment &assessment);

// « 74 ml/min/1,73 m² », « 76 ml/min », « 1,85 m² ».
QString rateText(int rate);
QString dosingText(int rate);
// What a de-indexed rate is for: « pour une surface corporelle de 1,85 m², pour l'adaptation des
// doses (Du Bois) ».
Reading dosingReading(double bodySurface);

// Everything the window shows, for the record: the values used, each estimate with its stage and
// its reading, whether they agree, the albuminuria with its category and each estimate's risk,
// the body surface with the de-indexed rates, what the readings do not allow to say, then the
// sources and their limits.
Summary summary(const gfr::Estimates &estimates, const gfr::Assessment &assessment,
                gfr::CreatinineUnit unit, gfr::AlbuminUnit albuminUnit, gfr::Sex sex);

} // namespace dfgreport
