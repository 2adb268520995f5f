#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed, where its keys lead, and where each formula comes from.
inline constexpr char FiltrationHelp[] = R"(<h4>Débit de filtration glomérulaire</h4>
<p>Débit de filtration glomérulaire estimé comme le rend un laboratoire&nbsp;: les équations
CKD-EPI 2009 (sans le facteur ethnique), CKD-EPI 2021 et EKFC, en ml/min/1,73 m², chacune avec son
stade KDIGO 2024 (G1 à G5) et ses mots («&nbsp;légèrement diminué&nbsp;»). Quand deux équations
donnent des stades différents, une case le dit («&nbsp;Stades différents&nbsp;: G2 (CKD-EPI 2009),
G3a (EKFC).&nbsp;»). Saisissez l'âge en années et la créatininémie, dont l'unité est
«&nbsp;µmol/l&nbsp;» à l'ouverture ou «&nbsp;mg/l&nbsp;»&nbsp;; le sexe est «&nbsp;Femme&nbsp;» à
l'ouverture. Tout est recalculé à chaque frappe et à chaque changement d'option.</p>
<p>Trois champs sont facultatifs. L'albuminurie, rapport albumine/créatinine sur un échantillon
d'urine, en «&nbsp;mg/mmol&nbsp;» à l'ouverture ou en «&nbsp;mg/g&nbsp;», donne sa catégorie A1
(moins de 3 mg/mmol ou 30 mg/g), A2 (de 3 à 30 mg/mmol, de 30 à 300 mg/g) ou A3 (au-delà), et le
risque de chaque estimation sur la grille KDIGO, dessinée dans la fenêtre&nbsp;: les stades en
lignes, les catégories en colonnes, chaque case de la couleur de son risque (vert&nbsp;: faible,
jaune&nbsp;: modérément augmenté, orange&nbsp;: élevé, rouge&nbsp;: très élevé). La case de chaque
équation porte son nom court (2009, 2021, EKFC) et, à côté de la grille, les mots de son stade et
de son risque («&nbsp;risque élevé&nbsp;») se lisent sans les couleurs&nbsp;; sans albuminurie, la
ligne du stade est marquée en pointillés et le risque n'est pas évalué. La taille en cm et le
poids en kg donnent la surface corporelle (Du Bois) et chaque débit désindexé en ml/min, pour
l'adaptation des doses des médicaments, à côté des débits indexés.</p>
<p>G1 et G2 sont des catégories de débit&nbsp;: elles ne sont une maladie rénale chronique qu'avec
un marqueur d'atteinte rénale (une albuminurie A2 ou A3, une anomalie du sédiment urinaire ou de
l'imagerie) présent depuis plus de 3 mois, et la fenêtre ne dit rien de plus. Les stades classent
la maladie rénale&nbsp;; les doses suivent le débit désindexé ou la clearance de Cockcroft et
Gault, selon le résumé des caractéristiques du produit.</p>
<p>Chaque champ prend un point ou une virgule décimale&nbsp;; l'âge compte en années révolues
(50,5 compte pour 50). Chaque estimation s'écrit en nombre entier, arrondi au plus proche, et son
stade est celui de ce nombre&nbsp;; chaque débit désindexé part du débit affiché. Les équations
valent de 18 à 120 ans (EKFC jusqu'à 100 ans), pour une créatininémie de 20 à 2000 µmol/l ou de
2,3 à 226 mg/l&nbsp;; l'albuminurie va de 0 à 1&nbsp;500 mg/mmol (13&nbsp;000 mg/g), la taille de
100 à 250 cm, le poids de 20 à 300 kg. Hors de ces limites (0 compris, sauf pour l'albuminurie),
ou pour un texte qui n'est pas un nombre («&nbsp;abc&nbsp;», «&nbsp;50 ans&nbsp;»), une ligne en
rouge dit pourquoi, et aucune case ne garde ce que ce champ donnait. Tant qu'un champ est vide,
ce qu'il donne reste vide, sans message&nbsp;; effacer un champ vide ce qu'il donnait. Le compte
rendu n'est copié que sans message d'erreur.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;: de
l'âge à la créatininémie, à l'albuminurie, à la taille puis au poids&nbsp;; depuis le poids, Entrée
et flèche bas reviennent à l'âge, et depuis l'âge, flèche haut va au poids. Tab suit la fenêtre
ligne à ligne&nbsp;: de l'âge au groupe Sexe, de la créatininémie au groupe Unité, de l'albuminurie
au groupe Unité de l'albuminurie, chacun sur l'option choisie, puis les résultats et les boutons
«&nbsp;?&nbsp;».</p>
<p>Les boutons «&nbsp;?&nbsp;» donnent les formules et les références&nbsp;: CKD-EPI (Levey AS et
al., Ann Intern Med 2009&nbsp;;150&nbsp;:604-612&nbsp;; Inker LA et al., N Engl J Med
2021&nbsp;;385&nbsp;:1737-1749), EKFC (Pottel H et al., Ann Intern Med 2021&nbsp;;174&nbsp;:183-191,
où Q vaut 62 µmol/l chez la femme et 80 µmol/l chez l'homme à partir de 26 ans, et suit l'âge
jusqu'à 25 ans), la classification et la grille KDIGO 2024 (Kidney Int 2024&nbsp;;105(4S)&nbsp;:
S117-S314), la surface de Du Bois (Arch Intern Med 1916&nbsp;;17&nbsp;:863-871). Limites&nbsp;:
adulte à créatininémie stable&nbsp;; moins fiables pendant la grossesse, aux extrêmes de masse
musculaire (amputation, dénutrition, culturisme), en cas d'insuffisance rénale aiguë, de régime
végétarien strict ou de prise de créatine&nbsp;; la formule de Du Bois sous-estime la surface
des personnes obèses.</p>)";

// What its summary gives, beyond what the help says of every summary: its part of the help's
// paragraph on them, in menu order among the other tools' parts.
inline constexpr char FiltrationSummaryHelp[] = R"(le débit de filtration glomérulaire donne ses
deux estimations, chacune avec son stade)";
