/*
 * Holds the French wording of the thirty test items as shared constants, with two lookups that add
 * what a caption leaves out. Captions are stored by zero-based index, but the lookups convert that
 * index to the printed question number before choosing a text, so their ranges read like the
 * questionnaire. One lookup gives a short suffix that tells similar items apart, the other the
 * examiner's spoken or acted instruction, taken from the table of instruction labels. The two
 * explanation pages at the end are plain titled text. Renumbering an item means changing the
 * captions, both lookups and the first page together.
 */
#pragma once

#include "explain/explanation.h"

#include <QString>

#include <array>

// The words of the Mini Mental Status Evaluation, the same on the screen and on the sheet.
namespace mmsetexts {

// Item captions, item i (0 to 29) being question i + 1.
inline const std::array<QString, 30> Items{
    QStringLiteral("1. En quelle année sommes-nous ?"),
    QStringLiteral("2. Quelle saison ?"),
    QStringLiteral("3. Quel mois ?"),
    QStringLiteral("4. Quel jour du mois ?"),
    QStringLiteral("5. Quel jour de la semaine ?"),
    QStringLiteral("6. Où sommes-nous ?"),
    QStringLiteral("7. Dans quelle ville ?"),
    QStringLiteral("8. Quel département ?"),
    QStringLiteral("9. Quelle province ou région ?"),
    QStringLiteral("10. A quel étage ?"),
    QStringLiteral("11. CIGARE ou citron"),
    QStringLiteral("12. FLEUR ou clé"),
    QStringLiteral("13. PORTE ou ballon"),
    QStringLiteral("14. = 93"),
    QStringLiteral("15. = 86"),
    QStringLiteral("16. = 79"),
    QStringLiteral("17. = 72"),
    QStringLiteral("18. = 65"),
    QStringLiteral("19. CIGARE ou citron"),
    QStringLiteral("20. FLEUR ou clé"),
    QStringLiteral("21. PORTE ou ballon"),
    QStringLiteral("22. Quel est le nom de cet objet ?"),
    QStringLiteral("23. Quel est le nom de cet objet ?"),
    QStringLiteral("24. \"Pas de mais ni de si ni de et\""),
    QStringLiteral("25. Prenez cette feuille de la main droite"),
    QStringLiteral("26. Pliez-la en deux."),
    QStringLiteral("27. Jetez-la par terre."),
    QStringLiteral("28. Faites ce qui est écrit."),
    QStringLiteral("29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière."),
    QStringLiteral("30. Voulez-vous recopier ce dessin ?"),
};

// What an item asks where its caption alone does not say it, as the record of a failed item
// needs it: " (rappel des 3 mots)" for item 19 (index 18); empty for the others.
inline QString ItemContext(int index)
{
    // Every test below uses the printed number, one more than the index: index 10 becomes item 11
    // and falls in the first range. Each text that is returned starts with a space and stands in
    // parentheses, so it can be appended directly to a caption.
    const int item = index + 1;
    // Items 11 to 13 have the same three captions as 19 to 21. This suffix marks the immediate
    // repetition, and without it a failed item 11 would read like a failed item 19 apart from its
    // number.
    if (item >= 11 && item <= 13)
        return QStringLiteral(" (répétition des 3 mots)");
    // The captions here are bare results such as "= 93". The suffix supplies the sum behind them:
    // 100 - 7 = 93, then 86, 79, 72 and 65 for item 18.
    if (item >= 14 && item <= 18)
        return QStringLiteral(" (compter à partir de 100 en retirant 7)");
    // The same words as items 11 to 13, now recalled later in the test.
    if (item >= 19 && item <= 21)
        return QStringLiteral(" (rappel des 3 mots)");
    // Items 22 and 23 have identical captions, so the object shown is the only thing that
    // separates them.
    if (item == 22)
        return QStringLiteral(" (un crayon)");
    if (item == 23)
        return QStringLiteral(" (une montre)");
    // The caption quotes a phrase without saying that the patient has to repeat it.
    if (item == 24)
        return QStringLiteral(" (phrase à répéter)");
    // Items 1 to 10 and 25 to 30 end here, as does an index outside 0 to 29: -1 becomes item 0 and
    // 30 becomes item 31, and neither matches a range.
    return QString();
}

// The examiner's instructions, by the index of their label (there is no instruction 8).
inline const std::array<QString, 13> Instructions{
    QStringLiteral("Je vais vous dire 3 mots, essayez de les retenir car je vais vous demander "
                   "de me les répéter juste après, et une autre fois plus tard."),
    QStringLiteral("Voulez-vous compter à partir de 100 en retirant 7 à chaque fois ?"),
    QStringLiteral("Voulez-vous épeler le mot monde à l'envers ? (EDNOM)"),
    QStringLiteral("Quels étaient les 3 mots que je vous ai demander de retenir tout à l'heure ?"),
    QStringLiteral("Montrer un crayon."),
    QStringLiteral("Montrer votre montre."),
    QStringLiteral("Ecoutez et répétez après moi :"),
    QStringLiteral("Poser une feuille de papier sur le bureau et la montrer en disant : "
                   "\"Ecoutez bien et faites ce que je vais vous dire.\""),
    QString(),
    QStringLiteral("Tendre une feuille sur laquelle est écrit en gros caractères :"),
    QStringLiteral("\"FERMEZ LES YEUX\""),
    QStringLiteral("Lui tendre une autre feuille et un stylo."),
    QStringLiteral("Lui tendre une autre feuille et demander :"),
};

// The examiner's instructions that stand over an item in the window, for whoever cannot see
// them beside its options: items 22 and 23 ask the same question of two objects, and 14 to 18
// show only the count's results. The points of 14 to 18 come from the count or from the word
// spelt backwards, which the line under them offers. Empty for the questions 1 to 10, which
// need none.
inline QString ItemInstruction(int index)
{
    // Same shift from index to printed number as in ItemContext. The instruction table is indexed
    // by label, not by item, so the two numberings must not be mixed: item 22 uses entry 4. The
    // table is built during static initialization, so this must not be called from the initializer
    // of a static object in another source file that may run earlier.
    const int item = index + 1;
    if (item >= 11 && item <= 13)
        return Instructions[0];
    // Both ways of earning these five points are joined into one text: five subtractions from 100,
    // or the five letters of EDNOM. The space is added because neither entry carries one at the
    // join.
    if (item >= 14 && item <= 18)
        return Instructions[1] + QLatin1Char(' ') + Instructions[2];
    // Entry 3 asks for the words that entry 0 told the patient to remember.
    if (item >= 19 && item <= 21)
        return Instructions[3];
    if (item == 22)
        return Instructions[4];
    if (item == 23)
        return Instructions[5];
    if (item == 24)
        return Instructions[6];
    // One instruction covers all three items, because the sheet of paper is presented once and
    // items 25, 26 and 27 are the successive steps of a single order.
    if (item >= 25 && item <= 27)
        return Instructions[7];
    // Entry 9 ends with a colon and introduces the written sentence in entry 10, so the two only
    // make sense together and in this order. Entry 8 between them is an empty placeholder that
    // keeps the later indexes equal to their label numbers.
    if (item == 28)
        return Instructions[9] + QLatin1Char(' ') + Instructions[10];
    if (item == 29)
        return Instructions[11];
    if (item == 30)
        return Instructions[12];
    // Reached by items 1 to 10, whose captions are already complete questions, and by an index
    // outside the test.
    return QString();
}

// The text is already broken into short lines, and the empty strings are the blank lines between
// paragraphs. The item ranges it names, such as 14 to 18 for attention and calculation, repeat by
// hand the numbering used by the lookups above, so they have to be changed along with it.
inline const Explanation Startup{QStringLiteral("     TEST DE FOLSTEIN"),
                                 {
                                     QString(),
                                     QStringLiteral("Le 'Mini Mental Status Evaluation'"),
                                     QStringLiteral("(MMSE) permet d'évoquer une"),
                                     QStringLiteral("possibilité de démence."),
                                     QString(),
                                     QStringLiteral("Les questions 1 à 10 explorent"),
                                     QStringLiteral("l'orientation temporo-spatiale,"),
                                     QStringLiteral("11 à 13, l'enregistrement des"),
                                     QStringLiteral("données et l'apprentissage,"),
                                     QStringLiteral("14 à 18, l'attention et le calcul,"),
                                     QStringLiteral("19 à 21, la mémoire différée,"),
                                     QStringLiteral("22 à 29, la compréhension et le"),
                                     QStringLiteral("langage, la 30°, l'activité motrice."),
                                     QString(),
                                     QStringLiteral("Les résultats se notent par des"),
                                     QStringLiteral("clics à l'aide du bouton gauche"),
                                     QStringLiteral("de la souris. Le score final ne"),
                                     QStringLiteral("s'inscrit que si toutes les réponses"),
                                     QStringLiteral("sont notées."),
                                     // The same, by the keys.
                                     QStringLiteral("Au clavier\u00a0: Tab va d'un item"),
                                     QStringLiteral("à l'autre, les flèches de Vrai à"),
                                     QStringLiteral("Faux, et Espace coche la réponse."),
                                     QString(),
                                     QStringLiteral("On peut alors, si on le désire,"),
                                     QStringLiteral("imprimer le test."),
                                 }};

// The limits exist here only as words; nothing in this header computes with them. As phrased, 26
// is normal, 19 suggests dementia, and both 20 and 25 belong to the middle band that is tested
// again two months later.
inline const Explanation Interpretation{QStringLiteral("     TEST DE FOLSTEIN"),
                                        {
                                            QString(),
                                            QStringLiteral("Un score supérieur à 25 est"),
                                            QStringLiteral("normal, inférieur à 20 évocateur"),
                                            QStringLiteral("d'une démence, de 20 à 25 à"),
                                            QStringLiteral("réévaluer 2 mois plus tard."),
                                            QStringLiteral("Une diminution de 5 points est"),
                                            QStringLiteral("alors péjorative."),
                                            QString(),
                                            QStringLiteral("Ce délai de 2 mois permet de faire"),
                                            QStringLiteral("un test aux antidépresseurs qui"),
                                            QStringLiteral("est inefficace, voire aggravant,"),
                                            QStringLiteral("en cas de démence."),
                                            QString(),
                                            QStringLiteral("Les scores limites doivent être"),
                                            QStringLiteral("interprétés avec prudence, en"),
                                            QStringLiteral("fonction des possibilités socio-"),
                                            QStringLiteral("culturelles et des performances"),
                                            QStringLiteral("intellectuelles du sujet..."),
                                        }};

} // namespace mmsetexts
