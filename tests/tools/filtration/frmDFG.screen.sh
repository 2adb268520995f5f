# The case typed into the filtration rate for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in (every field
# in the order Enter takes them), and what its report says (tool_report) or why it is not checked
# (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=8
tool_case() {
  menu f
  type_lines 50 80 12 165
  type_in 70
  reached frmDFG
}

# The lines of its report, copied once the case is typed (scripts/check-windows.sh).
tool_report() {
  expect_report frmDFG "Femme, âge 50 ans, créatininémie 80 µmol/l, albuminurie 12 mg/mmol,\
 taille 165 cm, poids 70 kg" \
    "CKD-EPI 2009$nbsp: 74 ml/min/1,73 m², G2$nbsp: légèrement diminué (KDIGO 2024)" \
    "EKFC$nbsp: 73 ml/min/1,73 m², G2$nbsp: légèrement diminué (KDIGO 2024)" \
    "Risque selon CKD-EPI 2009, CKD-EPI 2021 et EKFC, G2 A2$nbsp: risque modérément augmenté\
 (KDIGO 2024)" \
    "DFG désindexé, pour l'adaptation des doses$nbsp: CKD-EPI 2009 76 ml/min, CKD-EPI 2021\
 79 ml/min, EKFC 75 ml/min"
}

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# Every field by Enter, the rates and their stages said at the pause, a message still shown at
# the pause said, each result read whole with its reading, the grid's cell and its risk.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Débit de filtration glomérulaire"
reader_focus="Risque KDIGO"
reader_task() {
  task "DFG" 17 17
  opens "DFG : l'âge" "Age" "Débit de filtration glomérulaire" alt+c f
  typed "DFG : âge tapé" "50" "0"
  step "DFG : la créatininémie" "Créatininémie" Return
  pause "DFG : créatininémie tapée, les débits dits" "80" \
    "CKD-EPI 2009 : 74 ml/min/1,73 m | Stade selon CKD-EPI 2009 : G2 | EKFC : 73 ml/min/1,73 m"
  step "DFG : l'albuminurie" "Albuminurie" Return
  pause "DFG : albuminurie tapée, sa catégorie dite" "12" "Catégorie d'albuminurie : A2"
  step "DFG : la taille" "Taille (cm)" Return
  typed "DFG : taille tapée" "165" "5"
  step "DFG : le poids" "Poids (kg)" Return
  pause "DFG : poids tapé, la surface dite" "70" "Surface corporelle (Du Bois) : 1,77 m"
  done_task
  step "DFG : retour à l'âge" "Age" Return
  step "DFG : l'âge sélectionné" "50" shift+Home
  pause "DFG : un âge de 150 ans, le message dit à la pause" "150" "L'âge doit être compris entre 18 et 120 ans."
  step "DFG : l'âge sélectionné de nouveau" "150" shift+Home
  pause "DFG : âge corrigé, les débits dits" "50" "CKD-EPI 2009 : 74 ml/min/1,73 m"
  step "DFG : l'albuminurie, son unité" "Albuminurie en mg/mmol" Return Return Tab
  step "DFG : sa catégorie et ce qu'elle veut dire" "A2 | modérément augmentée (KDIGO 2024)" Tab
  step "DFG : la taille" "Taille (cm)" Tab
  step "DFG : le poids" "Poids (kg)" Tab
  step "DFG : la surface corporelle" "Surface corporelle (Du Bois) | 1,77" Tab
  step "DFG : le débit lu entier et son stade" \
    "CKD-EPI 2009 | 74 ml/min/1,73 m | légèrement diminué (KDIGO 2024)" Tab
  step "DFG : son stade" "Stade selon CKD-EPI 2009 | G2" Tab
  step "DFG : le débit désindexé, pour les doses" \
    "désindexé, pour l'adaptation des doses | 76 ml/min" Tab
  for box in "CKD-EPI 2021" "Stade selon CKD-EPI 2021" "CKD-EPI 2021 désindexé"; do
    step "DFG : $box" "$box" Tab
  done
  step "DFG : EKFC" "EKFC | 73 ml/min/1,73 m" Tab
  for box in "Stade selon EKFC" "EKFC désindexé"; do
    step "DFG : $box" "$box" Tab
  done
  step "DFG : les stades d'accord" "Même stade selon les trois équations" Tab
  step "DFG : les mots du stade" "Stade en mots selon CKD-EPI 2009 | légèrement diminu" Tab
  step "DFG : la case de la grille et son risque" \
    "Risque KDIGO selon CKD-EPI 2009 | risque modérément augment | G2 A2" Tab
}
