# The case typed into the weight tool for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=1
tool_case() {
  menu p
  type_lines 175 72 86 98
  type_in 45
  reached frmPoids
}

# The lines of its report, copied once the case is typed (scripts/check-windows.sh).
tool_report() {
  expect_report frmPoids "Poids et obésité - $today" \
    "Femme, âge 45 ans, taille 175 cm, poids 72 kg, tour de taille 86 cm,\
 tour de hanches 98 cm" \
    "Poids idéal (Lorentz)$nbsp: 62,5 kg" "Poids idéal (Creff)$nbsp: 64,39 kg" \
    "Indice de masse corporelle$nbsp: 23,51 kg/m², poids normal (OMS 2000)" \
    "Rapport taille / hanches$nbsp: 0,87, risque de complications métaboliques nettement\
 augmenté (seuil 0,85 chez la femme) (OMS 2008)"
}

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# Every field named, each result said with its caption once the typing pauses, a message that
# came and went while typing never said.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Poids et Obésité"
reader_focus="Taille en cm"
reader_task() {
  task "Poids" 18 4
  opens "Poids : la fenêtre, puis la taille" "Taille en cm" "Poids et Obésité" alt+c p
  pause "Poids : la taille tapée, Lorentz dit" "175" "Lorentz : 62,5"
  step "Poids : Entrée, le poids" "Poids en kg" Return
  pause "Poids : le poids tapé, le BMI dit" "70" "BMI : 22,85"
  step "Poids : le tour de taille" "tour de taille en cm" Return
  typed "Poids : tour de taille" "80" "0"
  step "Poids : le tour de hanches" "Tour de hanches en cm" Return
  pause "Poids : tour de hanches, le RTH dit" "100" "RTH : 0,8"
  step "Poids : l'âge" "Age" Return
  pause "Poids : l'âge tapé, Creff dit" "40" "Creff : 63,99"
  done_task
  step "Poids : le sexe, nommé une fois, et son option choisie" "Sexe | Femme" Tab
  changes "Poids : Homme choisi, Lorentz dit" "Lorentz : 68,75" Left
  step "Poids : explication Lorentz" "Explication : Lorentz" Tab
  step "Poids : explication Creff" "Explication : Creff" Tab
  step "Poids : explication BMI" "Explication : indice de masse corporelle" Tab
  step "Poids : l'explication BMI dite" "INDICE DE MASSE CORPORELLE." space
  step "Poids : explication RTH" "Explication : rapport taille / hanches" Tab
  step "Poids : Lorentz lu entier" "Lorentz : lecture seule texte. | 68.75" Tab
  step "Poids : Creff lu entier" "Creff" Tab
  step "Poids : BMI lu entier, avec sa classe" "BMI : lecture seule texte. | 22.85 | poids normal (OMS 2000)" Tab
  step "Poids : RTH lu entier, avec son seuil" " 0.8 | sous le seuil de risque métabolique" Tab
  step "Poids : la taille relue entière" "175 sélectionné" Tab
  opens "Poids : les explications au clavier" "lecture seule" "INDICE DE MASSE CORPORELLE" ctrl+Tab
  step "Poids : l'explication ligne à ligne" "BMI = Poids(kg)" Down Down
  opens "Poids : retour à l'outil" "Taille en cm" "Poids et Obésité" ctrl+Tab
}
