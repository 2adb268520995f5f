#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed, what its result means and where its keys lead. The sources of its
// formula and their limits follow, written from the same lines as its summary
// (clearancetool.cpp).
inline constexpr char ClearanceHelp[] = R"(<h4>Clearance de créatinine</h4>
<p>Clearance selon Cockcroft et Gault, en ml/min, à partir du poids en kg, de l'âge en années et de
la créatininémie en mg/l ou en µmol/l&nbsp;: l'unité est «&nbsp;mg/l&nbsp;» à l'ouverture, comme
l'outil l'a toujours prise, et se choisit dans le groupe Unité&nbsp;; la légende du champ et le
compte rendu la nomment. Le sexe est «&nbsp;Homme&nbsp;» à l'ouverture. La clearance est recalculée
à chaque frappe et à chaque changement de sexe ou d'unité.</p>
<p>Les trois champs prennent un point ou une virgule décimale. Le poids et la créatinine en mg/l
sont arrondis à l'entier le plus proche, une moitié allant au nombre pair (12,5 donne 12 et 13,5
donne 14)&nbsp;; l'âge garde ses décimales, la créatinine en µmol/l aussi, divisée par 8,842 pour
la formule (88,42 µmol/l valent 10 mg/l). La clearance s'écrit avec un point décimal, coupée au
centième.</p>
<p>Chaque champ a ses bornes, celles d'un adulte, pour qui la formule vaut&nbsp;: le poids de 20 à
300 kg, l'âge de 18 à 120 ans, la créatinine de 2,3 à 40 mg/l ou de 20 à 2000 µmol/l. Une valeur
illisible ou hors de ses bornes est dite en rouge au pied de la fenêtre, le premier champ fautif
dans l'ordre de la fenêtre. Une créatinine habituelle dans l'autre unité seulement fait poser la
question&nbsp;: au-delà de 40 mg/l, c'est bien plus souvent une valeur en µmol/l (88 mg/l feraient
778 µmol/l, ceux d'une insuffisance rénale terminale, quand 88 µmol/l sont une valeur de tous les
jours)&nbsp;; sous 20 µmol/l, aucune n'existe, et c'est une valeur en mg/l. Choisir l'unité y
répond&nbsp;; une créatinine vraiment au-delà de 40 mg/l se tape en µmol/l, dont le message donne la
valeur. La clearance ne s'affiche que lorsque les trois valeurs sont saisies et dans leurs bornes,
et sa case est vide sinon&nbsp;: un champ effacé ou refusé ne laisse aucune clearance calculée avec
sa valeur précédente.</p>
<p>La clearance estime la fonction rénale pour adapter la dose des médicaments, lue selon les
groupes de la FDA (2024)&nbsp;: fonction normale à partir de 90 ml/min, diminution légère de 60 à
89, modérée de 30 à 59, sévère de 15 à 29, insuffisance rénale sous 15. Ce n'est pas un stade de
maladie rénale chronique, que donne le débit de filtration glomérulaire, et la dose suit les seuils
propres à chaque médicament. La lecture, jugée sur la valeur que la case affiche, est la
description de la case, que le lecteur d'écran dit après la valeur et que la souris montre en
info-bulle, et figure dans le compte rendu&nbsp;; l'explication du bouton «&nbsp;?&nbsp;» garde son
ancien tableau.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
la créatinine, Entrée et flèche bas reviennent au poids, et depuis le poids, flèche haut va à la
créatinine. Tab mène de la créatinine au groupe Unité, puis au groupe Sexe, chacun sur l'option
choisie.</p>)";
