# The case typed into the nicotine test for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=4
tool_case() {
  menu d
  reached frmDepend
}

# Its report is not checked: the case answers no question, so the window has no score and
# « Copier le compte rendu » is greyed (scripts/check-windows.sh says so).
no_report="le cas ne répond à aucune question : pas de score, la commande est grisée"

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# The window and its focused button named; the instructions, with their keys, one Ctrl+Tab
# away; each question with its options; the score said once the last answer is given.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Dépendance à la nicotine"
reader_focus="fumer si c'est interdit"
reader_task() {
  task "Fagerström" 19 1
  opens "Fagerström : la fenêtre" "Explication : test de Fagerström" "Dépendance à la nicotine" alt+c d
  step "Fagerström : le résultat vide" "Résultat du test" Tab
  step "Fagerström : première question" "Nombre de cigarettes | - de 15" Tab
  step "Fagerström : réponse 1" "sélectionné" space
  for question in 2 3 4 5 6 7; do
    step "Fagerström : question $question" "non sélectionné" Tab
    step "Fagerström : réponse $question" "sélectionné" space
  done
  step "Fagerström : la dernière question" "fumer si c'est interdit" Tab
  changes "Fagerström : le score dit quand il paraît" "Résultat du test : 1" space
  done_task
  opens "Fagerström : les consignes, une touche plus loin" "lecture seule" "DEPENDANCE A LA NICOTINE" ctrl+Tab
  step "Fagerström : les consignes disent les touches" "Au clavier : Tab passe d'une question à la suivante" Down
  opens "Fagerström : retour au test" "fumer si c'est interdit" "Dépendance à la nicotine" ctrl+Tab
}
