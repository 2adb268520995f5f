# The case typed into the doping lookup for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=5
tool_case() {
  menu m
  keys Down Down Tab Tab Tab Return
  reached frmDopage
}

# Its report is not checked: the case ends on the therapeutic justification, an explanation
# window, which has no report (scripts/check-windows.sh says so).
no_report="le cas s'arrête sur la justification thérapeutique, une explication sans compte rendu"

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# The medicine chosen, its substances counted and one a line, each read whole though the box
# wraps it; the list said with its chosen medicine when the focus comes back; the justification's
# window named with its first line as it opens, and the text not announced besides.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Médicaments contenant des substances dopantes"
reader_focus="Explication : justification thérapeutique"
reader_task() {
  task "Médicaments et dopage" 7 1
  opens "Dopage : la liste" "Médicaments" "Médicaments contenant des substances dopantes" alt+c m
  step "Dopage : un médicament" "Bisoprolol + HCTZ" Down Down Down Down
  step "Dopage : les substances, leur nombre, la première entière" \
    "substance(s) en cause | 2 substances | bisoprolol (bêta-bloquant)" Tab
  done_task
  step "Dopage : la substance suivante, entière" "hydrochlorothiazide (diurétique)" Down
  step "Dopage : retour à la liste, le médicament choisi dit" \
    "Médicaments | Bisoprolol + HCTZ (J)" shift+Tab
  step "Dopage : le bouton J" "Explication : justification thérapeutique" Tab Tab Tab
  opens "Dopage : la justification, sa fenêtre et sa première ligne" "lecture seule" \
    "SUBSTANCES DOPANTES et JUSTIFICATION THERAPEUTIQUE | Les médicaments portant la mention" space
  justification_said=$(grep -c "Les médicaments portant la mention" <<<"$(cut -f2- <<<"$step_heard")" ||
    true)
  ((checks++)) || true
  if ((justification_said == 1)); then
    echo "ok : Dopage : la justification dite une seule fois"
  else
    fail "Dopage : la justification dite $justification_said fois"
  fi
  step "Dopage : retour au bouton J" "Explication : justification thérapeutique" ctrl+F4
}
