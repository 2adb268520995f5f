# The case typed into the doping lookup for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in.
# shellcheck shell=bash disable=SC2034
case_place=5
tool_case() {
  menu m
  keys Down Down Tab Tab Tab Return
  reached frmDopage
}
