#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char DopingHelp[] = R"(<h4>Médicaments et dopage</h4>
<p>Les flèches ou la première lettre du nom choisissent un médicament dans la liste&nbsp;: les
substances dopantes qu'il contient s'affichent à droite, une par ligne&nbsp;; Tab y mène, et les
flèches haut et bas y vont d'une substance à l'autre, même quand la case coupe l'une d'elles sur
deux lignes. La mention (J) signale une
justification thérapeutique possible, expliquée par le bouton J&nbsp;; le bouton&nbsp;? donne des
notes sur les substances. La date de mise à jour du fichier s'affiche en bas. Quand la ligne des
substances du dernier médicament manque au fichier, la case le dit.</p>)";
