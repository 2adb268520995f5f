# The case typed into the conversions for the pictures and the Windows check, sourced by
# scripts/tool-cases.sh: its place in "Choisir", the keys that open it and fill it in, and what its
# report says (tool_report) or why it is not checked (no_report).
# shellcheck shell=bash disable=SC2034,SC2154
case_place=2
tool_case() {
  menu c
  keys Down Down
  reached frmConv
}

# The lines of its report (scripts/check-windows.sh), once a value is converted: 10 mg/l of
# total bilirubin, converted with the factor of Conv.txt when Enter is pressed.
tool_report() {
  keys Tab
  type_in 10
  keys Return
  expect_report frmConv "Conversion moles <-> grammes - $today" \
    "Dosage$nbsp: Bilirubine totale" "Valeur saisie$nbsp: 10 mg/l" \
    "Valeur convertie$nbsp: 17,1 µmol/l, 10 mg/l × 1,71 (facteur de Conv.txt)"
}

# Its part of the screen-reader round (scripts/screen-reader-round.sh, under Orca):
# The list of dosages, then the value typed and the converted value read whole, once; the list
# said with its chosen dosage when the focus comes back to it.
# reader_window and reader_focus are the window's title and the control named when the focus
# comes back to it at the end of its part: the tasks after the tools come back to the last one.
reader_window="Conversion moles <-> grammes"
reader_focus="Dosages"
reader_task() {
  task "Conversions" 8 1
  opens "Conversions : la liste des dosages" "Dosages" "Conversion moles <-> grammes" alt+c c
  step "Conversions : un dosage choisi" "Acide urique" Down
  step "Conversions : la valeur en masse" "Valeur en mg/l" Tab
  typed "Conversions : la valeur tapée" "100" "0"
  step "Conversions : la valeur convertie, entière, dite une fois" "Valeur en µmol/l | 594.8" Return
  done_task
  step "Conversions : retour à la liste, le dosage choisi dit" "Dosages | Acide urique" Tab
}
