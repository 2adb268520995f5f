#pragma once

#include "tools/filtration/engine/filtration.h"

#include <QString>

#include <optional>

// The body surface area after Du Bois and Du Bois (1916), and each estimate of the filtration
// rate turned back from ml/min/1.73 m² into ml/min for this body, as the doses of medicines
// are adapted: the rate × surface / 1.73.
namespace gfr {

// 0.007184 × weight^0.425 × height^0.725, in m², the weight in kg and the height in cm.
double duBois(double weightKg, double heightCm);

// The estimate shown (a whole number per 1.73 m²) for this surface, in ml/min, the nearest
// whole number. The shown rate is used, so that the physician can do the sum by hand.
int deindexed(int ratePer173, double bodySurface);

// Every estimate of the window for this body.
struct DosingRates
{
    double bodySurface; // m², unrounded
    int ckdEpi2009;     // ml/min
    int ckdEpi2021;
    std::optional<int> ekfc; // none where EKFC gives no estimate
};

DosingRates dosingRates(const Estimates &estimates, const std::optional<Estimate> &ekfc,
                        double weightKg, double heightCm);

// The surface as a window shows it, to two decimals with the decimal comma: « 1,85 m² ».
QString bodySurfaceText(double bodySurface);
// What a de-indexed rate is for, beside its value: « ml/min, pour l'adaptation des doses ».
QString dosingUnit();

} // namespace gfr
