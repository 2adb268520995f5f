# The case typed into the clearance for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in.
# shellcheck shell=bash disable=SC2034
case_place=3
tool_case() {
  menu l
  type_lines 70 60
  type_in 88
  # 88 is asked about in mg/l; the unit chosen, it is a clearance.
  keys Tab Right
  reached frmClear
}
