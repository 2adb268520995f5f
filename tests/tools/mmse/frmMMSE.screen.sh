# The case typed into the test of memory for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=6
tool_case() {
  menu s
  # Every item answered from the keyboard: Space chooses, Tab goes on to the next item.
  for _ in $(seq 30); do
    keys space Tab
  done
  reached frmMMSE
  # On through the result and "?" to the writing hand.
  keys Tab Tab Return
  reached frmMMSE-identity
}

# The lines of its report, copied once every item is answered, before the identity
# (scripts/check-windows.sh).
tool_report() {
  expect_report frmMMSE \
    "Score$nbsp: 30 / 30, à interpréter selon l'âge et le niveau d'études (GRECO)" \
    "Items échoués$nbsp: aucun"
}

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# Every option read with its question and the examiner's instruction over it (items 22 and 23
# ask the same question of two objects), the score said when the last answer is given and, on
# Tab, with how it is read; the opening text's keys one Ctrl+Tab away.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Mini Mental Status Evaluation"
reader_focus="Résultat du test"
reader_task() {
  task "MMSE" 61 1
  opens "MMSE : la première question" "1. En quelle année sommes-nous ? Vrai" "Mini Mental Status Evaluation" alt+c s
  step "MMSE : la deuxième question" "2. Quelle saison ? Vrai" space Tab
  for _ in $(seq 11); do press space Tab; done
  past "MMSE : les items 3 à 13"
  step "MMSE : le calcul, avec sa consigne" "14. = 93 Vrai | compter à partir de 100" space Tab
  for _ in $(seq 7); do press space Tab; done
  past "MMSE : les items 15 à 21"
  step "MMSE : le crayon" "22. Quel est le nom de cet objet ? Vrai | Montrer un crayon." space Tab
  step "MMSE : la montre" "23. Quel est le nom de cet objet ? Vrai | Montrer votre montre." \
    space Tab
  for _ in $(seq 6); do press space Tab; done
  past "MMSE : les items 24 à 29"
  step "MMSE : la trentième question" "30. Voulez-vous recopier ce dessin ? Vrai" space Tab
  changes "MMSE : le score dit quand il paraît" "Résultat du test : 30" space
  done_task
  step "MMSE : le score lu entier avec sa lecture" \
    "Résultat du test : lecture seule texte | 30 | à interpréter selon l'âge et le niveau d'études" Tab
  opens "MMSE : les consignes, une touche plus loin" "lecture seule" "TEST DE FOLSTEIN" ctrl+Tab
  step "MMSE : les consignes disent les touches" "Au clavier : Tab va d'un item" End Up Up Up Up Up
  opens "MMSE : retour au test" "Résultat du test" "Mini Mental Status Evaluation" ctrl+Tab
}
