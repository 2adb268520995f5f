# The case typed into the nicotine test for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in.
# shellcheck shell=bash disable=SC2034
case_place=4
tool_case() {
  menu d
  reached frmDepend
}
