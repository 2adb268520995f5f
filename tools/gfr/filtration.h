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

struct Estimates
{
    Estimate ckdEpi2009;
    Estimate ckdEpi2021;
};

// Why there is no estimate. A field left empty (or holding no number but 0) is not a fault:
// the user has not typed it yet.
enum class NoEstimate {
    Missing,
    AgeOutOfRange,        // the whole age is not between 18 and 120 years
    CreatinineOutOfRange, // not between 20 and 2000 µmol/l, or 2.3 and 226 mg/l
};

// Both estimates from the texts typed, each read with a point or a comma as decimal separator;
// the age counts in completed years (50,5 is 50). An age out of its range is told before the
// creatinine, as the fields come in that order.
std::variant<Estimates, NoEstimate> estimate(QStringView age, QStringView creatinine,
                                             CreatinineUnit unit, Sex sex);

// What the window says when a value is out of range, in the unit chosen; empty for Missing.
QString noEstimateText(NoEstimate why, CreatinineUnit unit);

} // namespace gfr
