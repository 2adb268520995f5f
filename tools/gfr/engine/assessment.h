#pragma once

#include "tools/gfr/engine/bodysurface.h"
#include "tools/gfr/engine/gfrfields.h"
#include "tools/gfr/engine/kdigo.h"

#include <optional>

// Everything the filtration rate window can add to its two CKD-EPI estimates, from the fields
// beside the age and the creatinine: EKFC, the albuminuria category with KDIGO's risk for each
// estimate's stage, and the rates de-indexed for dosing when the height and the weight are
// given. Each part exists only when its fields hold usable values; an empty field is no fault.
namespace gfr {

struct FieldFault
{
    Field field;
    FieldProblem problem; // never Missing

    friend bool operator==(const FieldFault &, const FieldFault &) = default;
};

struct Assessment
{
    std::optional<Estimate> ekfc;      // none above 100 years
    std::optional<double> albuminuria; // the ratio as typed, in the unit chosen
    std::optional<Albuminuria> category;
    // KDIGO's risk of each estimate's stage with that category.
    std::optional<Risk> riskCkdEpi2009, riskCkdEpi2021, riskEkfc;
    std::optional<DosingRates> dosing; // with both the height and the weight
    // The first field, in the window's order (albuminuria, height, weight), whose text cannot
    // be used: what the window tells. A value out of range is told even while another field
    // is still empty.
    std::optional<FieldFault> fault;
};

Assessment assess(const Estimates &estimates, CreatinineUnit unit, Sex sex, QStringView albuminuria,
                  AlbuminUnit albuminUnit, QStringView height, QStringView weight);

// Why there is no EKFC estimate for an age the CKD-EPI equations still take.
QString noEkfcText();

} // namespace gfr
