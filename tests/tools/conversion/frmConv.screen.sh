# The case typed into the conversions for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=2
tool_case() {
  menu c
  keys Down Down
  reached frmConv
}

# The lines of its report (scripts/check-windows.sh), once a value is converted: 10 mg/l of
# total bilirubin, converted with the factor of Conv.txt when Enter is pressed.
tool_report() {
  keys Tab
  type_in 10
  keys Return
  expect_report frmConv "Conversion moles <-> grammes - $today" \
    "Dosage$nbsp: Bilirubine totale" "Valeur saisie$nbsp: 10 mg/l" \
    "Valeur convertie$nbsp: 17,1 µmol/l, 10 mg/l × 1,71 (facteur de Conv.txt)"
}
