#pragma once

// This tool's section of the program's help, in the help's own markup: what it computes, how
// it reads what is typed and where its keys lead, and where the questionnaire comes from.
inline constexpr char NicotineHelp[] = R"(<h4>Dépendance à la nicotine</h4>
<p>Test de Fagerström&nbsp;: répondez aux huit questions&nbsp;; le score s'affiche dès que toutes
ont une réponse et suit chaque changement.</p>
<p>Le score, de 0 à 11, se lit par le barème de l'explication du test (bouton&nbsp;?)&nbsp;: de 0
à 4, non ou peu dépendant&nbsp;; 5 ou 6, dépendant&nbsp;; 7 ou 8, fortement dépendant&nbsp;; 9 et
plus, très fortement dépendant. Cette lecture suit le score dans le compte rendu&nbsp;; le lecteur
d'écran la dit après le score, et elle s'affiche quand le pointeur s'arrête sur sa case.</p>
<p>Référence&nbsp;: Fagerström KO. Measuring degree of physical dependence to tobacco smoking with
reference to individualization of treatment. Addict Behav 1978&nbsp;;3&nbsp;:235-241,
doi:10.1016/0306-4603(78)90024-2. L'outil pose les huit questions de ce questionnaire. Limites&nbsp;:
le test de Fagerström d'aujourd'hui n'en compte que six, pour un total de 0 à 10 (Heatherton TF et
al. Br J Addict 1991&nbsp;;86&nbsp;:1119-1127)&nbsp;; ni ses bandes ni ses totaux ne valent pour ce
questionnaire-ci, ni ceux de ce questionnaire pour lui.</p>)";

// What its summary gives, beyond what the help says of every summary: its part of the help's
// paragraph on them, in menu order among the other tools' parts.
inline constexpr char NicotineSummaryHelp[] = R"(le test de dépendance à la nicotine donne le
score, sa lecture (de «&nbsp;non ou peu dépendant&nbsp;» à «&nbsp;très fortement
dépendant&nbsp;») et les huit réponses)";
