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
