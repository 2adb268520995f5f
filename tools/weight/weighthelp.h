#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed, what its results mean and where its keys lead. The sources of its
// formulas and their limits follow, written from the same lines as its summary (weighttool.cpp).
inline constexpr char WeightHelp[] = R"(<h4>Poids</h4>
<p>Poids idéal selon Lorentz et selon Creff, indice de masse corporelle (BMI) et rapport taille /
hanches (RTH). Saisissez la taille en cm, le poids en kg, le tour de taille et le tour de hanches en
cm, puis l'âge en années&nbsp;; le sexe est «&nbsp;Femme&nbsp;» à l'ouverture. Les résultats sont
recalculés à chaque frappe et à chaque changement de sexe.</p>
<p>Le poids prend des décimales, avec un point ou une virgule&nbsp;: 72,5 et 72.5 donnent 72,5 kg.
La taille, les tours et l'âge sont des nombres entiers, lus à la française quelle que soit la
langue du poste&nbsp;: une décimale après la virgule est ignorée, 175,9 compte pour 175&nbsp;; un
point (175.9) ne se lit pas.</p>
<p>Chaque champ a ses bornes, celles d'une personne, du nouveau-né à l'adulte&nbsp;: la taille de
40 à 250 cm, le poids de 2 à 500 kg, les tours de taille et de hanches de 20 à 250 cm, l'âge de 1 à
120 ans. Une valeur illisible ou hors de ses bornes est dite en rouge en haut de la fenêtre, le
premier champ fautif dans l'ordre de la fenêtre&nbsp;: une taille tapée en mètres, 1,75, est
refusée, elle se tape 175. Un résultat ne s'affiche que lorsque toutes les valeurs dont il dépend
sont saisies et dans leurs bornes, et sa case est vide sinon&nbsp;: un champ effacé ou refusé ne
laisse aucun résultat calculé avec sa valeur précédente. Les poids idéaux de Lorentz et de Creff
sont ceux d'un adulte&nbsp;: quand une petite taille les rendrait négatifs, ils ne s'affichent pas,
et le message le dit. Les résultats s'écrivent avec un point décimal et sont coupés, non arrondis,
au centième.</p>
<p>L'IMC se lit selon les classes de l'OMS (2000)&nbsp;: maigreur sous 18,50, poids normal de 18,50
à 24,99, surpoids de 25 à 29,99, obésité classe I de 30 à 34,99, classe II de 35 à 39,99, classe
III à partir de 40&nbsp;; ce sont les classes de l'adulte, et avant 18 ans (l'âge saisi) l'IMC se
lit sur les courbes de corpulence. Le RTH se lit au seuil de l'OMS (2008)&nbsp;: un risque de
complications métaboliques nettement augmenté à partir de 0,90 chez l'homme et de 0,85 chez la
femme. Chaque lecture, jugée sur la valeur que la case affiche, est la description de sa case, que
le lecteur d'écran dit après la valeur et que la souris montre en info-bulle, et figure dans le
compte rendu&nbsp;; les explications des boutons «&nbsp;?&nbsp;» gardent leurs anciennes
bandes.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
l'âge, Entrée et flèche bas reviennent à la taille, et depuis la taille, flèche haut va à l'âge. Tab
mène de l'âge au groupe Sexe, sur l'option choisie.</p>)";
