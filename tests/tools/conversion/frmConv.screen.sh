# The case typed into the conversions for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in.
# shellcheck shell=bash disable=SC2034
case_place=2
tool_case() {
  menu c
  keys Down Down
  reached frmConv
}
