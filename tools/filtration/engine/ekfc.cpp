#include "tools/filtration/engine/ekfc.h"

#include <cmath>

namespace gfr {

namespace {

// µmol/l per mg/dl as the paper converts its Q; the equations of this tool convert a typed
// creatinine with 88.42, but Q is taken here in the unit typed, so that each unit uses the
// paper's own numbers and no conversion enters the ratio for an adult.
constexpr double PaperMicromolesPerMgDl = 88.4;

double youngQMicromoles(int age, Sex sex)
{
    const double a = age;
    const double lnQ = sex == Sex::Woman ? 3.080 + 0.177 * a - 0.223 * std::log(a) - 0.00596 * a * a
                                               + 0.0000686 * a * a * a
                                         : 3.200 + 0.259 * a - 0.543 * std::log(a) - 0.00763 * a * a
                                               + 0.0000790 * a * a * a;
    return std::exp(lnQ);
}

} // namespace

double ekfcQ(int age, Sex sex, CreatinineUnit unit)
{
    const bool micromoles = unit == CreatinineUnit::MicromolesPerLitre;
    if (age <= 25) {
        const double q = youngQMicromoles(age, sex);
        return micromoles ? q : q / PaperMicromolesPerMgDl * 10;
    }
    if (sex == Sex::Woman)
        return micromoles ? 62 : 7.0;
    return micromoles ? 80 : 9.0;
}

double ekfc(double creatinine, CreatinineUnit unit, int age, Sex sex)
{
    const double ratio = creatinine / ekfcQ(age, sex, unit);
    double rate = 107.3 * std::pow(ratio, ratio < 1 ? -0.322 : -1.132);
    if (age > 40)
        rate *= std::pow(0.990, age - 40);
    return rate;
}

std::optional<Estimate> ekfcEstimate(const Estimates &estimates, CreatinineUnit unit, Sex sex)
{
    if (estimates.age > EkfcHighestAge)
        return std::nullopt;
    // The rates within the tool's ranges lie between 1 and a few hundred.
    const int whole = int(std::round(ekfc(estimates.typedCreatinine, unit, estimates.age, sex)));
    return Estimate{whole, stageOf(whole)};
}

} // namespace gfr
