#include "shell/frmaide.h"

#include "forms/fonts.h"
#include "forms/twips.h"
#include "shell/aidelayout.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

#include <iterator>

namespace {

// What the help says of the program as a whole; each tool's section, its part of the paragraph on
// what the summaries give and its data file's paragraph come from its own folder.
// Every sentence says what the program does: each key, each reading of a number, each start
// value can be checked in its window.
const char GeneralText[] = R"(<h3>Norvane&nbsp;: aide</h3>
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
jour en chiffres (jour/mois/année), puis chaque valeur saisie avec son nom et son unité, puis chaque
résultat avec son unité ou son échelle, les nombres avec la virgule décimale. Après un résultat qui
se lit, une virgule puis sa lecture, et entre parenthèses la référence qui la donne&nbsp;: le score
du test de dépendance à la nicotine, par exemple, est suivi de «&nbsp;fortement dépendant (7 ou 8)
(barème de l'explication du test, 8 questions)&nbsp;». Les valeurs sont celles que l'outil a lues
pour son calcul, et le compte rendu dit ce qui a été tapé quand l'outil ne l'a pas pris tel
quel&nbsp;: la clearance, par exemple, arrondit le poids et la créatinine à l'entier.</p>
<p>Le compte rendu se termine par une ligne «&nbsp;Sources&nbsp;», qui donne pour chaque formule
d'où elle vient (auteurs, revue, année et DOI quand la publication en a un, ou le fichier de
données qui porte le facteur) et la forme que l'outil calcule quand il en existe plusieurs, puis,
quand une formule ne vaut pas partout, une ligne «&nbsp;Limites&nbsp;» qui dit où elle ne
s'applique pas. Le texte se colle tel quel dans un éditeur de texte, et mis en forme, la première
ligne en gras, dans un traitement de texte.</p>)";

// After the tools' parts of the paragraph on what each summary gives.
const char AfterSummariesText[] = R"(<p>La commande est grisée tant que l'outil n'a pas de résultat,
et quand la fenêtre active n'est pas un outil (une explication, l'aide, «&nbsp;A propos de
...&nbsp;»)&nbsp;: un clic dans l'outil la rend. Un résultat resté affiché qui ne vient plus des
valeurs saisies n'est pas copié&nbsp;: une clearance dont un champ a été effacé, des indices de
Ruffier dont un pouls a été retapé sans nouveau calcul, une conversion dont une case a été retapée
sans Entrée. Dans l'outil Poids, un champ effacé ou illisible garde la dernière valeur lue&nbsp;:
les résultats affichés en viennent, et le compte rendu la donne avec eux, en disant que c'est la
dernière valeur lue.</p>

<h4>Vérifier les calculs</h4>
<p>Dans le menu&nbsp;<b>?</b>, «&nbsp;Vérifier les calculs&nbsp;» refait, dans le programme tel qu'il
tourne, chaque calcul de ses outils&nbsp;: sur les exemples que publient les articles des
formules, sur les seuils des classifications de part et d'autre de chaque limite, et sur les
valeurs que les outils ont toujours données. Chaque ligne donne l'outil, la formule, les données,
la valeur attendue telle que sa source l'écrit, la valeur que le programme calcule, ✓ quand les
deux sont identiques (✗ sinon), et la source, en disant si la valeur attendue y est imprimée ou
recalculée à part. La ligne du haut dit combien de calculs donnent la valeur attendue. Tab passe
de cette ligne au tableau, les flèches d'une ligne ou d'une colonne à l'autre, et Échap ferme la
fenêtre.</p>)";

// After the tools' sections: the data files that tools read, named in the tools' menu order,
// each then with its own paragraph.
const char DataFilesHeading[] = "<h4>Les fichiers de données</h4>";
// One file, or several (%1 how many, %2 their names).
const char OneDataFileText[] = R"(<p>Un fichier texte à côté du programme, %1 (son nom peut s'écrire
en majuscules ou en minuscules), se modifie avec n'importe quel éditeur de texte, le Bloc-notes par
exemple&nbsp;; il est relu à chaque ouverture de sa fenêtre. Il peut être enregistré en texte
Windows (ANSI, Windows-1252), en UTF-8 ou en «&nbsp;Unicode&nbsp;» (UTF-16)&nbsp;; les fins de ligne
de Windows comme celles des autres systèmes conviennent. Sa liste prend au plus 100 000
entrées&nbsp;: le reste du fichier n'est pas lu, et les consignes de la fenêtre le disent.</p>)";
const char DataFilesText[] = R"(<p>%1 fichiers texte à côté du programme, %2 (leur nom peut s'écrire
en majuscules ou en minuscules), se modifient avec n'importe quel éditeur de texte, le Bloc-notes
par exemple&nbsp;; ils sont relus à chaque ouverture de leur fenêtre. Ils peuvent être enregistrés
en texte Windows (ANSI, Windows-1252), en UTF-8 ou en «&nbsp;Unicode&nbsp;» (UTF-16)&nbsp;; les fins
de ligne de Windows comme celles des autres systèmes conviennent. Une liste prend au plus 100 000
entrées&nbsp;: le reste du fichier n'est pas lu, et les consignes de la fenêtre le disent.</p>)";

// "A", "A et B", "A, B et C".
QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
           + names.last();
}

// How many files, as the sentence's first word.
QString howMany(qsizetype count)
{
    static const char *const Words[] = {"Deux", "Trois", "Quatre", "Cinq", "Six",
                                        "Sept", "Huit",  "Neuf",   "Dix"};
    if (count >= 2 && count - 2 < qsizetype(std::size(Words)))
        return QString::fromUtf8(Words[count - 2]);
    return QString::number(count);
}

// The tools' parts of the paragraph on what each summary gives, one sentence that starts with
// a capital; nothing when no tool has a part.
QString summariesParagraph(const QList<FrmAide::ToolHelp> &tools)
{
    QStringList parts;
    for (const FrmAide::ToolHelp &tool : tools) {
        if (!tool.summary.isEmpty())
            parts.append(tool.summary);
    }
    QString text = parts.join(QStringLiteral("&nbsp;;\n"));
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    return QStringLiteral("<p>") + text + QStringLiteral(".</p>");
}

QString dataFilesPart(const QList<FrmAide::ToolHelp> &tools)
{
    QStringList names;
    QStringList paragraphs;
    for (const FrmAide::ToolHelp &tool : tools) {
        if (tool.dataFile.isEmpty())
            continue;
        names.append(tool.dataFile);
        paragraphs.append(tool.dataFileHelp);
    }
    if (names.isEmpty())
        return {};
    const QString intro = names.size() == 1 ? QString::fromUtf8(OneDataFileText).arg(names.first())
                                            : QString::fromUtf8(DataFilesText)
                                                  .arg(howMany(names.size()), listed(names));
    return QStringList{QString::fromUtf8(DataFilesHeading), intro, paragraphs.join(u'\n')}.join(
        u'\n');
}

// The parts are joined as paragraphs of one text.
QString helpText(const QList<FrmAide::ToolHelp> &tools)
{
    const QString blankLine = QStringLiteral("\n\n");
    QStringList general{QString::fromUtf8(GeneralText)};
    const QString summaries = summariesParagraph(tools);
    if (!summaries.isEmpty())
        general.append(summaries);
    general.append(QString::fromUtf8(AfterSummariesText));
    QStringList parts{general.join(u'\n')};
    for (const FrmAide::ToolHelp &tool : tools) {
        if (!tool.section.isEmpty())
            parts.append(tool.section);
    }
    const QString dataFiles = dataFilesPart(tools);
    if (!dataFiles.isEmpty())
        parts.append(dataFiles);
    return parts.join(blankLine);
}

} // namespace

FrmAide::FrmAide(const QList<ToolHelp> &tools, QWidget *parent)
    : ChildWindow(QStringLiteral("frmAide"), QStringLiteral("Aide de Norvane"), parent)
{
    setClientSizeTwips(aidelayout::ClientSize);
    // Unlike the tools, the help is read at whatever size suits the reader: its frame can be
    // dragged, and the text follows the window and scrolls within it.
    const QSize smallest = twipsSize(aidelayout::SmallestClientSize);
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
    browser->setHtml(helpText(tools));
    auto *layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    closeOnEscape();
    moveTwips(aidelayout::Place);
}

// The rectangles must be in the same coordinates as pos(), those of the area whose size is given.
// The width and the top edge are never changed.
void FrmAide::placeBeside(const QRect &tool, const QList<QRect> &besideTool, const QSize &area)
{
    const int gap = twips(aidelayout::Gap);
    const int top = pos().y();
    // With a top of 50 in an area 600 high, a taller window is cut to 550. The minimum height is
    // the floor: if only 170 is left and the minimum is 200, the height becomes 200.
    if (height() > area.height() - top)
        resize(width(), qMax(minimumHeight(), area.height() - top));
    // Without a tool there is nothing to stand beside, and the other windows are not considered.
    // The height has been trimmed by then.
    if (tool.isNull())
        return;
    QRect taken = tool;
    for (const QRect &window : besideTool)
        taken |= window;
    // QRect::right() is the last column inside the rectangle, hence the + 1. Say the gap is 8, the
    // help 300 wide and the area 1000. A tool ending at column 399 and an explanation ending at
    // 699 give 708 first, and 708 + 300 is too wide. The second try, 408 + 300 = 708, fits, so the
    // help covers the explanation but not the tool. If both fail, the window does not move.
    for (const int left : {taken.right() + 1 + gap, tool.right() + 1 + gap}) {
        if (left + width() <= area.width()) {
            move(left, top);
            return;
        }
    }
}
