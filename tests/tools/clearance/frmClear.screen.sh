# The case typed into the clearance for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=3
tool_case() {
  menu l
  type_lines 70 60
  type_in 88
  # 88 is asked about in mg/l; the unit chosen, it is a clearance.
  keys Tab Right
  reached frmClear
}

# The lines of its report, copied once the case is typed (scripts/check-windows.sh).
tool_report() {
  expect_report frmClear "Homme, âge 60 ans, poids 70 kg, créatininémie 88 µmol/l" \
    "Clearance$nbsp: 78,14 ml/min, estimation pour l'adaptation des doses$nbsp: diminution\
 légère (60 à 89 ml/min) (FDA 2024)"
}

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# The fields with their captions, the result said at the pause, a value usual in the other unit
# asked about once the typing pauses, the unit changed by an option and the new result said.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Clearance de créatinine"
reader_focus="µmol/l"
reader_task() {
  task "Clearance" 10 1
  opens "Clearance : le poids" "Poids en kg" "Clearance de créatinine" alt+c l
  typed "Clearance : poids tapé" "70" "0"
  step "Clearance : l'âge" "Age en années" Tab
  typed "Clearance : âge tapé" "40" "0"
  step "Clearance : la créatinine" "Créatinine en mg/l" Tab
  pause "Clearance : créatinine tapée, le résultat dit" "10" "Clearance en ml / min : 97,22"
  done_task
  step "Clearance : l'unité et son option choisie" "Unité | Créatinine en mg/l" Tab
  step "Clearance : le sexe" "Homme" Tab
  step "Clearance : le résultat, avec sa lecture" "Clearance en ml / min | 97.22 | fonction rénale normale" Tab
  step "Clearance : retour à la créatinine" "Créatinine en mg/l" shift+Tab shift+Tab shift+Tab
  pause "Clearance : 88 en mg/l, la question dite à la pause" "88" "est-ce des µmol/l"
  step "Clearance : l'unité" "Créatinine en mg/l" Tab
  changes "Clearance : µmol/l choisi, le résultat dit" "Clearance en ml / min : 97,68" Right
}
