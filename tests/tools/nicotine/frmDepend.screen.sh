# The case typed into the nicotine test for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=4
tool_case() {
  menu d
  reached frmDepend
}

# Its report is not checked: the case answers no question, so the window has no score and
# « Copier le compte rendu » is greyed (scripts/check-windows.sh says so).
no_report="le cas ne répond à aucune question : pas de score, la commande est grisée"
