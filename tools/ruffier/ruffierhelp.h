#pragma once

#include "engine/summary.h"
#include "tools/ruffier/engine/ruffierreadings.h"

#include <QString>

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead; ruffierHelp() adds the formulas' sources.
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
<p>«&nbsp;Guider&nbsp;» (Alt+G, ou Maj+Tab depuis le pouls au repos) conduit toute l'épreuve par la
sortie sonore choisie, sans montre&nbsp;: le pouls au repos se compte sur 15 secondes, ouvertes par
un son long et closes par deux sons brefs, avec un décompte à droite du bouton «&nbsp;Démarrer&nbsp;».
Le curseur va alors dans le pouls au repos et les flexions commencent 10 secondes plus tard, au
métronome&nbsp;; aussitôt après son signal de fin vient le compte du pouls après l'effort, puis une
minute de récupération assise et le dernier compte. À la fin de chaque compte, le curseur va dans
son champ&nbsp;; un pouls tapé plus tôt est gardé. Entrée dans le dernier champ calcule les indices,
comme sans guide. Chaque étape est annoncée au lecteur d'écran, et le décompte se lit sans être
annoncé à chaque seconde. Le même bouton, devenu «&nbsp;Arrêter&nbsp;», ou Échap arrête l'épreuve
guidée à toute étape&nbsp;: les sons cessent aussitôt, les pouls tapés restent, et «&nbsp;Guider&nbsp;»
la reprend du début. Pendant l'épreuve guidée, «&nbsp;Démarrer&nbsp;» est grisé&nbsp;: le guide lance
lui-même le métronome. Fermer la fenêtre arrête tout son à l'instant. Le compte rendu dit si
l'épreuve a été guidée.</p>
<p>Les pouls sont des nombres entiers, lus à la française quelle que soit la langue du
poste&nbsp;: une décimale après la virgule est ignorée (17,5 compte pour 17). Un pouls nul,
illisible (17.5, avec un point) ou négatif est signalé en rouge dans la fenêtre, qui nomme ce pouls,
et les indices précédents sont effacés, puisqu'ils ne viennent pas des pouls tapés. Il en va de même
d'un pouls improbable en 15 secondes&nbsp;: moins de 6 pulsations, plus de 40 au repos (160 par
minute), plus de 60 après l'effort ou après la récupération (240 par minute)&nbsp;; c'est le plus
souvent un pouls par minute tapé à la place du compte de 15 secondes (72 au repos). Les indices
s'écrivent avec la virgule décimale.</p>
<p>Les bips de la carte son sont les fichiers Ding.wav et bell.wav, à côté du programme. S'ils
manquent, ou si ce ne sont pas des fichiers ordinaires, la carte son reste muette et l'épreuve se
déroule de même.</p>
<p>Chaque indice est lu selon le barème qu'emploie aujourd'hui la médecine du sport (Ruffier&nbsp;:
moins de 0, 0 à 5, 5 à 10, 10 à 15, 15 et plus&nbsp;; Ruffier-Dickson&nbsp;: moins de 0, puis de 2
en 2 jusqu'à 10, 10 et plus), chaque limite comptant dans la classe du dessus&nbsp;: 5 est une
adaptation à l'effort moyenne. Les explications des boutons «&nbsp;?&nbsp;» gardent leur ancienne
échelle. La lecture est la description de la case, lue par un lecteur d'écran après l'indice et
montrée en bulle quand la souris s'y arrête, et suit l'indice dans le compte rendu, qui finit par les
sources des formules et leurs limites&nbsp;:</p>)";

// The section with the sources and limits of both formulas, in the words the summary ends with.
inline QString ruffierHelp()
{
    QString help = QString::fromUtf8(RuffierHelp);
    for (const QString &line : summary::sourceLines(ruffier::ruffierSources()))
        help += QStringLiteral("\n<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    return help;
}
