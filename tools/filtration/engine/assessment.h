#pragma once

#include "tools/filtration/engine/bodysurface.h"
#include "tools/filtration/engine/gfrfields.h"
#include "tools/filtration/engine/kdigo.h"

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
    std::optional<double> height, weight; // cm and kg, as typed
    std::optional<double> bodySurface;    // m², with both the height and the weight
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

// What the new fields give by themselves, while the age or the creatinine give no estimate yet:
// the albuminuria's category, the body surface and the first faulty field, nothing that needs
// an estimate.
Assessment assessFields(QStringView albuminuria, AlbuminUnit albuminUnit, QStringView height,
                        QStringView weight);

// Whether the equations put the rate in one stage, for the window and its summary: « Même stade
// selon les trois équations : G2. », or each stage with the equations that give it: « Stades
// différents : G2 (CKD-EPI 2009, CKD-EPI 2021), G3a (EKFC). »
QString stagesText(const Estimates &estimates, const std::optional<Estimate> &ekfc);

// Why there is no EKFC estimate for an age the CKD-EPI equations still take.
QString noEkfcText();

} // namespace gfr
