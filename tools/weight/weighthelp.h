#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char WeightHelp[] = R"(<h4>Poids</h4>
<p>Poids idéal selon Lorentz et selon Creff, indice de masse corporelle (BMI) et rapport taille /
hanches (RTH). Saisissez la taille en cm, le poids en kg, le tour de taille et le tour de hanches en
cm, puis l'âge en années&nbsp;; le sexe est «&nbsp;Femme&nbsp;» à l'ouverture. Les résultats sont
recalculés à chaque frappe et à chaque changement de sexe.</p>
<p>Le poids prend des décimales, avec un point ou une virgule&nbsp;: 72,5 et 72.5 donnent 72,5 kg.
La taille, les tours et l'âge sont des nombres entiers, lus à la française quelle que soit la
langue du poste&nbsp;: une décimale après la virgule est ignorée, 175,9 compte pour 175&nbsp;; un
texte qu'ils ne lisent pas (175.9, avec un point) laisse au champ la dernière valeur lue.</p>
<p>Un résultat ne s'affiche que lorsque les valeurs dont il dépend sont non nulles&nbsp;; il n'est
jamais effacé et reste jusqu'à ce qu'un nouveau calcul le remplace. Comme chaque frappe recalcule,
un champ effacé chiffre à chiffre laisse le résultat calculé avec son dernier chiffre. Les résultats
s'écrivent avec un point décimal et sont coupés, non arrondis, au centième.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
l'âge, Entrée et flèche bas reviennent à la taille, et depuis la taille, flèche haut va à l'âge. Tab
mène de l'âge au groupe Sexe, sur l'option choisie.</p>)";
