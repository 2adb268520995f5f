#include "shell/frmaide.h"

#include "forms/fonts.h"
#include "forms/twips.h"

#include <QList>
#include <QRect>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Every sentence says what the program does: each key, each reading of a number, each start
// value can be checked in its window.
const char HelpText[] = R"(<h3>Norvane&nbsp;: aide</h3>
<p>Chaque outil s'ouvre depuis le menu <b>Choisir</b>. Ouvrir un outil ferme celui qui était
ouvert&nbsp;: un outil démarre toujours vide. Les fenêtres d'explication, à droite, gardent les
consignes de l'outil&nbsp;; les boutons&nbsp;<b>?</b> y affichent la signification, la formule et la
lecture de chaque indice. Cette aide reste ouverte d'un outil à l'autre&nbsp;; son bord se tire pour
l'agrandir. Elle s'ouvre à droite de l'outil quand la fenêtre principale est assez large pour les
montrer côte à côte&nbsp;; sinon, tirez sa barre de titre pour la déplacer, ou passez de l'une à
l'autre par Ctrl+Tab.</p>

<h4>Au clavier</h4>
<p>Dans les champs de saisie, Entrée et flèche bas vont en avant, flèche haut revient en
arrière&nbsp;; ce que cela fait dans chaque outil est dit plus bas. Entrée sur un bouton le presse,
comme la barre d'espace. Tab entre dans un groupe d'options sur l'option choisie&nbsp;; les flèches
y changent le choix. Dans un groupe où rien n'est encore choisi (chaque question du test de
dépendance à la nicotine, chaque item du Mini Mental Status Evaluation), les flèches déplacent le
curseur d'une option à l'autre sans rien choisir, et la barre d'espace choisit l'option qui a le
curseur.</p>
<p>Entre les fenêtres&nbsp;: Ctrl+F4 ou Ctrl+W ferme la fenêtre active, Ctrl+Tab passe à la fenêtre
suivante et Ctrl+Maj+Tab à la précédente, F10 ouvre le menu. Échap ferme «&nbsp;A propos de
...&nbsp;» et cette aide&nbsp;; dans l'épreuve de Ruffier et l'état civil du Mini Mental Status
Evaluation, elle fait ce que leur section dit plus bas.</p>

<h4>Copier le compte rendu</h4>
<p>Dans le menu <b>Edition</b>, «&nbsp;Copier le compte rendu&nbsp;» (Ctrl+Maj+C) met le résultat de
l'outil actif dans le presse-papiers, prêt à coller dans le dossier du patient, en français quels
que soient les paramètres régionaux&nbsp;: sur la première ligne le nom de l'outil et la date du
jour (24/12/2026), puis chaque valeur saisie avec son nom et son unité, puis chaque résultat avec
son unité ou son échelle, les nombres avec la virgule décimale. Les valeurs sont celles que l'outil
a lues pour son calcul, et le compte rendu dit ce qui a été tapé quand l'outil ne l'a pas pris tel
quel&nbsp;: la clearance, par exemple, arrondit le poids et la créatinine à l'entier. Le texte se
colle tel quel dans un éditeur de texte, et mis en forme, la première ligne en gras, dans un
traitement de texte.</p>
<p>Le test de dépendance à la nicotine donne le score, sa lecture (de «&nbsp;non ou peu
dépendant&nbsp;» à «&nbsp;très fortement dépendant&nbsp;») et les huit réponses&nbsp;; le Mini
Mental Status Evaluation nomme le patient quand l'état civil porte son nom, et donne les items
échoués, chacun avec son numéro et sa question&nbsp;; Médicaments et dopage donne le médicament
choisi et ses substances, une par ligne, ce que signifie la mention (J) quand il la porte, et la
date de mise à jour de la liste&nbsp;; les conversions donnent le dosage, la valeur tapée et la
valeur convertie, chacune avec son unité&nbsp;; le débit de filtration glomérulaire donne ses deux
estimations, chacune avec son stade.</p>
<p>La commande est grisée tant que l'outil n'a pas de résultat, et quand la fenêtre active n'est pas
un outil (une explication, l'aide, «&nbsp;A propos de ...&nbsp;»)&nbsp;: un clic dans l'outil la
rend. Un résultat resté affiché qui ne vient plus des valeurs saisies n'est pas copié&nbsp;: une
clearance dont un champ a été effacé, des indices de Ruffier dont un pouls a été retapé sans nouveau
calcul, une conversion dont une case a été retapée sans Entrée. Dans l'outil Poids, un champ effacé
ou illisible garde la dernière valeur lue&nbsp;: les résultats affichés en viennent, et le compte
rendu la donne avec eux, en disant que c'est la dernière valeur lue.</p>

<h4>Poids</h4>
<p>Poids idéal selon Lorentz et selon Creff, indice de masse corporelle (BMI) et rapport taille /
hanches (RTH). Saisissez la taille en cm, le poids en kg, le tour de taille et le tour de hanches en
cm, puis l'âge en années&nbsp;; le sexe est «&nbsp;Femme&nbsp;» à l'ouverture. Les résultats sont
recalculés à chaque frappe et à chaque changement de sexe.</p>
<p>Le poids prend des décimales, avec un point ou une virgule&nbsp;: 72,5 et 72.5 donnent 72,5 kg.
La taille, les tours et l'âge sont des nombres entiers lus selon les paramètres régionaux du
système&nbsp;: une décimale écrite avec leur séparateur (la virgule en France) est ignorée, 175,9
compte pour 175&nbsp;; un texte qu'ils ne lisent pas (175.9 en France) laisse au champ la dernière
valeur lue.</p>
<p>Un résultat ne s'affiche que lorsque les valeurs dont il dépend sont non nulles&nbsp;; il n'est
jamais effacé et reste jusqu'à ce qu'un nouveau calcul le remplace. Comme chaque frappe recalcule,
un champ effacé chiffre à chiffre laisse le résultat calculé avec son dernier chiffre. Les résultats
s'écrivent avec un point décimal et sont coupés, non arrondis, au centième.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
l'âge, Entrée et flèche bas reviennent à la taille, et depuis la taille, flèche haut va à l'âge. Tab
mène de l'âge au groupe Sexe, sur l'option choisie.</p>

<h4>Conversions</h4>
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
trop grande), l'autre case est vidée.</p>

<h4>Clearance de créatinine</h4>
<p>Clearance selon Cockcroft et Gault, en ml/min, à partir du poids en kg, de l'âge en années et de
la créatininémie en mg/l&nbsp;: une valeur en µmol/l se divise d'abord par 8,84 (l'outil Conversions
le fait, avec le dosage Créatinine du fichier livré). Le sexe est «&nbsp;Homme&nbsp;» à l'ouverture.
La clearance est recalculée à chaque frappe et à chaque changement de sexe&nbsp;; elle ne s'affiche
que lorsque les trois valeurs sont non nulles, n'est jamais effacée et reste jusqu'à ce qu'un
nouveau calcul la remplace.</p>
<p>Les trois champs prennent un point ou une virgule décimale. Le poids et la créatinine sont
arrondis à l'entier le plus proche, une moitié allant au nombre pair (12,5 donne 12 et 13,5 donne
14)&nbsp;; l'âge garde ses décimales. La clearance s'écrit avec un point décimal, coupée au
centième.</p>
<p>Entrée ou flèche bas passe au champ suivant, flèche haut revient au champ précédent&nbsp;; depuis
la créatinine, Entrée et flèche bas reviennent au poids, et depuis le poids, flèche haut va à la
créatinine. Tab mène de la créatinine au groupe Sexe, sur l'option choisie.</p>

<h4>Dépendance à la nicotine</h4>
<p>Test de Fagerström&nbsp;: répondez aux huit questions&nbsp;; le score s'affiche dès que toutes
ont une réponse et suit chaque changement.</p>

<h4>Médicaments et dopage</h4>
<p>Les flèches ou la première lettre du nom choisissent un médicament dans la liste&nbsp;: les
substances dopantes qu'il contient s'affichent à droite, une par ligne. La mention (J) signale une
justification thérapeutique possible, expliquée par le bouton J&nbsp;; le bouton&nbsp;? donne des
notes sur les substances. La date de mise à jour du fichier s'affiche en bas. Quand la ligne des
substances du dernier médicament manque au fichier, la case le dit.</p>

<h4>Mini Mental Status Evaluation</h4>
<p>Cochez Vrai ou Faux pour chacun des trente items&nbsp;; le score s'affiche quand tous sont
cochés. Le bouton à la main qui écrit, en bas à droite, ouvre l'état civil du patient (nom, prénom,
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

<h4>Epreuve de Ruffier</h4>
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
<p>Les pouls sont des nombres entiers lus selon les paramètres régionaux du système&nbsp;: une
décimale est ignorée (17,5 compte pour 17 en France). Un pouls nul, illisible (17.5 en France) ou
négatif est signalé en rouge dans la fenêtre, qui nomme ce pouls, et les indices précédents sont
effacés, puisqu'ils ne viennent pas des pouls tapés. Les indices s'écrivent avec le séparateur
décimal de ces paramètres (la virgule en France).</p>
<p>Les bips de la carte son sont les fichiers Ding.wav et bell.wav, à côté du programme. S'ils
manquent, ou si ce ne sont pas des fichiers ordinaires, la carte son reste muette et l'épreuve se
déroule de même.</p>

<h4>Débit de filtration glomérulaire</h4>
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
l'option choisie.</p>

<h4>Les fichiers de données</h4>
<p>Deux fichiers texte à côté du programme, DOPAGE.TXT et Conv.txt (leur nom peut s'écrire en
majuscules ou en minuscules), se modifient avec n'importe quel éditeur de texte, le Bloc-notes par
exemple&nbsp;; ils sont relus à chaque ouverture de leur fenêtre. Ils peuvent être enregistrés en
texte Windows (ANSI, Windows-1252), en UTF-8 ou en «&nbsp;Unicode&nbsp;» (UTF-16)&nbsp;; les fins de
ligne de Windows comme celles des autres systèmes conviennent. Une liste prend au plus 100 000
entrées&nbsp;: le reste du fichier n'est pas lu, et les consignes de la fenêtre le disent.</p>
<p><b>DOPAGE.TXT</b>&nbsp;: les lignes qui commencent par # sont des commentaires. Une ligne qui
commence par «&nbsp;Mise à Jour&nbsp;» donne la date affichée (la ligne suivante est ignorée). Toute
autre ligne est le nom d'un médicament, et la ligne qui la suit les substances qu'il contient,
séparées par des points-virgules.</p>
<p><b>Conv.txt</b>&nbsp;: chaque dosage tient sur quatre lignes&nbsp;: son nom, l'unité de masse,
l'unité molaire et le facteur tel que valeur molaire = valeur en masse × facteur. Le facteur s'écrit
avec un point décimal, et une virgule l'arrête (5,55 y compte pour 5)&nbsp;; il est arrondi à quatre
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

    // A read-only text with a caret, not a text browser: Qt tells a screen reader that a text
    // browser is a label, which is read by its name alone; a text is read line by line.
    auto *browser = new QTextEdit(client());
    browser->setObjectName(QStringLiteral("txtAide"));
    browser->setReadOnly(true);
    browser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    browser->setTabChangesFocus(true);
    browser->setAccessibleName(QStringLiteral("Aide"));
    browser->setFont(fonts::msSansSerif(8.25));
    browser->setHtml(QString::fromUtf8(HelpText));
    auto *layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("keyEscape"));
    moveTwips(360, 240);
}

void FrmAide::placeBeside(const QRect &tool, const QList<QRect> &besideTool, const QSize &area)
{
    const int gap = twipsSize(60, 60).width();
    const int top = pos().y();
    if (height() > area.height() - top)
        resize(width(), qMax(minimumHeight(), area.height() - top));
    if (tool.isNull())
        return;
    QRect taken = tool;
    for (const QRect &window : besideTool)
        taken |= window;
    for (const int left : {taken.right() + 1 + gap, tool.right() + 1 + gap}) {
        if (left + width() <= area.width()) {
            move(left, top);
            return;
        }
    }
}
