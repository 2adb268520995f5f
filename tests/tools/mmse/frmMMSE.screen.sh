# The case typed into the test of memory for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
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

# The lines of its report, copied once every item is answered, before the identity
# (scripts/check-windows.sh).
tool_report() {
  expect_report frmMMSE \
    "Score$nbsp: 30 / 30, à interpréter selon l'âge et le niveau d'études (GRECO)" \
    "Items échoués$nbsp: aucun"
}
