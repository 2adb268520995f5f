#pragma once

#include "tools/filtration/engine/filtration.h"

#include <optional>

// The glomerular filtration rate after the European Kidney Function Consortium (Pottel et al.,
// Ann Intern Med 2021): the creatinine divided by Q, the median creatinine of healthy people of
// the same age and sex, in ml/min/1.73 m².
namespace gfr {

// The oldest age the equation was published for.
inline constexpr int EkfcHighestAge = 100;

// Q in the unit given (µmol/l or mg/l). Up to 25 years the paper's polynomial of the age, in
// µmol/l (in mg/l: divided by 88.4, times 10); from 26 years 62 µmol/l (7.0 mg/l) for a woman
// and 80 µmol/l (9.0 mg/l) for a man, each unit taking the paper's own value.
double ekfcQ(int age, Sex sex, CreatinineUnit unit);

// 107.3 × (Scr/Q)^α, α = -0.322 below Q and -1.132 from Q up, × 0.990^(age - 40) above 40
// years; unrounded. The age in completed years, the creatinine in the unit given.
double ekfc(double creatinine, CreatinineUnit unit, int age, Sex sex);

// The estimate for what the window read (the creatinine as typed, the age in completed
// years), rounded and staged as the two CKD-EPI estimates are; nullopt above 100 years.
std::optional<Estimate> ekfcEstimate(const Estimates &estimates, CreatinineUnit unit, Sex sex);

} // namespace gfr
