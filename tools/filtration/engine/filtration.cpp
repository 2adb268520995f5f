#include "tools/filtration/engine/filtration.h"

#include "engine/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gfr {

namespace {

// One creatinine equation: the sex's knee κ and exponent α below it, the exponent above it,
// the age factor and the woman's factor.
struct Equation
{
    double scale;
    double kneeWoman, kneeMan;
    double alphaWoman, alphaMan;
    double aboveKnee;
    double perYear;
    double woman;
};

constexpr Equation Equation2009{141, 0.7, 0.9, -0.329, -0.411, -1.209, 0.993, 1.018};
constexpr Equation Equation2021{142, 0.7, 0.9, -0.241, -0.302, -1.200, 0.9938, 1.012};

double evaluate(const Equation &e, double creatinineMgPerDl, int age, Sex sex)
{
    const bool woman = sex == Sex::Woman;
    const double ratio = creatinineMgPerDl / (woman ? e.kneeWoman : e.kneeMan);
    const double alpha = woman ? e.alphaWoman : e.alphaMan;
    const double rate = e.scale * std::pow(std::min(ratio, 1.0), alpha)
                        * std::pow(std::max(ratio, 1.0), e.aboveKnee) * std::pow(e.perYear, age);
    return woman ? rate * e.woman : rate;
}

Estimate shown(double rate)
{
    // The rates inside the ranges below lie between 1 and a few hundred.
    const int whole = int(std::round(rate));
    return {whole, stageOf(whole)};
}

// A value read from a field, or why there is none to use.
template<typename T>
using Reading = std::variant<T, NoEstimate>;

enum class Typed { Nothing, Number, NotANumber };

// What a field holds: nothing yet, a plain number, or a text that is none (see isPlainNumber).
Typed typed(QStringView text)
{
    if (text.trimmed().isEmpty())
        return Typed::Nothing;
    return isPlainNumber(text) ? Typed::Number : Typed::NotANumber;
}

// Why a field gives no number to check, if it gives none: nothing typed is no fault, a text is.
std::optional<NoEstimate> notANumber(QStringView text, NoEstimate unreadable)
{
    switch (typed(text)) {
    case Typed::Nothing:
        return NoEstimate::Missing;
    case Typed::NotANumber:
        return unreadable;
    case Typed::Number:
        break;
    }
    return std::nullopt;
}

struct Age
{
    int completed;
    double typed;
};

Reading<Age> readAge(QStringView text)
{
    if (const std::optional<NoEstimate> why = notANumber(text, NoEstimate::AgeUnreadable))
        return *why;
    const std::optional<double> value = lireNombreSaisi(text);
    if (!value)
        return NoEstimate::AgeOutOfRange; // beyond what a double holds
    const double completed = std::floor(*value);
    if (completed < 18 || completed > 120)
        return NoEstimate::AgeOutOfRange;
    return Age{int(completed), *value};
}

// The limits are checked in the unit typed, as the window states them in that unit; the value
// comes back in that unit too.
Reading<double> readCreatinine(QStringView text, CreatinineUnit unit)
{
    if (const std::optional<NoEstimate> why = notANumber(text, NoEstimate::CreatinineUnreadable))
        return *why;
    const std::optional<double> value = lireNombreSaisi(text);
    if (!value)
        return NoEstimate::CreatinineOutOfRange;
    const bool micromoles = unit == CreatinineUnit::MicromolesPerLitre;
    const double lowest = micromoles ? 20 : 2.3;
    const double highest = micromoles ? 2000 : 226;
    if (*value < lowest || *value > highest)
        return NoEstimate::CreatinineOutOfRange;
    return *value;
}

} // namespace

double toMgPerDl(double creatinine, CreatinineUnit unit)
{
    return unit == CreatinineUnit::MicromolesPerLitre ? creatinine / 88.42 : creatinine / 10;
}

double ckdEpi2009(double creatinineMgPerDl, int age, Sex sex)
{
    return evaluate(Equation2009, creatinineMgPerDl, age, sex);
}

double ckdEpi2021(double creatinineMgPerDl, int age, Sex sex)
{
    return evaluate(Equation2021, creatinineMgPerDl, age, sex);
}

Stage stageOf(int rate)
{
    if (rate >= 90)
        return Stage::G1;
    if (rate >= 60)
        return Stage::G2;
    if (rate >= 45)
        return Stage::G3a;
    if (rate >= 30)
        return Stage::G3b;
    if (rate >= 15)
        return Stage::G4;
    return Stage::G5;
}

QString stageName(Stage stage)
{
    switch (stage) {
    case Stage::G1:
        return QStringLiteral("G1");
    case Stage::G2:
        return QStringLiteral("G2");
    case Stage::G3a:
        return QStringLiteral("G3a");
    case Stage::G3b:
        return QStringLiteral("G3b");
    case Stage::G4:
        return QStringLiteral("G4");
    case Stage::G5:
        break;
    }
    return QStringLiteral("G5");
}

std::variant<Estimates, NoEstimate> estimate(QStringView age, QStringView creatinine,
                                             CreatinineUnit unit, Sex sex)
{
    const Reading<Age> years = readAge(age);
    const Reading<double> level = readCreatinine(creatinine, unit);
    // A value out of range is told even while the other field is still empty.
    const NoEstimate *ageFault = std::get_if<NoEstimate>(&years);
    const NoEstimate *creatinineFault = std::get_if<NoEstimate>(&level);
    if (ageFault && *ageFault != NoEstimate::Missing)
        return *ageFault;
    if (creatinineFault && *creatinineFault != NoEstimate::Missing)
        return *creatinineFault;
    if (ageFault || creatinineFault)
        return NoEstimate::Missing;
    const Age a = std::get<Age>(years);
    const double typedLevel = std::get<double>(level);
    const double scr = toMgPerDl(typedLevel, unit);
    return Estimates{shown(ckdEpi2009(scr, a.completed, sex)),
                     shown(ckdEpi2021(scr, a.completed, sex)), a.completed, a.typed, typedLevel};
}

QString noEstimateText(NoEstimate why, CreatinineUnit unit)
{
    const bool micromoles = unit == CreatinineUnit::MicromolesPerLitre;
    switch (why) {
    case NoEstimate::Missing:
        break;
    case NoEstimate::AgeUnreadable:
        return QStringLiteral("L'âge doit être un nombre d'années, tel que 50 ou 50,5.");
    case NoEstimate::AgeOutOfRange:
        return QStringLiteral("L'âge doit être compris entre 18 et 120 ans.");
    case NoEstimate::CreatinineUnreadable:
        return micromoles
                   ? QStringLiteral("La créatininémie doit être un nombre de µmol/l, tel que 80 "
                                    "ou 80,5.")
                   : QStringLiteral("La créatininémie doit être un nombre de mg/l, tel que 12 "
                                    "ou 12,5.");
    case NoEstimate::CreatinineOutOfRange:
        return micromoles
                   ? QStringLiteral("La créatininémie doit être comprise entre 20 et 2000 µmol/l.")
                   : QStringLiteral("La créatininémie doit être comprise entre 2,3 et 226 mg/l.");
    }
    return QString();
}

} // namespace gfr
