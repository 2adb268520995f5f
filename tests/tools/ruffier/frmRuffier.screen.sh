# The case typed into the Ruffier test for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=7
tool_case() {
  menu r
  reached frmRuffier
}

# Its report is not checked: the case types no pulse, so the window has no index and
# « Copier le compte rendu » is greyed (scripts/check-windows.sh says so).
no_report="le cas ne tape aucun pouls : pas d'indice, la commande est grisée"

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# The counts with their captions, the button said as it acts, the indices said once computed.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Epreuve de Ruffier"
reader_focus="Guider toute l'épreuve"
reader_task() {
  task "Ruffier" 14 2
  opens "Ruffier : le pouls au repos" "Pouls radial sur 15 secondes au repos" "Epreuve de Ruffier" alt+c r
  typed "Ruffier : pouls tapé" "15" "5"
  step "Ruffier : le bouton" "Démarrer le métronome" Tab
  step "Ruffier : le bouton en marche" "Arrêter le métronome" space
  step "Ruffier : le bouton arrêté" "Démarrer le métronome" space
  step "Ruffier : le pouls après effort" "après effort" Tab
  typed "Ruffier : pouls tapé" "25" "5"
  step "Ruffier : le pouls de récupération" "récupération" Tab
  typed "Ruffier : pouls tapé" "18" "8"
  changes "Ruffier : Entrée, les indices dits" "Indice de Ruffier : 3,2 | Indice de Ruffier Dickson : 5,4" Return
  done_task
  press BackSpace BackSpace
  typed "Ruffier : pouls négatif" "-3" "3"
  changes "Ruffier : le message dit" "Pouls après récupération négatif" Return
  press BackSpace BackSpace
  typed "Ruffier : pouls corrigé" "18" "8"
  changes "Ruffier : les indices dits de nouveau" "Indice de Ruffier : 3,2" Return
  step "Ruffier : l'indice lu entier, avec sa lecture" \
    "Indice de Ruffier | 3,2 | bonne adaptation à l'effort (barème usuel de médecine du sport)" Tab
  step "Ruffier : l'autre indice lu entier, avec sa lecture" \
    "5,4 | adaptation à l'effort moyenne (barème usuel de médecine du sport)" Tab
  # The guided test: its command, each step said as it starts, the field of the count that ends,
  # and its stop by Escape (the whole guided test at its pace is scripts/screen-reader-guide-round.sh).
  step "Ruffier : le guide" "Guider toute l'épreuve" Tab Tab Tab Tab
  step "Ruffier : le guide lancé" "Comptez le pouls | 15 secondes" space
  await "Ruffier : fin du pouls au repos, le curseur dans son champ" \
    "Fin du comptage | tapez le nombre de pulsations. Flexions dans 10 secondes | au repos" 22
  await "Ruffier : les flexions" "30 flexions en 45 secondes" 14
  step "Ruffier : le guide arrêté par Echap" "Épreuve guidée arrêtée" Escape
}
