# The case typed into the Ruffier test for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=7
tool_case() {
  menu r
  reached frmRuffier
}

# Its report is not checked: the case types no pulse, so the window has no index and
# « Copier le compte rendu » is greyed (scripts/check-windows.sh says so).
no_report="le cas ne tape aucun pouls : pas d'indice, la commande est grisée"
