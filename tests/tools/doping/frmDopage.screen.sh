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
