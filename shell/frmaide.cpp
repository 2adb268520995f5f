#include "shell/frmaide.h"

#include "shell/fonts.h"
#include "shell/twips.h"

#include <QTextBrowser>

namespace {

const char HelpText[] = R"(<h3>Norvane : aide</h3>
<p>Chaque outil s'ouvre depuis le menu <b>Choisir</b>. Ouvrir un outil ferme celui qui était
ouvert : un outil démarre toujours vide. Les fenêtres d'explication, à droite, gardent les
consignes de l'outil ; les boutons <b>?</b> y affichent la signification, la formule et la lecture
de chaque indice.</p>
<p>Dans les champs de saisie, <b>Entrée</b> et <b>flèche bas</b> passent au champ suivant,
<b>flèche haut</b> revient au précédent. Les résultats sont recalculés à chaque frappe et ne
s'affichent que lorsque les valeurs nécessaires sont saisies.</p>

<h4>Poids</h4>
<p>Poids idéal selon Lorentz et selon Creff, indice de masse corporelle (BMI) et rapport
taille / hanches. Saisissez la taille, le poids, le tour de taille, le tour de hanches et l'âge,
puis choisissez le sexe. Après le cinquième champ, Entrée revient au premier.</p>

<h4>Conversions</h4>
<p>Conversion d'un dosage entre son unité de masse et son unité molaire. Choisissez le dosage
dans la liste, tapez la valeur dans l'une des deux cases et validez par Entrée (ou une flèche) :
le résultat s'inscrit dans l'autre case.</p>

<h4>Clearance de créatinine</h4>
<p>Clearance selon Cockcroft et Gault à partir du poids, de l'âge et de la créatininémie, pour
un homme ou une femme. Les trois champs se parcourent en boucle avec Entrée et les flèches.</p>

<h4>Dépendance à la nicotine</h4>
<p>Test de Fagerström : répondez aux huit questions ; le score s'affiche dès que toutes ont une
réponse et suit chaque changement.</p>

<h4>Médicaments et dopage</h4>
<p>Choisissez un médicament dans la liste (flèches ou première lettre du nom) : les substances
dopantes qu'il contient s'affichent. La mention (J) signale une justification thérapeutique
possible, expliquée par le bouton J.</p>

<h4>Mini Mental Status Evaluation</h4>
<p>Cochez Vrai ou Faux pour chacun des trente items ; le score s'affiche quand tous sont cochés.
Le bouton d'impression demande ensuite l'identité du patient (Entrée et les flèches passent d'un
champ à l'autre) et imprime le compte rendu sur une page.</p>

<h4>Epreuve de Ruffier</h4>
<p>Prenez le pouls au repos et tapez-le ; Entrée dans ce champ lance le métronome (30 flexions
en 45 secondes, carte son ou haut-parleur). À la fin, le curseur passe au pouls après l'effort,
puis au pouls après une minute de récupération ; Entrée dans ce dernier champ calcule les indices
de Ruffier et de Ruffier-Dickson.</p>

<h4>Les fichiers de données</h4>
<p>Deux fichiers texte, à côté du programme, se modifient avec n'importe quel éditeur de
texte ; ils sont relus à chaque ouverture de la fenêtre.</p>
<p><b>DOPAGE.TXT</b> : les lignes qui commencent par # sont des commentaires. Une ligne qui
commence par « Mise à Jour » donne la date affichée (la ligne suivante est ignorée). Toute autre
ligne est le nom d'un médicament, et la ligne qui la suit les substances qu'il contient,
séparées par des points-virgules.</p>
<p><b>Conv.txt</b> : chaque dosage tient sur quatre lignes : son nom, l'unité de masse, l'unité
molaire et le facteur (avec un point décimal) tel que valeur molaire = valeur en masse ×
facteur. Les lignes qui commencent par # entre deux dosages sont des commentaires.</p>)";

} // namespace

FrmAide::FrmAide(QWidget *parent)
    : ChildWindow(QStringLiteral("frmAide"), QStringLiteral("Aide de Norvane"), parent)
{
    setClientSizeTwips(6600, 6300);
    auto *browser = new QTextBrowser(client());
    browser->setObjectName(QStringLiteral("txtAide"));
    browser->setAccessibleName(QStringLiteral("Aide"));
    browser->setFont(fonts::msSansSerif(8.25));
    browser->setHtml(QString::fromUtf8(HelpText));
    browser->setGeometry(client()->rect());
    moveTwips(360, 240);
}
