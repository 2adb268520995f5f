# The case typed into the test of memory for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", and the keys that open it and fill it in.
# shellcheck shell=bash disable=SC2034
case_place=6
tool_case() {
  menu s
  # Every item answered from the keyboard: Space chooses, Tab goes on to the next item.
  for _ in $(seq 30); do
    keys space Tab
  done
  reached frmMMSE
  # On through the result and "?" to the writing hand.
  keys Tab Tab Return
  reached frmMMSE-identity
}
