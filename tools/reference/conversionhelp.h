#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char ConversionHelp[] = R"(<h4>Conversions</h4>
<p>Conversion d'un dosage entre son unité de masse et son unité molaire. À l'ouverture, le curseur
est dans la liste&nbsp;: les flèches ou la première lettre du nom y choisissent le dosage, dont les
deux unités s'affichent à côté des cases&nbsp;; les deux cases se vident à chaque choix. Tapez la
valeur dans l'une des deux cases, avec un point ou une virgule décimale (1,10 comme 1.10), puis
appuyez sur Entrée, flèche bas ou flèche haut&nbsp;: le résultat s'inscrit dans l'autre case, qui
reçoit le curseur, et une flèche tourne pour en montrer le sens. Entrée y convertit de nouveau, dans
l'autre sens. La conversion ne se fait qu'à ces touches, pas à chaque frappe.</p>
<p>Un texte qui ne commence pas par un nombre compte pour 0. Le résultat s'écrit avec un point
décimal, coupé au centième&nbsp;; il reste jusqu'à la conversion suivante ou au choix d'un autre
dosage. Quand aucun nombre ne peut en sortir (un facteur nul ou illisible dans Conv.txt, une valeur
trop grande), l'autre case est vidée.</p>)";
