/*
 * Combines the optional fields with the two CKD-EPI estimates already computed. assess starts from
 * assessFields, then adds EKFC, the risks and the dosing rates, each only where the values it
 * needs are present, so one empty field does not hold back the others. stagesText works apart from
 * this path, on the estimates alone.
 */
#include "tools/filtration/engine/assessment.h"

#include "tools/filtration/engine/ekfc.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace gfr {

namespace {

// The value of a field, or none; a fault is kept if it is the first one.
std::optional<double> valueOf(const std::variant<double, FieldProblem> &read, Field field,
                              std::optional<FieldFault> &fault)
{
    if (const double *value = std::get_if<double>(&read))
        return *value;
    const FieldProblem problem = std::get<FieldProblem>(read);
    // The fault already held wins, so the order of the calls in assessFields decides which field
    // is told.
    if (problem != FieldProblem::Missing && !fault)
        fault = FieldFault{field, problem};
    return std::nullopt;
}

} // namespace

Assessment assessFields(QStringView albuminuria, AlbuminUnit albuminUnit, QStringView height,
                        QStringView weight)
{
    Assessment a;
    // These three calls must stay in the window's order: when both the albuminuria and the height
    // are unusable, the fault names the albuminuria. All three fields are still read.
    a.albuminuria = valueOf(readAlbuminuria(albuminuria, albuminUnit), Field::Albuminuria, a.fault);
    a.height = valueOf(readHeight(height), Field::Height, a.fault);
    a.weight = valueOf(readWeight(weight), Field::Weight, a.fault);
    if (a.albuminuria)
        a.category = albuminuriaOf(*a.albuminuria, albuminUnit);
    // duBois takes the weight first, then the height; both are doubles, so a swap would compile
    // and give a wrong surface.
    if (a.height && a.weight)
        a.bodySurface = duBois(*a.weight, *a.height);
    return a;
}

Assessment assess(const Estimates &estimates, CreatinineUnit unit, Sex sex, QStringView albuminuria,
                  AlbuminUnit albuminUnit, QStringView height, QStringView weight)
{
    Assessment a = assessFields(albuminuria, albuminUnit, height, weight);
    a.ekfc = ekfcEstimate(estimates, unit, sex);
    if (a.category) {
        a.riskCkdEpi2009 = riskOf(estimates.ckdEpi2009.stage, *a.category);
        a.riskCkdEpi2021 = riskOf(estimates.ckdEpi2021.stage, *a.category);
        if (a.ekfc)
            a.riskEkfc = riskOf(a.ekfc->stage, *a.category);
    }
    // A body surface exists only when both the weight and the height do, which is what allows the
    // two dereferences below.
    if (a.bodySurface)
        a.dosing = dosingRates(estimates, a.ekfc, *a.weight, *a.height);
    return a;
}

QString stagesText(const Estimates &estimates, const std::optional<Estimate> &ekfc)
{
    QList<std::pair<QString, Stage>> given{{QStringLiteral("CKD-EPI 2009"),
                                            estimates.ckdEpi2009.stage},
                                           {QStringLiteral("CKD-EPI 2021"),
                                            estimates.ckdEpi2021.stage}};
    if (ekfc)
        given.append({QStringLiteral("EKFC"), ekfc->stage});
    // Each stage has one entry here, even when its equations are not neighbours: G2, G3a, G2 gives
    // G2 with the first and third equations, then G3a with the second.
    QList<std::pair<Stage, QStringList>> stages; // in the order the equations give them
    for (const auto &equation : given) {
        const Stage stage = equation.second;
        auto found = std::find_if(stages.begin(), stages.end(),
                                  [stage](const auto &s) { return s.first == stage; });
        if (found == stages.end())
            stages.append({stage, {equation.first}});
        else
            found->second.append(equation.first);
    }
    // A single entry means that all the equations agree. The wording depends on how many took
    // part: three with EKFC, two without.
    if (stages.size() == 1) {
        return (given.size() == 3 ? QStringLiteral("Même stade selon les trois équations\u00a0: ")
                                  : QStringLiteral("Même stade selon les deux équations\u00a0: "))
               + stageName(stages.front().first) + QLatin1Char('.');
    }
    QStringList each;
    for (const auto &[stage, equations] : stages)
        each.append(stageName(stage) + QStringLiteral(" (") + equations.join(QStringLiteral(", "))
                    + QLatin1Char(')'));
    return QStringLiteral("Stades différents\u00a0: ") + each.join(QStringLiteral(", "))
           + QLatin1Char('.');
}

QString noEkfcText()
{
    return QStringLiteral("EKFC\u00a0: équation établie jusqu'à 100 ans.");
}

} // namespace gfr
