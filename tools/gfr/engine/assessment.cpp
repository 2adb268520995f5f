#include "tools/gfr/engine/assessment.h"

#include "tools/gfr/engine/ekfc.h"

namespace gfr {

namespace {

// The value of a field, or none; a fault is kept if it is the first one.
std::optional<double> valueOf(const std::variant<double, FieldProblem> &read, Field field,
                              std::optional<FieldFault> &fault)
{
    if (const double *value = std::get_if<double>(&read))
        return *value;
    const FieldProblem problem = std::get<FieldProblem>(read);
    if (problem != FieldProblem::Missing && !fault)
        fault = FieldFault{field, problem};
    return std::nullopt;
}

} // namespace

Assessment assess(const Estimates &estimates, CreatinineUnit unit, Sex sex, QStringView albuminuria,
                  AlbuminUnit albuminUnit, QStringView height, QStringView weight)
{
    Assessment a;
    a.ekfc = ekfcEstimate(estimates, unit, sex);
    a.albuminuria = valueOf(readAlbuminuria(albuminuria, albuminUnit), Field::Albuminuria, a.fault);
    const std::optional<double> cm = valueOf(readHeight(height), Field::Height, a.fault);
    const std::optional<double> kg = valueOf(readWeight(weight), Field::Weight, a.fault);
    if (a.albuminuria) {
        a.category = albuminuriaOf(*a.albuminuria, albuminUnit);
        a.riskCkdEpi2009 = riskOf(estimates.ckdEpi2009.stage, *a.category);
        a.riskCkdEpi2021 = riskOf(estimates.ckdEpi2021.stage, *a.category);
        if (a.ekfc)
            a.riskEkfc = riskOf(a.ekfc->stage, *a.category);
    }
    if (cm && kg)
        a.dosing = dosingRates(estimates, a.ekfc, *kg, *cm);
    return a;
}

QString noEkfcText()
{
    return QStringLiteral("EKFC\u00a0: équation établie jusqu'à 100 ans.");
}

} // namespace gfr
