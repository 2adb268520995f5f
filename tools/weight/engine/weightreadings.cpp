#include "tools/weight/engine/weightreadings.h"

#include "engine/workedexample.h"

namespace {

// WHO's limits, in ten-thousandths, each the lowest value of the class above it.
constexpr std::int64_t Limit18_50 = 185000;
constexpr std::int64_t Limit25 = 250000;
constexpr std::int64_t Limit30 = 300000;
constexpr std::int64_t Limit35 = 350000;
constexpr std::int64_t Limit40 = 400000;

const QString Oms2000 = QStringLiteral("OMS 2000");
const QString Oms2008 = QStringLiteral("OMS 2008");

} // namespace

std::optional<BmiClass> bmiClassOf(Decimal bmi)
{
    const std::int64_t shown = shownValue(bmi).raw();
    if (shown <= 0)
        return std::nullopt;
    if (shown < Limit18_50)
        return BmiClass::Maigreur;
    if (shown < Limit25)
        return BmiClass::PoidsNormal;
    if (shown < Limit30)
        return BmiClass::Surpoids;
    if (shown < Limit35)
        return BmiClass::ObesiteI;
    if (shown < Limit40)
        return BmiClass::ObesiteII;
    return BmiClass::ObesiteIII;
}

QString bmiClassName(BmiClass bmiClass)
{
    switch (bmiClass) {
    case BmiClass::Maigreur:
        return QStringLiteral("maigreur");
    case BmiClass::PoidsNormal:
        return QStringLiteral("poids normal");
    case BmiClass::Surpoids:
        return QStringLiteral("surpoids");
    case BmiClass::ObesiteI:
        return QStringLiteral("obésité classe I");
    case BmiClass::ObesiteII:
        return QStringLiteral("obésité classe II");
    case BmiClass::ObesiteIII:
        break;
    }
    return QStringLiteral("obésité classe III");
}

std::optional<Reading> bmiReading(Decimal bmi, int age)
{
    const std::optional<BmiClass> bmiClass = bmiClassOf(bmi);
    if (!bmiClass)
        return std::nullopt;
    if (age > 0 && age < 18) {
        return Reading{QStringLiteral("pas de classe de l'adulte avant 18 ans"), Oms2000,
                       QStringLiteral("Avant 18 ans, l'IMC se lit sur les courbes de corpulence "
                                      "selon l'âge et le sexe.")};
    }
    return Reading{bmiClassName(*bmiClass), Oms2000, {}};
}

std::optional<Reading> waistHipReading(Decimal ratio, bool homme)
{
    const std::int64_t shown = shownValue(ratio).raw();
    if (shown <= 0)
        return std::nullopt;
    const std::int64_t threshold = homme ? 9000 : 8500;
    const QString limit = homme ? QStringLiteral("0,90 chez l'homme")
                                : QStringLiteral("0,85 chez la femme");
    if (shown >= threshold) {
        return Reading{QStringLiteral("risque de complications métaboliques nettement augmenté "
                                      "(seuil ")
                           + limit + QLatin1Char(')'),
                       Oms2008,
                       {}};
    }
    return Reading{QStringLiteral("sous le seuil de risque métabolique (") + limit
                       + QLatin1Char(')'),
                   Oms2008,
                   {}};
}

QList<Source> weightSources()
{
    return {
        Source{QStringLiteral("Poids idéal de Lorentz"),
               QStringLiteral("Formule empirique de Lorentz, forme usuelle en France\u00a0: "
                              "T - 100 - (T - 150) / 4 chez l'homme, T - 100 - (T - 150) / 2,5 "
                              "chez la femme."),
               QStringLiteral("L'outil divise par 2 chez la femme, et non par 2,5\u00a0: "
                              "pour une femme de 165 cm, 57,5 kg ici contre 59 kg par la forme "
                              "usuelle. Chez l'homme, les deux formes donnent la même valeur."),
               QStringLiteral("Poids indicatif de l'adulte, qui ne tient compte ni de l'âge ni "
                              "de la morphologie.")},
        Source{QStringLiteral("Poids idéal de Creff"),
               QStringLiteral("Formule de Creff, forme usuelle en France\u00a0: "
                              "(T - 100 + âge / 10) × 0,9 × un coefficient de morphologie "
                              "(0,9 gracile, 1 normale, 1,1 large)."),
               QStringLiteral("L'outil prend le coefficient selon le sexe\u00a0: 1,1 chez "
                              "l'homme (celui de la morphologie large), 0,9 chez la femme "
                              "(celui de la morphologie gracile). Son explication imprime "
                              "«\u00a0A / 110\u00a0»\u00a0; le calcul divise l'âge par 10."),
               QStringLiteral("Poids indicatif de l'adulte.")},
        Source{QStringLiteral("Indice de masse corporelle"),
               QStringLiteral(
                   "OMS. Obésité\u00a0: prévention et prise en charge de "
                   "l'épidémie mondiale. Série de rapports techniques 894, Genève, "
                   "2000. Classes\u00a0: maigreur < 18,50\u00a0; poids normal "
                   "18,50-24,99\u00a0; surpoids 25,00-29,99\u00a0; obésité classe I "
                   "30,00-34,99, classe II 35,00-39,99, classe III 40,00 et plus kg/m²."),
               {},
               QStringLiteral("Classes de l'adulte, les mêmes pour les deux sexes\u00a0; l'IMC ne "
                              "distingue pas la graisse du muscle. Avant 18 ans, il se lit sur "
                              "les courbes de corpulence. L'explication de l'outil garde ses "
                              "anciennes bandes (25, 30, 40).")},
        Source{QStringLiteral("Rapport taille / hanches"),
               QStringLiteral("OMS. Waist circumference and waist-hip ratio\u00a0: report of a "
                              "WHO expert consultation, Genève, 8-11 décembre 2008. OMS, 2011. "
                              "Risque de complications métaboliques nettement augmenté à partir "
                              "de 0,90 chez l'homme et de 0,85 chez la femme."),
               {},
               QStringLiteral("Seuils de l'adulte, établis surtout chez des Européens. "
                              "L'explication de l'outil garde ses anciens seuils (0,9\u00a0; 0,8 "
                              "chez la femme et 1 chez l'homme).")},
    };
}
