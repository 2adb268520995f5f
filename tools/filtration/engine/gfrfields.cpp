/*
 * Turns the text of the albuminuria, height and weight fields into either a number in range or the
 * reason there is none, and words that reason in French. The three readers differ only in their
 * bounds and share readNumber. A caller hands the problem to fieldProblemText with the unit it
 * read with, because the bounds quoted there repeat the readers' own and must change with them.
 */
#include "tools/filtration/engine/gfrfields.h"

#include "engine/numbers.h"

#include <optional>

namespace gfr {

namespace {

// A plain number, as the age and the creatinine take it: an optional sign, digits with at
// most one point or comma, blanks anywhere. The reading rule beneath would take "70 kg" for
// 70 and "abc" for 0.
std::variant<double, FieldProblem> readNumber(QStringView text, double lowest, double highest)
{
    // Blank text is ruled out first, so that an empty field counts as Missing and not as a typing
    // fault.
    if (text.trimmed().isEmpty())
        return FieldProblem::Missing;
    if (!isPlainNumber(text))
        return FieldProblem::Unreadable;
    const std::optional<double> value = lireNombreSaisi(text);
    // A sign passes the check above, so "-5" ends here as OutOfRange, not Unreadable. Both bounds
    // are themselves accepted.
    if (!value || *value < lowest || *value > highest)
        return FieldProblem::OutOfRange;
    return *value;
}

} // namespace

std::variant<double, FieldProblem> readAlbuminuria(QStringView text, AlbuminUnit unit)
{
    // A ratio of 2000 is refused in mg/mmol but accepted in mg/g; zero is a valid ratio in both.
    return readNumber(text, 0, unit == AlbuminUnit::MilligramsPerMillimole ? 1500 : 13000);
}

std::variant<double, FieldProblem> readHeight(QStringView text)
{
    return readNumber(text, 100, 250);
}

std::variant<double, FieldProblem> readWeight(QStringView text)
{
    return readNumber(text, 20, 300);
}

QString fieldProblemText(Field field, FieldProblem problem, AlbuminUnit unit)
{
    // The empty text doubles as the sign that there is nothing to report: FrmDFG::recalculate
    // tests for it.
    if (problem == FieldProblem::Missing)
        return QString();
    const bool unreadable = problem == FieldProblem::Unreadable;
    // Weight leaves the switch for the shared return at the end, so every path gives a text.
    switch (field) {
    case Field::Albuminuria:
        if (unit == AlbuminUnit::MilligramsPerMillimole) {
            return unreadable ? QStringLiteral("Le rapport albumine/créatinine doit être un "
                                               "nombre de mg/mmol, tel que 2,5 ou 30.")
                              : QStringLiteral("Le rapport albumine/créatinine doit être compris "
                                               "entre 0 et 1\u00a0500 mg/mmol\u00a0: au-delà, "
                                               "vérifiez l'unité choisie.");
        }
        return unreadable ? QStringLiteral("Le rapport albumine/créatinine doit être un nombre "
                                           "de mg/g, tel que 25 ou 300.")
                          : QStringLiteral("Le rapport albumine/créatinine doit être compris "
                                           "entre 0 et 13\u00a0000 mg/g\u00a0: au-delà, vérifiez "
                                           "l'unité choisie.");
    case Field::Height:
        return unreadable ? QStringLiteral("La taille doit être un nombre de centimètres, tel "
                                           "que 170 ou 170,5.")
                          : QStringLiteral("La taille doit être comprise entre 100 et 250 cm, "
                                           "celle d'un adulte, pour qui les équations valent.");
    case Field::Weight:
        break;
    }
    return unreadable ? QStringLiteral("Le poids doit être un nombre de kilogrammes, tel que 70 "
                                       "ou 70,5.")
                      : QStringLiteral("Le poids doit être compris entre 20 et 300 kg, celui "
                                       "d'un adulte, pour qui les équations valent.");
}

} // namespace gfr
