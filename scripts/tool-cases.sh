# The case typed into each tool of the "Choisir" menu, by keys as a person types it, shared by
# scripts/screenshots.sh (the pictures of docs/images) and scripts/check-windows.sh. Sourced;
# the caller defines keys (xdotool key), type_in (xdotool type), menu LETTER (opens a tool by
# its letter) and reached NAME, called where the window NAME shows its case.
type_lines() {
  local value
  for value in "$@"; do
    type_in "$value"
    keys Return
  done
}

every_tool_case() {
  reached main

  menu p
  type_lines 175 72 86 98
  type_in 45
  reached frmPoids

  menu c
  keys Down Down
  reached frmConv

  menu l
  type_lines 70 20
  type_in 1
  reached frmClear

  menu d
  reached frmDepend

  menu m
  keys Down Down Tab Tab Tab Return
  reached frmDopage

  menu s
  # Every item answered from the keyboard: Space chooses, Tab goes on to the next item.
  for _ in $(seq 30); do
    keys space Tab
  done
  reached frmMMSE
  # On through the result and "?" to the writing hand.
  keys Tab Tab Return
  reached frmMMSE-identity

  menu r
  reached frmRuffier

  menu f
  type_lines 50
  type_in 80
  reached frmDFG

  keys alt+question p
  reached frmAbout
}
