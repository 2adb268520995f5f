#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead.
inline constexpr char FiltrationHelp[] = R"(<h4>Débit de filtration glomérulaire</h4>
<p>Débit de filtration glomérulaire estimé par les équations CKD-EPI 2009 (sans le facteur ethnique)
et CKD-EPI 2021, en ml/min/1,73 m², chacun avec le stade de la maladie rénale chronique (G1 à G5).
Saisissez l'âge en années et la créatininémie, dont l'unité est «&nbsp;µmol/l&nbsp;» à l'ouverture
ou «&nbsp;mg/l&nbsp;»&nbsp;; le sexe est «&nbsp;Femme&nbsp;» à l'ouverture. Les deux estimations
sont recalculées à chaque frappe et à chaque changement d'option&nbsp;; le bouton&nbsp;? donne les
formules, les stades et les références.</p>
<p>Les deux champs prennent un point ou une virgule décimale&nbsp;; l'âge compte en années révolues
(50,5 compte pour 50). Chaque estimation s'écrit en nombre entier, arrondi au plus proche, et son
stade est celui de ce nombre. Les équations valent de 18 à 120 ans, pour une créatininémie de 20 à
2000 µmol/l ou de 2,3 à 226 mg/l&nbsp;: hors de ces limites (0 compris), ou pour un texte qui n'est
pas un nombre («&nbsp;abc&nbsp;», «&nbsp;50 ans&nbsp;»), une ligne en rouge dit pourquoi rien n'est
estimé. Tant qu'un champ est vide, les cases le restent, sans message&nbsp;; effacer un champ les
vide.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
la créatininémie, Entrée et flèche bas reviennent à l'âge, et depuis l'âge, flèche haut va à la
créatininémie. Tab mène de la créatininémie au groupe Unité, puis au groupe Sexe, chacun sur
l'option choisie.</p>)";
