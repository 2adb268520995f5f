#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead, and where its factors come from.
inline constexpr char ConversionHelp[] = R"(<h4>Conversions</h4>
<p>Conversion d'un dosage entre son unité de masse et son unité molaire. À l'ouverture, le curseur
est dans la liste&nbsp;: les flèches ou la première lettre du nom y choisissent le dosage, dont les
deux unités s'affichent à côté des cases&nbsp;; les deux cases se vident à chaque choix. Tapez la
valeur dans l'une des deux cases, avec un point ou une virgule décimale (1,10 comme 1.10), puis
appuyez sur Entrée, flèche bas ou flèche haut&nbsp;: le résultat s'inscrit dans l'autre case, qui
reçoit le curseur, et une flèche tourne pour en montrer le sens. Entrée y convertit de nouveau, dans
l'autre sens. La conversion ne se fait qu'à ces touches, pas à chaque frappe.</p>
<p>La valeur s'écrit en chiffres seuls. Un texte qui n'est pas un nombre («&nbsp;abc&nbsp;»,
«&nbsp;12 mg&nbsp;»), une valeur négative, une case vide, une valeur trop grande ou un facteur nul
ou illisible dans Conv.txt ne donnent aucune conversion&nbsp;: une ligne en rouge, sous les cases,
dit pourquoi, et l'autre case se vide si elle montrait une conversion (une valeur que vous y avez
tapée y reste). Le résultat s'écrit avec un point décimal, coupé au centième&nbsp;; il reste
jusqu'à la conversion suivante ou au choix d'un autre dosage. La case du résultat dit de quel
calcul il vient, par exemple «&nbsp;1,8 g/l × 5,55 (facteur de Conv.txt)&nbsp;»&nbsp;: le lecteur
d'écran le dit après la valeur, et il s'affiche quand le pointeur s'arrête sur la case.</p>
<p>Référence&nbsp;: aucune publication. Chaque dosage porte son facteur dans le fichier Conv.txt
(valeur molaire = valeur en masse × facteur), que le compte rendu cite avec le dosage&nbsp;; le
fichier livré avec le programme donne ceux des masses molaires, et un fichier modifié sur le poste
peut en donner d'autres. Limites&nbsp;: le résultat est coupé, et non arrondi, au centième, si bien
qu'une très petite valeur s'écrit 0 et qu'une valeur convertie puis reconvertie peut perdre de sa
précision.</p>)";

// What its summary gives, beyond what the help says of every summary: its part of the help's
// paragraph on them, in menu order among the other tools' parts.
inline constexpr char ConversionSummaryHelp[] = R"(les conversions donnent le dosage, la valeur
tapée et la valeur convertie, chacune avec son unité, puis le calcul qui l'a donnée avec le
facteur du fichier Conv.txt)";

// Its data file's paragraph under « Les fichiers de données »: how the file is written.
inline constexpr char ConversionDataFileHelp[] = R"(<p><b>Conv.txt</b>&nbsp;: chaque dosage tient
sur quatre lignes&nbsp;: son nom, l'unité de masse, l'unité molaire et le facteur tel que valeur
molaire = valeur en masse × facteur. Le facteur s'écrit avec un point décimal, et une virgule
l'arrête (5,55 y compte pour 5)&nbsp;; il est arrondi à quatre décimales. Les lignes qui
commencent par # entre deux dosages sont des commentaires.</p>)";
