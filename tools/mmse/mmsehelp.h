#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead. The test's references and limits follow it,
// in the words the summary ends with.
inline constexpr char MmseHelp[] = R"(<h4>Mini Mental Status Evaluation</h4>
<p>Cochez Vrai ou Faux pour chacun des trente items&nbsp;; le score s'affiche quand tous sont
cochés. Au clavier, Tab va d'un item à l'autre, les flèches de Vrai à Faux, et Espace coche la
réponse&nbsp;; le lecteur d'écran dit chaque réponse avec sa question, puis la consigne de
l'examinateur qui la précède dans la fenêtre (par exemple «&nbsp;Montrer un crayon.&nbsp;» pour
l'item 22). Le bouton à la main qui écrit, en bas à droite, ouvre l'état civil du patient (nom, prénom,
date du jour)&nbsp;: Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ
précédent&nbsp;; depuis la date, Entrée et flèche bas reviennent au nom, et depuis le nom, flèche
haut va à la date. Échap, comme «&nbsp;Cancel&nbsp;», revient au test tel qu'il a été laissé.</p>
<p>«&nbsp;Imprime&nbsp;» imprime le compte rendu, sur une page, sur l'imprimante par défaut. Sans
imprimante, le programme propose de l'enregistrer en PDF&nbsp;; quand l'imprimante refuse le
travail, ne l'imprime pas ou ne répond pas à temps, il le dit et propose aussi le PDF. Pendant
qu'il attend la réponse de l'imprimante, une fenêtre le dit, où «&nbsp;Abandonner
l'impression&nbsp;» rend la main sans rien imprimer. Il dit ensuite dans quel fichier il l'a
enregistré, et propose ce même dossier la fois suivante, tant que le programme reste ouvert. Tant
que rien n'est imprimé ni enregistré, l'état civil reste affiché tel qu'il a été tapé.</p>
<p>Le score, de 0 à 30, se lit selon l'âge et le niveau d'études du patient, que la fenêtre ne
demande pas (étalonnage français du GRECO)&nbsp;: le compte rendu écrit après lui «&nbsp;à
interpréter selon l'âge et le niveau d'études (GRECO)&nbsp;»&nbsp;; le lecteur d'écran dit cette
lecture après le score, et elle s'affiche quand le pointeur s'arrête sur sa case. Les seuils de
l'explication du test (bouton&nbsp;?), 25 et 20, ne tiennent pas compte du niveau d'études.</p>)";

// What its summary gives, beyond what the help says of every summary: its part of the help's
// paragraph on them, in menu order among the other tools' parts.
inline constexpr char MmseSummaryHelp[] = R"(le Mini Mental Status Evaluation nomme le patient
quand l'état civil porte son nom, et donne les items échoués, chacun avec son numéro et sa
question)";
