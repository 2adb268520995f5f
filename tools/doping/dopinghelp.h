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

// What its summary gives, beyond what the help says of every summary: its part of the help's
// paragraph on them, in menu order among the other tools' parts.
inline constexpr char DopingSummaryHelp[] = R"(Médicaments et dopage donne le médicament choisi
et ses substances, une par ligne, ce que signifie la mention (J) quand il la porte, et la date de
mise à jour de la liste)";

// Its data file's paragraph under « Les fichiers de données »: how the file is written.
inline constexpr char DopingDataFileHelp[] = R"(<p><b>DOPAGE.TXT</b>&nbsp;: les lignes qui
commencent par # sont des commentaires. Une ligne qui commence par «&nbsp;Mise à Jour&nbsp;»
donne la date affichée (la ligne suivante est ignorée). Toute autre ligne est le nom d'un
médicament, et la ligne qui la suit les substances qu'il contient, séparées par des
points-virgules.</p>)";
