#pragma once

#include <QString>
#include <QStringView>

#include <variant>

// The glomerular filtration rate estimated from the serum creatinine, the age and the sex by
// the two CKD-EPI creatinine equations, in ml/min/1.73 m², with the stage of chronic kidney
// disease each estimate falls in.
namespace gfr {

enum class Sex { Man, Woman };
enum class CreatinineUnit { MicromolesPerLitre, MilligramsPerLitre };

// The creatinine in the mg/dl the equations are written for.
double toMgPerDl(double creatinine, CreatinineUnit unit);

// The equations as published, unrounded: creatinine in mg/dl, age in whole years. The 2009
// one without its ethnic factor, as French laboratories report it.
double ckdEpi2009(double creatinineMgPerDl, int age, Sex sex);
double ckdEpi2021(double creatinineMgPerDl, int age, Sex sex);

enum class Stage { G1, G2, G3a, G3b, G4, G5 };

// The stage of a rate given as the whole number shown: G1 from 90 up, G2 60-89, G3a 45-59,
// G3b 30-44, G4 15-29, G5 below 15.
Stage stageOf(int rate);
QString stageName(Stage stage);

struct Estimate
{
    int rate; // ml/min/1.73 m², the nearest whole number, a half going away from zero
    Stage stage;
};

// Both estimates with the values the equations took, so that whatever reports them says the
// same as the window: the age in completed years beside the age and the creatinine as read.
struct Estimates
{
    Estimate ckdEpi2009;
    Estimate ckdEpi2021;
    int age;                // completed years
    double typedAge;        // years, as read from the field
    double typedCreatinine; // in the unit chosen, as read from the field
};

// Why there is no estimate. A field left empty (or blank) is not a fault: the user has not
// typed it yet. Anything else typed that gives no estimate is told.
enum class NoEstimate {
    Missing,
    AgeUnreadable,        // not a number: letters, a lone separator, an exponent
    AgeOutOfRange,        // the whole age is not between 18 and 120 years (0 included)
    CreatinineUnreadable, // as for the age
    CreatinineOutOfRange, // not between 20 and 2000 µmol/l, or 2.3 and 226 mg/l
};

// Both estimates from the texts typed, each a plain number with a point or a comma as decimal
// separator (blanks between digits allowed, as in "1 200"); the age counts in completed years
// (50,5 is 50). A fault of the age is told before one of the creatinine, as the fields come in
// that order.
std::variant<Estimates, NoEstimate> estimate(QStringView age, QStringView creatinine,
                                             CreatinineUnit unit, Sex sex);

// What the window says when a value cannot be used, in the unit chosen; empty for Missing.
QString noEstimateText(NoEstimate why, CreatinineUnit unit);

} // namespace gfr
