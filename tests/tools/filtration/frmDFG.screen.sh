# The case typed into the filtration rate for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in, every
# field in the order Enter takes them.
# shellcheck shell=bash disable=SC2034
case_place=8
tool_case() {
  menu f
  type_lines 50 80 12 165
  type_in 70
  reached frmDFG
}
