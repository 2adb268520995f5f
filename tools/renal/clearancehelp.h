#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char ClearanceHelp[] = R"(<h4>Clearance de créatinine</h4>
<p>Clearance selon Cockcroft et Gault, en ml/min, à partir du poids en kg, de l'âge en années et de
la créatininémie en mg/l&nbsp;: une valeur en µmol/l se divise d'abord par 8,84 (l'outil Conversions
le fait, avec le dosage Créatinine du fichier livré). Le sexe est «&nbsp;Homme&nbsp;» à l'ouverture.
La clearance est recalculée à chaque frappe et à chaque changement de sexe&nbsp;; elle ne s'affiche
que lorsque les trois valeurs sont non nulles, n'est jamais effacée et reste jusqu'à ce qu'un
nouveau calcul la remplace.</p>
<p>Les trois champs prennent un point ou une virgule décimale. Le poids et la créatinine sont
arrondis à l'entier le plus proche, une moitié allant au nombre pair (12,5 donne 12 et 13,5 donne
14)&nbsp;; l'âge garde ses décimales. La clearance s'écrit avec un point décimal, coupée au
centième.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
la créatinine, Entrée et flèche bas reviennent au poids, et depuis le poids, flèche haut va à la
créatinine. Tab mène de la créatinine au groupe Sexe, sur l'option choisie.</p>)";
