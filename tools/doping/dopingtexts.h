/*
 * Holds three fixed texts as constants, each a title followed by its list of lines. One entry of
 * the list is one displayed line and an empty QString() is a blank one, so sentences are broken by
 * hand and a longer wording means moving words to the entries after it. The texts name things
 * defined elsewhere, such as the "?" and "J" buttons and DOPAGE.TXT, and have to be changed along
 * with them. Being inline, each constant is a single object however many sources include the
 * header.
 */
#pragma once

#include "explain/explanation.h"

// The texts of the doping lookup, line for line as they are shown.

inline const Explanation DopageModeEmploi{
    QStringLiteral("     MEDICAMENTS ET DOPAGE: MODE D'EMPLOI"),
    {
        QString(),
        QStringLiteral("Cliquez dans la liste de gauche sur l'élément désiré."),
        QStringLiteral(" Vous pouvez faire défiler la liste avec les flèches"),
        QStringLiteral("(haut ou bas). Vous pouvez également accélerer la"),
        QStringLiteral("recherche en tapant la 1° lettre du médicament"),
        QStringLiteral("à rechercher."),
        QString(),
        QStringLiteral("La fenètre de droite va afficher la ou les substances"),
        QStringLiteral("incriminées dans un éventuel contrôle antidopage."),
        QString(),
        QStringLiteral("On peut mettre à jour la liste en éditant le fichier"),
        QStringLiteral("DOPAGE.TXT avec Notepad. Le fichier contient en"),
        QStringLiteral("préambule toutes les instructions nécessaires pour"),
        QStringLiteral("d'éventuelles modifications ou mises à jour."),
        QString(),
        QStringLiteral("Le bouton \"?\" donne accès à des explications sur"),
        QStringLiteral("les substances dopantes et le bouton \"J\" à"),
        QStringLiteral("d'éventuels assouplissements pour justification"),
        QStringLiteral("thérapeutique concernant certains médicaments."),
        QStringLiteral("signalés par la lettre (J)."),
    },
};

// Five numbered notes, with a blank entry between one and the next. The numbers are plain text
// inside the strings, so adding or removing a note means renumbering by hand. The same goes for
// figures in the wording: note 5 announces 5 substances and then names five, from bitoltérol to
// terbutaline. The caffeine threshold in note 3 is also only text, and no calculation reads it
// from here.
inline const Explanation DopageNotes{
    QStringLiteral("     MEDICAMENTS ET DOPAGE: Notes"),
    {
        QStringLiteral("1) Substances ou classe de substances dont"),
        QStringLiteral("l'utilisation peut faire l'objet d'une justification"),
        QStringLiteral("thérapeutique."),
        QString(),
        QStringLiteral("2) Substances classées comme stupéfiants (Arrêté"),
        QStringLiteral("du 22 février 90, paru au J.O. du 7 juin 90)."),
        QString(),
        QStringLiteral("3) La caféine est recherchée par dosage quantitatif."),
        QStringLiteral("Le seuil de 12 µg/ ml représente une marge de"),
        QStringLiteral("sécurité suffisante pour faire la différence entre"),
        QStringLiteral("l'usage de caféine pure dans un but de dopage et"),
        QStringLiteral("l'ingestion de café, par exemple."),
        QString(),
        QStringLiteral("4) Les corticoïdes (voie auriculaire, ophtalmique ou"),
        QStringLiteral("dermatologique, inhalations et injections locales"),
        QStringLiteral("ou intra-articulaires) sont tolérées mais doivent"),
        QStringLiteral("être impérativement mentionnés lors d'un contrôle."),
        QString(),
        QStringLiteral("5) 5 béta agonistes sont autorisés, seulement en"),
        QStringLiteral("aérosols: bitoltérol, orciprénaline, rimitérol,"),
        QStringLiteral("salbutamol et terbutaline."),
    },
};

// These lines are much longer than those of the two texts above, so many are written as two
// adjacent literals that the language joins into one. Only a comma after the closing parenthesis
// starts a new displayed line; the break inside a QStringLiteral does not. The space that ends a
// first half must stay, or two words would run together, as in "mais, " followed by
// "exceptionnellement". The three spaces before each dash are the indentation of the list of
// documents and belong to the text.
inline const Explanation DopageJustification{
    QStringLiteral("     SUBSTANCES DOPANTES et JUSTIFICATION THERAPEUTIQUE"),
    {
        QStringLiteral("Les médicaments portant la mention (J) sont interdits mais, "
                       "exceptionnellement, peuvent"),
        QStringLiteral("faire l'objet d'une justification thérapeutique. C'est le cas de "
                       "certains stimulants, des"),
        QStringLiteral("anesthésiques locaux, des béta-bloquants et, lorsqu'il n'existe, pour "
                       "le prescripteur,"),
        QStringLiteral("AUCUNE AUTRE ALTERNATIVE thérapeutique."),
        QString(),
        QStringLiteral("Il faut constituer, lors de la prescription, un dossier médical à "
                       "conserver par le sportif:"),
        QStringLiteral("   - résumé de l'examen clinique,"),
        QStringLiteral("   - examens complémentaires effectués et leur date,"),
        QStringLiteral("   - note du médecin justifiant l'emploi du médicament,"),
        QStringLiteral("   - ordonnance datée avec cachet de la pharmacie et date de délivrance "
                       "du médicament."),
        QString(),
        QStringLiteral("Lors d'un contrôle antidopage, le sportif devra mentionner, sur le "
                       "procès-verbal du"),
        QStringLiteral("contrôle, la prise du médicament et l'existence du dossier de "
                       "justification thérapeutique."),
        QString(),
        QStringLiteral("Plus de justification pour heptaminol et dextropropoxyphène ..."),
    },
};
