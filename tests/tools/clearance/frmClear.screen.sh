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
