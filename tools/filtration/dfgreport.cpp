/*
 * Turns the computed estimates into the texts of the window and of its record. Two helpers lay the
 * results out in the order of Equations, so one index r pairs a name with its estimate and its
 * dosing rate. The summary is then built in one pass from top to bottom: the line of values used,
 * the equations, the albuminuria and the risks, the doses. Notes met on the way are set aside and
 * written once near the end, before the sources. Nothing is computed again or kept between calls:
 * the rates, stages and category arrive ready made.
 */
#include "tools/filtration/dfgreport.h"

#include "tools/filtration/engine/bodysurface.h"
#include "tools/filtration/engine/filtrationsources.h"
#include "tools/filtration/engine/kdigo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dfgreport {

namespace {

// A value as typed, with the decimal comma; the fields' ranges keep it within the fixed-point
// range.
QString typed(double value, const QString &unit)
{
    // If the conversion gives no Decimal, Qt writes the number instead, with a decimal point and
    // at most six significant digits.
    const std::optional<Decimal> decimal = Decimal::fromDouble(value);
    return summary::quantity(decimal ? summary::number(*decimal) : QString::number(value), unit);
}

QString albuminUnitName(gfr::AlbuminUnit unit)
{
    return unit == gfr::AlbuminUnit::MilligramsPerMillimole ? QStringLiteral("mg/mmol")
                                                            : QStringLiteral("mg/g");
}

// « CKD-EPI 2009, CKD-EPI 2021 et EKFC »
QString listed(const QStringList &names)
{
    // An empty list gives an empty text and a single name stands alone; past this point back() has
    // a name to return and « et » has one on each side.
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
           + names.back();
}

void addNote(QStringList &notes, const Reading &reading)
{
    // Two equations at the same stage can bring the same note; comparing whole texts keeps the
    // first and the order in which notes were met.
    if (!reading.note.isEmpty() && !notes.contains(reading.note))
        notes.append(reading.note);
}

} // namespace

std::array<std::optional<gfr::Estimate>, 3> estimatesOf(const gfr::Estimates &estimates,
                                                        const gfr::Assessment &assessment)
{
    return {estimates.ckdEpi2009, estimates.ckdEpi2021, assessment.ekfc};
}

std::array<std::optional<int>, 3> dosingOf(const gfr::Assessment &assessment)
{
    // Empty braces make three empty optionals, so callers can loop over the rows without testing
    // for a body surface first.
    if (!assessment.dosing)
        return {};
    return {assessment.dosing->ckdEpi2009, assessment.dosing->ckdEpi2021, assessment.dosing->ekfc};
}

QString rateText(int rate)
{
    return QString::number(rate) + QStringLiteral(" ml/min/1,73 m²");
}

QString dosingText(int rate)
{
    return QString::number(rate) + QStringLiteral(" ml/min");
}

Reading dosingReading(double bodySurface)
{
    return Reading{QStringLiteral("pour une surface corporelle de ")
                       + gfr::bodySurfaceText(bodySurface)
                       + QStringLiteral(", pour l'adaptation des doses"),
                   QStringLiteral("Du Bois"),
                   QStringLiteral("Le débit désindexé sert à adapter les doses, non à classer la "
                                  "maladie rénale.")};
}

Summary summary(const gfr::Estimates &estimates, const gfr::Assessment &assessment,
                gfr::CreatinineUnit unit, gfr::AlbuminUnit albuminUnit, gfr::Sex sex)
{
    const bool micromoles = unit == gfr::CreatinineUnit::MicromolesPerLitre;
    // The values as the equations took them: the age in completed years.
    const std::optional<Decimal> completed = Decimal::fromInt(estimates.age);
    const std::optional<Decimal> typedAge = Decimal::fromDouble(estimates.typedAge);
    QString patient = summary::sexe(sex == gfr::Sex::Man) + QStringLiteral(", âge ")
                      + summary::quantity(QString::number(estimates.age), QStringLiteral("ans"));
    // An age typed as 50,5 is used as 50: the line gives 50, then both values go to readAs to word
    // the difference.
    if (completed && typedAge)
        patient += summary::readAs(*completed, *typedAge, QStringLiteral("en années révolues"));
    // The unit only labels the number here and nothing is converted, so it must be the one the
    // value was typed in.
    patient += QStringLiteral(", créatininémie ")
               + typed(estimates.typedCreatinine,
                       micromoles ? QStringLiteral("µmol/l") : QStringLiteral("mg/l"));
    if (assessment.albuminuria)
        patient += QStringLiteral(", albuminurie ")
                   + typed(*assessment.albuminuria, albuminUnitName(albuminUnit));
    if (assessment.height)
        patient += QStringLiteral(", taille ") + typed(*assessment.height, QStringLiteral("cm"));
    if (assessment.weight)
        patient += QStringLiteral(", poids ") + typed(*assessment.weight, QStringLiteral("kg"));
    QStringList lines{patient};

    const std::optional<gfr::Albuminuria> category = assessment.category;
    const auto shown = estimatesOf(estimates, assessment);
    QStringList notes;
    for (std::size_t r = 0; r < shown.size(); ++r) {
        // An empty slot gets EKFC's sentence whatever its row, which holds as long as only EKFC
        // can be missing.
        if (!shown[r]) {
            lines.append(gfr::noEkfcText());
            continue;
        }
        const Reading reading = gfr::stageReading(shown[r]->stage, category);
        lines.append(
            summary::withReading(summary::line(Equations[r], rateText(shown[r]->rate)), reading));
        addNote(notes, reading);
    }
    lines.append(gfr::stagesText(estimates, assessment.ekfc));

    // The ratio is dereferenced below on the strength of the category alone: a category must never
    // come without its albuminuria.
    if (category) {
        const Reading reading = gfr::albuminuriaReading(*category);
        lines.append(summary::withReading(summary::line(QStringLiteral("Albuminurie"),
                                                        typed(*assessment.albuminuria,
                                                              albuminUnitName(albuminUnit))),
                                          reading));
        addNote(notes, reading);
        // One line for each cell of the grid, with the equations that fall in it.
        std::vector<std::pair<gfr::Stage, QStringList>> cells;
        // The category is common to all rows, so the stage alone tells the cells apart. With G2,
        // G3a and G2, the first cell holds CKD-EPI 2009 and EKFC, the second CKD-EPI 2021, which
        // makes two risk lines in order of first appearance.
        for (std::size_t r = 0; r < shown.size(); ++r) {
            if (!shown[r])
                continue;
            auto found = std::find_if(cells.begin(), cells.end(), [&](const auto &cell) {
                return cell.first == shown[r]->stage;
            });
            if (found == cells.end())
                cells.push_back({shown[r]->stage, {Equations[r]}});
            else
                found->second.append(Equations[r]);
        }
        for (const auto &[stage, equations] : cells) {
            const Reading reading = gfr::riskReading(stage, *category);
            lines.append(
                summary::withReading(QStringLiteral("Risque selon ") + listed(equations), reading));
            addNote(notes, reading);
        }
    } else {
        lines.append(summary::line(QStringLiteral("Albuminurie"),
                                   QStringLiteral("non saisie, risque KDIGO non évalué")));
    }

    if (assessment.dosing) {
        lines.append(summary::line(QStringLiteral("Surface corporelle (Du Bois)"),
                                   gfr::bodySurfaceText(assessment.dosing->bodySurface)));
        QStringList rates;
        const auto dosing = dosingOf(assessment);
        for (std::size_t r = 0; r < dosing.size(); ++r) {
            // A missing rate is left out without a word, since the equation's own line above
            // already says why.
            if (dosing[r])
                rates.append(Equations[r] + QLatin1Char(' ') + dosingText(*dosing[r]));
        }
        lines.append(summary::line(QStringLiteral("DFG désindexé, pour l'adaptation des doses"),
                                   rates.join(QStringLiteral(", "))));
    }
    // Added only now, because the stage, albuminuria and risk readings all feed the list.
    lines.append(notes);
    lines.append(summary::sourceLines(gfr::filtrationSources()));
    return Summary{QStringLiteral("Débit de filtration glomérulaire"), lines};
}

} // namespace dfgreport
