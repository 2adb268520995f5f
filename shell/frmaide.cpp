#include "shell/frmaide.h"

#include "shell/fonts.h"
#include "shell/twips.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Every sentence says what the program does: each key, each reading of a number, each start
// value can be checked in its window.
const char HelpText[] = R"(<h3>Norvane : aide</h3>
<p>Chaque outil s'ouvre depuis le menu <b>Choisir</b>. Ouvrir un outil ferme celui qui était
ouvert : un outil démarre toujours vide. Les fenêtres d'explication, à droite, gardent les
consignes de l'outil ; les boutons <b>?</b> y affichent la signification, la formule et la lecture
de chaque indice. Cette aide reste ouverte d'un outil à l'autre ; son bord se tire pour
l'agrandir.</p>

<h4>Au clavier</h4>
<p>Dans les champs de saisie, Entrée et flèche bas vont en avant, flèche haut revient en
arrière ; ce que cela fait dans chaque outil est dit plus bas. Entrée sur un bouton le presse,
comme la barre d'espace. Tab entre dans un groupe d'options sur l'option choisie ; les flèches
y changent le choix.</p>

<h4>Copier le compte rendu</h4>
<p>Dans le menu <b>Edition</b>, « Copier le compte rendu » (Ctrl+Maj+C) met le résultat de
l'outil actif dans le presse-papiers, prêt à coller dans le dossier du patient : sur la première
ligne le nom de l'outil et la date du jour, puis les valeurs saisies avec leurs unités, puis
chaque résultat avec son unité ou son échelle, écrit comme la fenêtre l'affiche. Les valeurs
sont celles que l'outil a lues pour son calcul : la clearance, par exemple, arrondit le poids et
la créatinine à l'entier. Le texte se colle tel quel dans un éditeur de texte, et mis en forme,
la première ligne en gras, dans un traitement de texte.</p>
<p>Le Mini Mental Status Evaluation nomme le patient quand l'état civil porte son nom ; Médicaments
et dopage donne le médicament choisi et ses substances, une par ligne ; les conversions donnent
le dosage, la valeur tapée et la valeur convertie, chacune avec son unité ; le débit de
filtration glomérulaire donne ses deux estimations, chacune avec son stade.</p>
<p>La commande est grisée tant que l'outil n'a pas de résultat, et quand la fenêtre active n'est
pas un outil (une explication, l'aide, « A propos de ... ») : un clic dans l'outil la rend. Un
résultat resté affiché qui ne vient plus des valeurs saisies n'est pas copié : une clearance
dont un champ a été effacé, des indices de Ruffier dont un pouls a été retapé sans nouveau
calcul, une conversion dont une case a été retapée sans Entrée. Dans l'outil Poids, un champ
effacé ou illisible garde la dernière valeur lue : les résultats affichés en viennent, et le
compte rendu la donne avec eux.</p>

<h4>Poids</h4>
<p>Poids idéal selon Lorentz et selon Creff, indice de masse corporelle (BMI) et rapport
taille / hanches (RTH). Saisissez la taille en cm, le poids en kg, le tour de taille et le tour
de hanches en cm, puis l'âge en années ; le sexe est « Femme » à l'ouverture. Les résultats sont
recalculés à chaque frappe et à chaque changement de sexe.</p>
<p>Le poids prend des décimales, avec un point ou une virgule : 72,5 et 72.5 donnent 72,5 kg.
La taille, les tours et l'âge sont des nombres entiers lus selon les paramètres régionaux du
système : une décimale écrite avec leur séparateur (la virgule en France) est ignorée, 175,9
compte pour 175 ; un texte qu'ils ne lisent pas (175.9 en France) laisse au champ la dernière
valeur lue.</p>
<p>Un résultat ne s'affiche que lorsque les valeurs dont il dépend sont non nulles ; il n'est
jamais effacé et reste jusqu'à ce qu'un nouveau calcul le remplace. Comme chaque frappe
recalcule, un champ effacé chiffre à chiffre laisse le résultat calculé avec son dernier chiffre.
Les résultats s'écrivent avec un point décimal et sont coupés, non arrondis, au centième.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent ; depuis
l'âge, Entrée et flèche bas reviennent à la taille, et depuis la taille, flèche haut va à
l'âge. Tab mène de l'âge au groupe Sexe, sur l'option choisie.</p>

<h4>Conversions</h4>
<p>Conversion d'un dosage entre son unité de masse et son unité molaire. À l'ouverture, le
curseur est dans la liste : les flèches ou la première lettre du nom y choisissent le dosage,
dont les deux unités s'affichent à côté des cases ; les deux cases se vident à chaque choix.
Tapez la valeur dans l'une des deux cases, avec un point ou une virgule décimale (1,10 comme
1.10), puis appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre
case, qui reçoit le curseur, et une flèche tourne pour en montrer le sens. Entrée y convertit
de nouveau, dans l'autre sens. La conversion ne se fait qu'à ces touches, pas à chaque
frappe.</p>
<p>Un texte qui ne commence pas par un nombre compte pour 0. Le résultat s'écrit avec un point
décimal, coupé au centième ; il reste jusqu'à la conversion suivante ou au choix d'un autre
dosage. Quand aucun nombre ne peut en sortir (un facteur nul ou illisible dans Conv.txt, une
valeur trop grande), l'autre case est vidée.</p>

<h4>Clearance de créatinine</h4>
<p>Clearance selon Cockcroft et Gault, en ml/min, à partir du poids en kg, de l'âge en années et
de la créatininémie en mg/l : une valeur en µmol/l se divise d'abord par 8,84 (l'outil
Conversions le fait, avec le dosage Créatinine du fichier livré). Le sexe est « Homme » à
l'ouverture. La clearance est recalculée à chaque frappe et à chaque changement de sexe ; elle
ne s'affiche que lorsque les trois valeurs sont non nulles, n'est jamais effacée et reste
jusqu'à ce qu'un nouveau calcul la remplace.</p>
<p>Les trois champs prennent un point ou une virgule décimale. Le poids et la créatinine sont
arrondis à l'entier le plus proche, une moitié allant au nombre pair (12,5 donne 12 et 13,5
donne 14) ; l'âge garde ses décimales. La clearance s'écrit avec un point décimal, coupée au
centième.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent ; depuis
la créatinine, Entrée et flèche bas reviennent au poids, et depuis le poids, flèche haut va à
la créatinine. Tab mène de la créatinine au groupe Sexe, sur l'option choisie.</p>

<h4>Dépendance à la nicotine</h4>
<p>Test de Fagerström : répondez aux huit questions ; le score s'affiche dès que toutes ont une
réponse et suit chaque changement.</p>

<h4>Médicaments et dopage</h4>
<p>Les flèches ou la première lettre du nom choisissent un médicament dans la liste : les
substances dopantes qu'il contient s'affichent à droite, une par ligne. La mention (J) signale
une justification thérapeutique possible, expliquée par le bouton J ; le bouton ? donne des
notes sur les substances. La date de mise à jour du fichier s'affiche en bas. Quand la ligne
des substances du dernier médicament manque au fichier, la case le dit.</p>

<h4>Mini Mental Status Evaluation</h4>
<p>Cochez Vrai ou Faux pour chacun des trente items ; le score s'affiche quand tous sont cochés.
Le bouton à la main qui écrit, en bas à droite, ouvre l'état civil du patient (nom, prénom, date
du jour) : Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ
précédent ; depuis la date, Entrée et flèche bas reviennent au nom, et depuis le nom, flèche
haut va à la date. Échap, comme « Cancel », revient au test tel qu'il a été laissé.</p>
<p>« Imprime » imprime le compte rendu, sur une page, sur l'imprimante par défaut. Sans
imprimante, le programme propose de l'enregistrer en PDF ; quand l'imprimante refuse le travail,
il le dit et propose aussi le PDF. Il dit ensuite dans quel fichier il l'a enregistré, et
propose ce même dossier la fois suivante, tant que le programme reste ouvert. Tant que rien
n'est imprimé ni enregistré, l'état civil reste affiché tel qu'il a été tapé.</p>

<h4>Epreuve de Ruffier</h4>
<p>Comptez le pouls sur 15 secondes et tapez le nombre de pulsations, sans le convertir par
minute. Au repos : Entrée ou flèche bas dans ce champ lance le métronome et met le curseur sur le
bouton « Démarrer », devenu « Stop » ; la même touche dans ce champ, ou le bouton, l'arrête.
Échap, partout dans la fenêtre, fait comme ce bouton. Le métronome donne 30 bips en 45
secondes, par la carte son ou par le haut-parleur du PC (le choix peut changer pendant
l'épreuve), puis un signal de fin, et met le curseur dans le pouls après l'effort. Entrée ou
flèche bas y passe au pouls après une minute de récupération ; flèche haut revient au champ
précédent. Entrée ou flèche bas dans ce dernier champ calcule les indices de Ruffier et de
Ruffier-Dickson, si aucun des trois pouls n'est vide ni nul. Ils ne sont calculés qu'à cette
touche, pas à chaque frappe, et restent affichés jusqu'au calcul suivant.</p>
<p>Les pouls sont des nombres entiers lus selon les paramètres régionaux du système : une
décimale est ignorée (17,5 compte pour 17 en France). Un pouls illisible ou négatif est signalé
dans la fenêtre, et les indices précédents restent. Les indices s'écrivent avec le séparateur
décimal de ces paramètres (la virgule en France).</p>
<p>Les bips de la carte son sont les fichiers Ding.wav et bell.wav, à côté du programme. S'ils
manquent, ou si ce ne sont pas des fichiers ordinaires, la carte son reste muette et l'épreuve
se déroule de même.</p>

<h4>Débit de filtration glomérulaire</h4>
<p>Débit de filtration glomérulaire estimé par les équations CKD-EPI 2009 (sans le facteur
ethnique) et CKD-EPI 2021, en ml/min/1,73 m², chacun avec le stade de la maladie rénale chronique
(G1 à G5). Saisissez l'âge en années et la créatininémie, dont l'unité est « µmol/l » à
l'ouverture ou « mg/l » ; le sexe est « Femme » à l'ouverture. Les deux estimations sont
recalculées à chaque frappe et à chaque changement d'option ; le bouton ? donne les formules, les
stades et les références.</p>
<p>Les deux champs prennent un point ou une virgule décimale ; l'âge compte en années révolues
(50,5 compte pour 50). Chaque estimation s'écrit en nombre entier, arrondi au plus proche, et son
stade est celui de ce nombre. Les équations valent de 18 à 120 ans, pour une créatininémie de 20
à 2000 µmol/l ou de 2,3 à 226 mg/l : hors de ces limites, une ligne en rouge dit pourquoi rien
n'est estimé. Tant qu'un champ est vide, les cases le restent ; effacer un champ les vide.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent ; depuis
la créatininémie, Entrée et flèche bas reviennent à l'âge, et depuis l'âge, flèche haut va à la
créatininémie. Tab mène de la créatininémie au groupe Unité, puis au groupe Sexe, chacun sur
l'option choisie.</p>

<h4>Les fichiers de données</h4>
<p>Deux fichiers texte à côté du programme, DOPAGE.TXT et Conv.txt (leur nom peut s'écrire en
majuscules ou en minuscules), se modifient avec n'importe quel éditeur de texte, le Bloc-notes
par exemple ; ils sont relus à chaque ouverture de leur fenêtre. Ils peuvent être enregistrés en
texte Windows (ANSI, Windows-1252), en UTF-8 ou en « Unicode » (UTF-16) ; les fins de ligne de
Windows comme celles des autres systèmes conviennent. Une liste prend au plus 100 000
entrées : le reste du fichier n'est pas lu, et les consignes de la fenêtre le disent.</p>
<p><b>DOPAGE.TXT</b> : les lignes qui commencent par # sont des commentaires. Une ligne qui
commence par « Mise à Jour » donne la date affichée (la ligne suivante est ignorée). Toute autre
ligne est le nom d'un médicament, et la ligne qui la suit les substances qu'il contient,
séparées par des points-virgules.</p>
<p><b>Conv.txt</b> : chaque dosage tient sur quatre lignes : son nom, l'unité de masse, l'unité
molaire et le facteur tel que valeur molaire = valeur en masse × facteur. Le facteur s'écrit
avec un point décimal, et une virgule l'arrête (5,55 y compte pour 5) ; il est arrondi à quatre
décimales. Les lignes qui commencent par # entre deux dosages sont des commentaires.</p>)";

} // namespace

FrmAide::FrmAide(QWidget *parent)
    : ChildWindow(QStringLiteral("frmAide"), QStringLiteral("Aide de Norvane"), parent)
{
    setClientSizeTwips(6600, 6300);
    // Unlike the tools, the help is read at whatever size suits the reader: its frame can be
    // dragged, and the text follows the window and scrolls within it.
    const QSize smallest = twipsSize(2400, 1500);
    client()->setMinimumSize(smallest);
    client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(smallest);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    auto *browser = new QTextBrowser(client());
    browser->setObjectName(QStringLiteral("txtAide"));
    browser->setAccessibleName(QStringLiteral("Aide"));
    browser->setFont(fonts::msSansSerif(8.25));
    browser->setHtml(QString::fromUtf8(HelpText));
    auto *layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    moveTwips(360, 240);
}
