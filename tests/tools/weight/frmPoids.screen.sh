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
