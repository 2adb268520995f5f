#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char RuffierHelp[] = R"(<h4>Epreuve de Ruffier</h4>
<p>Comptez le pouls sur 15 secondes et tapez le nombre de pulsations, sans le convertir par minute.
Au repos&nbsp;: Entrée ou flèche bas dans ce champ lance le métronome et met le curseur sur le
bouton «&nbsp;Démarrer&nbsp;», devenu «&nbsp;Stop&nbsp;»&nbsp;; la même touche dans ce champ, ou le
bouton, l'arrête. Échap, partout dans la fenêtre, fait comme ce bouton. Le métronome donne 30 bips
en 45 secondes, par la carte son ou par le haut-parleur du PC (le choix peut changer pendant
l'épreuve), puis un signal de fin, et met le curseur dans le pouls après l'effort. Entrée ou flèche
bas y passe au pouls après une minute de récupération&nbsp;; flèche haut revient au champ précédent.
Entrée ou flèche bas dans ce dernier champ calcule les indices de Ruffier et de Ruffier-Dickson, si
aucun des trois pouls n'est vide. Ils ne sont calculés qu'à cette touche, pas à chaque frappe, et
restent affichés jusqu'au calcul suivant.</p>
<p>Les pouls sont des nombres entiers, lus à la française quelle que soit la langue du
poste&nbsp;: une décimale après la virgule est ignorée (17,5 compte pour 17). Un pouls nul,
illisible (17.5, avec un point) ou négatif est signalé en rouge dans la fenêtre, qui nomme ce pouls,
et les indices précédents sont effacés, puisqu'ils ne viennent pas des pouls tapés. Les indices
s'écrivent avec la virgule décimale.</p>
<p>Les bips de la carte son sont les fichiers Ding.wav et bell.wav, à côté du programme. S'ils
manquent, ou si ce ne sont pas des fichiers ordinaires, la carte son reste muette et l'épreuve se
déroule de même.</p>)";
