# The case typed into the weight tool for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in.
# shellcheck shell=bash disable=SC2034
case_place=1
tool_case() {
  menu p
  type_lines 175 72 86 98
  type_in 45
  reached frmPoids
}
