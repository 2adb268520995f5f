/*
 * Computes the body surface and scales the shown rates by it. dosingRates computes the surface
 * once and hands it on unrounded, so rounding happens only in each final rate.
 */
#include "tools/filtration/engine/bodysurface.h"

#include "engine/workedexample.h"

#include <cmath>

namespace gfr {

double duBois(double weightKg, double heightCm)
{
    return 0.007184 * std::pow(weightKg, 0.425) * std::pow(heightCm, 0.725);
}

int deindexed(int ratePer173, double bodySurface)
{
    // The product is a double, so nothing is cut off before the rounding; a surface of exactly
    // 1.73 m² leaves the rate unchanged.
    return int(std::round(ratePer173 * bodySurface / 1.73));
}

DosingRates dosingRates(const Estimates &estimates, const std::optional<Estimate> &ekfc,
                        double weightKg, double heightCm)
{
    const double surface = duBois(weightKg, heightCm);
    DosingRates rates{surface, deindexed(estimates.ckdEpi2009.rate, surface),
                      deindexed(estimates.ckdEpi2021.rate, surface), std::nullopt};
    if (ekfc)
        rates.ekfc = deindexed(ekfc->rate, surface);
    return rates;
}

QString bodySurfaceText(double bodySurface)
{
    return worked::rounded(bodySurface, 2) + QStringLiteral(" m²");
}

QString dosingUnit()
{
    return QStringLiteral("ml/min, pour l'adaptation des doses");
}

} // namespace gfr
